// The stock procedures against the real server: stock documents (intake,
// issue, scrapping) posted and reversed, their lines and totals, the
// refusals, purchase prices (reversals in any order), two workstations on
// one document at once, the stock count with its correction list, item
// copying, all-or-nothing behaviour when a step or a line fails, and texts
// passed through every text argument.

#include "DbHiba.h"
#include "KozosDB.h"
#include "Seged.h"
#include "TesztAdatbazis.h"
#include "Tranzakcio.h"

#include <QSqlRecord>
#include <QTest>
#include <QThread>

#include <atomic>
#include <thread>

namespace
{

// Name of the scratch database that initTestCase creates and cleanupTestCase drops. Every helper
// below works on the main connection that points to it.
const QString adatbazis = QStringLiteral("teszt_sqlkeszlet");

// Stock and price of one holder as "db/ar".
QString keszlet(int gyujto)
{
    // COALESCE is needed because CONCAT returns NULL as soon as one argument is NULL. A holder
    // with stock 10 and no price therefore reads "10/NULL" rather than the fallback. The fallback
    // "?" then shows only when the holder row itself is missing.
    return SqlSzoveg(
        QStringLiteral("SELECT CONCAT(db,'/',COALESCE(ar,'NULL')) FROM gyujto WHERE gyujto=") +
            QString::number(gyujto) + QLatin1Char(';'),
        QStringLiteral("?"));
}

// Every row of every table the stock procedures write, as one text, to see
// that a refused or failed call changed nothing.
QString pillanatkep()
{
    // The gyujto query names only db, ar and ujdb besides the key, so other columns of a holder do
    // not enter the snapshot. Each query is ordered by key so that two snapshots of the same data
    // compare equal text for text.
    const QStringList lekerdezesek = {
        QStringLiteral("SELECT gyujto, db, ar, ujdb FROM gyujto ORDER BY gyujto"),
        QStringLiteral("SELECT * FROM mozgas ORDER BY mozgas"),
        QStringLiteral("SELECT * FROM mozgas_sorok ORDER BY mozgas, sor"),
        QStringLiteral("SELECT * FROM karton ORDER BY karton"),
        QStringLiteral("SELECT * FROM arvaltozas ORDER BY arvaltozas"),
        QStringLiteral("SELECT * FROM cikkszam ORDER BY cikkazon"),
        QStringLiteral("SELECT * FROM cikkgyujto ORDER BY cikkazon, gyujto"),
        QStringLiteral("SELECT * FROM naplozas ORDER BY naplozas"),
    };
    // The format is each value followed by '|', each row ended by a newline, and each table closed
    // by "--". An empty table still leaves its marker, so rows cannot seem to move from one table
    // to the next.
    QString ki;
    for (const QString& sql : lekerdezesek) {
        QSqlQuery q = SqlNyit(sql);
        while (q.next()) {
            // The column count is taken from the result's record, so the SELECT * queries pick up
            // every column the schema has.
            for (int i = 0; i < q.record().count(); ++i)
                ki += Szoveg(q.value(i), QStringLiteral("NULL")) + QLatin1Char('|');
            ki += QLatin1Char('\n');
        }
        ki += QStringLiteral("--\n");
    }
    return ki;
}

// A new document of the kind; returns its `mozgas`.
int ujBizonylat(const QString& tip, const QString& ugyfel = QStringLiteral("Szállító Kft."))
{
    // The procedure answers with the new key.
    return SqlEgesz(QStringLiteral("CALL sp_ujmozgas(") + SqlIdez(tip) + QLatin1Char(',') +
                        SqlIdez(ugyfel) + QStringLiteral(",'admin');"),
                    -1);
}

// Adds one line to a document through sp_ujmozgassor(document, holder, quantity, unit price). The
// total and the stock are left to the procedures.
void ujSor(int mozgas, int gyujto, double db, double ar)
{
    SqlFuttat(QStringLiteral("CALL sp_ujmozgassor(") + QString::number(mozgas) + QLatin1Char(',') +
              QString::number(gyujto) + QLatin1Char(',') + SzamSql(db) + QLatin1Char(',') +
              SzamSql(ar) + QStringLiteral(");"));
}

// Posts with the user code 'admin'. The action log then shows the entry as "admin:...".
void konyvel(int mozgas)
{
    SqlFuttat(QStringLiteral("CALL sp_mozgkonyvel(") + QString::number(mozgas) +
              QStringLiteral(",'admin');"));
}

// Reversal takes no user argument. Its action-log entry has no user, which the log check in
// konyvelesEsSztorno reads as '-'.
void sztorno(int mozgas)
{
    SqlFuttat(QStringLiteral("CALL sp_mozgkonyvelstorno(") + QString::number(mozgas) +
              QStringLiteral(");"));
}

// Header as kind letter, per-kind number, posted flag, reversed flag, a space and the total. The
// first intake of a test, still open and empty, reads "B1NN 0".
QString fej(int mozgas)
{
    return SqlSzoveg(
        QStringLiteral(
            "SELECT CONCAT(prntip,mozgaz,konyvelve,storno,' ',ar) FROM mozgas WHERE mozgas=") +
            QString::number(mozgas) + QLatin1Char(';'),
        QStringLiteral("?"));
}

} // namespace

// init and cleanup run around every test function and around every data row of a data-driven one.
// Each row therefore starts from the same fixture.
class TestKeszlet : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void konyvelesEsSztorno_data();
    void konyvelesEsSztorno();
    void sorszamTipusonkent();
    void sorokEsOsszeg();
    void elutasitasok_data();
    void elutasitasok();
    void beszerzesiAr();
    void sztornoSorrend_data();
    void sztornoSorrend();
    void egyidejuMunkaallomasok_data();
    void egyidejuMunkaallomasok();
    void elutasitottSor_data();
    void elutasitottSor();
    void keszletmodositEsKarton();
    void cikkMasolas();
    void mindentVagySemmit_data();
    void mindentVagySemmit();
    void szovegekOdaVissza_data();
    void szovegekOdaVissza();
    void latin2KivuliKarakter();
};

// The database is made once for the whole run. If that fails, every test is skipped by the failed
// initTestCase.
void TestKeszlet::initTestCase()
{
    try {
        TesztAdatbazis::letrehoz(adatbazis);
    } catch (const DbHiba& h) {
        QFAIL(qPrintable(h.uzenet()));
    }
}

// The main connection is closed first so the database is not in use when it is dropped.
void TestKeszlet::cleanupTestCase()
{
    Kapcsolat::foBezar();
    TesztAdatbazis::torol(adatbazis);
}

