// The widget-free routines of the stock operations against the real server:
// stock documents through the program's own routines (the stock agrees with
// the documents that count), the partner of a document, the printed
// document as text and as report, the count, commission figures against the
// sales lines and rates they come from, and the grid model's parsing and
// refusals.

#include "Beall.h"
#include "BevetAdat.h"
#include "DbHiba.h"
#include "JutalekAdat.h"
#include "KozosDB.h"
#include "LekerdezesModell.h"
#include "LeltarAdat.h"
#include "Mappak.h"
#include "Seged.h"
#include "TesztAdatbazis.h"
#include "rpt_BevSzall.h"
#include "rpt_Gyujto2.h"
#include "rpt_Jutalek.h"

#include <QMap>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>

namespace
{

// Name of the scratch database that initTestCase creates and cleanupTestCase drops. init empties
// its tables before each test function.
const QString AB = QStringLiteral("teszt_keszletadat");

// Reads one number by SQL. -999 is passed to SqlSzam as its second argument, and no expected
// figure in these tests takes that value.
double szam(const QString& sql)
{
    return SqlSzam(sql, -999);
}

// Reads one text by SQL, passing "?" to SqlSzoveg as its second argument, which no expected text
// here equals.
QString szoveg(const QString& sql)
{
    return SqlSzoveg(sql, QStringLiteral("?"));
}

// One sold line of the commission fixture.
struct Eladas {
    // Service point of the sale. Point 0 is also used, with a rate of its own in rataK. Point 3
    // has only an old sale, so it has no rows in the period.
    int asztal;
    int cikk; // 1..3, the items below
    // A negative quantity is a return. The -1 line of item 2 cancels the 4000 sale beside it, so
    // that group's turnover sums to 0.
    double db;
    double ar;
    int nap; // days before today
    // Only lines with fizetve "I" and torolve "N" enter the expected figures. Two lines of
    // eladasok override these defaults to be left out: one unpaid, one voided.
    const char* fizetve = "I";
    const char* torolve = "N";
};

// The items: classification and cost price.
const QMap<int, QPair<int, double>> cikkek = {{1, {1, 1200}}, {2, {2, 0}}, {3, {3, 800}}};
// Rates of (service point, classification); the pairs missing get none.
const QMap<QPair<int, int>, double> rataK = {{{1, 1}, 10},   {{1, 2}, 20}, {{1, 3}, 5},
                                             {{2, 1}, 12.5}, {{2, 2}, 0},  {{0, 2}, 50}};

const QList<Eladas> eladasok = {
    {1, 1, 1, 9500, 3},  {1, 1, 2, 9000, 10},          {1, 2, 1, 4000, 3},
    {1, 3, 3, 2500, 5},  {1, 2, -1, 4000, 3},          {2, 1, 1, 9500, 1},
    {2, 2, 2, 3500, 2},  {2, 3, 1, 2500, 2},           {0, 2, 1, 4000, 4},
    {1, 1, 1, 9500, 40}, {2, 2, 1, 3500, 3, "N", "N"}, {2, 2, 5, 3500, 3, "I", "I"},
    {3, 1, 1, 9500, 45},
};

} // namespace

// Each test function starts from the tables that init resets, so the document numbers restart at 1
// and the three stock holders are at their starting stock.
class TestKeszletAdat : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    // QTest calls this before every test function, including once per data row.
    void init();

    void keszletKovetiABizonylatokat();
    void ketszerNemSztornozhato();
    void ugyfelModositas_data();
    void ugyfelModositas();
    void szallitoSzoveg_data();
    void szallitoSzoveg();
    void riportok();
    void leltar();
    void jutalekSzamok_data();
    void jutalekSzamok();
    void jutalekUjBesorolas();
    void ertelmez_data();
    void ertelmez();
    void modellMentes();

private:
    // Holds an empty VexloF.ini and serves as the program's folders for the whole run.
    // QTemporaryDir removes it when the test object is destroyed.
    QTemporaryDir m_mappa;
};

void TestKeszletAdat::initTestCase()
{
    QVERIFY(m_mappa.isValid());
    // The empty ini file is created before MappakBeallit points the program at this folder.
    QFile ini(m_mappa.filePath(QStringLiteral("VexloF.ini")));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.close();
    MappakBeallit(m_mappa.path());
    // A failure to build the database turns into a failed initTestCase carrying the server's
    // message, which skips every test function.
    try {
        TesztAdatbazis::letrehoz(AB);
    } catch (const DbHiba& h) {
        QFAIL(qPrintable(h.uzenet()));
    }
}

void TestKeszletAdat::cleanupTestCase()
{
    // The main connection is closed before the database is dropped.
    Kapcsolat::foBezar();
    TesztAdatbazis::torol(AB);
}

