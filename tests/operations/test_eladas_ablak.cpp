// The sale as the operator meets it, against the real server: the item
// picker (price category, quantity box, keys) and the main window's order
// commands driven by their keys, from "Új rendelés" to "Fizet", with the
// pay-now service points, voiding, a shift closed at another workstation
// and a bill changed at another workstation.

#include "AblakSeged.h"
#include "AkcioTar.h"
#include "AppTeszt.h"
#include "AsztalModell.h"
#include "CikkszamValaszt.h"
#include "EladasTeszt.h"
#include "Inp.h"
#include "InpStr.h"
#include "KeresoMezo.h"
#include "Main.h"
#include "PGepModell.h"
#include "Rendeles.h"
#include "RendelesModell.h"
#include "TorzsAsztal.h"
#include "TorzsLista.h"
#include "TorzsModell.h"
#include "TorzsUgyfel.h"

#include <QAction>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

using namespace EladasTeszt;
using namespace AppTeszt;

namespace
{

const QString db = QStringLiteral("teszt_eladas_ablak");

int darab(const QString& sql)
{
    return SqlEgesz(sql, -1);
}

// Cancels every modal window that opens while it lives and counts them.
class AblakSzamlalo
{
public:
    AblakSzamlalo()
    {
        m_ora.setInterval(20);
        QObject::connect(&m_ora, &QTimer::timeout, [this] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                ++darab;
                d->reject();
            }
        });
        m_ora.start();
    }
    int darab = 0;

private:
    QTimer m_ora;
};

} // namespace

class TestEladasAblak : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void valasztoArkategoria_data();
    void valasztoArkategoria();
    void valasztoMennyiseg_data();
    void valasztoMennyiseg();
    void valasztoBillentyuk();
    void valasztoMegsem();

    void egeszEladas();
    void kedvezmenyAtulesKetFizetes();
    void azonnalFizetoPontok();
    void muszakMasholLezarva();
    void uresSzamla();
    void torles();
    void megEgy();
    void szamlaMasholValtozott();
    void ujraNyomtatasNincsBlokk();

private:
    void ablakNyit();
    // The bill's lines on screen as "name|amount", item rows only.
    QStringList szamla() const;
    bool sorValaszt(const QString& cikkszamNev);

    std::unique_ptr<ProgramMappa> m_mappa;
    std::unique_ptr<Tfrm_Main> m_ablak;
    std::unique_ptr<Uzenetek> m_uzenetek;
};

void TestEladasAblak::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::Hungarian, QLocale::Hungary));
    try {
        TesztAdatbazis::letrehoz(db);
    } catch (const DbHiba& h) {
        QFAIL(qPrintable(h.uzenet()));
    }
}

void TestEladasAblak::cleanupTestCase()
{
    m_ablak.reset();
    m_uzenetek.reset();
    m_mappa.reset();
    Kapcsolat::foBezar();
    TesztAdatbazis::torol(db);
}

void TestEladasAblak::init()
{
    m_ablak.reset();
    allapotTorles();
    Kapcsolat::foNyit(TesztAdatbazis::root(db));
    POS_OK(szalon());
    POS_OK(SqlFuttat(QStringLiteral("UPDATE beallit SET stornojelszo='Titok', vanadossag='I', "
                                    "mutatafa='N', blokknyomtat='N', csiliviliblokk='N';")));
    POS_OK(SqlFuttat(QStringLiteral("INSERT INTO cikkat (cikkat, cikkat_nev) VALUES "
                                    "(1,'Hajvágás'),(2,'Festés');")));
    POS_OK(SqlFuttat(QStringLiteral("UPDATE cikkszam SET cikkat=cikkazon, ar3=ar+500;")));
}

void TestEladasAblak::ablakNyit()
{
    m_mappa = std::make_unique<ProgramMappa>(QMap<int, QString>{{1, kapcsolat(db)}});
    m_uzenetek = std::make_unique<Uzenetek>();
    m_ablak = std::make_unique<Tfrm_Main>(horgok());
    QVERIFY(m_ablak->indit());
    m_ablak->listaNyomtat = [](const QStringList&) {};
    QVERIFY(aktival(m_ablak.get()));
    m_ablak->resize(1053, 598);
    QVERIFY(m_ablak->asztalValaszt(1));
    m_ablak->kereso()->setFocus();
}

