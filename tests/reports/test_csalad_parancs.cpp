// The report commands of the main window as the operator meets them: every
// command has its routine, the rights refuse with their message, the day
// and shift dialog and the period dialog open with their presets, a day and
// shift that is not closed is refused (one without a row counts as closed),
// and the output follows the settings: the narrow twin whatever else is
// set, the text list in the receipt preview, the laid-out report otherwise,
// the bonus, margin and correction lists always laid out.

#include "AblakSeged.h"
#include "AkcioTar.h"
#include "AppTeszt.h"
#include "DbHiba.h"
#include "Idoszak.h"
#include "Kapcsolat.h"
#include "KozosDB.h"
#include "Main.h"
#include "Muszak.h"
#include "NyomtatKep.h"
#include "RiportNyomtat.h"
#include "RiportParancs.h"
#include "TesztAdatbazis.h"

#include <QAction>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace AppTeszt;

namespace
{

const QString db = QStringLiteral("teszt_csalad_parancs");

Parancs parancs(const QString& akcio)
{
    for (int i = 0; i < int(Parancs::Darab); ++i)
        if (QLatin1String(AkcioTar::leiras(Parancs(i)).nev) == akcio)
            return Parancs(i);
    return Parancs::Darab;
}

// Answers the day and shift dialog with a day and shift, after noting the
// preset it opened with.
void muszakValasz(const QDate& nap, int muszak, QDate* eloNap = nullptr, int* eloMuszak = nullptr,
                  std::function<void()> utana = {})
{
    modalban<Tfrm_Muszak>([=](Tfrm_Muszak* d) {
        if (eloNap)
            *eloNap = d->datum();
        if (eloMuszak)
            *eloMuszak = d->muszak();
        d->naptar()->setSelectedDate(nap);
        d->radioGombok().at(muszak - 1)->setChecked(true);
        if (utana)
            utana();
        d->okGomb()->click();
    });
}

// Answers the period dialog with its preset (or cancels it).
void idoszakValasz(QDate* tol, QDate* ig, bool ok = true, std::function<void()> utana = {})
{
    modalban<Tfrm_Idoszak>([=](Tfrm_Idoszak* d) {
        *tol = d->tol();
        *ig = d->ig();
        if (utana)
            utana();
        (ok ? d->btnOK() : d->btnMegsem())->click();
    });
}

// Reads the receipt preview's text and closes it.
void elonezetOlvas(QString* szoveg)
{
    modalban<Tfrm_NyomtatKep>([=](Tfrm_NyomtatKep* d) {
        *szoveg = d->szoveg();
        d->reject();
    });
}

} // namespace

class TestCsaladParancs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void mindenParancsnakRutinja();
    void jogok();
    void datumEsLezaras_data();
    void datumEsLezaras();
    void zaras();
    void kimenet_data();
    void kimenet();
    void megszakitas();

private:
    void futtat(const QString& akcio);
    std::unique_ptr<ProgramMappa> m_mappa;
    std::unique_ptr<Tfrm_Main> m_ablak;
    std::unique_ptr<Uzenetek> m_uzenetek;
    QList<RDokumentum> m_dokumentumok;
};

void TestCsaladParancs::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::Hungarian, QLocale::Hungary));
    try {
        TesztAdatbazis::letrehoz(db, false);
        TesztAdatbazis::betolt(qEnvironmentVariable("VEXLOF_SOURCE_DIR") +
                               QStringLiteral("/tests/reports/csalad/adat.sql"));
    } catch (const DbHiba& h) {
        QFAIL(qPrintable(h.uzenet() + QStringLiteral(" -- ") + h.utasitas()));
    }
    SQL_OK(QStringLiteral("UPDATE beallit SET kedvsor=4, szervsor=5, bonuszcikkazon=6, "
                          "muszakdb=2, csiliviliblokk='I', keskenyblokk='N', elobbnyomkep='N';"));
    allapotTorles();
    m_mappa = std::make_unique<ProgramMappa>(QMap<int, QString>{{1, kapcsolat(db)}});
    m_uzenetek = std::make_unique<Uzenetek>();
    m_ablak = std::make_unique<Tfrm_Main>(horgok());
    QVERIFY(m_ablak->indit());
    RiportCel([this](const RDokumentum& d, const QString&) {
        m_dokumentumok << d;
        return true;
    });
}

void TestCsaladParancs::cleanupTestCase()
{
    RiportCel({});
    m_ablak.reset();
    m_uzenetek.reset();
    m_mappa.reset();
    Kapcsolat::foBezar();
    TesztAdatbazis::torol(db);
}

// Every right, the business day 2024-03-11 shift 2 (still open), graphic
// printing on.
void TestCsaladParancs::init()
{
    Jog = teljesJog();
    m_ablak->akciok().jogok(Jog);
    AktNap = QDate(2024, 3, 11);
    AktMuszak = 2;
    Beall.csiliviliblokk = true;
    Beall.keskenyblokk = false;
    m_dokumentumok.clear();
    m_uzenetek->torol();
}