void TestKeszletAdat::init()
{
    // Every table a test writes to is emptied, then the reference rows are re-seeded. The three
    // holders start at 500, 1000 and 20 at prices 3, 1.5 and 120, and the stock and report tests
    // below compute from these.
    for (const char* t : {"mozgas", "mozgas_sorok", "gyujto", "karton", "arvaltozas", "kategoria",
                          "mert", "asztal", "besorolas", "jutalek", "cikkszam", "rendeles"})
        SQL_OK(QStringLiteral("DELETE FROM ") + QLatin1String(t) + QLatin1Char(';'));
    SQL_OK(QStringLiteral("INSERT INTO kategoria VALUES (1, 'Festékek'), (2, 'Eszközök');"));
    SQL_OK(QStringLiteral("INSERT INTO mert VALUES (1, 'ml'), (2, 'db');"));
    SQL_OK(QStringLiteral(
        "INSERT INTO gyujto (gyujto, gyujto_kod, gyujto_nev, kategoria, mert, db, ar) VALUES "
        "(1, 'FES60', 'Hajfesték 6/0', 1, 1, 500, 3), (2, 'OXI6', 'Oxidáló 6%', 1, 1, 1000, 1.5), "
        "(3, 'FOL', 'Alufólia', 2, 2, 20, 120);"));
}

// Traced for holder 1: 500 + 100 + 50 from the first intake, − 30 from the posted issue = 620. The
// 999 on the open issue does not count. Holder 3: 20 − 2 − 1 = 17, because the reversed intake of
// 10 nets to 0.
void TestKeszletAdat::keszletKovetiABizonylatokat()
{
    // Documents of every kind, some posted, some reversed, one left open.
    struct Sor {
        int gyujto;
        double db, ar;
    };
    struct Bizonylat {
        // Kind letter: B intake adds to the stock, K issue and S scrapping subtract, as the check
        // query below recomputes.
        const char* tip;
        QList<Sor> sorok;
        bool konyvel, sztorno;
    };
    const QList<Bizonylat> bizonylatok = {
        {"B", {{1, 100, 3.2}, {2, 500, 1.4}, {1, 50, 3.1}}, true, false},
        {"K", {{1, 30, 0}, {3, 2, 0}}, true, false},
        {"S", {{2, 12.5, 0}}, true, true},
        {"B", {{3, 10, 125}}, true, true},
        {"S", {{3, 1, 0}}, true, false},
        {"K", {{1, 999, 0}}, false, false},
        {"B", {{2, 250, 1.6}}, true, false},
    };
    QList<int> kulcsok;
    try {
        for (const Bizonylat& b : bizonylatok) {
            const QString tip = QLatin1String(b.tip);
            // Scrapping documents get an empty partner, the others "Kft".
            const int m =
                BizonylatUj(tip, tip == QLatin1String("S") ? QString() : QStringLiteral("Kft"),
                            QStringLiteral("admin"));
            // The key the routine gives is the document it made.
            QCOMPARE(szoveg(QStringLiteral("SELECT CONCAT(prntip,konyvelve) FROM mozgas WHERE "
                                           "mozgas=") +
                            QString::number(m)),
                     tip + QStringLiteral("N"));
            // Each created document must get a new key.
            QVERIFY(!kulcsok.contains(m));
            kulcsok << m;
            for (const Sor& s : b.sorok)
                BizonylatSorUj(m, s.gyujto, s.db, s.ar);
            // Reversed documents are posted first, so the reversal has a posted document to undo.
            if (b.konyvel)
                BizonylatKonyvel(m, QStringLiteral("admin"));
            if (b.sztorno)
                BizonylatSztorno(m);
        }
    } catch (const DbHiba& h) {
        QFAIL(qPrintable(h.uzenet()));
    }
    // Every holder's stock is its starting stock moved by exactly the lines
    // of the posted documents that were not reversed.
    const QString eltero = szoveg(QStringLiteral(
        "SELECT COALESCE(GROUP_CONCAT(g.gyujto), 'nincs') FROM gyujto g "
        "JOIN (SELECT 1 AS gyujto, 500 AS kezdo UNION ALL SELECT 2, 1000 UNION ALL SELECT 3, 20) k "
        "  ON (k.gyujto = g.gyujto) "
        "LEFT JOIN (SELECT s.gyujto, SUM(IF(m.prntip='B', s.db, -s.db)) AS mozgott "
        "             FROM mozgas m JOIN mozgas_sorok s ON (s.mozgas = m.mozgas) "
        "            WHERE m.konyvelve='I' AND m.storno='N' GROUP BY s.gyujto) x "
        "  ON (x.gyujto = g.gyujto) "
        "WHERE ABS(g.db - (k.kezdo + COALESCE(x.mozgott, 0))) > 1e-9;"));
    QCOMPARE(eltero, QStringLiteral("nincs"));
    QCOMPARE(szam(QStringLiteral("SELECT db FROM gyujto WHERE gyujto=1;")), 620.0);
    QCOMPARE(szam(QStringLiteral("SELECT db FROM gyujto WHERE gyujto=3;")), 17.0);
    // The price of the last intake line that still counts.
    QCOMPARE(szam(QStringLiteral("SELECT ar FROM gyujto WHERE gyujto=2;")), 1.6);
    QCOMPARE(szam(QStringLiteral("SELECT ar FROM gyujto WHERE gyujto=3;")), 120.0);
    // The documents' numbers run per kind.
    QCOMPARE(szoveg(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(prntip,LPAD(mozgaz,7,'0')) ORDER "
                                   "BY mozgas) FROM mozgas;")),
             QStringLiteral("B0000001,K0000001,S0000001,B0000002,S0000002,K0000002,B0000003"));
    // The kind letter followed by the number padded to seven digits with zeros.
    QCOMPARE(BizonylatSzam(QStringLiteral("B"), 12), QStringLiteral("B0000012"));
}

