// The commands of discounts, service charge, bonus, moving a bill and the
// cash desk as the operator meets them in the real main window: the action
// runs, its dialogs are answered, and the bill, the grids and the messages
// show the result.

#include "AblakSeged.h"
#include "AkcioTar.h"
#include "AppTeszt.h"
#include "AsztalModell.h"
#include "Cassa.h"
#include "Inp.h"
#include "Kapcsolat.h"
#include "KozosDB.h"
#include "Main.h"
#include "PosSeged.h"
#include "RendelesModell.h"
#include "TorzsAsztal.h"
#include "TorzsModell.h"
#include "TorzsUgyfel.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

using namespace AppTeszt;
using namespace PosSeged;

namespace
{

const QString db = QStringLiteral("teszt_kedvezmeny_fo");
using P = Parancs;

QStringList nyitott(int asztal)
{
    return sorok(QStringLiteral("SELECT cikkazon, db, ar, COALESCE(megjegyzes,'') FROM rendelma "
                                "WHERE fizetve='N' AND torolve='N' AND asztal=") +
                 QString::number(asztal) + QStringLiteral(" ORDER BY rendelesazon"));
}

// Answers the number dialog with the text.
void szamotIr(const QString& szoveg, QString* also = nullptr)
{
    modalban<Tfrm_Inp>([szoveg, also](Tfrm_Inp* d) {
        if (also)
            *also = d->alsoCimke()->text();
        d->szamSzerkeszto()->setText(szoveg);
        d->okGomb()->click();
    });
}

} // namespace

class TestKedvezmenyFo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void kedvezmeny();
    void kedvezmenyEbbol();
    void szervizdijJelszoval();
    void bonuszbol();
    void masikFodrasz();
    void kassza();
    void bonuszba();
    void bonuszbaFizetesNelkul();

private:
    void futtat(Parancs p);
    std::unique_ptr<ProgramMappa> m_mappa;
    std::unique_ptr<Tfrm_Main> m_ablak;
    std::unique_ptr<Uzenetek> m_uzenetek;
};

void TestKedvezmenyFo::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::Hungarian, QLocale::Hungary));
    try {
        TesztAdatbazis::letrehoz(db, false);
    } catch (const DbHiba& h) {
        QFAIL(qPrintable(h.uzenet()));
    }
}

void TestKedvezmenyFo::cleanupTestCase()
{
    m_ablak.reset();
    m_uzenetek.reset();
    m_mappa.reset();
    Kapcsolat::foBezar();
    TesztAdatbazis::torol(db);
}

// The window after start-up with the discount, service-charge and bonus
// items set, point 1 selected with a bill of 1550 and 3000.
void TestKedvezmenyFo::init()
{
    m_ablak.reset();
    allapotTorles();
    Kapcsolat::foNyit(TesztAdatbazis::root(db));
    POS_OK(uresit());
    POS_OK(asztalUj(1, QStringLiteral("Kovács Anna")));
    POS_OK(asztalUj(2, QStringLiteral("Szabó Éva")));
    POS_OK(cikkUj(1, QStringLiteral("Sampon"), 1550));
    POS_OK(cikkUj(2, QStringLiteral("Vágás"), 3000));
    POS_OK(cikkUj(8, QStringLiteral("Bónusz"), 0));
    POS_OK(cikkUj(9, QStringLiteral("Kedvezmény"), 0));
    POS_OK(cikkUj(10, QStringLiteral("Szervizdíj"), 0));
    POS_OK(ugyfelUj(5, QStringLiteral("Kiss Anna"), 0, 2000));
    POS_OK(SqlFuttat(QStringLiteral("UPDATE beallit SET kedvsor=9, szervsor=10, "
                                    "bonuszcikkazon=8, vanszervizjelszo='N';")));
    m_mappa = std::make_unique<ProgramMappa>(QMap<int, QString>{{1, kapcsolat(db)}});
    m_uzenetek = std::make_unique<Uzenetek>();
    m_ablak = std::make_unique<Tfrm_Main>(horgok());
    QVERIFY(m_ablak->indit());
    POS_OK(rendel(1, 1, 1550));
    POS_OK(rendel(1, 2, 3000));
    QVERIFY(m_ablak->asztalValaszt(1));
    m_ablak->RendelesFrissit();
}