QStringList TestEladasAblak::szamla() const
{
    const RendelesModell* m = m_ablak->rendelesModell();
    QStringList ki;
    for (int s = 0; s < m->rowCount(); ++s)
        if (m->mezo(s, QStringLiteral("sor")).toString() == QLatin1String("a"))
            ki << m->mezo(s, QStringLiteral("cikkszam_nev")).toString() + QLatin1Char('|') +
                      QString::number(m->mezo(s, QStringLiteral("osszar")).toDouble());
    return ki;
}

bool TestEladasAblak::sorValaszt(const QString& cikkszamNev)
{
    const RendelesModell* m = m_ablak->rendelesModell();
    for (int s = 0; s < m->rowCount(); ++s)
        if (m->mezo(s, QStringLiteral("cikkszam_nev")).toString() == cikkszamNev) {
            m_ablak->rendelesRacs()->setCurrentIndex(m->index(s, 0));
            m_ablak->rendelesRacs()->setFocus();
            return true;
        }
    return false;
}

// Ins, then each code typed and picked with Enter, then Esc.
void rendelBillentyukkel(QWidget* ablak, const QStringList& kodok)
{
    const std::function<void(int)> valaszt = [&kodok, &valaszt](int i) {
        modalban<Tfrm_CikkszamValaszt>([&kodok, &valaszt, i](Tfrm_CikkszamValaszt* w) {
            if (i == kodok.size()) {
                QTest::keyClick(w->kereso(), Qt::Key_Escape);
                return;
            }
            valaszt(i + 1);
            gepel(w->kereso(), kodok.at(i));
            QTest::keyClick(w->kereso(), Qt::Key_Return);
        });
    };
    valaszt(0);
    billentyu(ablak, Qt::Key_Insert);
}

// The number dialog answered by typing the number and Enter.
void szamotGepel(const QString& szam)
{
    modalban<Tfrm_Inp>([szam](Tfrm_Inp* d) {
        d->szamSzerkeszto()->selectAll();
        QTest::keyClicks(d->szamSzerkeszto(), szam);
        QTest::keyClick(d->szamSzerkeszto(), Qt::Key_Return);
    });
}

// --- The item picker ---------------------------------------------------------

void TestEladasAblak::valasztoArkategoria_data()
{
    QTest::addColumn<int>("arkat");
    QTest::addColumn<QString>("oszlop");
    QTest::addColumn<double>("ar");
    QTest::newRow("category 3 shows and charges ar3") << 3 << "ar3" << 8500.0;
    QTest::newRow("category 1") << 1 << "ar" << 8000.0;
    QTest::newRow("no category (0)") << 0 << "ar" << 8000.0;
}

void TestEladasAblak::valasztoArkategoria()
{
    QFETCH(int, arkat);
    QFETCH(QString, oszlop);
    QFETCH(double, ar);
    Tfrm_CikkszamValaszt w(arkat);
    POS_OK(w.megnyit(2));
    QCOMPARE(w.arOszlop(), oszlop);
    const int c = w.modell()->oszlop(oszlop);
    QVERIFY(!w.racs()->isColumnHidden(c));
    QCOMPARE(w.modell()->headerData(c, Qt::Horizontal).toString(), QStringLiteral("ár"));
    // Positioned on the previous item.
    const TetelValasztas t = w.valasztas();
    QCOMPARE(t.cikkazon, 2);
    QCOMPARE(t.ar, ar);
    QCOMPARE(t.nev, QStringLiteral("Festés"));
    QCOMPARE(t.kod, QStringLiteral("C2"));
    QCOMPARE(t.db, 1.0);
    QVERIFY(!t.kellar);
    QVERIFY(t.vankedv);
    QCOMPARE(w.statusz(1)->text(), QStringLiteral("Tételek száma: 3"));
}

void TestEladasAblak::valasztoMennyiseg_data()
{
    QTest::addColumn<QString>("gepelve"); // typed into the search box
    QTest::addColumn<int>("plusz");       // clicks on the plus button
    QTest::addColumn<int>("minusz");      // then on the minus button
    QTest::addColumn<QString>("doboz");
    QTest::addColumn<double>("db");
    QTest::newRow("+3 orders 3") << "+3" << 0 << 0 << "+3" << 3.0;
    QTest::newRow("+ alone orders 0") << "+" << 0 << 0 << "+" << 0.0;
    QTest::newRow("plus twice") << "" << 2 << 0 << "3" << 3.0;
    QTest::newRow("minus stops at 0") << "" << 0 << 3 << "0" << 0.0;
    QTest::newRow("+12 then plus") << "+12" << 1 << 0 << "13" << 13.0;
}