// An intake of 10 is posted and reversed, so holder 1 goes 500 → 510 → 500. Neither a second
// reversal nor a second posting may change it again.
void TestKeszletAdat::ketszerNemSztornozhato()
{
    const int m = BizonylatUj(QStringLiteral("B"), QStringLiteral("Kft"), QStringLiteral("admin"));
    BizonylatSorUj(m, 1, 10, 3);
    BizonylatKonyvel(m, QStringLiteral("admin"));
    BizonylatSztorno(m);
    // Pass 0 tries a second reversal, pass 1 a second posting. Each must throw DbHiba with its own
    // message.
    for (int i = 0; i < 2; ++i) {
        try {
            if (i == 0)
                BizonylatSztorno(m);
            else
                BizonylatKonyvel(m, QStringLiteral("admin"));
            QFAIL("accepted a second time");
        } catch (const DbHiba& h) {
            QCOMPARE(h.uzenet(), i == 0 ? QStringLiteral("A bizonylat már sztornózva lett!")
                                        : QStringLiteral("A bizonylat már könyvelve lett!"));
        }
    }
    QCOMPARE(szam(QStringLiteral("SELECT db FROM gyujto WHERE gyujto=1;")), 500.0);
    const BizonylatAllapot a = BizonylatAllapotOlvas(m);
    // Both state flags read "I": posted and reversed.
    QCOMPARE(a.konyvelve + a.storno, QStringLiteral("II"));
}

void TestKeszletAdat::ugyfelModositas_data()
{
    QTest::addColumn<QString>("ugyfel");
    QTest::addColumn<bool>("konyvelt");
    QTest::addColumn<QString>("hiba"); // empty: accepted
    // An apostrophe and a backslash must be stored and read back unchanged.
    QTest::newRow("unposted") << QStringLiteral("O'Brien \\ Társa Bt.") << false << QString();
    // 50 copies of a non-ASCII letter, so a name accepted at the limit is longer than 50 bytes in
    // UTF-8.
    QTest::newRow("50 characters") << QString(50, QChar(0x0151)) << false << QString();
    QTest::newRow("51 characters")
        << QString(51, QLatin1Char('a')) << false
        << QStringLiteral("Az ügyfél neve legfeljebb 50 karakter lehet.");
    // Changing the partner is refused once the document is posted.
    QTest::newRow("posted") << QStringLiteral("Más Kft.") << true
                            << QStringLiteral("A bizonylat már könyvelve lett!");
}

void TestKeszletAdat::ugyfelModositas()
{
    QFETCH(QString, ugyfel);
    QFETCH(bool, konyvelt);
    QFETCH(QString, hiba);
    const int m =
        BizonylatUj(QStringLiteral("K"), QStringLiteral("Szalon 2"), QStringLiteral("admin"));
    BizonylatSorUj(m, 1, 1, 0);
    if (konyvelt)
        BizonylatKonyvel(m, QStringLiteral("admin"));
    try {
        BizonylatUgyfel(m, ugyfel);
        QVERIFY2(hiba.isEmpty(), "refused change accepted");
    } catch (const Hiba& h) {
        QCOMPARE(h.uzenet(), hiba);
    }
    // A refused change leaves the partner given at creation.
    QCOMPARE(szoveg(QStringLiteral("SELECT ugyfel FROM mozgas WHERE mozgas=") + QString::number(m)),
             hiba.isEmpty() ? ugyfel : QStringLiteral("Szalon 2"));
    // The partner list offered for documents contains the stored name, whichever one it is.
    QVERIFY(BevetUgyfelek().contains(hiba.isEmpty() ? ugyfel : QStringLiteral("Szalon 2")));
}