void TestKedvezmenyFo::futtat(Parancs p)
{
    QAction* a = m_ablak->akcio(p);
    QVERIFY2(a->isVisible() && a->isEnabled(), AkcioTar::leiras(p).nev);
    a->trigger();
}

void TestKedvezmenyFo::kedvezmeny()
{
    szamotIr(QStringLiteral("5"));
    futtat(P::Kedvezmeny);
    QCOMPARE(m_uzenetek->lista.size(), 0);
    QCOMPARE(nyitott(1).last(), QStringLiteral("9|1|-228|Kedv: 5%")); // 227.5 to even
    // The grid shows the new line, and the list the new total beside it.
    QVERIFY(m_ablak->rendelesModell()->keres(QStringLiteral("cikkazon"), 9) >= 0);
    const AsztalModell* pontok = m_ablak->asztalModell();
    QCOMPARE(pontok->mezo(pontok->keres(QStringLiteral("asztal"), 1), QStringLiteral("osszar"))
                 .toDouble(),
             4322.0);

    // Without the discount right nothing changes.
    Jog.kedvezmenytadhat = false;
    const QStringList elotte = nyitott(1);
    futtat(P::Kedvezmeny);
    QCOMPARE(m_uzenetek->hibak(), QStringList(QStringLiteral("Nincs jogosultság a művelethez.")));
    QCOMPARE(nyitott(1), elotte);
}

void TestKedvezmenyFo::kedvezmenyEbbol()
{
    const int sor = m_ablak->rendelesModell()->keres(QStringLiteral("cikkazon"), 2);
    QVERIFY(sor >= 0);
    m_ablak->rendelesRacs()->setCurrentIndex(m_ablak->rendelesModell()->index(sor, 0));
    szamotIr(QStringLiteral("20"));
    futtat(P::Kedvezmeny2);
    QCOMPARE(nyitott(1).last(), QStringLiteral("9|1|-600|Kedv: 20%"));
}

void TestKedvezmenyFo::szervizdijJelszoval()
{
    Beall.vanszervizjelszo = true;
    Beall.szervizjelszo = QStringLiteral("Titok");
    // A wrong password: the error box and nothing else.
    modalban<QDialog>([](QDialog* d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("Jelszó megadás"));
        d->findChild<QLineEdit*>()->setText(QStringLiteral("titok"));
        d->accept();
    });
    futtat(P::Szervizdij);
    QCOMPARE(m_uzenetek->hibak(), QStringList(QStringLiteral("Nem megfelelő jelszó")));
    QCOMPARE(nyitott(1).size(), 2);
    // The right one, then the percentage.
    modalban<QDialog>([](QDialog* d) {
        d->findChild<QLineEdit*>()->setText(QStringLiteral("Titok"));
        modalban<Tfrm_Inp>([](Tfrm_Inp* i) {
            i->szamSzerkeszto()->setText(QStringLiteral("10"));
            i->okGomb()->click();
        });
        d->accept();
    });
    futtat(P::Szervizdij);
    QCOMPARE(nyitott(1).last(), QStringLiteral("10|1|455|Kedv: 10%"));
}

void TestKedvezmenyFo::bonuszbol()
{
    QString also;
    // Balance 2000 on a bill of 4550: at most 2000, 1500 taken.
    modalban<Tfrm_TorzsUgyfel>([&also](Tfrm_TorzsUgyfel* d) {
        QVERIFY(!d->akcio(QStringLiteral("aKifizet"))->isVisible());
        d->grid()->setCurrentIndex(d->modell()->index(d->modell()->kulcsSor(5), 0));
        szamotIr(QStringLiteral("1500"), &also);
        QTest::keyClick(d->grid(), Qt::Key_Return);
    });
    futtat(P::Bonuszbol);
    QCOMPARE(also, QStringLiteral("Szabad: 2 000"));
    QCOMPARE(nyitott(1).last(), QStringLiteral("8|-1|1500|Bonusz felhasznalas"));
    QCOMPARE(SqlSzam(QStringLiteral("SELECT bonusz FROM ugyfel WHERE ugyfel=5;"), -1), 500.0);
}