void TestEladasAblak::valasztoMennyiseg()
{
    QFETCH(QString, gepelve);
    QFETCH(int, plusz);
    QFETCH(int, minusz);
    QFETCH(QString, doboz);
    QFETCH(double, db);
    Tfrm_CikkszamValaszt w(1);
    POS_OK(w.megnyit(-1));
    QVERIFY(aktival(&w));
    w.kereso()->setFocus();
    for (const QChar c : gepelve)
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    for (int i = 0; i < plusz; ++i)
        w.pluszGomb()->click();
    for (int i = 0; i < minusz; ++i)
        w.minuszGomb()->click();
    QCOMPARE(w.mennyiseg()->text(), doboz);
    QCOMPARE(w.valasztas().db, db);
    // The search box keeps no "+" and the buttons give the focus back to it.
    QVERIFY(!w.kereso()->text().contains(QLatin1Char('+')));
    if (plusz + minusz > 0)
        QCOMPARE(QApplication::focusWidget(), w.kereso());
}

void TestEladasAblak::valasztoBillentyuk()
{
    Tfrm_CikkszamValaszt w(1);
    POS_OK(w.megnyit(-1));
    QVERIFY(aktival(&w));
    // A letter typed in the grid starts a search with it.
    w.racs()->setFocus();
    gepel(w.racs(), QStringLiteral("F"));
    QCOMPARE(QApplication::focusWidget(), w.kereso());
    QCOMPARE(w.kereso()->text(), QStringLiteral("f"));
    QCOMPARE(w.kereso()->cursorPosition(), 1);
    QCOMPARE(w.modell()->rowCount(), 1);
    gepel(w.kereso(), QStringLiteral("est"));
    QCOMPARE(w.valasztas().nev, QStringLiteral("Festés"));
    // Down goes to the grid; a search without a match picks nothing.
    QTest::keyClick(w.kereso(), Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), w.racs());
    gepel(w.racs(), QStringLiteral("ő"));
    QCOMPARE(w.kereso()->text(), QStringLiteral("ő"));
    QCOMPARE(w.modell()->rowCount(), 0);
    QTest::keyClick(w.kereso(), Qt::Key_Return);
    QVERIFY(w.isVisible());
    // Sorting by a title keeps the search and marks the column.
    w.kereso()->setText(QString());
    const int nev = w.modell()->oszlop(QStringLiteral("cikkszam_nev"));
    w.racs()->horizontalHeader()->sectionClicked(nev);
    QCOMPARE(w.rendezes(), QStringLiteral("cikkszam_nev"));
    QCOMPARE(w.racs()->property("kiemeltOszlop").toInt(), nev);
    QCOMPARE(w.valasztas().nev, QStringLiteral("Festés"));
    QTest::keyClick(w.kereso(), Qt::Key_Return);
    QCOMPARE(w.result(), int(QDialog::Accepted));
}

void TestEladasAblak::valasztoMegsem()
{
    bool lefutott = false;
    modalban<Tfrm_CikkszamValaszt>([&](Tfrm_CikkszamValaszt* w) {
        lefutott = true;
        QTest::keyClick(w->kereso(), Qt::Key_Escape);
    });
    const TetelValasztas t = TetelValaszt(1, 1);
    QVERIFY(lefutott);
    QCOMPARE(t.cikkazon, -1);
    QCOMPARE(t.ar, 0.0);
    QVERIFY(!t.kellar);
}

// --- The main window ---------------------------------------------------------