void TestKeszletAdat::szallitoSzoveg_data()
{
    QTest::addColumn<QString>("tip");
    QTest::addColumn<bool>("sztorno");
    QTest::newRow("intake") << QStringLiteral("B") << false;
    QTest::newRow("scrapping") << QStringLiteral("S") << false;
    QTest::newRow("reversed issue") << QStringLiteral("K") << true;
}

// Line values are 100 × 3.25 = 325 and 2 × 120 = 240, so the total reads 565. Each data row starts
// after init, so every document is number 00001.
void TestKeszletAdat::szallitoSzoveg()
{
    QFETCH(QString, tip);
    QFETCH(bool, sztorno);
    const int m = BizonylatUj(tip, tip == QLatin1String("S") ? QString() : QStringLiteral("Kft"),
                              QStringLiteral("admin"));
    BizonylatSorUj(m, 1, 100, 3.25);
    BizonylatSorUj(m, 3, 2, 120);
    BizonylatKonyvel(m, QStringLiteral("admin"));
    if (sztorno)
        BizonylatSztorno(m);
    // Loads the printable data of document m. It has one row per line, two here.
    const RAdat adat = RAdatBetolt(BevSzallForras(m));
    QCOMPARE(adat.sorDarab(), 2);
    // The print time is passed in, which is why the fixed 2024.március.05 14:07:09 appears in the
    // text.
    const QStringList l = SzallitoSorok(adat, QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
    // The title is centred to 40 characters and must not be the first line.
    const int cim = int(l.indexOf(Kozepre(BizonylatCim(tip), 40)));
    QVERIFY2(cim > 0, qPrintable(l.join(QLatin1Char('\n'))));
    QCOMPARE(l.contains(Kozepre(QStringLiteral("*** SZTORNÓZVA ***"), 40)), sztorno);
    QVERIFY(l.contains(QStringLiteral("bizonylat:  00001    dátum:  ") +
                       QDate::currentDate().toString(QStringLiteral("yyyy.MM.dd"))));
    // Only an intake names its partner.
    QCOMPARE(l.contains(QStringLiteral("ügyfél:     Kft") + QString(27, QLatin1Char(' '))),
             tip == QLatin1String("B"));
    QVERIFY(l.contains(QStringLiteral("Hajfesték 6/0         100   ") + SzamSzoveg(3.25) +
                       QStringLiteral("    325")));
    QVERIFY(l.contains(QStringLiteral("Alufólia                2    120    240")));
    QVERIFY(l.contains(QStringLiteral("Összesen:") + QString(27, QLatin1Char(' ')) +
                       QStringLiteral("565")));
    QVERIFY(l.contains(QStringLiteral("2024.március.05 14:07:09")));
    QVERIFY(l.contains(QStringLiteral("Vexlo.F V18.0.0.333      ")));
    // The printed text ends with three empty lines.
    QCOMPARE(l.mid(l.size() - 3), QStringList({QString(), QString(), QString()}));
}

// An intake of 600 on holder 1 at 3.25, and 22 on holder 3 at 120, feeds both the document report
// and the count report.
void TestKeszletAdat::riportok()
{
    const int m =
        BizonylatUj(QStringLiteral("B"), QStringLiteral("Színes Kft."), QStringLiteral("admin"));
    BizonylatSorUj(m, 1, 100, 3.25);
    BizonylatSorUj(m, 3, 2, 120);
    BizonylatKonyvel(m, QStringLiteral("admin"));
    // Each report is built in its wide and narrow layout, and both must carry the same texts on a
    // single page.
    for (bool keskeny : {false, true}) {
        const RiportDef d = TqrBevSzall(m, keskeny);
        const RDokumentum doc = RiportKeszit(d, RAdatBetolt(d.forras));
        const QStringList t = doc.szovegek();
        for (const char* v : {"Bevétjegy", "B0000001", "Színes Kft.", "termék", "mennyiség",
                              "Hajfesték 6/0", "100", "Alufólia", "240", "Összesen: 565"})
            QVERIFY2(t.contains(QString::fromUtf8(v)), v);
        QVERIFY(!t.contains(QStringLiteral("*** SZTORNÓZVA ***")));
        QCOMPARE(doc.lapok.size(), 1);
    }

    // The count's differences: computed minus counted, 0 when not counted.
    UjDbMent(1, 480.5);
    UjDbMent(3, 25);
    for (bool keskeny : {false, true}) {
        const RiportDef g = TqrGyujto2(keskeny);
        const RDokumentum gdoc = RiportKeszit(g, RAdatBetolt(g.forras));
        const QStringList t = gdoc.szovegek();
        for (const char* v :
             {"Leltár eltérések", "számított", "felvett", "eltérés", "Festékek", "Hajfesték 6/0",
              "600.00", "480.50", "119.50", "-3.00", "Összesen: 2 tétel, érték: 3 450.00",
              "Összesen: 1 tétel, érték: 2 640.00", "Mindösszesen: 3 tétel, érték: 6 090.00"})
            QVERIFY2(t.contains(QString::fromUtf8(v)), qPrintable(t.join(QLatin1Char('|'))));
        // The report's name appears in its text and differs by layout.
        QVERIFY(t.contains(keskeny ? QStringLiteral("qrGyujto260") : QStringLiteral("qrGyujto2")));
        // Oxidáló, not counted: no counted figure and a difference of 0.
        const int oxi = int(t.indexOf(QStringLiteral("Oxidáló 6%")));
        // The three texts after the name are the computed stock, the counted stock and the
        // difference.
        QCOMPARE(t.mid(oxi + 1, 3), QStringList({SzamFormat(1000, QStringLiteral("### ### ##0.00")),
                                                 QString(), QStringLiteral("0.00")}));
    }
}

void TestKeszletAdat::leltar()
{
    // Every holder gets a typed count, and holder 3 is marked deleted.
    SQL_OK(QStringLiteral("UPDATE gyujto SET ujdb=7, torolve=IF(gyujto=3,'I','N');"));
    // LeltarTorol must clear every typed count, including that of the deleted holder.
    LeltarTorol();
    QCOMPARE(szam(QStringLiteral("SELECT COUNT(*) FROM gyujto WHERE ujdb IS NOT NULL;")), 0.0);
    // The grid lists the live holders only.
    QSqlQuery q = SqlNyit(LeltarSql());
    QStringList kodok;
    while (q.next())
        kodok << q.value(QStringLiteral("gyujto_kod")).toString() + QLatin1Char(':') +
                     q.value(QStringLiteral("mert_nev")).toString();
    QCOMPARE(kodok, QStringList({QStringLiteral("FES60:ml"), QStringLiteral("OXI6:ml")}));

    // Holder 2's count is typed, cleared with a null, then typed again equal to its stock.
    UjDbMent(1, 480);
    UjDbMent(2, 1000); // confirms the stock
    UjDbMent(2, QVariant());
    UjDbMent(2, 1000);
    // A sale moving the stock after the count was typed is not undone by
    // storing the count.
    SQL_OK(QStringLiteral("UPDATE gyujto SET db=db-5 WHERE gyujto=1;"));
    UjDbMent(1, 470);
    // Stores the counts under the given user name. The apostrophe must survive.
    LeltarVegrehajt(QStringLiteral("d'Artagnan"));
    // Counted holders take their count and lose it, and the uncounted holder 3 keeps 20.
    QCOMPARE(
        szoveg(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(gyujto,':',db,':',COALESCE(ujdb,'-'))"
                              " ORDER BY gyujto) FROM gyujto;")),
        QStringLiteral("1:470:-,2:1000:-,3:20:-"));
    // Only holder 1 gets a card row, from 495 after the sale to 470. Holder 2, counted at its own
    // stock, gets none.
    QCOMPARE(szoveg(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(gyujto,':',regidb,':',ujdb,':',"
                                   "felhasznalo)) FROM karton;")),
             QStringLiteral("1:495:470:d'Artagnan"));
}