// A small fixture: three holders, one item with a two-line recipe.
void TestKeszlet::init()
{
    // Empties exactly the tables pillanatkep reads, so state from one test or row cannot leak into
    // the next.
    for (const char* t : {"mozgas", "mozgas_sorok", "gyujto", "karton", "arvaltozas", "cikkszam",
                          "cikkgyujto", "naplozas"})
        SQL_OK(QStringLiteral("DELETE FROM ") + QLatin1String(t) + QLatin1Char(';'));
    // With the table empty, the document key counter starts again from 1.
    SQL_OK(QStringLiteral("ALTER TABLE mozgas AUTO_INCREMENT=1;"));
    // Fixture values used by the expected results throughout. Holder 1 has stock 10 at 30, holder
    // 2 has 5 at 4, and holder 3 has 100 at 2.
    SQL_OK(QStringLiteral("INSERT INTO gyujto (gyujto, gyujto_kod, gyujto_nev, db, ar) VALUES "
                          "(1, 'FES60', 'Hajfesték 6/0', 10, 30), (2, 'OXI6', 'Oxidáló 6%', 5, 4), "
                          "(3, 'FOL', 'Alufólia', 100, 2);"));
    // Item 7 is the only item, so a copy gets key 8 and key 8 is an unknown item in the refusal
    // rows.
    SQL_OK(QStringLiteral("INSERT INTO cikkszam (cikkazon, cikkszam, cikkszam_nev, ar, ar2, "
                          "afakulcs, cikkat, besorolas, bekerules) "
                          "VALUES (7, 'FES1', 'Festés rövid hajra', 9500, 9000, 27, 3, 1, 1200);"));
    // The recipe of item 7 takes 60 of holder 1 and 60 of holder 2. cikkMasolas checks that these
    // two rows are copied.
    SQL_OK(QStringLiteral(
        "INSERT INTO cikkgyujto (cikkazon, gyujto, db) VALUES (7, 1, 60), (7, 2, 60);"));
}

// Drops the trigger mindentVagySemmit creates, also when a row of it failed before its own DROP.
// Otherwise the trigger would break every later test; IF EXISTS covers all the tests that made
// none.
void TestKeszlet::cleanup()
{
    SQL_OK(QStringLiteral("DROP TRIGGER IF EXISTS teszt_hiba;"));
}

// The lines of the test are holder 1: 3 at 28 and 1 at 25, and holder 2: 2 at 6. An intake gives
// holder 1 10+4=14 at the last price 25, and holder 2 5+2=7 at 6. An issue or scrapping gives
// 10-4=6 and 5-2=3, with the prices unchanged.
void TestKeszlet::konyvelesEsSztorno_data()
{
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QString>("utan1"); // holder 1 after posting
    QTest::addColumn<QString>("utan2"); // holder 2 after posting
    QTest::newRow("intake raises")
        << QStringLiteral("B") << QStringLiteral("14/25") << QStringLiteral("7/6");
    QTest::newRow("issue lowers") << QStringLiteral("K") << QStringLiteral("6/30")
                                  << QStringLiteral("3/4");
    QTest::newRow("scrapping lowers")
        << QStringLiteral("S") << QStringLiteral("6/30") << QStringLiteral("3/4");
}

// The total checked in the header is 3*28 + 2*6 + 1*25 = 84 + 12 + 25 = 121, the same for every
// kind.
void TestKeszlet::konyvelesEsSztorno()
{
    QFETCH(QString, tip);
    QFETCH(QString, utan1);
    QFETCH(QString, utan2);
    const int m = ujBizonylat(tip);
    QCOMPARE(fej(m), tip + QStringLiteral("1NN 0"));
    // Two lines of the same holder count together.
    ujSor(m, 1, 3, 28);
    ujSor(m, 2, 2, 6);
    ujSor(m, 1, 1, 25);
    // Adding lines alone must not move stock; only posting does.
    QCOMPARE(keszlet(1), QStringLiteral("10/30")); // nothing before posting
    konyvel(m);
    QCOMPARE(fej(m), tip + QStringLiteral("1IN 121"));
    QCOMPARE(keszlet(1), utan1);
    QCOMPARE(keszlet(2), utan2);
    QCOMPARE(keszlet(3), QStringLiteral("100/2"));
    // The reversal must give back exactly the fixture, prices included. Holder 1 returns to 10/30
    // even after an intake set its price to 25.
    sztorno(m);
    QCOMPARE(fej(m), tip + QStringLiteral("1II 121"));
    QCOMPARE(keszlet(1), QStringLiteral("10/30"));
    QCOMPARE(keszlet(2), QStringLiteral("5/4"));
    QCOMPARE(keszlet(3), QStringLiteral("100/2"));
    // Both steps are in the action log under their documents.
    QCOMPARE(
        SqlSzoveg(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(COALESCE(felhasznalo,'-'),':',mit) "
                                 "ORDER BY naplozas SEPARATOR '|') FROM naplozas;"),
                  QString()),
        QStringLiteral("admin:Készletbizonylat könyvelése: ") + tip +
            QStringLiteral("0000001|-:Készletbizonylat sztornó: ") + tip +
            QStringLiteral("0000001"));
}

// The keys of the four documents rise in creation order, but each kind counts its own numbers. The
// expected text is B1, S1, B2, K1, and the lower-case 'b' continues the B sequence.
void TestKeszlet::sorszamTipusonkent()
{
    const int b1 = ujBizonylat(QStringLiteral("B"));
    const int s1 = ujBizonylat(QStringLiteral("S"), QString());
    const int b2 = ujBizonylat(QStringLiteral("b")); // the kind letter in either case
    const int k1 = ujBizonylat(QStringLiteral("K"));
    // Checks that the global document key grows across kinds even though the printed numbers
    // restart per kind.
    QVERIFY(b1 < s1 && s1 < b2 && b2 < k1);
    QCOMPARE(SqlSzoveg(QStringLiteral(
                           "SELECT GROUP_CONCAT(CONCAT(prntip,LPAD(mozgaz,7,'0')) ORDER BY mozgas) "
                           "FROM mozgas;"),
                       QString()),
             QStringLiteral("B0000001,S0000001,B0000002,K0000001"));
    // Today's date, the partner (empty for scrapping, never NULL) and the user.
    QCOMPARE(
        SqlEgesz(QStringLiteral(
                     "SELECT COUNT(*) FROM mozgas WHERE datum=CURDATE() AND felhasznalo='admin' "
                     "AND konyvelve='N' AND storno='N' AND ar=0;"),
                 -1),
        4);
    // CONCAT with a NULL partner would give NULL and so the fallback "NULL". "[]" proves the empty
    // partner is stored as an empty string.
    QCOMPARE(SqlSzoveg(QStringLiteral("SELECT CONCAT('[',ugyfel,']') FROM mozgas WHERE mozgas=") +
                           QString::number(s1),
                       QStringLiteral("NULL")),
             QStringLiteral("[]"));
}