void TestCsaladParancs::futtat(const QString& akcio)
{
    const Parancs p = parancs(akcio);
    QVERIFY2(p != Parancs::Darab, qPrintable(akcio));
    m_ablak->akciok().futtat(p);
}

void TestCsaladParancs::mindenParancsnakRutinja()
{
    for (const RiportParancs& r : RiportParancsok()) {
        const Parancs p = parancs(r.akcio);
        QVERIFY2(p != Parancs::Darab, qPrintable(r.akcio));
        QVERIFY2(m_ablak->akciok().vanKezelo(p), qPrintable(r.akcio));
        QVERIFY2(m_ablak->akcio(p)->isEnabled(), qPrintable(r.akcio));
    }
}

// A user who may close the day but not print: the negative lines of the
// current day are offered and refused, the closing lists run; without any
// right the reports are neither offered nor run.
void TestCsaladParancs::jogok()
{
    TJog j;
    j.felhasznalo = QStringLiteral("zaro");
    j.napzar = true;
    Jog = j;
    m_ablak->akciok().jogok(j);
    QVERIFY(m_ablak->akcio(parancs(QStringLiteral("aSorNegMost")))->isVisible());
    futtat(QStringLiteral("aSorNegMost"));
    QCOMPARE(m_uzenetek->hibak(), QStringList{QStringLiteral("Nincs jogosultság a művelethez.")});
    QVERIFY(m_dokumentumok.isEmpty());

    m_uzenetek->torol();
    AktNap = QDate(2024, 3, 8);
    AktMuszak = 1;
    futtat(QStringLiteral("aSorNeg"));
    QVERIFY(m_uzenetek->hibak().isEmpty());
    QCOMPARE(m_dokumentumok.size(), 1);
    QVERIFY(m_dokumentumok.first().szovegek().contains(QStringLiteral("Sampon 250 ml")));

    Jog = TJog();
    m_ablak->akciok().jogok(Jog);
    QAction* a = m_ablak->akcio(parancs(QStringLiteral("aEgyAsztal")));
    QVERIFY(!a->isVisible());
    QVERIFY(!a->isEnabled());
}

// The day and shift commands: the dialog's preset (the business day, shift
// 1; the detailed per service point report the current shift), then the
// closed check.
void TestCsaladParancs::datumEsLezaras_data()
{
    QTest::addColumn<QString>("akcio");
    QTest::addColumn<int>("eloMuszak");
    QTest::addColumn<QDate>("nap");
    QTest::addColumn<int>("muszak");
    QTest::addColumn<bool>("lezart");
    QTest::addColumn<QString>("tartalom");
    QTest::newRow("items, closed") << QStringLiteral("aNyomForgCikk") << 1 << QDate(2024, 3, 8) << 1
                                   << true << QStringLiteral("Össz");
    QTest::newRow("items, still open")
        << QStringLiteral("aNyomForgCikk") << 1 << QDate(2024, 3, 10) << 1 << false << QString();
    QTest::newRow("no row counts as closed")
        << QStringLiteral("aEgyAsztal2") << 1 << QDate(2024, 3, 9) << 1 << true
        << QStringLiteral("Szabó Éva");
    QTest::newRow("classification, closed")
        << QStringLiteral("aNyomBesDatum") << 1 << QDate(2024, 3, 8) << 2 << true
        << QStringLiteral("Szolgáltatás");
    QTest::newRow("detailed, current shift preset")
        << QStringLiteral("aForgAsztal2") << 2 << QDate(2024, 3, 8) << 1 << true
        << QStringLiteral("Tóth Zsuzsanna Erzs");
}

void TestCsaladParancs::datumEsLezaras()
{
    QFETCH(QString, akcio);
    QFETCH(int, eloMuszak);
    QFETCH(QDate, nap);
    QFETCH(int, muszak);
    QFETCH(bool, lezart);
    QFETCH(QString, tartalom);
    QDate eloNap;
    int elo = 0;
    muszakValasz(nap, muszak, &eloNap, &elo);
    futtat(akcio);
    QCOMPARE(eloNap, AktNap);
    QCOMPARE(elo, eloMuszak);
    if (!lezart) {
        QCOMPARE(m_uzenetek->hibak(), QStringList{QStringLiteral("Ez a nap még nincs lezárva")});
        QVERIFY(m_dokumentumok.isEmpty());
        return;
    }
    QVERIFY(m_uzenetek->hibak().isEmpty());
    QCOMPARE(m_dokumentumok.size(), 1);
    const QStringList s = m_dokumentumok.first().szovegek();
    QVERIFY2(!s.filter(tartalom).isEmpty(), qPrintable(s.join(u'\n')));
}

