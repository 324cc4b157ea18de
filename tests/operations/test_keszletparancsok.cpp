// The stock commands of the main window after a real start-up: each opens
// its window (or, for the commission calculation, asks the period), the
// rights each needs refuse it with the common message, and the stock holder
// list's "Leltár" opens the stock count too.

#include "AblakSeged.h"
#include "AkcioTar.h"
#include "AppTeszt.h"
#include "Bevet.h"
#include "DbHiba.h"
#include "Idoszak.h"
#include "Jutalek.h"
#include "Kapcsolat.h"
#include "KeszletModosit.h"
#include "KozosDB.h"
#include "Main.h"
#include "TesztAdatbazis.h"
#include "TorzsGyujto.h"

#include <QAction>
#include <QApplication>
#include <QTest>

// Runs the main window's stock commands after a full start-up on a throw-away database and checks
// which window each one opens, or that it is refused. initTestCase creates the database once.
// ablakNyit builds a fresh connection, program folder, message collector and started main window
// at the start of each test, and cleanupTestCase releases them and drops the database. Each
// parancsok row triggers its command twice: first through its QAction with every right, then
// through the window's command runner with some rights taken away. Q_DECLARE_METATYPE lets Parancs
// serve as a data column.
Q_DECLARE_METATYPE(Parancs)

using namespace AppTeszt;

namespace
{

// One name serves the creation, the connection string of the program folder, the root connection
// and the final drop.
const QString db = QStringLiteral("teszt_keszletparancsok");

} // namespace

class TestKeszletParancsok : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void parancsok_data();
    void parancsok();
    void gyujtoListaLeltar();

private:
    void ablakNyit(const TJog& jog);
    std::unique_ptr<ProgramMappa> m_mappa;
    std::unique_ptr<Tfrm_Main> m_ablak;
    std::unique_ptr<Uzenetek> m_uzenetek;
};

void TestKeszletParancsok::initTestCase()
{
    try {
        TesztAdatbazis::letrehoz(db, false);
    } catch (const DbHiba& h) {
        // A database error fails the whole run with the database's own message, since no test can
        // start without the database.
        QFAIL(qPrintable(h.uzenet()));
    }
}

void TestKeszletParancsok::cleanupTestCase()
{
    // The window, the messages and the folder are released before the main connection closes and
    // the database is dropped.
    m_ablak.reset();
    m_uzenetek.reset();
    m_mappa.reset();
    Kapcsolat::foBezar();
    TesztAdatbazis::torol(db);
}

void TestKeszletParancsok::ablakNyit(const TJog& jog)
{
    // The previous window is destroyed before the state is cleared and a new window is built, so
    // two main windows never exist at once.
    m_ablak.reset();
    allapotTorles();
    Kapcsolat::foNyit(TesztAdatbazis::root(db));
    m_mappa = std::make_unique<ProgramMappa>(QMap<int, QString>{{1, kapcsolat(db)}});
    m_uzenetek = std::make_unique<Uzenetek>();
    m_ablak = std::make_unique<Tfrm_Main>(horgok(jog));
    QVERIFY(m_ablak->indit());
    // Start-up messages are discarded, so the checks below see only what the command itself
    // reported.
    m_uzenetek->torol();
}

void TestKeszletParancsok::parancsok_data()
{
    QTest::addColumn<Parancs>("parancs");
    QTest::addColumn<QString>("ablak");
    QTest::addColumn<QString>("jogNelkul"); // the right taken away
    // Bevet loses all three stock-document rights at once, while the other rows lose only
    // rendszergazda.
    QTest::newRow("Bevételezések") << Parancs::Bevet << "Tfrm_Bevet"
                                   << "bevetelezes,kiadas,selejtezes";
    QTest::newRow("Leltározás") << Parancs::KeszletModosit << "Tfrm_KeszletModosit"
                                << "rendszergazda";
    QTest::newRow("Jutalékok") << Parancs::Jutalek << "Tfrm_Jutalek"
                               << "rendszergazda";
    QTest::newRow("Jutalék számítás (egy fodrász)") << Parancs::JutalekNyom << "Tfrm_Idoszak"
                                                    << "rendszergazda";
    QTest::newRow("Jutalék számítás (összesítő)") << Parancs::JutalekNyom2 << "Tfrm_Idoszak"
                                                  << "rendszergazda";
}

void TestKeszletParancsok::parancsok()
{
    QFETCH(Parancs, parancs);
    QFETCH(QString, ablak);
    QFETCH(QString, jogNelkul);
    ablakNyit(teljesJog());
    QAction* a = m_ablak->akcio(parancs);
    QVERIFY(a->isVisible() && a->isEnabled());
    // The result of nyitottAblak is compared with the class name of the window the trigger opens;
    // both commission calculations open the period dialog.
    QCOMPARE(nyitottAblak([a] { a->trigger(); }), ablak);
    QVERIFY2(m_uzenetek->lista.isEmpty(), qPrintable(m_uzenetek->szovegek().join('|')));

    // Without its right (another right kept, so a stock-document user who
    // lost only some rights still sees the command where it shows).
    TJog j = teljesJog();
    // Each listed name clears its right, and any other name clears rendszergazda, so every right
    // that is not listed stays set.
    for (const QString& r : jogNelkul.split(QLatin1Char(','))) {
        if (r == QLatin1String("bevetelezes"))
            j.bevetelezes = false;
        else if (r == QLatin1String("kiadas"))
            j.kiadas = false;
        else if (r == QLatin1String("selejtezes"))
            j.selejtezes = false;
        else
            j.rendszergazda = false;
    }
    // The rights are replaced only after start-up, so the window is built with every right and
    // only the command's own check meets the reduced set.
    Jog = j;
    m_ablak->akciok().futtat(parancs);
    // Lets pending events run before the collected messages are read.
    QTest::qWait(50);
    QCOMPARE(m_uzenetek->szovegek(),
             QStringList{QStringLiteral("Nincs jogosultság a művelethez.")});
}

void TestKeszletParancsok::gyujtoListaLeltar()
{
    ablakNyit(teljesJog());
    Tfrm_TorzsGyujto lista(m_ablak.get());
    // The action is looked up by object name in the stock holder list, which has the main window
    // as its parent.
    QAction* leltar = lista.findChild<QAction*>(QStringLiteral("aKeszletModosit"));
    QVERIFY(leltar);
    QVERIFY(leltar->isEnabled());
    QCOMPARE(nyitottAblak([leltar] { leltar->trigger(); }), QStringLiteral("Tfrm_KeszletModosit"));
    QVERIFY(m_uzenetek->lista.isEmpty());
}

QTEST_MAIN(TestKeszletParancsok)
#include "test_keszletparancsok.moc"