void TestKedvezmenyFo::masikFodrasz()
{
    POS_OK(rendel(2, 1, 1550));
    POS_OK(rendel(2, 9, -155, 1, QStringLiteral("Kedv: 10%")));
    POS_OK(rendel(1, 9, -455, 1, QStringLiteral("Kedv: 10%")));
    m_ablak->RendelesFrissit();
    modalban<Tfrm_TorzsAsztal>([](Tfrm_TorzsAsztal* d) {
        QCOMPARE(d->aktualisKulcs(), 1); // positioned on the source
        d->grid()->setCurrentIndex(d->modell()->index(d->modell()->kulcsSor(2), 0));
        QTest::keyClick(d->grid(), Qt::Key_Return);
    });
    futtat(P::AsztalAtul);
    QCOMPARE(m_uzenetek->szovegek(), QStringList(QStringLiteral("Átülés kész.")));
    // The merged bill with one discount, 10 % of 6100.
    QCOMPARE(nyitott(1), QStringList());
    QCOMPARE(nyitott(2),
             QStringList({QStringLiteral("1|1|1550|"), QStringLiteral("2|1|3000|"),
                          QStringLiteral("1|1|1550|"), QStringLiteral("9|1|-610|Kedv: 10%")}));
    // The list stays on the source, now free and empty.
    QCOMPARE(m_ablak->asztal(), 1);
    QCOMPARE(m_ablak->rendelesModell()->rowCount(), 0);
    QCOMPARE(SqlSzoveg(QStringLiteral("SELECT foglalt FROM asztal WHERE asztal=1;"), QString()),
             QStringLiteral("N"));
}

void TestKedvezmenyFo::kassza()
{
    POS_OK(SqlFuttat(QStringLiteral("CALL sp_cassaad('B',-1,1000,'nyitó');")));
    int sorok = -1;
    modalban<Tfrm_Cassa>([&sorok](Tfrm_Cassa* d) {
        sorok = d->grid()->model()->rowCount();
        d->reject();
    });
    futtat(P::Cassa);
    QCOMPARE(sorok, 1);
}

// "Bónuszba": the customer chosen, the bill settled in cash and the bonus
// credited in one unit; a settlement refused (a shift closed at another
// workstation) credits nothing.
void TestKedvezmenyFo::bonuszba()
{
    POS_OK(SqlFuttat(QStringLiteral("UPDATE ugyfel SET kedv=10 WHERE ugyfel=5;")));
    Beall.blokknyomtat = false; // no receipt printer here
    Beall.csiliviliblokk = false;
    // First refused: nothing settled, nothing credited.
    POS_OK(SqlFuttat(QStringLiteral("UPDATE naplezar SET lezarva='I';")));
    listabolValaszt<Tfrm_TorzsUgyfel>(5);
    futtat(P::Bonuszba);
    QCOMPARE(m_uzenetek->hibak(), QStringList(QStringLiteral("Műszak már le lett zárva")));
    QCOMPARE(nyitott(1).size(), 2);
    QCOMPARE(SqlSzam(QStringLiteral("SELECT bonusz FROM ugyfel WHERE ugyfel=5;"), -1), 2000.0);
    QCOMPARE(sorok(QStringLiteral("SELECT COUNT(*) FROM bonusz")),
             QStringList(QStringLiteral("0")));

    POS_OK(SqlFuttat(QStringLiteral("UPDATE naplezar SET lezarva='N';")));
    m_ablak->AllapotFrissit();
    m_uzenetek->torol();
    QVERIFY(m_ablak->asztalValaszt(1));
    m_ablak->RendelesFrissit();
    listabolValaszt<Tfrm_TorzsUgyfel>(5);
    futtat(P::Bonuszba);
    QCOMPARE(m_uzenetek->hibak(), QStringList());
    QCOMPARE(nyitott(1), QStringList());
    QCOMPARE(sorok(QStringLiteral("SELECT osszeg FROM cassa")),
             QStringList(QStringLiteral("4550")));
    QCOMPARE(SqlSzam(QStringLiteral("SELECT bonusz FROM ugyfel WHERE ugyfel=5;"), -1), 2455.0);
}

// "Bónuszba" settles through "Fizet"; while that command has no routine,
// neither has "Bónuszba", and it stays disabled.
void TestKedvezmenyFo::bonuszbaFizetesNelkul()
{
    const AkcioTar& t = m_ablak->akciok();
    QCOMPARE(t.vanKezelo(P::Bonuszba), t.vanKezelo(P::AsztalSzabad));
    QCOMPARE(m_ablak->akcio(P::Bonuszba)->isEnabled(), t.vanKezelo(P::AsztalSzabad));
}

QTEST_MAIN(TestKedvezmenyFo)
#include "test_kedvezmeny_fo.moc"