void TestKeszletAdat::jutalekSzamok_data()
{
    QTest::addColumn<int>("asztal");
    // -1 selects every service point, including point 0.
    QTest::newRow("every hairdresser") << -1;
    QTest::newRow("one hairdresser") << 1;
    QTest::newRow("hairdresser without sales in the period") << 3;
}

void TestKeszletAdat::jutalekSzamok()
{
    QFETCH(int, asztal);
    SQL_OK(QStringLiteral("INSERT INTO asztal (asztal, asztal_nev) VALUES (1, 'Kovács Anna'), "
                          "(2, 'Szabó Éva'), (3, 'Tóth Kata');"));
    SQL_OK(
        QStringLiteral("INSERT INTO besorolas VALUES (1, 'Festés'), (2, 'Vágás'), (3, 'Termék');"));
    for (auto i = cikkek.cbegin(); i != cikkek.cend(); ++i)
        SQL_OK(QStringLiteral("INSERT INTO cikkszam (cikkazon, cikkszam, cikkszam_nev, besorolas, "
                              "bekerules) VALUES (%1, 'C%1', 'Cikk %1', %2, %3);")
                   .arg(i.key())
                   .arg(i.value().first)
                   .arg(SzamSql(i.value().second)));
    for (auto i = rataK.cbegin(); i != rataK.cend(); ++i)
        SQL_OK(QStringLiteral("INSERT INTO jutalek VALUES (%1, %2, %3);")
                   .arg(i.key().first)
                   .arg(i.key().second)
                   .arg(SzamSql(i.value())));
    // Each sale line gets a new id, used both as rendelesazon and as rendeles.
    int azon = 0;
    for (const Eladas& e : eladasok)
        SQL_OK(QStringLiteral("INSERT INTO rendeles (rendelesazon, rendeles, datum, asztal, "
                              "cikkazon, db, ar, fizetve, torolve) VALUES (%1, %1, CURDATE() - "
                              "INTERVAL %2 DAY, %3, %4, %5, %6, '%7', '%8');")
                   .arg(++azon)
                   .arg(e.nap)
                   .arg(e.asztal)
                   .arg(e.cikk)
                   .arg(SzamSql(e.db), SzamSql(e.ar), QLatin1String(e.fizetve),
                        QLatin1String(e.torolve)));

    // The figures worked out here from the same lines and rates: the paid,
    // not voided lines of the last 30 days, commission on the margin.
    const QDate ig = QDate::currentDate(), tol = ig.addDays(-30);
    QMap<QPair<int, int>, QList<double>> vart; // osszar, bekerules, jutalek
    for (const Eladas& e : eladasok) {
        // The same filter the query must apply: at most 30 days back, paid, not voided, and the
        // chosen point unless -1.
        if (e.nap > 30 || QByteArray(e.fizetve) != "I" || QByteArray(e.torolve) != "N" ||
            (asztal != -1 && e.asztal != asztal))
            continue;
        const int bes = cikkek.value(e.cikk).first;
        // A pair missing from rataK gives 0, so point 2's item 3 sale still forms a group, at 0%.
        const double rata = rataK.value({e.asztal, bes}, 0);
        QList<double>& v = vart[{e.asztal, bes}];
        // resize fills a new entry with zeros. On an existing one it changes nothing, so the sums
        // go on.
        v.resize(3);
        const double osszar = e.db * e.ar, bek = e.db * cikkek.value(e.cikk).second;
        v[0] += osszar;
        v[1] += bek;
        // Commission is on the margin. Point 2's item 1 gives (9500 − 1200) × 12.5 / 100 = 1037.5.
        v[2] += (osszar - bek) * rata / 100;
    }
    QMap<QPair<int, int>, QList<double>> kapott;
    QSqlQuery q = SqlNyit(JutalekSzamitasSql(asztal, tol, ig));
    const QMap<QString, int> besorolasok = {
        {QStringLiteral("Festés"), 1}, {QStringLiteral("Vágás"), 2}, {QStringLiteral("Termék"), 3}};
    while (q.next()) {
        // The query returns the classification's name, which is mapped back to its id through the
        // names inserted above.
        const QPair<int, int> k{
            q.value(QStringLiteral("asztal")).toInt(),
            besorolasok.value(q.value(QStringLiteral("besorolas_nev")).toString())};
        // A repeated (point, classification) pair means the query split a group.
        QVERIFY2(!kapott.contains(k), "one row per hairdresser and classification");
        kapott[k] = {q.value(QStringLiteral("osszar")).toDouble(),
                     q.value(QStringLiteral("bekerules")).toDouble(),
                     q.value(QStringLiteral("jutalek")).toDouble()};
        // The rate shown must be the stored one, or 0 where none is stored.
        QCOMPARE(q.value(QStringLiteral("szazalek")).toDouble(), rataK.value(k, 0));
    }
    // The same groups on both sides, so a group with zero turnover or a zero rate must still be
    // listed.
    QCOMPARE(kapott.keys(), vart.keys());
    for (auto i = vart.cbegin(); i != vart.cend(); ++i)
        for (int j = 0; j < 3; ++j)
            QVERIFY2(qAbs(kapott.value(i.key()).at(j) - i.value().at(j)) < 1e-6,
                     qPrintable(QStringLiteral("%1/%2 column %3: %4 instead of %5")
                                    .arg(i.key().first)
                                    .arg(i.key().second)
                                    .arg(j)
                                    .arg(kapott.value(i.key()).at(j))
                                    .arg(i.value().at(j))));
    // Tóth Kata sold nothing in the period; the "összesítő" lists service
    // point 0 too.
    QVERIFY(!kapott.contains({3, 1}));
    QCOMPARE(kapott.contains({0, 2}), asztal == -1);

    // Both layouts carry the same figures.
    for (bool keskeny : {false, true}) {
        // The report must match the figures, in both its wide and narrow layouts.
        const RiportDef d = TqrJutalek(asztal, tol, ig, Beall.PenzFormatum, keskeny);
        const RDokumentum doc = RiportKeszit(d, RAdatBetolt(d.forras));
        const QStringList t = doc.szovegek();
        QCOMPARE(t.contains(QStringLiteral("Kovács Anna")), asztal != 3);
        QCOMPARE(t.contains(QStringLiteral("Szabó Éva")), asztal == -1);
        QVERIFY(!t.contains(QStringLiteral("Tóth Kata")));
        QVERIFY(t.contains(DatumFormat(tol, QStringLiteral("yyyy.mm.dd")) + QStringLiteral(" - ") +
                           DatumFormat(ig, QStringLiteral("yyyy.mm.dd"))));
        // The grand total of commission: 2645 for point 1, 0 for point 3, and 5682.5 when every
        // point is included (point 0 adds 50% of 4000).
        double osszes = 0;
        for (const QList<double>& v : vart)
            osszes += v.at(2);
        const int mind = int(t.indexOf(QStringLiteral("Mindösszesen")));
        QVERIFY(mind > 0);
        // The text after "Mindösszesen" must be the grand total in the money format.
        QCOMPARE(t.at(mind + 1), SzamFormat(osszes, Beall.PenzFormatum));
        if (asztal == 1) {
            // Kovács Anna: Festés 10% of 27 500 - 3 600, Vágás 20% of 0 (a
            // sale and its return), Termék 5% of 7 500 - 2 400.
            for (const char* v : {"Festés", "27 500", "10%", "3 600", "2 390", "Vágás", "20%",
                                  "Termék", "7 500", "5%", "2 400", "255", "Összesen", "2 645"})
                QVERIFY2(t.contains(QString::fromUtf8(v)), v);
        }
    }
}

