// The SQL console headless against the real server: the right it needs, a
// script with DELIMITER and a procedure, a query's rows in the grid and on
// the clipboard, "Eredmény" on two queries, a server error, the table mode,
// a long statement cancelled while the window keeps working, and the
// turnover summaries following lines changed by hand.

#include "AblakSeged.h"
#include "Beall.h"
#include "DbHiba.h"
#include "ForgOsszeg.h"
#include "KozosDB.h"
#include "SQL.h"
#include "SegedUI.h"
#include "TesztAdatbazis.h"
#include "Uzenetek.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QSqlTableModel>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <Qsci/qsciscintilla.h>

namespace
{
// Database created for the run in initTestCase and dropped in cleanupTestCase.
const QString dbNev = QStringLiteral("teszt_sqlkonzol");
}

// Slots run in declaration order and share konzol_t: szkriptDelimiterrel creates rows 1 and 2,
// lekerdezesEsMasolas reads them, szerverHiba adds row 3, and tablaMod expects three rows. Running
// one slot alone therefore breaks these checks.
class TestSqlKonzol : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void jogNelkul();
    void szkriptDelimiterrel();
    void lekerdezesEsMasolas();
    void eredmenyCsakAzElso();
    void szerverHiba();
    void tablaMod();
    void megszakitas();
    void osszesitokKovetik_data();
    void osszesitokKovetik();

private:
    // Filled by the handler installed in initTestCase and cleared before each slot, so a count of
    // one sees only that slot's messages.
    QList<UzenetAdat> m_uzenetek;
};

void TestSqlKonzol::initTestCase()
{
    TesztAdatbazis::letrehoz(dbNev);
    // Every message shown through the message layer is appended here for the slots to check.
    UzenetElfogo([this](const UzenetAdat& u) {
        m_uzenetek.append(u);
        return true;
    });
    // Slots run with the administrator right; only jogNelkul clears it.
    Jog.rendszergazda = true;
}

void TestSqlKonzol::init()
{
    m_uzenetek.clear();
}

void TestSqlKonzol::cleanupTestCase()
{
    UzenetElfogo({});
    Kapcsolat::foBezar();
    TesztAdatbazis::torol(dbNev);
}

void TestSqlKonzol::jogNelkul()
{
    // Restored before any QCOMPARE, because a failing check returns from the slot and would leave
    // later slots without the right.
    Jog.rendszergazda = false;
    SzabadLekerdezes();
    Jog.rendszergazda = true;
    QCOMPARE(m_uzenetek.size(), 1);
    QCOMPARE(m_uzenetek.first().tipus, UzenetAdat::Hiba);
    QCOMPARE(m_uzenetek.first().szoveg, QStringLiteral("Nincs jogosultság a művelethez."));
    // No console may be shown: any top-level Tfrm_SQL must be hidden.
    for (QWidget* w : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<Tfrm_SQL*>(w) || !w->isVisible());
}

void TestSqlKonzol::szkriptDelimiterrel()
{
    Tfrm_SQL ablak;
    QVERIFY(aktival(&ablak));
    ablak.szerkeszto()->setText(
        QStringLiteral("-- a table, a procedure with ; inside its body, a call\n"
                       "CREATE TABLE konzol_t (a INT, b VARCHAR(20));\n"
                       "DELIMITER $$\n"
                       "CREATE PROCEDURE konzol_p()\nBEGIN\n"
                       "  INSERT INTO konzol_t VALUES (1, 'egy; kettő');\n"
                       "  INSERT INTO konzol_t VALUES (2, 'ő');\nEND$$\n"
                       "DELIMITER ;\n"
                       "CALL konzol_p();\n"
                       "UPDATE konzol_t SET b = CONCAT(b, '!') WHERE a = 2"));
    // Running is asynchronous: straight after the trigger fut() is true and the progress bar
    // shows, and the loop then waits up to 10 s for the end.
    ablak.akcio("aFuttat")->trigger();
    QVERIFY(ablak.fut());
    QVERIFY(ablak.haladas()->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!ablak.fut(), 10000);
    QCOMPARE(m_uzenetek.size(), 1);
    QCOMPARE(m_uzenetek.first().tipus, UzenetAdat::Informacio);
    QCOMPARE(m_uzenetek.first().szoveg, QStringLiteral("SQL futtatás kész."));
    QVERIFY(!ablak.haladas()->isVisible());
    // Row 1 keeps 'egy; kettő' whole, because neither the ; in the procedure body nor the one in
    // the string ends a statement. Row 2 becomes 'ő!' because the last UPDATE runs even without a
    // closing semicolon.
    QCOMPARE(
        SqlSzoveg(QStringLiteral("SELECT GROUP_CONCAT(b ORDER BY a SEPARATOR '/') FROM konzol_t;"),
                  {}),
        QStringLiteral("egy; kettő/ő!"));
}