// Total of the three lines: 2*31.5 + 3*4.25 + 50*2 = 63 + 12.75 + 100 = 175.75.
void TestKeszlet::sorokEsOsszeg()
{
    const int m = ujBizonylat(QStringLiteral("B"));
    ujSor(m, 1, 2, 31.5);
    ujSor(m, 2, 3, 4.25);
    ujSor(m, 3, 50, 2);
    QCOMPARE(
        SqlSzam(QStringLiteral("SELECT ar FROM mozgas WHERE mozgas=") + QString::number(m), -1),
        175.75);
    // Only this document has lines at this point, so the table-wide GROUP_CONCAT shows its line
    // numbers alone.
    QCOMPARE(SqlSzoveg(QStringLiteral("SELECT GROUP_CONCAT(sor ORDER BY sor) FROM mozgas_sorok;"),
                       QString()),
             QStringLiteral("1,2,3"));

    SQL_OK(QStringLiteral("CALL sp_sortorol(") + QString::number(m) + QStringLiteral(",2);"));
    QCOMPARE(
        SqlSzam(QStringLiteral("SELECT ar FROM mozgas WHERE mozgas=") + QString::number(m), -1),
        163.0);
    // A new line takes the largest number plus one; the others keep theirs.
    ujSor(m, 2, 1, 1);
    // The new line gets 4 (the largest, 3, plus one) rather than the freed 2. Its 1*1 raises the
    // total to 164.
    QCOMPARE(SqlSzoveg(QStringLiteral("SELECT GROUP_CONCAT(sor ORDER BY sor) FROM mozgas_sorok;"),
                       QString()),
             QStringLiteral("1,3,4"));
    QCOMPARE(
        SqlSzam(QStringLiteral("SELECT ar FROM mozgas WHERE mozgas=") + QString::number(m), -1),
        164.0);

    // Removing the remaining lines must bring the total to exactly 0, not leave an empty value.
    for (int sor : {1, 3, 4})
        SQL_OK(QStringLiteral("CALL sp_sortorol(") + QString::number(m) + QLatin1Char(',') +
               QString::number(sor) + QStringLiteral(");"));
    QCOMPARE(
        SqlSzam(QStringLiteral("SELECT ar FROM mozgas WHERE mozgas=") + QString::number(m), -1),
        0.0);
    // Lines of other documents are not touched.
    const int m2 = ujBizonylat(QStringLiteral("K"));
    // m2's total of 30 must not change when a line is added to m afterwards.
    ujSor(m2, 1, 1, 30);
    ujSor(m, 1, 1, 10);
    QCOMPARE(
        SqlSzam(QStringLiteral("SELECT ar FROM mozgas WHERE mozgas=") + QString::number(m2), -1),
        30.0);
}

// States a document is brought into before the refused call.
enum Allapot { Nyitott, Konyvelt, Sztornozott, Ures };

// Each row gives the state the document is put in, the refused call (with %1 for its key) and the
// exact message. "%1+1" is one past the newest key, so no document has it.
void TestKeszlet::elutasitasok_data()
{
    QTest::addColumn<int>("allapot");
    QTest::addColumn<QString>("hivas"); // %1 = the document
    QTest::addColumn<QString>("uzenet");
    QTest::newRow("posting twice")
        << int(Konyvelt) << QStringLiteral("CALL sp_mozgkonyvel(%1,'admin');")
        << QStringLiteral("A bizonylat már könyvelve lett!");
    QTest::newRow("posting a reversed one")
        << int(Sztornozott) << QStringLiteral("CALL sp_mozgkonyvel(%1,'admin');")
        << QStringLiteral("A bizonylat már könyvelve lett!");
    QTest::newRow("reversing twice")
        << int(Sztornozott) << QStringLiteral("CALL sp_mozgkonyvelstorno(%1);")
        << QStringLiteral("A bizonylat már sztornózva lett!");
    QTest::newRow("reversing an unposted one")
        << int(Nyitott) << QStringLiteral("CALL sp_mozgkonyvelstorno(%1);")
        << QStringLiteral("Nem könyvelt bizonylat nem sztornózható.");
    QTest::newRow("line added to a posted one")
        << int(Konyvelt) << QStringLiteral("CALL sp_ujmozgassor(%1,3,1,2);")
        << QStringLiteral("Könyvelt bizonylathoz nem adható új sor.");
    QTest::newRow("line removed from a posted one")
        << int(Konyvelt) << QStringLiteral("CALL sp_sortorol(%1,1);")
        << QStringLiteral("Könyvelt bizonylat sora nem törölhető.");
    QTest::newRow("line removed from a reversed one")
        << int(Sztornozott) << QStringLiteral("CALL sp_sortorol(%1,1);")
        << QStringLiteral("Könyvelt bizonylat sora nem törölhető.");
    QTest::newRow("posting an empty one")
        << int(Ures) << QStringLiteral("CALL sp_mozgkonyvel(%1,'admin');")
        << QStringLiteral("Üres bizonylat nem könyvelhető.");
    QTest::newRow("posting an unknown one")
        << int(Nyitott) << QStringLiteral("CALL sp_mozgkonyvel(%1+1,'admin');")
        << QStringLiteral("A bizonylat nem létezik.");
    QTest::newRow("reversing an unknown one")
        << int(Nyitott) << QStringLiteral("CALL sp_mozgkonyvelstorno(-5);")
        << QStringLiteral("A bizonylat nem létezik.");
    QTest::newRow("line for an unknown document")
        << int(Nyitott) << QStringLiteral("CALL sp_ujmozgassor(%1+1,1,1,1);")
        << QStringLiteral("A bizonylat nem létezik.");
    QTest::newRow("line of an unknown holder")
        << int(Nyitott) << QStringLiteral("CALL sp_ujmozgassor(%1,99,1,1);")
        << QStringLiteral("A gyűjtő nem létezik.");
    QTest::newRow("line without quantity")
        << int(Nyitott) << QStringLiteral("CALL sp_ujmozgassor(%1,1,NULL,1);")
        << QStringLiteral("A mennyiség és az egységár megadása kötelező.");
    QTest::newRow("removing a missing line")
        << int(Nyitott) << QStringLiteral("CALL sp_sortorol(%1,9);")
        << QStringLiteral("A bizonylat sora nem található.");
    QTest::newRow("unknown kind") << int(Nyitott)
                                  << QStringLiteral("CALL sp_ujmozgas('X','Kft','admin');")
                                  << QStringLiteral(
                                         "Ismeretlen bizonylattípus (B, K vagy S lehet).");
    QTest::newRow("no kind") << int(Nyitott)
                             << QStringLiteral("CALL sp_ujmozgas(NULL,'Kft','admin');")
                             << QStringLiteral("Ismeretlen bizonylattípus (B, K vagy S lehet).");
    // REPEAT('ő',51) is 51 characters, one over the limit of 50. The limit is counted in
    // characters.
    QTest::newRow("partner of 51 characters")
        << int(Nyitott) << QStringLiteral("CALL sp_ujmozgas('B',REPEAT('ő',51),'admin');")
        << QStringLiteral("Az ügyfél neve legfeljebb 50 karakter lehet.");
    QTest::newRow("user code of 21 characters")
        << int(Nyitott) << QStringLiteral("CALL sp_mozgkonyvel(%1,REPEAT('a',21));")
        << QStringLiteral("A felhasználó kódja legfeljebb 20 karakter lehet.");
    QTest::newRow("count by a user code of 21 characters")
        << int(Nyitott) << QStringLiteral("CALL sp_keszletmodosit(REPEAT('a',21));")
        << QStringLiteral("A felhasználó kódja legfeljebb 20 karakter lehet.");
    // The code is two spaces, so it counts as empty. The blanks are not accepted as a code.
    QTest::newRow("copy under an empty code")
        << int(Nyitott) << QStringLiteral("CALL sp_ujcikkmasikbol(7,'  ');")
        << QStringLiteral("Termék kódjának megadása kötelező.");
    // Sixteen letters, one over the limit of 15 for an item code.
    QTest::newRow("copy under a code of 16 characters")
        << int(Nyitott) << QStringLiteral("CALL sp_ujcikkmasikbol(7,'ABCDEFGHIJKLMNOP');")
        << QStringLiteral("A cikkszám legfeljebb 15 karakter lehet.");
    // Item 8 does not exist, since the fixture holds only item 7.
    QTest::newRow("copy of an unknown item")
        << int(Nyitott) << QStringLiteral("CALL sp_ujcikkmasikbol(8,'X');")
        << QStringLiteral("A másolandó cikk nem létezik.");
}

