// Splitting SQL scripts into statements as the mariadb client does, and
// refusing scripts that do not parse completely.

#include "SqlSzkript.h"

#include <QTest>

// Both ways of reading a script are checked against the same expectations: SqlSzkript::elemez
// parses a whole text at once, and SzkriptDarabolo takes its UTF-8 bytes piece by piece and hands
// each finished statement to a callback.
class TestSqlSzkript : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void felosztas_data();
    void felosztas();
    void hibak_data();
    void hibak();
    void sorszamok();
};

void TestSqlSzkript::felosztas_data()
{
    QTest::addColumn<QString>("szkript");
    QTest::addColumn<QStringList>("utasitasok");

    // A statement's text leaves out its terminating delimiter and surrounding whitespace, so
    // "SELECT 1;\nSELECT 2;\n" gives exactly "SELECT 1" and "SELECT 2".
    QTest::newRow("two statements")
        << QStringLiteral("SELECT 1;\nSELECT 2;\n")
        << QStringList{QStringLiteral("SELECT 1"), QStringLiteral("SELECT 2")};
    QTest::newRow("semicolon in a string")
        << QStringLiteral("INSERT INTO t VALUES ('a;b');")
        << QStringList{QStringLiteral("INSERT INTO t VALUES ('a;b')")};
    // A doubled quote, or a quote after a backslash, stays inside the string in single and double
    // quotes alike, so none of the semicolons inside them ends the statement.
    QTest::newRow("doubled and escaped quotes")
        << QStringLiteral("INSERT INTO t VALUES ('O''Neil;', 'a\\';b', \"x;\\\"y\");SELECT 1;")
        << QStringList{QStringLiteral("INSERT INTO t VALUES ('O''Neil;', 'a\\';b', \"x;\\\"y\")"),
                       QStringLiteral("SELECT 1")};
    QTest::newRow("escaped line break stays in the string")
        << QStringLiteral("INSERT INTO t VALUES ('a\\r\\nb');")
        << QStringList{QStringLiteral("INSERT INTO t VALUES ('a\\r\\nb')")};
    QTest::newRow("comments dropped")
        << QStringLiteral("-- header; with semicolon\nSELECT 1; # tail;\n/* block; */SELECT 2;")
        << QStringList{QStringLiteral("SELECT 1"), QStringLiteral("SELECT 2")};
    // A "--" needs a space after it to start a comment; "1--1" is an expression and stays in the
    // text.
    QTest::newRow("double dash without space is an operator")
        << QStringLiteral("SELECT 1--1;") << QStringList{QStringLiteral("SELECT 1--1")};
    QTest::newRow("executable comments kept")
        << QStringLiteral("/*!40101 SET NAMES utf8 */;\nSELECT 1;")
        << QStringList{QStringLiteral("/*!40101 SET NAMES utf8 */"), QStringLiteral("SELECT 1")};
    QTest::newRow("backtick names") << QStringLiteral("SELECT `a;b` FROM t;")
                                    << QStringList{QStringLiteral("SELECT `a;b` FROM t")};
    // "DELIMITER $$" makes "$$" the terminator, so the semicolons in the procedure body stay in
    // its text; the DELIMITER lines yield no statement, and the lower-case "delimiter ;" restores
    // the semicolon.
    QTest::newRow("delimiter blocks")
        << QStringLiteral("DROP PROCEDURE IF EXISTS p;\nDELIMITER $$\nCREATE PROCEDURE p()\nBEGIN\n"
                          "  SELECT 1;\n  SELECT 2;\nEND $$\ndelimiter ;\nCALL p();\n")
        << QStringList{QStringLiteral("DROP PROCEDURE IF EXISTS p"),
                       QStringLiteral("CREATE PROCEDURE p()\nBEGIN\n  SELECT 1;\n  SELECT 2;\nEND"),
                       QStringLiteral("CALL p()")};
    QTest::newRow("empty statements skipped")
        << QStringLiteral(";;\n ; SELECT 1;;") << QStringList{QStringLiteral("SELECT 1")};
    QTest::newRow("trailing comment after the last statement")
        << QStringLiteral("SELECT 1;\n-- end\n") << QStringList{QStringLiteral("SELECT 1")};
    // A block comment inside a statement leaves one space: "SELECT " + " " + " 1" gives the three
    // spaces expected. A line comment is cut up to the line break, which is kept, giving "1 \n".
    QTest::newRow("comments inside a statement")
        << QStringLiteral("SELECT /* a; */ 1 -- b;\n+ 2 # c;\n, /*!50000 3 */ FROM t;")
        << QStringList{QStringLiteral("SELECT   1 \n+ 2 \n, /*!50000 3 */ FROM t")};
    // Accented letters are multi-byte in UTF-8, so the one-byte pieces below split every one of
    // them between two feeds.
    QTest::newRow("Hungarian text")
        << QStringLiteral("INSERT INTO t VALUES ('árvíztűrő tükörfúrógép');")
        << QStringList{QStringLiteral("INSERT INTO t VALUES ('árvíztűrő tükörfúrógép')")};
}