// The closing lists run for the current day and shift: refused while it is
// open, except the voided lines.
void TestCsaladParancs::zaras()
{
    futtat(QStringLiteral("aForgBes"));
    futtat(QStringLiteral("aKedvOssz"));
    QCOMPARE(m_uzenetek->hibak(), QStringList(2, QStringLiteral("Ez a nap még nincs lezárva")));
    QVERIFY(m_dokumentumok.isEmpty());
    futtat(QStringLiteral("aSztornoSorok"));
    QCOMPARE(m_dokumentumok.size(), 1);

    m_uzenetek->torol();
    m_dokumentumok.clear();
    AktNap = QDate(2024, 3, 8);
    AktMuszak = 1;
    futtat(QStringLiteral("aForgBes"));
    futtat(QStringLiteral("aKedvOssz"));
    QVERIFY(m_uzenetek->hibak().isEmpty());
    QCOMPARE(m_dokumentumok.size(), 2);
    QVERIFY(m_dokumentumok.at(0).szovegek().contains(QStringLiteral("2024.03.08 / 1")));
    // The discounts of that day as a one-day period.
    QVERIFY(m_dokumentumok.at(1).szovegek().contains(QStringLiteral("2024.03.08 - 2024.03.08")));
    QVERIFY(m_dokumentumok.at(1).szovegek().contains(QStringLiteral("Összesen: -1 600")));
}

// The output by the settings, for a period command answered with its
// preset (one month before the business day to it).
void TestCsaladParancs::kimenet_data()
{
    QTest::addColumn<QString>("akcio");
    QTest::addColumn<bool>("keskeny");
    QTest::addColumn<bool>("grafikus");
    QTest::addColumn<QString>("vart"); // the layout's name, or "" for the text list
    QTest::newRow("narrow wins over text mode")
        << QStringLiteral("aEgyAsztal3") << true << false << QStringLiteral("qrEgyAsztal360");
    QTest::newRow("narrow wins over graphic")
        << QStringLiteral("aEgyAsztal3") << true << true << QStringLiteral("qrEgyAsztal360");
    QTest::newRow("graphic") << QStringLiteral("aEgyAsztal3") << false << true
                             << QStringLiteral("qrEgyAsztal3");
    QTest::newRow("text list") << QStringLiteral("aEgyAsztal3") << false << false << QString();
    QTest::newRow("bonus always laid out")
        << QStringLiteral("aNyomBonusz") << false << false << QStringLiteral("qrBonusz");
    QTest::newRow("margin always laid out")
        << QStringLiteral("aHaszon") << false << false << QStringLiteral("qrHaszon");
    QTest::newRow("corrections always laid out")
        << QStringLiteral("aKarton") << false << false << QStringLiteral("qrKarton");
    QTest::newRow("margin has no narrow twin")
        << QStringLiteral("aHaszon") << true << false << QStringLiteral("qrHaszon");
    QTest::newRow("weekdays, text list")
        << QStringLiteral("aForgHet") << false << false << QString();
}

void TestCsaladParancs::kimenet()
{
    QFETCH(QString, akcio);
    QFETCH(bool, keskeny);
    QFETCH(bool, grafikus);
    QFETCH(QString, vart);
    Beall.keskenyblokk = keskeny;
    Beall.csiliviliblokk = grafikus;
    QDate tol, ig;
    QString szoveg;
    idoszakValasz(&tol, &ig, true, [&] {
        if (vart.isEmpty())
            elonezetOlvas(&szoveg);
    });
    futtat(akcio);
    QVERIFY(m_uzenetek->hibak().isEmpty());
    if (akcio == QLatin1String("aForgHet")) {
        QCOMPARE(ig, QDate::currentDate());
        QCOMPARE(tol, QDate::currentDate().addDays(-56));
    } else {
        QCOMPARE(tol, QDate(2024, 2, 11));
        QCOMPARE(ig, QDate(2024, 3, 11));
    }
    if (vart.isEmpty()) {
        QVERIFY(m_dokumentumok.isEmpty());
        QVERIFY2(szoveg.contains(akcio == QLatin1String("aForgHet")
                                     ? QStringLiteral("Forgalom megoszlás hét napjaira")
                                     : QStringLiteral("Össz bevétel")),
                 qPrintable(szoveg));
        return;
    }
    QCOMPARE(m_dokumentumok.size(), 1);
    const RDokumentum& d = m_dokumentumok.first();
    QVERIFY2(d.szovegek().contains(vart), qPrintable(d.szovegek().join(u'\n')));
    QCOMPARE(d.lapok.first().szeles, vart.endsWith(QLatin1String("60")) ? 520 : 750);
}

// A cancelled dialog runs nothing and says nothing.
void TestCsaladParancs::megszakitas()
{
    QDate tol, ig;
    idoszakValasz(&tol, &ig, false);
    futtat(QStringLiteral("aNyomForgCikkIdo"));
    modalban<Tfrm_Muszak>([](Tfrm_Muszak* d) { d->megsemGomb()->click(); });
    futtat(QStringLiteral("aNyomForgCikk"));
    QVERIFY(m_uzenetek->lista.isEmpty());
    QVERIFY(m_dokumentumok.isEmpty());
}

QTEST_MAIN(TestCsaladParancs)
#include "test_csalad_parancs.moc"