// Builds the state the row asks for. An empty document gets no lines, a posted one is posted, and
// a reversed one is posted and then reversed.
void TestKeszlet::elutasitasok()
{
    QFETCH(int, allapot);
    QFETCH(QString, hivas);
    QFETCH(QString, uzenet);
    const int m = ujBizonylat(QStringLiteral("B"));
    if (allapot != Ures) {
        ujSor(m, 1, 2, 35);
        ujSor(m, 2, 1, 5);
    }
    if (allapot == Konyvelt || allapot == Sztornozott)
        konyvel(m);
    if (allapot == Sztornozott)
        sztorno(m);
    // Gives holder 3 a counted quantity, so a count call that slipped through would visibly change
    // the snapshot. ujdb is one of the columns taken.
    SQL_OK(QStringLiteral("UPDATE gyujto SET ujdb=3 WHERE gyujto=3;"));
    // The snapshot is taken after all setup, so only the refused call itself is under test.
    const QString elotte = pillanatkep();
    try {
        SqlFuttat(hivas.arg(m));
        // Reached only when the call raised no error.
        QFAIL("the call was accepted");
    } catch (const DbHiba& h) {
        QCOMPARE(h.uzenet(), uzenet);
    }
    // The refusal must leave every row of every stock table as it was.
    QCOMPARE(pillanatkep(), elotte);
}

// After b1 holder 1 reads 10+1+1 = 12 at 34, the last line with a price above 0. Holder 2 reads
// 5+10 = 15 but keeps 4, since its line is free.
void TestKeszlet::beszerzesiAr()
{
    // The last line with a price above 0 sets a holder's purchase price; a
    // free line does not.
    const int b1 = ujBizonylat(QStringLiteral("B"));
    ujSor(b1, 1, 1, 32);
    ujSor(b1, 1, 1, 34);
    ujSor(b1, 2, 10, 0);
    konyvel(b1);
    QCOMPARE(keszlet(1), QStringLiteral("12/34"));
    QCOMPARE(keszlet(2), QStringLiteral("15/4"));

    // Issues and scrapping leave the price alone.
    const int k1 = ujBizonylat(QStringLiteral("K"));
    ujSor(k1, 1, 2, 99);
    // An issue of 2 at 99 lowers holder 1 to 10 and keeps the price 34.
    konyvel(k1);
    QCOMPARE(keszlet(1), QStringLiteral("10/34"));

    // A later intake's price survives the reversal of an earlier one ...
    const int b2 = ujBizonylat(QStringLiteral("B"));
    ujSor(b2, 1, 5, 36);
    konyvel(b2);
    // After b2 (5 at 36) holder 1 has 15. Reversing b1 takes its 2 units back, giving 13, and
    // keeps b2's later price 36.
    sztorno(b1);
    QCOMPARE(keszlet(1), QStringLiteral("13/36"));
    // ... and reversing the latest one then gives the price that stands
    // without either of them.
    sztorno(b2);
    // Both intakes gone: 13-5 = 8, and the price returns to the fixture's 30, which stood before
    // either intake.
    QCOMPARE(keszlet(1), QStringLiteral("8/30"));

    // A price edited since the intake is kept.
    const int b3 = ujBizonylat(QStringLiteral("B"));
    ujSor(b3, 3, 10, 3);
    konyvel(b3);
    QCOMPARE(keszlet(3), QStringLiteral("110/3"));
    // The price is edited by hand after b3 set it to 3. The reversal takes the 10 units back but
    // keeps the edited 2.5.
    SQL_OK(QStringLiteral("UPDATE gyujto SET ar=2.5 WHERE gyujto=3;"));
    sztorno(b3);
    QCOMPARE(keszlet(3), QStringLiteral("100/2.5"));
}

