// A newcomer's first walk through the program, on the demo salon: every
// entry of the menus, pop-up menus and tool bars that the administrator sees
// either opens something (a window, a message, a document) or has a visible
// effect, and nothing the walk meets (the main window, every window opened,
// every message) shows English words. Qt's own dialogs speak Hungarian
// through qtbase_hu, as in the program.
//
// An entry whose routine is not wired yet is reported as skipped.

#include "AkcioTabla.h"
#include "AkcioTar.h"
#include "AppTeszt.h"
#include "DbHiba.h"
#include "Kapcsolat.h"
#include "KozosDB.h"
#include "Main.h"
#include "RendelesModell.h"
#include "SegedUI.h"
#include "TesztAdatbazis.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>
#include <QTest>
#include <QToolBar>

using namespace AppTeszt;

namespace
{

const QString db = QStringLiteral("teszt_app_ujonc");

// Every entry of a menu tree with its path ("Nyomtatások / Zárás / …").
void bejar(const QString& ut, const QList<QAction*>& akciok, QList<QPair<QString, QString>>& l)
{
    for (QAction* a : akciok) {
        if (a->isSeparator())
            continue;
        const QString nev = ut + QStringLiteral(" / ") + a->text();
        if (a->menu())
            bejar(nev, a->menu()->actions(), l);
        else
            l << qMakePair(nev, a->objectName());
    }
}

} // namespace

class TestUjonc : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void foablak();
    void menupontok_data();
    void menupontok();

private:
    void ablakNyit();
    std::unique_ptr<ProgramMappa> m_mappa;
    std::unique_ptr<Tfrm_Main> m_ablak;
    std::unique_ptr<Uzenetek> m_uzenetek;
};

void TestUjonc::initTestCase()
{
    MagyarFelulet(*qApp);
    AlkalmazasStilus(*qApp);
    try {
        TesztAdatbazis::letrehoz(db, true);
    } catch (const DbHiba& h) {
        QFAIL(qPrintable(h.uzenet()));
    }
    ablakNyit();
}

void TestUjonc::cleanupTestCase()
{
    m_ablak.reset();
    m_uzenetek.reset();
    m_mappa.reset();
    Kapcsolat::foBezar();
    TesztAdatbazis::torol(db);
}

// The demo salon with the administrator logged in, the maker's addresses
// and the help pages installed, a bill open on the first hairdresser.
void TestUjonc::ablakNyit()
{
    m_ablak.reset();
    allapotTorles();
    Kapcsolat::foNyit(TesztAdatbazis::root(db));
    m_mappa = std::make_unique<ProgramMappa>(QMap<int, QString>{{1, kapcsolat(db)}});
    KeszitoCimekIr(m_mappa->ini());
    const QString help = qEnvironmentVariable("VEXLOF_SOURCE_DIR") + QStringLiteral("/Help");
    QDir().mkpath(m_mappa->mappa() + QStringLiteral("/Help"));
    for (const QString& f : QDir(help).entryList(QDir::Files))
        QFile::copy(help + QLatin1Char('/') + f, m_mappa->mappa() + QStringLiteral("/Help/") + f);
    m_uzenetek = std::make_unique<Uzenetek>();
    m_uzenetek->valasz = false;
    m_ablak = std::make_unique<Tfrm_Main>(horgokIndulasig());
    QVERIFY(m_ablak->indit());
    SQL_OK(QStringLiteral("DELETE FROM rendelma;"));
    const int asztal =
        SqlEgesz(QStringLiteral("SELECT MIN(asztal) FROM asztal WHERE asztal > 0;"), 0);
    const int cikk = SqlEgesz(
        QStringLiteral("SELECT MIN(cikkazon) FROM cikkszam WHERE torolve='N' AND cikkazon > 0 "
                       "AND cikkazon NOT IN (SELECT kedvsor FROM beallit) "
                       "AND cikkazon NOT IN (SELECT szervsor FROM beallit);"),
        1);
    SQL_OK(QStringLiteral("CALL sp_rendelsor(%1, 0, %2, 2500, 1, '');").arg(asztal).arg(cikk));
    m_ablak->Frissites();
    QVERIFY(m_ablak->asztalValaszt(asztal));
    m_ablak->RendelesFrissit();
    if (m_ablak->rendelesModell()->rowCount() > 0)
        m_ablak->rendelesRacs()->setCurrentIndex(m_ablak->rendelesModell()->index(0, 0));
    m_uzenetek->torol();
}

void TestUjonc::foablak()
{
    ablakNyit();
    m_ablak->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_ablak.get()));
    const QStringList angol = AngolSzavak(FeliratokGyujt(m_ablak.get()));
    QVERIFY2(angol.isEmpty(), qPrintable(angol.join(QLatin1Char('\n'))));
}

void TestUjonc::menupontok_data()
{
    QTest::addColumn<QString>("akcio");
    QList<QPair<QString, QString>> pontok;
    for (const QAction* m : m_ablak->menuBar()->actions())
        if (m->isVisible() && m->menu())
            bejar(m->text(), m->menu()->actions(), pontok);
    for (const QMenu* m : m_ablak->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly))
        bejar(QStringLiteral("pop-up ") + m->objectName(), m->actions(), pontok);
    for (const QToolBar* t : m_ablak->findChildren<QToolBar*>())
        bejar(QStringLiteral("tool bar ") + t->objectName() + t->windowTitle(), t->actions(),
              pontok);
    for (const auto& [ut, nev] : pontok)
        QTest::newRow(qPrintable(ut)) << nev;
}

void TestUjonc::menupontok()
{
    QFETCH(QString, akcio);
    ablakNyit();
    QAction* a = m_ablak->findChild<QAction*>(akcio);
    QVERIFY(a);
    const Parancs p = m_ablak->akciok().parancsa(a);
    QVERIFY(p != Parancs::Darab);
    if (!a->isVisible())
        return; // not offered to this user, or where its target cannot exist
    if (!a->isEnabled()) {
        QVERIFY2(!m_ablak->akciok().vanKezelo(p), "offered but disabled with an open shift");
        QSKIP("no routine wired yet");
    }

    QStringList angol;
    UrlFigyelo urlek;
    AblakFigyelo ablakok;
    ablakok.vizsgal = [&angol](QWidget* w) { angol << AngolSzavak(FeliratokGyujt(w)); };
    a->trigger();
    QTest::qWait(50);
    ablakok.ellenoriz();

    QStringList uzenetek;
    for (const UzenetAdat& u : m_uzenetek->lista)
        uzenetek << u.felirat << u.szoveg;
    angol << AngolSzavak(uzenetek);
    QVERIFY2(angol.isEmpty(), qPrintable(angol.join(QLatin1Char('\n'))));

    const bool valami =
        !ablakok.ablakok.isEmpty() || !m_uzenetek->lista.isEmpty() || !urlek.urlek.isEmpty();
    // Commands whose work is seen on the main window itself (a refresh, the
    // focus, the font, the book's day, a bill paid) need not open anything.
    QVERIFY2(valami || AkcioSorKeres(p).nyit == Nyit::Hatas, "nothing happened");
    // A message is for the operator: no statement text or driver message.
    for (const QString& u : m_uzenetek->szovegek())
        QVERIFY2(!u.contains(QLatin1String("SELECT")) && !u.contains(QLatin1String("CALL ")) &&
                     !u.contains(QLatin1String("QMYSQL")),
                 qPrintable(u));
}

QTEST_MAIN(TestUjonc)
#include "test_ujonc.moc"
