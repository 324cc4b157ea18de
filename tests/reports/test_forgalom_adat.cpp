// The turnover archive and the two charts without windows, against the
// real server: a closed Sunday with two shifts and a Monday. The archive's
// orders leave voided lines out of their totals while its lines list them;
// an order's receipt has only its live lines; the two receipt texts in the
// normal and the 24-column layout; the hourly chart on the weekday index
// (Sunday is 6) and the category totals, also for periods without turnover.

#include "Beall.h"
#include "BlokkSzoveg.h"
#include "DbHiba.h"
#include "ForgalomAdat.h"
#include "KozosDB.h"
#include "Mappak.h"
#include "Seged.h"
#include "TesztAdatbazis.h"

#include <QFile>
#include <QLocale>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>

namespace
{

const QString AB = QStringLiteral("teszt_forgalom_adat");
const QDate vasarnap(2024, 3, 10);
const QDate hetfo(2024, 3, 11);

// rendeles, asztal_nev, ar of the archive's orders.
QStringList rendelesek(const QDate& nap, int muszak)
{
    QSqlQuery q = SqlNyit(ArchivumRendelesekSql(nap, muszak));
    QStringList l;
    while (q.next())
        l << q.value(QStringLiteral("rendeles")).toString() + QLatin1Char('|') +
                 q.value(QStringLiteral("asztal_nev")).toString() + QLatin1Char('|') +
                 SzamSzoveg(q.value(QStringLiteral("ar")).toDouble());
    return l;
}

QStringList test(const QStringList& lista, int fej, int lab)
{
    return lista.mid(fej, lista.size() - fej - lab);
}

} // namespace

class TestForgalomAdat : public QObject
{
    Q_OBJECT

    QTemporaryDir m_mappa;

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void archivum();
    void rendelesLista();
    void listaSzoveg_data();
    void listaSzoveg();
    void rendelesSzoveg_data();
    void rendelesSzoveg();
    void orankent_data();
    void orankent();
    void megoszlas();
};

void TestForgalomAdat::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::Hungarian, QLocale::Hungary));
    // An empty data folder: no printer profiles, the default line width.
    QFile ini(m_mappa.filePath(QStringLiteral("VexloF.ini")));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.close();
    MappakBeallit(m_mappa.path());
    try {
        TesztAdatbazis::letrehoz(AB);
    } catch (const DbHiba& h) {
        QFAIL(qPrintable(h.uzenet()));
    }
    SQL_OK(QStringLiteral(
        "INSERT INTO asztal (asztal, asztal_nev) VALUES (1, 'Kovács Anna'), (2, 'Szabó Éva');"));
    SQL_OK(QStringLiteral(
        "INSERT INTO cikkszam (cikkazon, cikkszam, cikkszam_nev, ar, kategoria) VALUES "
        "(1, 'V1', 'Női vágás', 4000, 'Vágás'), (2, 'F1', 'Festés', 6000, 'Festés'),"
        "(3, 'S1', 'Sampon', 2500, NULL), (9, 'K', 'Kedvezmény', 0, 'Kedvezmény');"));
    // Sunday shift 1: order 101 (a voided line among its lines) and 102
    // (with a discount); shift 2: order 103; Monday: order 104.
    SQL_OK(QStringLiteral(
        "INSERT INTO rendeles (rendelesazon, rendeles, datum, muszak, asztal, pincer, cikkazon, "
        "db, ar, fizetve, torolve, storno, rogzitve) VALUES "
        "(1, 101, '2024-03-10', 1, 1, 1, 1, 1, 4000, 'I', 'N', 0, '2024-03-10 09:15:00'),"
        "(2, 101, '2024-03-10', 1, 1, 1, 2, 2, 6000, 'I', 'N', 0, '2024-03-10 09:16:00'),"
        "(3, 101, '2024-03-10', 1, 1, 1, 1, 1, 4000, 'I', 'I', 1, '2024-03-10 09:17:00'),"
        "(4, 102, '2024-03-10', 1, 2, 1, 3, 1, 2500, 'I', 'N', 0, '2024-03-10 09:40:00'),"
        "(5, 102, '2024-03-10', 1, 2, 1, 9, 1, -500, 'I', 'N', 0, '2024-03-10 09:41:00'),"
        "(6, 103, '2024-03-10', 2, 1, 1, 1, 1, 4000, 'I', 'N', 0, '2024-03-10 14:05:00'),"
        "(7, 104, '2024-03-11', 1, 2, 1, 2, 1, 6000, 'I', 'N', 0, '2024-03-11 10:30:00');"));
}

void TestForgalomAdat::cleanupTestCase()
{
    Kapcsolat::foBezar();
    TesztAdatbazis::torol(AB);
}