// Intakes of holder 1 (stock 10, price 30) and their reversals in every
// order, with hand edits of the price between them. A step is "A12" (post
// intake A of one unit at 12), "-A" (reverse A) or "=13" (the price edited
// to 13); `arak` is the price after each step.
void TestKeszlet::sztornoSorrend_data()
{
    // As an example, "A12 B15 -B -A" gives prices 12 and 15. Reversing B brings A's 12 back, and
    // reversing A brings back the fixture's 30.
    QTest::addColumn<QString>("lepesek");
    QTest::addColumn<QString>("arak");
    QTest::newRow("two intakes, the first reversed first") << "A12 B15 -A -B"
                                                           << "12 15 15 30";
    QTest::newRow("two intakes, the last reversed first") << "A12 B15 -B -A"
                                                          << "12 15 12 30";
    QTest::newRow("three intakes, the middle one first") << "A12 B15 C17 -B -C -A"
                                                         << "12 15 17 17 12 30";
    QTest::newRow("three intakes, the first, the last, the middle") << "A12 B15 C17 -A -C -B"
                                                                    << "12 15 17 17 15 30";
    QTest::newRow("two intakes at the same price") << "A12 B12 -A -B"
                                                   << "12 12 12 30";
    QTest::newRow("a free line leaves the price") << "A0 -A"
                                                  << "30 30";
    // Reversing A leaves B's later 15. Reversing B then returns the hand-edited 13, not the
    // fixture's 30.
    QTest::newRow("hand edit between two intakes") << "A12 =13 B15 -A -B"
                                                   << "12 13 15 15 13";
    QTest::newRow("hand edit between, reversed the other way") << "A12 =13 B15 -B -A"
                                                               << "12 13 15 13 13";
    // An edit made after the last intake outlives the reversal of both intakes.
    QTest::newRow("hand edit after the last intake stands") << "A12 B15 =16 -B -A"
                                                            << "12 15 16 16 16";
    QTest::newRow("a new intake after a reversal") << "A12 -A B15 -B"
                                                   << "12 30 15 30";
}

// bizonylatok maps each step letter to the key of the document posted under it, so "-B" finds B's
// document.
void TestKeszlet::sztornoSorrend()
{
    QFETCH(QString, lepesek);
    QFETCH(QString, arak);
    QHash<QChar, int> bizonylatok;
    QStringList kapott;
    for (const QString& l : lepesek.split(QLatin1Char(' '))) {
        if (l.startsWith(QLatin1Char('='))) {
            SQL_OK(QStringLiteral("UPDATE gyujto SET ar=") + l.mid(1) +
                   QStringLiteral(" WHERE gyujto=1;"));
        } else if (l.startsWith(QLatin1Char('-'))) {
            sztorno(bizonylatok.value(l.at(1)));
        } else {
            const int m = ujBizonylat(QStringLiteral("B"));
            // Each intake is one unit of holder 1 at the price after the letter, for example 12
            // for "A12".
            ujSor(m, 1, 1, l.mid(1).toDouble());
            konyvel(m);
            bizonylatok.insert(l.at(0), m);
        }
        // The price is read after every step and formatted by the same helper for every step. The
        // expected list is compared as one text.
        kapott << SzamSql(SqlSzam(QStringLiteral("SELECT ar FROM gyujto WHERE gyujto=1;"), -1));
    }
    QCOMPARE(kapott.join(QLatin1Char(' ')), arak);
    // The stock follows only the documents that still count.
    int el = 0;
    // Net units: +1 per intake, -1 per reversal and 0 per edit. Every row given reverses all its
    // intakes, so el ends at 0 and the stock must be back at 10.
    for (const QString& l : lepesek.split(QLatin1Char(' ')))
        el += l.startsWith(QLatin1Char('-')) ? -1 : l.startsWith(QLatin1Char('=')) ? 0 : 1;
    QCOMPARE(SqlSzam(QStringLiteral("SELECT db FROM gyujto WHERE gyujto=1;"), -1), 10.0 + el);
}

// Two workstations post (or reverse) the same document at the same moment:
// the second waits for the first and is then refused, so the stock moves
// once.
void TestKeszlet::egyidejuMunkaallomasok_data()
{
    // The document has one line of 3 at 25. Posting once gives 10+3 = 13 at 25, and a reversal
    // after the posting gives back 10/30.
    QTest::addColumn<bool>("sztornoE");
    QTest::addColumn<QString>("uzenet");
    QTest::addColumn<QString>("vart"); // holder 1 after both
    QTest::newRow("posting") << false << QStringLiteral("A bizonylat már könyvelve lett!")
                             << QStringLiteral("13/25");
    QTest::newRow("reversal") << true << QStringLiteral("A bizonylat már sztornózva lett!")
                              << QStringLiteral("10/30");
}

void TestKeszlet::egyidejuMunkaallomasok()
{
    QFETCH(bool, sztornoE);
    QFETCH(QString, uzenet);
    QFETCH(QString, vart);
    const int m = ujBizonylat(QStringLiteral("B"));
    ujSor(m, 1, 3, 25);
    // For the reversal row the document is posted beforehand, outside the transaction of the test.
    if (sztornoE)
        konyvel(m);
    const QString hivas = sztornoE ? QStringLiteral("CALL sp_mozgkonyvelstorno(%1);")
                                   : QStringLiteral("CALL sp_mozgkonyvel(%1,'admin');");
    std::atomic<bool> masikKesz{false};
    std::atomic<bool> korabban{false}; // finished while ours was still open
    QString masikHiba;
    std::thread masik;
    try {
        // The guard's transaction (autocommit off), as the program calls it:
        // the procedure joins it and its locks stay until the commit.
        Tranzakcio t;
        SqlFuttat(hivas.arg(m));
        // The second workstation runs on its own thread with its own named connection. Its call
        // has to wait for the document lock the main connection holds.
        masik = std::thread([&] {
            const QString nev = QStringLiteral("keszlet_masik");
            try {
                // The connection is opened inside the thread that uses it.
                QSqlDatabase db = Kapcsolat::nyit(TesztAdatbazis::root(adatbazis), nev, false);
                SqlFuttat(hivas.arg(m), db);
            } catch (const DbHiba& h) {
                masikHiba = h.uzenet();
            }
            Kapcsolat::bezar(nev);
            // Set after the connection is closed, so masikKesz only turns true once the other
            // workstation has finished entirely.
            masikKesz = true;
        });
        // Time for the other one to reach the document while ours holds it.
        QThread::msleep(400);
        // If the other call had already finished while ours was still open, it did not wait for
        // the lock.
        korabban = masikKesz.load();
    } catch (const DbHiba& h) {
        // The thread is joined before QFAIL returns. A std::thread destroyed while still joinable
        // ends the program.
        if (masik.joinable())
            masik.join();
        QFAIL(qPrintable(h.uzenet()));
    }
    // Joining after the transaction has ended lets the waiting call go on. It then sees the new
    // state and is refused.
    masik.join();
    QVERIFY2(!korabban, "the other workstation did not wait for the first");
    QCOMPARE(masikHiba, uzenet);
    QCOMPARE(keszlet(1), vart);
    // The header must show the document posted once, reversed or not as the row says. Its total is
    // 3*25 = 75.
    QCOMPARE(fej(m),
             QStringLiteral("B1I") + QLatin1String(sztornoE ? "I" : "N") + QStringLiteral(" 75"));
}