void TestSqlKonzol::lekerdezesEsMasolas()
{
    Tfrm_SQL ablak;
    QVERIFY(aktival(&ablak));
    QVERIFY(!ablak.akcio("aMasol")->isEnabled());
    ablak.szerkeszto()->setText(
        QStringLiteral("-- két sor, ékezetes szöveggel\n"
                       "SELECT a, b, a * 1.5 AS c FROM konzol_t ORDER BY a;"));
    kepMent(&ablak, QStringLiteral("sql_szerkeszto"));
    QTest::keyClick(ablak.szerkeszto(), Qt::Key_F5);
    QTRY_VERIFY_WITH_TIMEOUT(ablak.eredmeny() != nullptr, 10000);
    QTRY_VERIFY(!ablak.fut());
    QVERIFY(m_uzenetek.isEmpty());
    // A finished query switches to the result grid's tab, index 1.
    QCOMPARE(ablak.fulek()->currentIndex(), 1);
    QCOMPARE(ablak.eredmeny()->rowCount(), 2);
    QCOMPARE(ablak.racs()->columnWidth(1), 64);
    // The text is the row count, then the current row counted from 1: two rows with the first
    // current give "2: 1", and selecting model row 1 below gives "2: 2".
    QCOMPARE(ablak.allapotSor()->text(), QStringLiteral("2: 1"));
    kepMent(&ablak, QStringLiteral("sql_eredmeny"));
    ablak.racs()->setCurrentIndex(ablak.eredmeny()->index(1, 0));
    QCOMPARE(ablak.allapotSor()->text(), QStringLiteral("2: 2"));
    QVERIFY(ablak.akcio("aMasol")->isEnabled());
    ablak.akcio("aMasol")->trigger();
    // Header first, a ; after every field and CRLF between lines. The ; inside 'egy; kettő' comes
    // out as a comma, and 2 * 1.5 comes out as 3.
    QCOMPARE(QApplication::clipboard()->text(),
             QStringLiteral("a;b;c;\r\n1;egy, kettő;1.5;\r\n2;ő!;3;"));
}

void TestSqlKonzol::eredmenyCsakAzElso()
{
    Tfrm_SQL ablak;
    QVERIFY(aktival(&ablak));
    ablak.szerkeszto()->setText(
        QStringLiteral("SELECT 'x;y' AS elso;\nSELECT 1 AS masodik, 2 AS harmadik;"));
    // With two queries only the first one's result is shown: one column, and the quoted ; in 'x;y'
    // does not split it.
    ablak.akcio("aEredmeny")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(ablak.eredmeny() != nullptr, 10000);
    QCOMPARE(ablak.eredmeny()->columnCount(), 1);
    QCOMPARE(ablak.eredmeny()->data(ablak.eredmeny()->index(0, 0)).toString(),
             QStringLiteral("x;y"));
}

void TestSqlKonzol::szerverHiba()
{
    Tfrm_SQL ablak;
    QVERIFY(aktival(&ablak));
    ablak.szerkeszto()->setText(QStringLiteral("SELECT * FROM nincs_ilyen_tabla"));
    ablak.futtat();
    QTRY_VERIFY_WITH_TIMEOUT(!ablak.fut(), 10000);
    QCOMPARE(m_uzenetek.size(), 1);
    QCOMPARE(m_uzenetek.first().tipus, UzenetAdat::Hiba);
    // The message opens with "SQL hiba:" and a CRLF and carries the server's text naming the
    // table.
    QVERIFY2(m_uzenetek.first().szoveg.startsWith(QStringLiteral("SQL hiba:\r\n")) &&
                 m_uzenetek.first().szoveg.contains(QStringLiteral("nincs_ilyen_tabla")),
             qPrintable(m_uzenetek.first().szoveg));

    // A script stops at the failing statement; the earlier ones stay.
    m_uzenetek.clear();
    ablak.szerkeszto()->setText(
        QStringLiteral("INSERT INTO konzol_t VALUES (3, 'c');\nINSERT INTO nincs VALUES "
                       "(1);\nINSERT INTO konzol_t VALUES (4, 'd');"));
    ablak.futtat();
    QTRY_VERIFY_WITH_TIMEOUT(!ablak.fut(), 10000);
    QCOMPARE(m_uzenetek.size(), 1);
    QVERIFY(m_uzenetek.first().szoveg.contains(QStringLiteral("2. sor")));
    QCOMPARE(SqlEgesz(QStringLiteral("SELECT MAX(a) FROM konzol_t;"), 0), 3);
}

void TestSqlKonzol::tablaMod()
{
    Tfrm_SQL ablak;
    QVERIFY(aktival(&ablak));
    ablak.szerkeszto()->setText(QStringLiteral("Table: konzol_t\nSELECT nothing that runs"));
    ablak.futtat();
    // A first line "Table: konzol_t" gives an editable QSqlTableModel on the table, already set
    // when futtat() returns, with no wait.
    auto* m = qobject_cast<QSqlTableModel*>(ablak.eredmeny());
    QVERIFY(m);
    QCOMPARE(m->rowCount(), 3);
    QVERIFY(m->setData(m->index(0, 1), QStringLiteral("átírva")));
    // Read back with no submit, so this holds only if the model writes each field change at once;
    // it also requires model row 0 to be the row with a = 1.
    QCOMPARE(SqlSzoveg(QStringLiteral("SELECT b FROM konzol_t WHERE a = 1;"), {}),
             QStringLiteral("átírva"));
}

