// Benchmark: settling a 20-line bill with recipes in cash, on a database
// whose history holds 1 000 000 order lines, over TCP on loopback:
//
//   A  the program's settlement as "Fizet" runs it: the bill check on the
//      screen, the one transaction (lock the lines, check the shift, compare
//      the lines with the screen, post the stock, number the bill, write the
//      cash entry) and the screen once afterwards as the main window has it
//      (the settled bill emptied without reading, the service point list
//      read again);
//   B  the bare statements of the same effect in one transaction;
//   C  for comparison, the steps as separate statements the way the
//      settlement ran before it was one unit (each procedure its own commit,
//      the bill read before and after, the list after).
//
//   build/bench/bench_fizetes [history lines] [rounds] [--durable]
//
// Uses the server of VEXLOF_TESTDB_DIR when set (e.g. the test fixture's),
// otherwise starts a private one in a temporary folder (with the fixture's
// relaxed log flushing, or the server's durable defaults with --durable)
// and stops it. Each round prepares a new bill (not timed), then A, B and C
// take turns on bills of the same shape.

#include "AsztalModell.h"
#include "Beall.h"
#include "DbHiba.h"
#include "Fizetes.h"
#include "Kassza.h"
#include "KozosDB.h"
#include "NapAllapot.h"
#include "Rendeles.h"
#include "RendelesModell.h"
#include "Seged.h"
#include "SzamlaAllapot.h"
#include "TesztAdatbazis.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSqlError>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace
{

constexpr int sorDarab = 20;
constexpr int pontDarab = 12;

bool szerver(const QString& parancs, const QString& mappa, bool tartos)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList arg{parancs, mappa};
    if (parancs == QLatin1String("start")) {
        arg << QStringLiteral("--fresh");
        if (!tartos)
            arg << QStringLiteral("--fast");
    }
    p.start(QStringLiteral(VEXLOF_FORRAS "/scripts/mariadb-private.sh"), arg);
    return p.waitForFinished(120000) && p.exitCode() == 0;
}

void lepes(const char* mi, QElapsedTimer& ora)
{
    std::printf("  %-50s %8.1f s\n", mi, ora.restart() / 1000.0);
    std::fflush(stdout);
}

// 200 items with three recipe rows each over 100 tracked stock holders, 12
// service points, the history, and a day's worth of settled lines and
// cash entries.
void adatok(int tortenet)
{
    QElapsedTimer ora;
    ora.start();
    SqlFuttat(QStringLiteral("INSERT INTO asztal (asztal, asztal_nev) SELECT seq, "
                             "CONCAT('Fodrász ', seq) FROM seq_1_to_%1;")
                  .arg(pontDarab));
    SqlFuttat(QStringLiteral("INSERT INTO cikkszam (cikkazon, cikkszam, cikkszam_nev, ar) SELECT "
                             "seq, CONCAT('C', seq), CONCAT('Szolgáltatás ', seq), 1000 + seq * 10 "
                             "FROM seq_1_to_200;"));
    SqlFuttat(QStringLiteral("INSERT INTO gyujto (gyujto, gyujto_nev, db, kelldb) SELECT seq, "
                             "CONCAT('Anyag ', seq), 100000, 'I' FROM seq_1_to_100;"));
    SqlFuttat(QStringLiteral("INSERT INTO cikkgyujto (cikkazon, gyujto, db) SELECT c.seq, "
                             "(c.seq * 7 + k.seq * 13) % 100 + 1, 0.5 * k.seq FROM seq_1_to_200 c "
                             "CROSS JOIN seq_1_to_3 k;"));
    lepes("master data", ora);
    SqlFuttat(
        QStringLiteral(
            "INSERT INTO rendeles (rendelesazon, rendeles, datum, muszak, asztal, pincer, "
            "cikkazon, db, ar, fizetve, torolve, storno, nyomtatva, konyvelve, rogzitve) "
            "SELECT seq, seq DIV 8 + 1, CURDATE() - INTERVAL (1 + seq DIV 2500) DAY, 1, "
            "seq % %2 + 1, 0, seq % 200 + 1, 1, 1000 + (seq % 50) * 100, 'I', 'N', 0, 'I', 'I', "
            "NOW() - INTERVAL (1 + seq DIV 2500) DAY FROM seq_1_to_%1;")
            .arg(tortenet)
            .arg(pontDarab));
    lepes("history lines", ora);
    SqlFuttat(QStringLiteral("INSERT IGNORE INTO naplezar (nap, muszak, lezarva) VALUES "
                             "(CURDATE(), 1, 'N');"));
    // A day's settled bills so far: 400 lines, 50 bills, their cash entries.
    for (int i = 0; i < 400; ++i)
        Rendelsor(1 + i % pontDarab, 1 + (i * 37) % 200, 2000, 1);
    for (int i = 0; i < 50; ++i) {
        for (int s = 0; s < 8; ++s)
            Rendelsor(1 + i % pontDarab, 1 + (i * 11 + s) % 200, 2500, 1);
        SzamlaRendez(1 + i % pontDarab, -1);
    }
    for (int p = 1; p <= pontDarab; ++p)
        SzamlaRendez(p, -1);
    SqlFuttat(QStringLiteral("ANALYZE TABLE rendeles, rendelma, gyujto, cikkgyujto, cassa;"));
    lepes("today's settled bills", ora);
}