// A line the posting (or reversal) cannot take leaves the document as it
// was and every holder's stock as it was, also the lines before it.
void TestKeszlet::elutasitottSor_data()
{
    // An empty uzenet means the server refuses in its own words, so only the refusal itself is
    // checked.
    QTest::addColumn<QString>("elront");
    QTest::addColumn<QString>("uzenet"); // empty: the server's own refusal
    QTest::newRow("holder removed from the table")
        << QStringLiteral("DELETE FROM gyujto WHERE gyujto=2;")
        << QStringLiteral("A bizonylat 2. sorának gyűjtője nem létezik vagy törölték; a sort "
                          "törölni kell a könyvelés előtt.");
    QTest::newRow("holder deleted since")
        << QStringLiteral("UPDATE gyujto SET torolve='I' WHERE gyujto=2;")
        << QStringLiteral("A bizonylat 2. sorának gyűjtője nem létezik vagy törölték; a sort "
                          "törölni kell a könyvelés előtt.");
    QTest::newRow("stock out of range")
        << QStringLiteral("UPDATE gyujto SET db=1.7e308 WHERE gyujto=2;") << QString();
    // A reversal that cannot give a holder its stock back is refused whole.
    QTest::newRow("reversal, holder removed from the table")
        << QStringLiteral("CALL sp_mozgkonyvel(%1,'admin'); DELETE FROM gyujto WHERE gyujto=2;")
        << QStringLiteral("A bizonylat 2. sorának gyűjtője nem létezik; a bizonylat nem "
                          "sztornózható.");
}

void TestKeszlet::elutasitottSor()
{
    QFETCH(QString, elront);
    QFETCH(QString, uzenet);
    const int m = ujBizonylat(QStringLiteral("B"));
    ujSor(m, 1, 2, 35);
    ujSor(m, 2, 1e308, 0);
    ujSor(m, 3, 4, 3);
    // The statements of a row are run one by one, split on "; ". The key is put into the posting
    // of the reversal row.
    for (const QString& sql : elront.arg(m).split(QStringLiteral("; ")))
        SQL_OK(sql);
    // Only the reversal row starts with a CALL, and it is the only one whose document was posted
    // in setup.
    const bool sztornoE = elront.startsWith(QLatin1String("CALL"));
    // The snapshot is taken after spoiling, so it compares the state just before the refused
    // posting or reversal.
    const QString elotte = pillanatkep();
    try {
        if (sztornoE)
            sztorno(m);
        else
            konyvel(m);
        QFAIL("the change was accepted");
    } catch (const DbHiba& h) {
        if (!uzenet.isEmpty())
            QCOMPARE(h.uzenet(), uzenet);
    }
    QCOMPARE(pillanatkep(), elotte);
    // A failed posting leaves the document unposted (B1NN). A failed reversal leaves it posted and
    // not reversed (B1IN).
    QCOMPARE(fej(m).mid(0, 4), QLatin1String(sztornoE ? "B1IN" : "B1NN"));
}

// Holder 1 is counted 8.5 against 10, holder 2 is counted 5, equal to its stock, and holder 3 is
// counted 120 against 100. Holder 4 gets no ujdb and must keep its 7.
void TestKeszlet::keszletmodositEsKarton()
{
    // Counted: 1 lower, 2 equal to the stock, 3 higher; one holder not counted.
    SQL_OK(QStringLiteral("INSERT INTO gyujto (gyujto, gyujto_kod, gyujto_nev, db, ar) "
                          "VALUES (4, 'SAMP', 'Sampon', 7, 10);"));
    SQL_OK(QStringLiteral(
        "UPDATE gyujto SET ujdb=CASE gyujto WHEN 1 THEN 8.5 WHEN 2 THEN 5 WHEN 3 THEN 120 END "
        "WHERE gyujto IN (1,2,3);"));
    // The count makes the counted quantity the stock and clears ujdb. Only holders whose stock
    // changed get a karton row: 10 to 8.5 is -1.5 and 100 to 120 is +20, while holder 2 gets none.
    SQL_OK(QStringLiteral("CALL sp_keszletmodosit('leltar');"));
    QCOMPARE(
        SqlSzoveg(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(gyujto,':',db,':',COALESCE(ujdb,'-')) "
                                 "ORDER BY gyujto) FROM gyujto;"),
                  QString()),
        QStringLiteral("1:8.5:-,2:5:-,3:120:-,4:7:-"));
    QCOMPARE(
        SqlSzoveg(
            QStringLiteral(
                "SELECT GROUP_CONCAT(CONCAT(gyujto,':',regidb,':',ujdb,':',db,':',felhasznalo) "
                "ORDER BY karton) FROM karton;"),
            QString()),
        QStringLiteral("1:10:8.5:-1.5:leltar,3:100:120:20:leltar")); // in code order

    // A second run finds nothing counted and changes nothing.
    SQL_OK(QStringLiteral("CALL sp_keszletmodosit('leltar');"));
    // Still 2 rows: with ujdb cleared there is nothing left to count.
    QCOMPARE(SqlEgesz(QStringLiteral("SELECT COUNT(*) FROM karton;"), -1), 2);

    // The correction list of a period, by the day of recording.
    SQL_OK(QStringLiteral(
        "INSERT INTO karton (gyujto, regidb, ujdb, db, felhasznalo, rogzitve) VALUES "
        "(2, 6, 5, -1, 'regi', CURDATE() - INTERVAL 3 DAY + INTERVAL '23:59:59' HOUR_SECOND);"));
    // tol and ig are day offsets from today for the first and last day of the list; vart is the
    // expected text.
    struct Eset {
        int tol, ig;
        QString vart;
    };
    // The case for -3 to 0 lists the old row before today's two. The case for -2 to -1 falls
    // between the rows and expects nothing.
    const QList<Eset> esetek = {
        {0, 0, QStringLiteral("leltar -1.5 Hajfesték 6/0|leltar 20 Alufólia|")},
        {-3, -3, QStringLiteral("regi -1 Oxidáló 6%|")},
        {-5, -1, QStringLiteral("regi -1 Oxidáló 6%|")},
        {-3, 0, QStringLiteral("regi -1 Oxidáló 6%|leltar -1.5 Hajfesték 6/0|leltar 20 Alufólia|")},
        {-2, -1, QString()},
    };
    for (const Eset& e : esetek) {
        QSqlQuery q = SqlNyit(QStringLiteral("CALL sp_karton(") +
                              SqlDatum(QDate::currentDate().addDays(e.tol)) + QLatin1Char(',') +
                              SqlDatum(QDate::currentDate().addDays(e.ig)) + QStringLiteral(");"));
        QString sorok;
        while (q.next()) {
            // Besides the text compared, each row must carry its key and a valid recording time.
            QVERIFY(q.value(QStringLiteral("karton")).toInt() > 0);
            QVERIFY(q.value(QStringLiteral("rogzitve")).toDateTime().isValid());
            sorok += q.value(QStringLiteral("felhasznalo")).toString() + QLatin1Char(' ') +
                     SzamSql(q.value(QStringLiteral("db")).toDouble()) + QLatin1Char(' ') +
                     q.value(QStringLiteral("gyujto_nev")).toString() + QLatin1Char('|');
        }
        QCOMPARE(sorok, e.vart);
    }
}