void TestForgalomAdat::archivum()
{
    // The voided line is not in order 101's total.
    QCOMPARE(rendelesek(vasarnap, 1), (QStringList{QStringLiteral("101|Kovács Anna|16000"),
                                                   QStringLiteral("102|Szabó Éva|2000")}));
    QCOMPARE(rendelesek(vasarnap, 2), QStringList{QStringLiteral("103|Kovács Anna|4000")});
    QVERIFY(rendelesek(vasarnap, 3).isEmpty());

    // The lines of the day and shift, the voided one included.
    QSqlQuery q = SqlNyit(ArchivumSorokSql(vasarnap, 1));
    QStringList sorok;
    while (q.next())
        sorok << q.value(QStringLiteral("rendeles")).toString() + QLatin1Char(' ') +
                     q.value(QStringLiteral("cikkszam_nev")).toString() + QLatin1Char(' ') +
                     q.value(QStringLiteral("torolve")).toString() + QLatin1Char(' ') +
                     SzamSzoveg(q.value(QStringLiteral("ar")).toDouble());
    QCOMPARE(
        sorok,
        (QStringList{QStringLiteral("101 Női vágás N 4000"), QStringLiteral("101 Festés N 12000"),
                     QStringLiteral("101 Női vágás I 4000"), QStringLiteral("102 Sampon N 2500"),
                     QStringLiteral("102 Kedvezmény N -500")}));
}

void TestForgalomAdat::rendelesLista()
{
    // The receipt of order 101 read from the server: its two live lines and
    // their total; nothing for an order of another shift.
    Beall = TBeall();
    const QStringList l = ArchivumRendelesLista(101, vasarnap, 1);
    QVERIFY(l.contains(BalraIgazit(QStringLiteral("Festés"), 35) + QStringLiteral("12000")));
    QVERIFY(l.contains(QStringLiteral("      2 X  6000")));
    QCOMPARE(l.count(QStringLiteral("      1 X  4000")), 1);
    QVERIFY(l.contains(QStringLiteral("Fizetendő") +
                       JobbraIgazit(QStringLiteral("16000"), Profil1Szeles() - 9)));
    const QStringList masik = ArchivumRendelesLista(101, vasarnap, 2);
    QVERIFY(masik.contains(QStringLiteral("Fizetendő") +
                           JobbraIgazit(QStringLiteral("0"), Profil1Szeles() - 9)));
}

void TestForgalomAdat::listaSzoveg_data()
{
    QTest::addColumn<bool>("sprint");
    QTest::addColumn<QStringList>("torzs");
    // Names longer than their column are cut; amounts are plain numbers
    // with the decimal comma; an order without a number stays blank.
    QTest::newRow("normal") << false
                            << QStringList{QStringLiteral("Dátum  : 2024.03.10"),
                                           QStringLiteral("Műszak : 1"),
                                           QString(),
                                           QStringLiteral(" 0101    Kovács Ann     16000"),
                                           QStringLiteral(" 0102    Szabó Éva     2000,5"),
                                           QString(28, QLatin1Char(' ')) + QLatin1Char('0'),
                                           QString(),
                                           QStringLiteral("Összesen ") +
                                               QString(13, QLatin1Char(' ')) +
                                               QStringLiteral("18000,5")};
    QTest::newRow("sprint") << true
                            << QStringList{QStringLiteral("Dátum  : 2024.03.10"),
                                           QStringLiteral("Műszak : 1"),
                                           QString(),
                                           QStringLiteral("0101 Kovács An     16000"),
                                           QStringLiteral("0102 Szabó Éva    2000,5"),
                                           QString(23, QLatin1Char(' ')) + QLatin1Char('0'),
                                           QString(),
                                           QStringLiteral("Összesen ") +
                                               QString(13, QLatin1Char(' ')) +
                                               QStringLiteral("18000,5")};
}

void TestForgalomAdat::listaSzoveg()
{
    QFETCH(bool, sprint);
    QFETCH(QStringList, torzs);
    TBeall b;
    b.SPrint = sprint;
    b.tulajdonos = QStringLiteral("Szalon");
    const QDateTime ido(QDate(2024, 3, 12), QTime(8, 0));
    const QList<ArchivRendeles> l{{101, QStringLiteral("Kovács Anna"), 16000.0},
                                  {102, QStringLiteral("Szabó Éva"), 2000.5},
                                  {QVariant(), QVariant(), 0.0}};
    QStringList fej, lab;
    FejlecHozzaad(fej, QString(), b, 40);
    LablecHozzaad(lab, sprint, 40, ido);
    const QStringList kesz = ArchivumListaSzoveg(vasarnap, 1, l, b, 40, ido);
    QCOMPARE(kesz.mid(0, fej.size()), fej);
    QCOMPARE(kesz.mid(kesz.size() - lab.size()), lab);
    QCOMPARE(test(kesz, int(fej.size()), int(lab.size())), torzs);
}