void TestEladasAblak::egeszEladas()
{
    // With the VAT summary on, its totals stay on screen after settling.
    POS_OK(SqlFuttat(QStringLiteral("UPDATE beallit SET mutatafa='I';")));
    POS_OK(SqlFuttat(QStringLiteral("UPDATE cikkszam SET pgepgyujto='A';")));
    ablakNyit();
    QAction* fizet = m_ablak->akcio(Parancs::AsztalSzabad);
    QVERIFY(m_ablak->akcio(Parancs::RendelUj)->isEnabled());
    QVERIFY(fizet->isEnabled());

    // Ins: "vág" Enter; "fest" "+2" Enter; Esc.
    int lepes = 0;
    modalban<Tfrm_CikkszamValaszt>([&](Tfrm_CikkszamValaszt* w) {
        ++lepes;
        gepel(w->kereso(), QStringLiteral("vág"));
        kepMent(w, QStringLiteral("eladas_valaszto"));
        QTest::keyClick(w->kereso(), Qt::Key_Return);
        modalban<Tfrm_CikkszamValaszt>([&](Tfrm_CikkszamValaszt* w2) {
            ++lepes;
            gepel(w2->kereso(), QStringLiteral("fest"));
            QTest::keyClick(w2->kereso(), Qt::Key_Plus);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_2);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            modalban<Tfrm_CikkszamValaszt>([&](Tfrm_CikkszamValaszt* w3) {
                ++lepes;
                QTest::keyClick(w3->kereso(), Qt::Key_Escape);
            });
        });
    });
    billentyu(m_ablak.get(), Qt::Key_Insert);
    QTRY_COMPARE(lepes, 3);
    QCOMPARE(szamla(), QStringList({QStringLiteral("Vágás|3000"), QStringLiteral("Festés|16000")}));
    QCOMPARE(m_uzenetek->hibak(), QStringList());
    QCOMPARE(darab(QStringLiteral("SELECT COUNT(*) FROM rendelma WHERE nyomtatva='N';")), 0);
    const AsztalModell* pontok = m_ablak->asztalModell();
    QCOMPARE(pontok->mezo(pontok->keres(QStringLiteral("asztal"), 1), QStringLiteral("foglalt"))
                 .toString(),
             QStringLiteral("I"));
    kepMent(m_ablak.get(), QStringLiteral("eladas_szamla"));

    // The offscreen platform gives the window back no activation after a
    // dialog, as a window manager does.
    QVERIFY(aktival(m_ablak.get()));
    QCOMPARE(QApplication::focusWidget(), m_ablak->kereso());
    billentyu(m_ablak.get(), Qt::Key_F4);
    QCOMPARE(m_uzenetek->hibak(), QStringList());
    QCOMPARE(szamla(), QStringList());
    const int r = UtolsoBlokkSzam();
    QVERIFY(r > 0);
    QCOMPARE(sorok(QStringLiteral("SELECT cassatip, osszeg, szoveg FROM cassa")),
             QStringList(QStringLiteral("F|19000|A: Kovács Éva - R: ") + QString::number(r)));
    QCOMPARE(keszlet(), QStringLiteral("99|920|50"));
    QVERIFY(m_ablak->pgepPanel()->isVisible());
    QCOMPARE(m_ablak->pgepModell()->rowCount(), 2);
    QVERIFY(fizet->isEnabled());
    kepMent(m_ablak.get(), QStringLiteral("eladas_fizetve"));

    // The settled bill was emptied without reading it: the grid keeps its
    // columns, and the point's next line shows when the bill is read again.
    const RendelesModell* m = m_ablak->rendelesModell();
    QVERIFY(m->oszlop(QStringLiteral("cikkszam_nev")) >= 0);
    QVERIFY(!m_ablak->rendelesRacs()->isColumnHidden(m->oszlop(QStringLiteral("cikkszam_nev"))));
    POS_OK(Rendelsor(1, 1, 3000, 1));
    POS_OK(m_ablak->RendelesFrissit());
    QCOMPARE(szamla(), QStringList(QStringLiteral("Vágás|3000")));
}