void TestSqlKonzol::megszakitas()
{
    Tfrm_SQL ablak;
    QVERIFY(aktival(&ablak));
    // SLEEP(30) outlasts every 10 s wait below, so the run can end early only by being cancelled.
    ablak.szerkeszto()->setText(QStringLiteral("SELECT SLEEP(30) AS alszik"));
    ablak.futtat();
    QVERIFY(ablak.fut());
    QVERIFY(ablak.akcio("aMegszakit")->isEnabled());
    // The window keeps handling events while the statement runs.
    QTest::qWait(500);
    ablak.szerkeszto()->append(QStringLiteral(" "));
    QVERIFY(ablak.fut());
    QElapsedTimer ora;
    ora.start();
    ablak.akcio("aMegszakit")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!ablak.fut(), 10000);
    qInfo("cancel took %lld ms", ora.elapsed());
    QVERIFY(ora.elapsed() < 10000);
    QCOMPARE(m_uzenetek.size(), 1);
    // A cancel is reported as a server error with this fixed text, and it leaves no result model.
    QCOMPARE(m_uzenetek.first().szoveg, QStringLiteral("SQL hiba:\r\nA lekérdezés megszakítva."));
    QVERIFY(ablak.eredmeny() == nullptr);

    // The console works on afterwards.
    m_uzenetek.clear();
    ablak.szerkeszto()->setText(QStringLiteral("SELECT 42 AS valasz"));
    ablak.futtat();
    QTRY_VERIFY_WITH_TIMEOUT(ablak.eredmeny() != nullptr, 10000);
    QCOMPARE(ablak.eredmeny()->data(ablak.eredmeny()->index(0, 0)).toInt(), 42);
    QVERIFY(m_uzenetek.isEmpty());

    // Closing while a statement runs does not wait for it.
    ablak.szerkeszto()->setText(QStringLiteral("SELECT SLEEP(30)"));
    ablak.futtat();
    QTest::qWait(300);
    ora.restart();
    ablak.akcio("aBezar")->trigger();
    // Checked straight after the trigger with no wait, so the hiding cannot depend on the
    // statement ending.
    QVERIFY(!ablak.isVisible());
}

void TestSqlKonzol::osszesitokKovetik_data()
{
    // Rows run in order on the same database, and erinti says whether ForgOsszegErintheti must
    // flag the text as touching rendeles.
    QTest::addColumn<QString>("sql");
    QTest::addColumn<bool>("erinti");
    const auto sor = [](const char* nev, const char* sql, bool erinti) {
        QTest::newRow(nev) << QString::fromUtf8(sql) << erinti;
    };
    sor("insert",
        "INSERT INTO rendeles (rendelesazon, rendeles, datum, asztal, cikkazon, db, ar, fizetve) "
        "VALUES (900001, 900001, '2024-05-02', 1, 1, 2, 1500, 'I');",
        true);
    sor("update, quoted name", "UPDATE `rendeles` SET ar = ar * 2 WHERE rendelesazon = 900001;",
        true);
    // A script counts once any of its statements touches the table, even when it starts with a
    // plain SELECT.
    sor("script", "SELECT 1;\nDELETE FROM rendeles WHERE rendelesazon = 900001;\n", true);
    sor("read only", "SELECT SUM(db * ar) FROM rendeles;", false);
    // rendelma shares the prefix rendel with rendeles yet must not count; WHERE 0 changes no row.
    sor("another table", "UPDATE rendelma SET rendelesazon = rendelesazon WHERE 0;", false);
}

void TestSqlKonzol::osszesitokKovetik()
{
    QFETCH(QString, sql);
    QFETCH(bool, erinti);
    // The text alone is classified, before anything runs.
    QCOMPARE(ForgOsszegErintheti(sql), erinti);
    // The summaries are built when absent, so the final comparison has summaries to check against
    // the lines.
    if (!ForgOsszegVan())
        ForgOsszegEpit();
    Tfrm_SQL ablak;
    QVERIFY(aktival(&ablak));
    ablak.szerkeszto()->setText(sql);
    ablak.akcio("aFuttat")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!ablak.fut(), 10000);
    for (const UzenetAdat& u : std::as_const(m_uzenetek))
        QVERIFY2(u.tipus != UzenetAdat::Hiba, qPrintable(u.szoveg));
    // The sums agree with the lines whatever the text changed.
    QCOMPARE(ForgOsszegElteresek(), QStringList());
}

QTEST_MAIN(TestSqlKonzol)
#include "test_sqlkonzol.moc"