// JutalekPotol adds a 0% rate for each missing (hairdresser, classification) pair. A rate already
// set must survive a later call.
void TestKeszletAdat::jutalekUjBesorolas()
{
    SQL_OK(QStringLiteral(
        "INSERT INTO asztal (asztal, asztal_nev) VALUES (1, 'Kovács Anna'), (2, 'Szabó Éva');"));
    SQL_OK(QStringLiteral("INSERT INTO besorolas VALUES (1, 'Festés');"));
    JutalekPotol();
    JutalekMent(2, 1, 12.5);
    // A classification and a hairdresser added later appear at 0 %; the
    // rate already set stays.
    SQL_OK(QStringLiteral("INSERT INTO besorolas VALUES (2, 'Bérlet');"));
    SQL_OK(QStringLiteral("INSERT INTO asztal (asztal, asztal_nev) VALUES (3, 'Új Fodrász');"));
    JutalekPotol();
    QSqlQuery q = SqlNyit(JutalekListaSql());
    QStringList sorok;
    while (q.next())
        sorok << q.value(QStringLiteral("asztal_nev")).toString() + QLatin1Char('/') +
                     q.value(QStringLiteral("besorolas_nev")).toString() + QLatin1Char('/') +
                     SzamSql(q.value(QStringLiteral("szazalek")).toDouble());
    // Sorted by hairdresser name, then by classification name.
    QCOMPARE(sorok,
             QStringList({"Kovács Anna/Bérlet/0", "Kovács Anna/Festés/0", "Szabó Éva/Bérlet/0",
                          "Szabó Éva/Festés/12.5", "Új Fodrász/Bérlet/0", "Új Fodrász/Festés/0"}));
    // Sorted by a column title: the classification first.
    q = SqlNyit(JutalekListaSql(QStringLiteral("besorolas_nev")));
    QVERIFY(q.next());
    QCOMPARE(q.value(QStringLiteral("besorolas_nev")).toString(), QStringLiteral("Bérlet"));
}