void TestEladasAblak::kedvezmenyAtulesKetFizetes()
{
    // The discount item set; the discount right is the operator's.
    POS_OK(cikkUj(9, QStringLiteral("Kedvezmény"), 0));
    POS_OK(SqlFuttat(QStringLiteral("UPDATE beallit SET kedvsor=9, kedvnevhez='N';")));
    ablakNyit();

    // Kovács Éva: Vágás and Festés, 10 % off the bill (F9).
    rendelBillentyukkel(m_ablak.get(), {QStringLiteral("vág"), QStringLiteral("fest")});
    QTRY_COMPARE(szamla().size(), 2);
    QVERIFY(aktival(m_ablak.get()));
    szamotGepel(QStringLiteral("10"));
    billentyu(m_ablak.get(), Qt::Key_F9);
    QCOMPARE(m_uzenetek->hibak(), QStringList());
    QCOMPARE(szamla().last(), QStringLiteral("Kedvezmény|-1100"));
    kepMent(m_ablak.get(), QStringLiteral("eladas_kedvezmeny"));

    // Ádám: Sampon with 5 % off, then the guest moves to Kovács Éva's chair
    // (F6): one bill there, one discount, her 10 % of the merged 13000.
    QVERIFY(m_ablak->asztalValaszt(2));
    QVERIFY(aktival(m_ablak.get()));
    m_ablak->kereso()->setFocus();
    rendelBillentyukkel(m_ablak.get(), {QStringLiteral("samp")});
    QTRY_COMPARE(szamla().size(), 1);
    QVERIFY(aktival(m_ablak.get()));
    szamotGepel(QStringLiteral("5"));
    billentyu(m_ablak.get(), Qt::Key_F9);
    QCOMPARE(szamla(),
             QStringList({QStringLiteral("Sampon|2000"), QStringLiteral("Kedvezmény|-100")}));
    QVERIFY(aktival(m_ablak.get()));
    listabolValaszt<Tfrm_TorzsAsztal>(1);
    billentyu(m_ablak.get(), Qt::Key_F6);
    QCOMPARE(m_uzenetek->szovegek(), QStringList(QStringLiteral("Átülés kész.")));
    QCOMPARE(szamla(), QStringList());
    QVERIFY(m_ablak->asztalValaszt(1));
    QCOMPARE(szamla(),
             QStringList({QStringLiteral("Vágás|3000"), QStringLiteral("Festés|8000"),
                          QStringLiteral("Sampon|2000"), QStringLiteral("Kedvezmény|-1300")}));
    kepMent(m_ablak.get(), QStringLiteral("eladas_atules"));

    // F4 in cash; then a new bill on Ádám's chair goes on credit (Shift+F4)
    // to Nagy Ilona.
    QVERIFY(aktival(m_ablak.get()));
    m_ablak->kereso()->setFocus();
    billentyu(m_ablak.get(), Qt::Key_F4);
    QCOMPARE(m_uzenetek->hibak(), QStringList());
    QCOMPARE(szamla(), QStringList());
    QCOMPARE(sorok(QStringLiteral("SELECT cassatip, osszeg FROM cassa")),
             QStringList(QStringLiteral("F|11700")));
    QVERIFY(m_ablak->asztalValaszt(2));
    QVERIFY(aktival(m_ablak.get()));
    m_ablak->kereso()->setFocus();
    rendelBillentyukkel(m_ablak.get(), {QStringLiteral("vág")});
    QTRY_COMPARE(szamla().size(), 1);
    QVERIFY(aktival(m_ablak.get()));
    listabolValaszt<Tfrm_TorzsUgyfel>(1);
    billentyu(m_ablak.get(), Qt::Key_F4, Qt::ShiftModifier);
    QCOMPARE(m_uzenetek->hibak(), QStringList());
    QCOMPARE(szamla(), QStringList());
    QCOMPARE(sorok(QStringLiteral("SELECT ugyfel, hiteltip, osszeg FROM ugyfel_ados")),
             QStringList(QStringLiteral("1|P|3000")));
    QCOMPARE(sorok(QStringLiteral("SELECT COUNT(DISTINCT rendeles) FROM rendelma WHERE "
                                  "rendeles>0")),
             QStringList(QStringLiteral("2")));
    kepMent(m_ablak.get(), QStringLiteral("eladas_hitelre"));
}