// A new bill of 20 lines with recipes on the service point.
void szamla(int asztal, int kor)
{
    for (int s = 0; s < sorDarab; ++s)
        Rendelsor(asztal, 1 + (kor * 31 + s * 7) % 200, 1500 + s * 100, 1 + s % 3);
}

// The parts of A, summed over the rounds: checks, transaction, the bill
// emptied, the service point list read again.
double g_reszek[4] = {};

// A: what "Fizet" runs, with the screen as the main window keeps it.
void programFizet(int asztal, RendelesModell& rendeles, AsztalModell& pontok)
{
    QElapsedTimer ora;
    ora.start();
    const QList<qint64> latott = KepernyoSorai(rendeles);
    if (latott.isEmpty())
        throw Hiba(QStringLiteral("the bill cannot be settled"));
    g_reszek[0] += ora.nsecsElapsed() / 1e6;
    ora.restart();
    if (SzamlaRendez(asztal, -1, latott, true).rendeles <= 0)
        throw Hiba(QStringLiteral("nothing was settled"));
    g_reszek[1] += ora.nsecsElapsed() / 1e6;
    ora.restart();
    rendeles.rendezve(asztal);
    g_reszek[2] += ora.nsecsElapsed() / 1e6;
    ora.restart();
    pontok.nyit();
    g_reszek[3] += ora.nsecsElapsed() / 1e6;
}

// B: the same effect as bare statements in one transaction.
void csupasz(int asztal)
{
    const QString a = QString::number(asztal);
    QSqlDatabase db = Kapcsolat::fo();
    QSqlQuery q(db);
    const auto fut = [&](const QString& sql) {
        if (!q.exec(sql))
            throw DbHiba::driverbol(q.lastError(), sql);
    };
    fut(QStringLiteral("START TRANSACTION;"));
    fut(QStringLiteral("SELECT GREATEST((SELECT rendeles FROM rendelma ORDER BY rendeles DESC "
                       "LIMIT 1 FOR UPDATE), COALESCE((SELECT rendeles FROM rendeles ORDER BY "
                       "rendeles DESC LIMIT 1 FOR UPDATE), 0)) + 1;"));
    q.next();
    const QString r = q.value(0).toString();
    fut(QStringLiteral("UPDATE gyujto g INNER JOIN (SELECT cg.gyujto, SUM(r.db * cg.db) AS fogy "
                       "FROM rendelma r INNER JOIN cikkgyujto cg ON (cg.cikkazon = r.cikkazon) "
                       "WHERE r.asztal=%1 AND r.fizetve='N' AND r.torolve='N' GROUP BY cg.gyujto) "
                       "f ON (f.gyujto = g.gyujto) SET g.db = g.db - f.fogy WHERE g.kelldb='I';")
            .arg(a));
    fut(QStringLiteral("UPDATE rendelma SET rendeles=%2, fizetve='I', konyvelve='I' WHERE "
                       "asztal=%1 AND fizetve='N' AND torolve='N';")
            .arg(a, r));
    fut(QStringLiteral("UPDATE asztal SET foglalt='N' WHERE asztal=%1;").arg(a));
    fut(QStringLiteral("INSERT INTO cassa (cassatip, datum, ido, pincer, asztal, osszeg, nyito, "
                       "zaro, szoveg, rogzitve) SELECT 'F', CURDATE(), CURTIME(), 0, %1, t.ossz, "
                       "COALESCE(z.zaro, 0), COALESCE(z.zaro, 0) + t.ossz, CONCAT('A: Fodrász %1 "
                       "- R: ', %2), NOW() FROM (SELECT SUM(db * ar) AS ossz FROM rendelma WHERE "
                       "rendeles=%2) t LEFT JOIN (SELECT zaro FROM cassa ORDER BY cassa DESC "
                       "LIMIT 1 FOR UPDATE) z ON 1;")
            .arg(a, r));
    fut(QStringLiteral("COMMIT;"));
}