void TestKeszlet::cikkMasolas()
{
    // The source is marked deleted as well. It can still be copied, and the copy must not inherit
    // the mark.
    SQL_OK(QStringLiteral(
        "UPDATE cikkszam SET kategoria='Festés', pgepgyujto='A1', port1='2', ar3=8800, ar4=8500, "
        "aktiv='N', ezetel='I', szin=255, torolve='I' WHERE cikkazon=7;"));
    // Item 12 raises the largest key to 12, so the copy of 7 must get 13.
    SQL_OK(QStringLiteral(
        "INSERT INTO cikkszam (cikkazon, cikkszam, cikkszam_nev) VALUES (12, 'X', 'Más');"));
    SQL_OK(QStringLiteral("INSERT INTO cikkgyujto VALUES (12, 3, 1);"));
    // The procedure answers with the new item's key.
    QCOMPARE(SqlEgesz(QStringLiteral("CALL sp_ujcikkmasikbol(7, 'FES1K');"), -1), 13);
    QCOMPARE(SqlEgesz(QStringLiteral("SELECT MAX(cikkazon) FROM cikkszam;"), -1), 13);

    // Every field of the source except the key, the code and the deletion.
    const QString mezok =
        QStringLiteral("CONCAT_WS('|', cikkszam_nev, mert, ar, port1, port2, port3, port4, "
                       "kategoria, pgepgyujto, kellar, "
                       "vankedv, vanszerviz, aktiv, ar2, ar3, afakulcs, besorolas, cikkat, szin, "
                       "gyorsanfogy, ezetel, ezszobadij, "
                       "szorfelnott, szorgyermek, szornap, ar4, borravalo, bekerules)");
    // The two sides use different fallbacks, so a missing row on either side cannot compare equal
    // by accident.
    QCOMPARE(SqlSzoveg(QStringLiteral("SELECT ") + mezok +
                           QStringLiteral(" FROM cikkszam WHERE cikkazon=13;"),
                       QStringLiteral("?")),
             SqlSzoveg(QStringLiteral("SELECT ") + mezok +
                           QStringLiteral(" FROM cikkszam WHERE cikkazon=7;"),
                       QStringLiteral("!")));
    // The copy gets the new code and N for deletion, while the source keeps its own code and I.
    QCOMPARE(SqlSzoveg(
                 QStringLiteral("SELECT CONCAT(cikkszam,torolve) FROM cikkszam WHERE cikkazon=13;"),
                 QString()),
             QStringLiteral("FES1KN"));
    QCOMPARE(
        SqlSzoveg(QStringLiteral("SELECT CONCAT(cikkszam,torolve) FROM cikkszam WHERE cikkazon=7;"),
                  QString()),
        QStringLiteral("FES1I"));
    // The recipe of 7 is copied as two rows under 13. The rows of 7 and 12 stay as they were.
    QCOMPARE(
        SqlSzoveg(QStringLiteral(
                      "SELECT GROUP_CONCAT(CONCAT(cikkazon,':',gyujto,':',db) ORDER BY cikkazon, "
                      "gyujto) FROM cikkgyujto;"),
                  QString()),
        QStringLiteral("7:1:60,7:2:60,12:3:1,13:1:60,13:2:60"));

    // The source's own code is allowed; an item without recipe copies too.
    SQL_OK(QStringLiteral("CALL sp_ujcikkmasikbol(12, 'X');"));
    QCOMPARE(SqlSzoveg(QStringLiteral(
                           "SELECT CONCAT(cikkszam,cikkszam_nev) FROM cikkszam WHERE cikkazon=14;"),
                       QString()),
             QStringLiteral("XMás"));
    QCOMPARE(SqlEgesz(QStringLiteral("SELECT COUNT(*) FROM cikkgyujto WHERE cikkazon=14;"), -1), 1);
}

// A test-only trigger makes a later step of the procedure fail; the earlier
// steps must be rolled back with it.
void TestKeszlet::mindentVagySemmit_data()
{
    // elokeszit runs before the trigger is created, trigger gives when and on which table it
    // fires, and hivas is the call that must fail whole.
    QTest::addColumn<QString>("elokeszit"); // %1 = the document
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<QString>("hivas");
    // An empty text, meaning the row needs no preparation beyond the two-line open document.
    const QString nyitott;
    const QString konyvelt = QStringLiteral("CALL sp_mozgkonyvel(%1,'admin');");
    QTest::newRow("posting fails after the stock changed")
        << nyitott << QStringLiteral("BEFORE UPDATE ON mozgas")
        << QStringLiteral("CALL sp_mozgkonyvel(%1,'admin');");
    QTest::newRow("posting fails at the log")
        << nyitott << QStringLiteral("BEFORE INSERT ON naplozas")
        << QStringLiteral("CALL sp_mozgkonyvel(%1,'admin');");
    QTest::newRow("posting fails at the price")
        << nyitott << QStringLiteral("BEFORE INSERT ON arvaltozas")
        << QStringLiteral("CALL sp_mozgkonyvel(%1,'admin');");
    QTest::newRow("reversal fails after the stock changed")
        << konyvelt << QStringLiteral("BEFORE UPDATE ON mozgas")
        << QStringLiteral("CALL sp_mozgkonyvelstorno(%1);");
    QTest::newRow("reversal fails after the price returned")
        << konyvelt << QStringLiteral("BEFORE UPDATE ON arvaltozas")
        << QStringLiteral("CALL sp_mozgkonyvelstorno(%1);");
    QTest::newRow("line fails at the total") << nyitott << QStringLiteral("BEFORE UPDATE ON mozgas")
                                             << QStringLiteral("CALL sp_ujmozgassor(%1,3,4,2);");
    QTest::newRow("line removal fails at the total")
        << nyitott << QStringLiteral("BEFORE UPDATE ON mozgas")
        << QStringLiteral("CALL sp_sortorol(%1,1);");
    // Every holder gets ujdb=db+1, so the count has a correction to write for each of them. The
    // trigger then stops the stock update.
    QTest::newRow("count fails after the corrections were written")
        << QStringLiteral("UPDATE gyujto SET ujdb=db+1;")
        << QStringLiteral("BEFORE UPDATE ON gyujto")
        << QStringLiteral("CALL sp_keszletmodosit('admin');");
    // The new item row is written before its recipe. The trigger fires at the first recipe row,
    // and the item row must be rolled back too.
    QTest::newRow("copy fails at the recipe")
        << nyitott << QStringLiteral("BEFORE INSERT ON cikkgyujto")
        << QStringLiteral("CALL sp_ujcikkmasikbol(7,'UJ');");
}