void TestEladasAblak::azonnalFizetoPontok()
{
    // Point 2 pays at once in cash; point 3 pays at once on its customer's
    // credit.
    POS_OK(asztalUj(3, QStringLiteral("Zoé")));
    POS_OK(SqlFuttat(QStringLiteral("UPDATE asztal SET mostfizet='I' WHERE asztal IN (2,3);")));
    POS_OK(SqlFuttat(QStringLiteral("UPDATE asztal SET ugyfel=1 WHERE asztal=3;")));
    POS_OK(rendel(3, 3, 2000));
    ablakNyit();

    // "Új rendelés" on the pay-now point: cancelled at once, nothing is
    // settled and no zero cash entry written; one pick is settled in cash.
    QVERIFY(m_ablak->asztalValaszt(2));
    modalban<Tfrm_CikkszamValaszt>([](Tfrm_CikkszamValaszt* w) { w->reject(); });
    m_ablak->akcio(Parancs::RendelUj)->trigger();
    QCOMPARE(darab(QStringLiteral("SELECT COUNT(*) FROM cassa;")), 0);
    modalban<Tfrm_CikkszamValaszt>([](Tfrm_CikkszamValaszt* w) {
        w->accept();
        modalban<Tfrm_CikkszamValaszt>([](Tfrm_CikkszamValaszt* w2) { w2->reject(); });
    });
    m_ablak->akcio(Parancs::RendelUj)->trigger();
    QCOMPARE(sorok(QStringLiteral("SELECT asztal, osszeg FROM cassa")),
             QStringList(QStringLiteral("2|3000")));
    QCOMPARE(szamla(), QStringList());

    // "Még egy" on the point with a customer: on credit to that customer.
    QVERIFY(m_ablak->asztalValaszt(3));
    QCOMPARE(szamla(), QStringList(QStringLiteral("Sampon|2000")));
    m_ablak->akcio(Parancs::MegEgy)->trigger();
    QCOMPARE(m_uzenetek->hibak(), QStringList());
    QCOMPARE(sorok(QStringLiteral("SELECT ugyfel, hiteltip, osszeg FROM ugyfel_ados")),
             QStringList(QStringLiteral("1|P|4000")));
    QCOMPARE(darab(QStringLiteral("SELECT COUNT(*) FROM cassa;")), 1);
    QCOMPARE(darab(QStringLiteral("SELECT COUNT(*) FROM rendelma WHERE fizetve='N';")), 0);
}

void TestEladasAblak::muszakMasholLezarva()
{
    POS_OK(rendel(1, 1, 3000));
    ablakNyit();
    QVERIFY(m_ablak->akcio(Parancs::AsztalSzabad)->isEnabled());
    // Another workstation closes the shift.
    POS_OK(SqlFuttat(QStringLiteral("UPDATE naplezar SET lezarva='I';")));
    billentyu(m_ablak.get(), Qt::Key_F4);
    QCOMPARE(m_uzenetek->hibak(), QStringList(QStringLiteral("Műszak már le lett zárva")));
    QVERIFY(m_ablak->allapotCimke()->text().startsWith(QStringLiteral("Lezárva")));
    QVERIFY(!m_ablak->akcio(Parancs::AsztalSzabad)->isEnabled());
    QVERIFY(!m_ablak->akcio(Parancs::RendelUj)->isEnabled());
    QCOMPARE(darab(QStringLiteral("SELECT COUNT(*) FROM rendelma WHERE fizetve='I';")), 0);
    QCOMPARE(darab(QStringLiteral("SELECT COUNT(*) FROM cassa;")), 0);
}

void TestEladasAblak::uresSzamla()
{
    ablakNyit();
    m_ablak->akcio(Parancs::AsztalSzabad)->trigger();
    QCOMPARE(m_uzenetek->hibak(), QStringList(QStringLiteral("Nincs nyomtatható tétel.")));
    // A line added at another workstation meanwhile: the bill is shown
    // first, not settled unseen.
    m_uzenetek->torol();
    POS_OK(rendel(1, 1, 3000));
    m_ablak->akcio(Parancs::AsztalSzabad)->trigger();
    QCOMPARE(m_uzenetek->hibak(), QStringList(SzamlaValtozottSzoveg()));
    QCOMPARE(szamla(), QStringList(QStringLiteral("Vágás|3000")));
    QCOMPARE(darab(QStringLiteral("SELECT COUNT(*) FROM cassa;")), 0);
}