void TestForgalomAdat::rendelesSzoveg_data()
{
    QTest::addColumn<bool>("sprint");
    QTest::addColumn<QStringList>("torzs");
    const QString hosszu = QStringLiteral("Hosszú hajra festés melírozással, szárítással");
    QTest::newRow("normal")
        << false
        << QStringList{BalraIgazit(QStringLiteral("Női vágás"), 35) + QStringLiteral(" 4000"),
                       QStringLiteral("      1 X  4000"),
                       hosszu.left(33) + QStringLiteral("  12000"),
                       QStringLiteral("      2 X  6000"),
                       BalraIgazit(QStringLiteral("Sampon"), 34) + QStringLiteral("1250,5"),
                       QStringLiteral("      0 X  2501"),
                       QString(),
                       QStringLiteral("Fizetendő") + JobbraIgazit(QStringLiteral("17250,5"), 31)};
    QTest::newRow("sprint")
        << true
        << QStringList{BalraIgazit(QStringLiteral("Női vágás"), 19) + QStringLiteral(" 4000"),
                       QStringLiteral("             1 X  4000"),
                       hosszu.left(18) + QStringLiteral(" 12000"),
                       QStringLiteral("             2 X  6000"),
                       BalraIgazit(QStringLiteral("Sampon"), 18) + QStringLiteral("1250,5"),
                       QStringLiteral("             0 X  2501"),
                       QString(),
                       QStringLiteral("Fizetendő") + JobbraIgazit(QStringLiteral("17250,5"), 31)};
}

void TestForgalomAdat::rendelesSzoveg()
{
    QFETCH(bool, sprint);
    QFETCH(QStringList, torzs);
    TBeall b;
    b.SPrint = sprint;
    const QDateTime ido(QDate(2024, 3, 12), QTime(8, 0));
    const QString hosszu = QStringLiteral("Hosszú hajra festés melírozással, szárítással");
    // Quantity and unit price print as whole numbers (half a piece as 0,
    // 2501.4 as 2501), the amount as it is; an amount that fills or passes
    // its column after a name takes its room and a space before it from the
    // name, so the lines keep their width.
    const QList<ArchivTetel> t{{QStringLiteral("Női vágás"), 4000.0, 1.0, 4000.0},
                               {hosszu, 12000.0, 2.0, 6000.0},
                               {QStringLiteral("Sampon"), 1250.5, 0.5, 2501.4}};
    QStringList fej, lab;
    FejlecHozzaad(fej, QString(), b, 40);
    LablecHozzaad(lab, sprint, 40, ido);
    const QStringList kesz = ArchivumRendelesSzoveg(t, b, 40, ido);
    QCOMPARE(kesz.mid(0, fej.size()), fej);
    QCOMPARE(kesz.mid(kesz.size() - lab.size()), lab);
    QCOMPARE(test(kesz, int(fej.size()), int(lab.size())), torzs);
}

void TestForgalomAdat::orankent_data()
{
    QTest::addColumn<int>("nap");
    QTest::addColumn<QStringList>("orak");
    QTest::addColumn<QList<double>>("ertekek");
    // The hour's turnover of the day (the voided line left out), averaged
    // over the days of that weekday in the period.
    QTest::newRow("vasarnap") << 6 << QStringList{QStringLiteral("09-10"), QStringLiteral("14-15")}
                              << QList<double>{18000, 4000};
    QTest::newRow("hetfo") << 0 << QStringList{QStringLiteral("10-11")} << QList<double>{6000};
    QTest::newRow("szombat") << 5 << QStringList{} << QList<double>{};
}

void TestForgalomAdat::orankent()
{
    QFETCH(int, nap);
    QFETCH(QStringList, orak);
    QFETCH(QList<double>, ertekek);
    const OraiForgalom f = ForgOraBetolt(vasarnap.addDays(-7), hetfo.addDays(7), nap);
    QCOMPARE(f.orak, orak);
    QCOMPARE(f.ertekek, ertekek);
    double atlag = 0;
    for (double e : ertekek)
        atlag += e / double(ertekek.size());
    QCOMPARE(f.atlag(), atlag);
    // Outside the period nothing, and no error.
    QVERIFY(ForgOraBetolt(hetfo.addDays(1), hetfo.addDays(30), nap).orak.isEmpty());
}

void TestForgalomAdat::megoszlas()
{
    const QList<MegoszlasSzelet> l = MegoszlasBetolt(vasarnap, hetfo);
    QStringList s;
    for (const MegoszlasSzelet& m : l)
        s << m.kategoria + QLatin1Char('=') + SzamSzoveg(m.osszar);
    // Sampon has no category: its turnover is the empty category's.
    QCOMPARE(s, (QStringList{QStringLiteral("=2500"), QStringLiteral("Festés=18000"),
                             QStringLiteral("Kedvezmény=-500"), QStringLiteral("Vágás=8000")}));
    QVERIFY(MegoszlasBetolt(hetfo.addDays(1), hetfo.addDays(30)).isEmpty());
}

QTEST_GUILESS_MAIN(TestForgalomAdat)
#include "test_forgalom_adat.moc"