void TestKeszlet::mindentVagySemmit()
{
    QFETCH(QString, elokeszit);
    QFETCH(QString, trigger);
    QFETCH(QString, hivas);
    const int m = ujBizonylat(QStringLiteral("B"));
    ujSor(m, 1, 2, 35);
    ujSor(m, 2, 1, 5);
    if (!elokeszit.isEmpty())
        SQL_OK(elokeszit.arg(m));
    // Every row of the given table makes the statement fail with the fixed message checked below.
    SQL_OK(QStringLiteral("CREATE TRIGGER teszt_hiba ") + trigger +
           QStringLiteral(
               " FOR EACH ROW SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'tesztelt hiba';"));
    // The trigger is not a row of any snapshot table, so creating it leaves the snapshot
    // unchanged.
    const QString elotte = pillanatkep();
    try {
        SqlFuttat(hivas.arg(m));
        QFAIL("the failing step went unnoticed");
    } catch (const DbHiba& h) {
        QCOMPARE(h.uzenet(), QStringLiteral("tesztelt hiba"));
    }
    // Every step done before the failing one must have been undone.
    QCOMPARE(pillanatkep(), elotte);
    // Without the fault the same call goes through on the same connection.
    SQL_OK(QStringLiteral("DROP TRIGGER teszt_hiba;"));
    // The call now succeeds on the connection that just saw the failure, and it must change
    // something.
    SQL_OK(hivas.arg(m));
    QVERIFY(pillanatkep() != elotte);
}

void TestKeszlet::szovegekOdaVissza_data()
{
    // Text and code arguments allow 15 characters for an item code, 20 for a user and 50 for a
    // partner. Every value here stays within 15.
    QTest::addColumn<QString>("szoveg"); // at most 15 characters: fits every text argument
    QTest::newRow("apostrophes") << QStringLiteral("O'Neil 'Kft'");
    QTest::newRow("backslashes") << QStringLiteral("C:\\új\\ \\'x\\");
    QTest::newRow("line breaks") << QStringLiteral("első\r\nmás\nő\r");
    QTest::newRow("Hungarian") << QStringLiteral("ÁRVÍZTŰRŐ őű");
    QTest::newRow("percent and quotes") << QStringLiteral("\"50%\" _a_;--");
}

// The same text serves as partner and user of one document. Each must read back unchanged from
// mozgas.
void TestKeszlet::szovegekOdaVissza()
{
    QFETCH(QString, szoveg);
    // Partner and user of a new document.
    const int m = SqlEgesz(QStringLiteral("CALL sp_ujmozgas('B',") + SqlIdez(szoveg) +
                               QLatin1Char(',') + SqlIdez(szoveg) + QStringLiteral(");"),
                           -1);
    QCOMPARE(
        SqlSzoveg(QStringLiteral("SELECT ugyfel FROM mozgas WHERE mozgas=") + QString::number(m),
                  QString()),
        szoveg);
    QCOMPARE(SqlSzoveg(QStringLiteral("SELECT felhasznalo FROM mozgas WHERE mozgas=") +
                           QString::number(m),
                       QString()),
             szoveg);
    ujSor(m, 1, 1, 30);
    {
        // sp_bevszall must return the stored partner as the text given.
        QSqlQuery q = SqlNyit(QStringLiteral("CALL sp_bevszall(") + QString::number(m) +
                              QStringLiteral(");"));
        QVERIFY(q.next());
        QCOMPARE(q.value(QStringLiteral("ugyfel")).toString(), szoveg);
    }
    // The posting user goes to the action log.
    SqlFuttat(QStringLiteral("CALL sp_mozgkonyvel(") + QString::number(m) + QLatin1Char(',') +
              SqlIdez(szoveg) + QStringLiteral(");"));
    QCOMPARE(SqlSzoveg(
                 QStringLiteral("SELECT felhasznalo FROM naplozas ORDER BY naplozas DESC LIMIT 1;"),
                 QString()),
             szoveg);
    // The counting user comes back from the correction list.
    SQL_OK(QStringLiteral("UPDATE gyujto SET ujdb=1 WHERE gyujto=3;"));
    SqlFuttat(QStringLiteral("CALL sp_keszletmodosit(") + SqlIdez(szoveg) + QStringLiteral(");"));
    {
        QSqlQuery q = SqlNyit(QStringLiteral("CALL sp_karton(CURDATE(), CURDATE());"));
        QVERIFY(q.next());
        QCOMPARE(q.value(QStringLiteral("felhasznalo")).toString(), szoveg);
    }
    // The code of a copied item.
    SqlFuttat(QStringLiteral("CALL sp_ujcikkmasikbol(7,") + SqlIdez(szoveg) + QStringLiteral(");"));
    QCOMPARE(
        SqlSzoveg(QStringLiteral("SELECT cikkszam FROM cikkszam WHERE cikkazon=8;"), QString()),
        szoveg);
}

// A character the latin2 columns cannot hold is refused, not replaced.
void TestKeszlet::latin2KivuliKarakter()
{
    // Each of the three calls carries '€' in a different text argument: partner, item code and
    // counting user.
    const QString elotte = pillanatkep();
    for (const QString& hivas : {QStringLiteral("CALL sp_ujmozgas('B', 'Ár 5 €', 'admin');"),
                                 QStringLiteral("CALL sp_ujcikkmasikbol(7, 'FES€');"),
                                 QStringLiteral("CALL sp_keszletmodosit('ad€');")}) {
        try {
            SqlFuttat(hivas);
            // The call text is the failure message, so the report names the call that went
            // through.
            QFAIL(qPrintable(hivas));
        } catch (const DbHiba& h) {
            // 1366 is the server's error for a string value the column cannot hold. It must be
            // raised instead of the character being replaced.
            QCOMPARE(h.kod(), 1366);
        }
    }
    // None of the three refused calls may have written anything.
    QCOMPARE(pillanatkep(), elotte);
}

// The test runs with a QCoreApplication and needs no GUI.
QTEST_GUILESS_MAIN(TestKeszlet)
#include "test_keszlet.moc"