void TestEladasAblak::torles()
{
    POS_OK(rendel(1, 1, 3000));
    POS_OK(rendel(1, 2, 8000));
    ablakNyit();
    QCOMPARE(szamla().size(), 2);

    // On the total row nothing is asked and nothing voided.
    const RendelesModell* m = m_ablak->rendelesModell();
    m_ablak->rendelesRacs()->setCurrentIndex(m->index(m->rowCount() - 1, 0));
    m_ablak->rendelesRacs()->setFocus();
    QCOMPARE(m->mezo(m->rowCount() - 1, QStringLiteral("sor")).toString(), QStringLiteral("b"));
    {
        AblakSzamlalo ablakok;
        billentyu(m_ablak.get(), Qt::Key_Delete, Qt::ControlModifier);
        QTest::qWait(100);
        QCOMPARE(ablakok.darab, 0);
    }
    QCOMPARE(szamla().size(), 2);

    // A wrong password voids nothing.
    QVERIFY(sorValaszt(QStringLiteral("Festés")));
    modalban<Tfrm_InpStr>([](Tfrm_InpStr* d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("Jelszó megadás"));
        d->szovegSzerkeszto()->setText(QStringLiteral("titok"));
        d->okGomb()->click();
    });
    billentyu(m_ablak.get(), Qt::Key_Delete, Qt::ControlModifier);
    QCOMPARE(m_uzenetek->hibak(), QStringList(QStringLiteral("Nem megfelelő jelszó")));
    QCOMPARE(szamla().size(), 2);

    // The password and a reason void the selected line.
    QVERIFY(aktival(m_ablak.get()));
    QVERIFY(sorValaszt(QStringLiteral("Festés")));
    modalban<Tfrm_InpStr>([](Tfrm_InpStr* d) {
        d->szovegSzerkeszto()->setText(QStringLiteral("Titok"));
        d->okGomb()->click();
        modalban<TorzsLista>([](TorzsLista* l) { l->elfogad(); });
    });
    billentyu(m_ablak.get(), Qt::Key_Delete, Qt::ControlModifier);
    QCOMPARE(szamla(), QStringList(QStringLiteral("Vágás|3000")));
    QCOMPARE(sorok(QStringLiteral("SELECT cikkazon, torolve, storno FROM rendelma "
                                  "WHERE torolve='I'")),
             QStringList(QStringLiteral("2|I|1")));
}

void TestEladasAblak::megEgy()
{
    // A happy hour all day long: the repeated line keeps its stored price.
    POS_OK(SqlFuttat(QStringLiteral("INSERT INTO happy (cikkszam, hetnapja, oratol, oraig, "
                                    "szazalek) VALUES ('C2', WEEKDAY(CURDATE())+1, 0, 24, 50);")));
    POS_OK(rendel(1, 2, 7000));
    POS_OK(rendel(1, 1, 3000));
    ablakNyit();
    QVERIFY(sorValaszt(QStringLiteral("Festés")));
    billentyu(m_ablak.get(), Qt::Key_F12);
    QCOMPARE(szamla(), QStringList({QStringLiteral("Festés|7000"), QStringLiteral("Vágás|3000"),
                                    QStringLiteral("Festés|7000")}));
    // On the total row nothing is added.
    const RendelesModell* m = m_ablak->rendelesModell();
    m_ablak->rendelesRacs()->setCurrentIndex(m->index(m->rowCount() - 1, 0));
    m_ablak->rendelesRacs()->setFocus();
    billentyu(m_ablak.get(), Qt::Key_F12);
    QCOMPARE(szamla().size(), 3);
    QCOMPARE(m_uzenetek->hibak(), QStringList());
}

void TestEladasAblak::szamlaMasholValtozott()
{
    POS_OK(rendel(1, 1, 3000));
    POS_OK(rendel(1, 2, 8000));
    ablakNyit();
    QCOMPARE(szamla().size(), 2);
    // Another workstation voids a line: the bill on screen is not settled,
    // the operator sees the new one.
    POS_OK(SqlFuttat(QStringLiteral("UPDATE rendelma SET torolve='I' WHERE cikkazon=2;")));
    billentyu(m_ablak.get(), Qt::Key_F4);
    QCOMPARE(m_uzenetek->hibak(), QStringList(SzamlaValtozottSzoveg()));
    QCOMPARE(szamla(), QStringList(QStringLiteral("Vágás|3000")));
    QCOMPARE(darab(QStringLiteral("SELECT COUNT(*) FROM cassa;")), 0);
    QVERIFY(m_ablak->akcio(Parancs::AsztalSzabad)->isEnabled());
    // Now it is what the operator sees.
    m_uzenetek->torol();
    billentyu(m_ablak.get(), Qt::Key_F4);
    QCOMPARE(m_uzenetek->hibak(), QStringList());
    QCOMPARE(sorok(QStringLiteral("SELECT osszeg FROM cassa")),
             QStringList(QStringLiteral("3000")));
}

void TestEladasAblak::ujraNyomtatasNincsBlokk()
{
    ablakNyit();
    m_ablak->akcio(Parancs::Ujra)->trigger();
    QCOMPARE(m_uzenetek->szovegek(),
             QStringList(QStringLiteral(
                 "Ma még nem volt kifizetett számla, nincs újranyomtatható blokk.")));
}

QTEST_MAIN(TestEladasAblak)
#include "test_eladas_ablak.moc"