// C: the steps one by one, each committed on its own, the screen read
// before and after.
void lepesenkent(int asztal, RendelesModell& rendeles, AsztalModell& pontok)
{
    rendeles.nyit(asztal);
    if (MuszakLezarva() || rendeles.rowCount() == 0)
        throw Hiba(QStringLiteral("the bill cannot be settled"));
    KeszletKonyvel(asztal);
    SzamlaAdat e;
    {
        QSqlQuery q =
            SqlNyit(QStringLiteral("CALL sp_fizet(%1,'N');").arg(QString::number(asztal)));
        q.next();
        e.rendeles = q.value(0).toInt();
        e.osszar = q.value(1).toDouble();
        e.asztalNev = q.value(2).toString();
    }
    KasszaTetel(KasszaTipus::Fizetes, asztal, KasszaSzoveg(e.asztalNev, e.rendeles), e.osszar);
    rendeles.nyit(asztal);
    SqlFuttat(QStringLiteral("CALL sp_setfoglalt();"));
    pontok.nyit();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double atlag(const std::vector<double>& v)
{
    double s = 0;
    for (double x : v)
        s += x;
    return v.empty() ? 0 : s / double(v.size());
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int tortenet = 1000000;
    int korok = 60;
    bool tartos = false;
    int szam = 0;
    for (int i = 1; i < argc; ++i) {
        if (QByteArray(argv[i]) == "--durable")
            tartos = true;
        else if (szam++ == 0)
            tortenet = std::max(1, std::atoi(argv[i]));
        else
            korok = std::max(1, std::atoi(argv[i]));
    }
    QTemporaryDir tmp;
    const bool sajat = qEnvironmentVariableIsEmpty("VEXLOF_TESTDB_DIR");
    if (sajat) {
        qputenv("VEXLOF_TESTDB_DIR", tmp.filePath(QStringLiteral("db")).toLocal8Bit());
        if (!szerver(QStringLiteral("start"), tmp.filePath(QStringLiteral("db")), tartos)) {
            std::fprintf(stderr, "the private server did not start\n");
            return 1;
        }
    }
    if (qEnvironmentVariableIsEmpty("VEXLOF_SCHEMA"))
        qputenv("VEXLOF_SCHEMA", VEXLOF_SEMA);
    int hiba = 0;
    try {
        std::printf("%d history lines, %d-line bills with 3 recipe rows per item, %d rounds%s\n",
                    tortenet, sorDarab, korok,
                    sajat ? (tartos ? ", own server (durable commits)"
                                    : ", own server (log flushed once a second)")
                          : ", the test server");
        TesztAdatbazis::letrehoz(QStringLiteral("bench_fizetes"));
        adatok(tortenet);
        AktNap = QDate::fromString(SqlSzoveg(QStringLiteral("SELECT CURDATE();"), QString()),
                                   Qt::ISODate);
        AktMuszak = 1;
        RendelesModell rendeles;
        AsztalModell pontok;
        pontok.nyit();
        std::vector<double> a, b, c;
        QElapsedTimer ora;
        for (int kor = 0; kor < korok; ++kor) {
            const int asztal = 1 + kor % pontDarab;
            szamla(asztal, kor);
            rendeles.nyit(asztal); // the screen shows the bill
            ora.start();
            programFizet(asztal, rendeles, pontok);
            a.push_back(ora.nsecsElapsed() / 1e6);

            szamla(asztal, kor);
            ora.start();
            csupasz(asztal);
            b.push_back(ora.nsecsElapsed() / 1e6);

            szamla(asztal, kor);
            ora.start();
            lepesenkent(asztal, rendeles, pontok);
            c.push_back(ora.nsecsElapsed() / 1e6);
        }
        std::printf("%-58s %8s %8s\n", "", "median", "mean");
        std::printf("%-58s %7.2f ms %6.2f ms\n", "A settlement as \"Fizet\" runs it, screen once",
                    median(a), atlag(a));
        std::printf("  %-56s %6.2f ms\n", "of which the checks", g_reszek[0] / korok);
        std::printf("  %-56s %6.2f ms\n", "the transaction", g_reszek[1] / korok);
        std::printf("  %-56s %6.2f ms\n", "the screen: the bill emptied", g_reszek[2] / korok);
        std::printf("  %-56s %6.2f ms\n", "the screen: the service point list",
                    g_reszek[3] / korok);
        std::printf("%-58s %7.2f ms %6.2f ms\n", "B bare statements, one transaction", median(b),
                    atlag(b));
        std::printf("%-58s %7.2f ms %6.2f ms\n", "C separate steps and commits, screen twice",
                    median(c), atlag(c));
        std::printf("ratio A / B: %.2f (median), %.2f (mean); C / B: %.2f\n", median(a) / median(b),
                    atlag(a) / atlag(b), median(c) / median(b));
        Kapcsolat::foBezar();
        TesztAdatbazis::torol(QStringLiteral("bench_fizetes"));
    } catch (const Hiba& h) {
        std::fprintf(stderr, "error: %s\n", qPrintable(h.uzenet()));
        hiba = 1;
    }
    if (sajat)
        szerver(QStringLiteral("stop"), tmp.filePath(QStringLiteral("db")), tartos);
    return hiba;
}