void TestKeszletAdat::ertelmez_data()
{
    QTest::addColumn<QString>("szoveg");
    QTest::addColumn<bool>("uresNull");
    QTest::addColumn<QVariant>("vart"); // invalid: refused; null double: NULL
    // A null QVariant of type double, which is distinct from the invalid QVariant that marks a
    // refusal.
    const QVariant null(QMetaType::fromType<double>());
    QTest::newRow("whole") << "12" << false << QVariant(12.0);
    QTest::newRow("decimal comma") << "7,25" << false << QVariant(7.25);
    QTest::newRow("decimal point") << "7.25" << false << QVariant(7.25);
    // A space groups the thousands and a comma marks the decimals.
    QTest::newRow("grouped") << "1 234,5" << false << QVariant(1234.5);
    QTest::newRow("negative") << "-3" << false << QVariant(-3.0);
    QTest::newRow("empty, NULL allowed") << "" << true << null;
    // Text of only spaces counts as empty.
    QTest::newRow("spaces, NULL allowed") << "  " << true << null;
    QTest::newRow("empty, NULL not allowed") << "" << false << QVariant();
    // Text with letters, two separators or only a separator is refused even where NULL is allowed.
    QTest::newRow("letters") << "12a" << true << QVariant();
    QTest::newRow("two separators") << "1,2,3" << true << QVariant();
    QTest::newRow("separator only") << "," << true << QVariant();
}

