// The main window's commands of the turnover browsers, the archive and the
// charts: each opens its own first window (the period dialog, the date and
// shift dialog, or today's browser at once) for a user with the print right,
// and is neither offered nor run without it.

#include "AblakSeged.h"
#include "AkcioTar.h"
#include "AppTeszt.h"
#include "DbHiba.h"
#include "ForgLista.h"
#include "Idoszak.h"
#include "Kapcsolat.h"
#include "Main.h"
#include "Muszak.h"
#include "TesztAdatbazis.h"

#include <QAction>
#include <QTest>

// Registering Parancs with the meta-type system is what lets QTest::addColumn<Parancs> and
// QFETCH(Parancs, …) carry commands as data-driven test values.
Q_DECLARE_METATYPE(Parancs)

using namespace AppTeszt;

namespace
{

// The test database is created once in initTestCase and dropped in cleanupTestCase; every window
// that ablakNyit builds connects to it.
const QString db = QStringLiteral("teszt_forgalom_parancsok");

} // namespace

class TestForgalomParancsok : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void nyit_data();
    void nyit();
    void jogNelkul();

private:
    void ablakNyit(const TJog& jog);
    std::unique_ptr<ProgramMappa> m_mappa;
    std::unique_ptr<Tfrm_Main> m_ablak;
    std::unique_ptr<Uzenetek> m_uzenetek;
};

void TestForgalomParancsok::initTestCase()
{
    try {
        TesztAdatbazis::letrehoz(db, false);
    } catch (const DbHiba& h) {
        QFAIL(qPrintable(h.uzenet()));
    }
}

void TestForgalomParancsok::cleanupTestCase()
{
    // Teardown runs in reverse of ablakNyit: the window is destroyed before the objects built
    // ahead of it, and the main connection is closed before its database is dropped.
    m_ablak.reset();
    m_uzenetek.reset();
    m_mappa.reset();
    Kapcsolat::foBezar();
    TesztAdatbazis::torol(db);
}

// Builds a fresh main window for the given right, so each test slot starts from its own window.
// The old window is released before state is cleared and the connection is reopened.
void TestForgalomParancsok::ablakNyit(const TJog& jog)
{
    m_ablak.reset();
    allapotTorles();
    Kapcsolat::foNyit(TesztAdatbazis::root(db));
    m_mappa = std::make_unique<ProgramMappa>(QMap<int, QString>{{1, kapcsolat(db)}});
    m_uzenetek = std::make_unique<Uzenetek>();
    m_ablak = std::make_unique<Tfrm_Main>(horgok(jog));
    QVERIFY(m_ablak->indit());
}

void TestForgalomParancsok::nyit_data()
{
    QTest::addColumn<Parancs>("parancs");
    QTest::addColumn<QString>("ablak");
    // Each row pairs a command with the class name of the first window it must open.
    QTest::newRow("aForgBong") << Parancs::ForgBong << QStringLiteral("Tfrm_Idoszak");
    QTest::newRow("aMaiForgBong") << Parancs::MaiForgBong << QStringLiteral("Tfrm_ForgLista");
    QTest::newRow("aForgArc") << Parancs::ForgArc << QStringLiteral("Tfrm_Muszak");
    QTest::newRow("aForgOra") << Parancs::ForgOra << QStringLiteral("Tfrm_Idoszak");
    QTest::newRow("aChMegoszlas") << Parancs::ChMegoszlas << QStringLiteral("Tfrm_Idoszak");
}

void TestForgalomParancsok::nyit()
{
    QFETCH(Parancs, parancs);
    QFETCH(QString, ablak);
    ablakNyit(teljesJog());
    QAction* a = m_ablak->akcio(parancs);
    QVERIFY(a->isVisible());
    QVERIFY(a->isEnabled());
    // The name nyitottAblak reports for what the trigger opened must equal the row's class name.
    QCOMPARE(nyitottAblak([a] { a->trigger(); }), ablak);
    // No error messages may have been collected while opening. On failure they are printed, joined
    // by spaces.
    QVERIFY2(m_uzenetek->hibak().isEmpty(), qPrintable(m_uzenetek->hibak().join(' ')));
}

void TestForgalomParancsok::jogNelkul()
{
    // Full right minus the print right alone, so only that right decides the outcome.
    TJog jog = teljesJog();
    jog.nyomtathat = false;
    ablakNyit(jog);
    for (Parancs p : {Parancs::ForgBong, Parancs::MaiForgBong, Parancs::ForgArc, Parancs::ForgOra,
                      Parancs::ChMegoszlas}) {
        QAction* a = m_ablak->akcio(p);
        QVERIFY2(!a->isVisible(), AkcioTar::leiras(p).nev);
        // Even when triggered while hidden, the action must open nothing.
        QCOMPARE(nyitottAblak([a] { a->trigger(); }), QString());
        // Run directly, as a shortcut would: nothing opens.
        Jog = jog;
        QCOMPARE(nyitottAblak([this, p] { m_ablak->akciok().futtat(p); }), QString());
    }
}

// QTEST_MAIN supplies the application object that the main window's widgets need.
QTEST_MAIN(TestForgalomParancsok)
#include "test_forgalom_parancsok.moc"