void TestSqlSzkript::felosztas()
{
    QFETCH(QString, szkript);
    QFETCH(QStringList, utasitasok);
    const SqlSzkript sz = SqlSzkript::elemez(szkript);
    QVERIFY2(sz.ervenyes(), qPrintable(sz.hiba()));
    QStringList kapott;
    for (const auto& u : sz.utasitasok())
        kapott.append(u.szoveg);
    QCOMPARE(kapott, utasitasok);

    // Fed in pieces of any size (a backup is split while it is read), the
    // bytes give the same statements.
    const QByteArray bajtok = szkript.toUtf8();
    for (const int darab : {1, 2, 3, 7, 64}) {
        QStringList reszenkent;
        // The callback appends each statement it is given; its int argument is not used here.
        SzkriptDarabolo d(
            [&](const QByteArray& u, int) { reszenkent.append(QString::fromUtf8(u)); });
        // The last piece is shorter: 10 bytes fed 7 at a time go in as 7 and then 3.
        for (qsizetype i = 0; i < bajtok.size(); i += darab)
            QVERIFY(d.etet(bajtok.constData() + i, qMin<qsizetype>(darab, bajtok.size() - i)));
        // vege() marks the end of input; only then can a statement cut off at the very end be
        // reported.
        QVERIFY2(d.vege(), qPrintable(d.hiba()));
        QCOMPARE(reszenkent, utasitasok);
    }
}

void TestSqlSzkript::hibak_data()
{
    QTest::addColumn<QString>("szkript");
    QTest::addColumn<int>("sor");
    QTest::newRow("statement cut off")
        << QStringLiteral("TRUNCATE t;\nINSERT IGNORE INTO t (a) VALUES\n(1),\n(2") << 2;
    QTest::newRow("unterminated string")
        << QStringLiteral("SELECT 1;\nINSERT INTO t VALUES ('abc);\n") << 2;
    QTest::newRow("unterminated comment")
        << QStringLiteral("SELECT 1;\n/* never closed\nSELECT 2;") << 2;
    QTest::newRow("unterminated delimiter block")
        << QStringLiteral("DELIMITER $$\nCREATE PROCEDURE p() BEGIN SELECT 1; END\n") << 2;
    // The backslash escapes the closing quote, so the string, and the script with it, never ends.
    QTest::newRow("string ends in an escaped quote") << QStringLiteral("SELECT 'abc\\';") << 1;
}

void TestSqlSzkript::hibak()
{
    QFETCH(QString, szkript);
    QFETCH(int, sor);
    const SqlSzkript sz = SqlSzkript::elemez(szkript);
    QVERIFY(!sz.ervenyes());
    QVERIFY(sz.utasitasok().isEmpty()); // nothing of a refused script is kept
    QCOMPARE(sz.hibaSor(), sor);
    QVERIFY(!sz.hiba().isEmpty());

    const QByteArray bajtok = szkript.toUtf8();
    // SzkriptDarabolo gets an empty callback here, because only the failure is checked.
    for (const int darab : {1, 5}) {
        SzkriptDarabolo d({});
        bool rendben = true;
        // Feeding stops at the first piece that etet refuses, so the error may show up in etet or
        // only in vege.
        for (qsizetype i = 0; rendben && i < bajtok.size(); i += darab)
            rendben = d.etet(bajtok.constData() + i, qMin<qsizetype>(darab, bajtok.size() - i));
        // Because of the short-circuit, vege() is called only if every piece was accepted; either
        // way the script must be refused.
        QVERIFY(!(rendben && d.vege()));
        // The reported line is the same whether the error showed up while feeding or at the end.
        QCOMPARE(d.hibaSor(), sor);
    }
}

void TestSqlSzkript::sorszamok()
{
    const SqlSzkript sz =
        SqlSzkript::elemez(QStringLiteral("SELECT 1;\n\n  -- x\n  SELECT\n 'a\nb';\nSELECT 3;"));
    QVERIFY(sz.ervenyes());
    QCOMPARE(sz.utasitasok().size(), 3);
    QCOMPARE(sz.utasitasok().at(0).sor, 1);
    QCOMPARE(sz.utasitasok().at(1).sor, 4);
    QCOMPARE(sz.utasitasok().at(2).sor, 7);
}

// No widgets are needed, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestSqlSzkript)
#include "test_sqlszkript.moc"