void TestKeszletAdat::ertelmez()
{
    QFETCH(QString, szoveg);
    QFETCH(bool, uresNull);
    QFETCH(QVariant, vart);
    const QVariant v = LekerdezesModell::Ertelmez(szoveg, uresNull);
    // Validity and nullness are checked separately, so NULL and a refusal are told apart.
    QCOMPARE(v.isValid(), vart.isValid());
    QCOMPARE(v.isNull(), vart.isNull());
    if (vart.isValid() && !vart.isNull())
        QCOMPARE(v.toDouble(), vart.toDouble());
}

void TestKeszletAdat::modellMentes()
{
    // Two columns: the code, and the count with its display format. Only the second is expected to
    // be editable.
    LekerdezesModell m({{QStringLiteral("gyujto_kod"), QStringLiteral("kód")},
                        {QStringLiteral("ujdb"), QStringLiteral("új készlet"),
                         QStringLiteral("### ### ##0.00"), true}});
    // An emptied cell becomes NULL, values below 0 are refused, and the refusal reports
    // tartomanyHiba through hiba.
    m.uresNull = true;
    m.minimum = 0;
    m.tartomanyHiba = QStringLiteral("negatív");
    QStringList hibak;
    m.hiba = [&](const std::exception& e) { hibak << QString::fromStdString(e.what()); };
    // Saves through the row's gyujto value. The model can read it even though it is not a shown
    // column.
    m.ment = [&](int sor, const QVariant& v) {
        UjDbMent(m.ertek(sor, QStringLiteral("gyujto")).toInt(), v);
    };
    m.nyit(LeltarSql());
    // LeltarSql lists all three holders, since init left none deleted. OXI6 is the third row.
    QCOMPARE(m.rowCount(), 3);
    const QModelIndex oxi =
        m.index(m.keres(QStringLiteral("gyujto_kod"), QStringLiteral("oxi6"), true), 1);
    QCOMPARE(oxi.row(), 2);
    QCOMPARE(m.keres(QStringLiteral("gyujto_kod"), QStringLiteral("OXI"), true), -1);
    QCOMPARE(m.keres(QStringLiteral("gyujto_kod"), QStringLiteral("OXI"), false), 2);
    QVERIFY(!(m.flags(m.index(0, 0)) & Qt::ItemIsEditable));

    // The text is parsed, stored by ment, and shown in the column's format.
    QVERIFY(m.setData(oxi, QStringLiteral("1 234,5")));
    QCOMPARE(oxi.data().toString(), SzamFormat(1234.5, QStringLiteral("### ### ##0.00")));
    QCOMPARE(szam(QStringLiteral("SELECT ujdb FROM gyujto WHERE gyujto=2;")), 1234.5);
    // Refused: no number, below the range, and a value the server refuses
    // (the holder is gone); the cell and the row keep their value.
    QVERIFY(!m.setData(oxi, QStringLiteral("abc")));
    QVERIFY(!m.setData(oxi, QStringLiteral("-1")));
    // A save that throws leaves the cell unchanged, and the exception's text goes to hiba.
    m.ment = [](int, const QVariant&) { throw DbHiba(QStringLiteral("szerver")); };
    QVERIFY(!m.setData(oxi, QStringLiteral("5")));
    QCOMPARE(hibak, QStringList({QStringLiteral("negatív"), QStringLiteral("szerver")}));
    // The edit text is still the last stored value.
    QCOMPARE(oxi.data(Qt::EditRole).toString(), SzamSzoveg(1234.5));
    QCOMPARE(szam(QStringLiteral("SELECT ujdb FROM gyujto WHERE gyujto=2;")), 1234.5);
    // Emptied: the count is taken back.
    m.ment = [&](int sor, const QVariant& v) {
        UjDbMent(m.ertek(sor, QStringLiteral("gyujto")).toInt(), v);
    };
    // An empty text saves NULL, which takes the count back and leaves the cell blank.
    QVERIFY(m.setData(oxi, QString()));
    QCOMPARE(szam(QStringLiteral("SELECT COALESCE(ujdb, -1) FROM gyujto WHERE gyujto=2;")), -1.0);
    QCOMPARE(oxi.data().toString(), QString());
}

// Runs the tests without a GUI application, since nothing here builds widgets.
QTEST_GUILESS_MAIN(TestKeszletAdat)
#include "test_keszletadat.moc"
