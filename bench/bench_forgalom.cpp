// The period reports on a synthetic history (tests/reports/Tortenet.h; a
// million order lines over ten years by default) on a private MariaDB server
// with default settings (innodb buffer pool 128 MB). For a month, a year
// and the ten years it prints each report's time and its ratio to the
// plainest hand-written statement of the same numbers, measured in the same
// run: the period's lines read once into the sums the report's numbers come
// from (per service point, item, day, ...), without the names. The reports'
// statements are those the program runs (tests/reports/JelentesTabla.h:
// the report family's through RiportUtasitas); the commission report's
// former statement on its view is timed beside it. Then the short period
// again right after the ten years on the same connection (plans reused),
// the turnover browser's pages against its view read whole, and the upkeep
// of the turnover summaries: their rebuild, their check, and a day close
// of a shift with and without them. Run by hand:
//   build/bench/bench_forgalom [lines, default 1000000] [--sorokbol] [--elotte]
// --sorokbol measures the reports without the turnover summaries (every
// period read from its lines); --elotte measures the database as it was
// before the speed changes: no summaries, the narrow keys of `rendeles` and
// the raw-material procedure that joins every line to its recipe.

#include "DbHiba.h"
#include "ForgListaModell.h"
#include "ForgalomAdat.h"
#include "JelentesTabla.h"
#include "Kapcsolat.h"
#include "KozosDB.h"
#include "Seged.h"
#include "Tortenet.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace
{

QString L(const char* s)
{
    return QString::fromUtf8(s);
}

QString g_szkript, g_mappa;

int Kliens(const QStringList& args, const QString& be = {})
{
    QProcess p;
    if (!be.isEmpty())
        p.setStandardInputFile(be);
    p.start(g_szkript, QStringList{L("client"), g_mappa} + args);
    p.waitForFinished(-1);
    if (p.exitCode() != 0)
        std::fprintf(stderr, "%s\n", p.readAllStandardError().constData());
    return p.exitCode();
}

// Runs a statement and reads every row; seconds.
double Ido(const QString& sql, QSqlDatabase db)
{
    QElapsedTimer t;
    t.start();
    QSqlQuery q = SqlNyit(sql, db);
    while (q.next()) {
    }
    return double(t.nsecsElapsed()) / 1e9;
}

// The statements run in turn, five rounds after one that warms the buffer
// pool up (taking turns, a change of the machine's load hits them alike);
// the median of each. Empty statements are left out (0).
QList<double> Meres(const QStringList& utasitasok, QSqlDatabase db)
{
    QList<QList<double>> idok(utasitasok.size());
    for (int kor = 0; kor < 6; ++kor)
        for (int i = 0; i < utasitasok.size(); ++i)
            if (!utasitasok.at(i).isEmpty()) {
                const double t = Ido(utasitasok.at(i), db);
                if (kor > 0)
                    idok[i] << t;
            }
    QList<double> kozep;
    for (QList<double>& l : idok) {
        std::sort(l.begin(), l.end());
        kozep << (l.isEmpty() ? 0.0 : l.at(l.size() / 2));
    }
    return kozep;
}

// A name padded to the width of the first column (by characters, not bytes).
QString Oszlop(const QString& s)
{
    return s.leftJustified(44);
}

QString Terheles()
{
    QFile f(L("/proc/loadavg"));
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()).section(' ', 0, 2)
                                       : L("?");
}

struct Szakasz {
    const char* nev;
    QDate tol, ig;
};

// Without the turnover summaries the reports read every line.
void OsszegNelkul(QSqlDatabase db)
{
    SqlFuttat(L("DELETE FROM forgosszeg_allapot;"), db);
}

void Elotte(QSqlDatabase db)
{
    OsszegNelkul(db);
    SqlFuttat(L("ALTER TABLE rendeles DROP KEY forgalom_nap, DROP KEY forgalom_asztal, DROP KEY "
                "forgalom_cikk, ADD KEY datum_muszak (datum, muszak), ADD KEY asztal (asztal, "
                "datum), ADD KEY cikkazon (cikkazon, datum);"),
              db);
    SqlFuttat(L("DROP PROCEDURE sp_alapanyagfogy;"), db);
    SqlFuttat(L("CREATE PROCEDURE sp_alapanyagfogy(IN pd1 DATE, IN pd2 DATE) BEGIN SELECT "
                "g.gyujto_kod, g.gyujto_nev, f.mennyiseg FROM (SELECT cg.gyujto, SUM(r.db * "
                "cg.db) AS mennyiseg FROM rendeles r INNER JOIN cikkgyujto cg ON (cg.cikkazon = "
                "r.cikkazon) WHERE r.fizetve = 'I' AND r.torolve = 'N' AND r.datum BETWEEN pd1 "
                "AND pd2 GROUP BY cg.gyujto) f INNER JOIN gyujto g ON (g.gyujto = f.gyujto) ORDER "
                "BY g.gyujto_kod, g.gyujto; END"),
              db);
    SqlFuttat(L("ANALYZE TABLE rendeles;"), db);
}

// The summaries' upkeep: a rebuild and a check of the whole history, and
// the day close of a shift of a busy day (300 lines) and the summaries'
// part of it, each in a transaction rolled back afterwards.
void Fenntartas(const TortenetBeallitas& b, QSqlDatabase db)
{
    const bool volt = SqlEgesz(L("SELECT COUNT(*) FROM forgosszeg_allapot;"), 0, db) > 0;
    std::printf("\nturnover summaries (load %s)\n", qPrintable(Terheles()));
    QElapsedTimer t;
    t.start();
    SqlFuttat(L("CALL sp_forgosszeg_epit();"), db);
    std::printf("  rebuild %.0f ms (%d sums of months and years, %d of days and hours)\n",
                double(t.nsecsElapsed()) / 1e6,
                SqlEgesz(L("SELECT COUNT(*) FROM forgosszeg;"), 0, db),
                SqlEgesz(L("SELECT COUNT(*) FROM forgosszeg_ora;"), 0, db));
    std::printf("  check %.0f ms\n", Ido(L("CALL sp_forgosszeg_ellenoriz();"), db) * 1000);
    const QString nap = SqlDatum(b.utolsoNap.addDays(1));
    const QString sorok =
        L("INSERT INTO rendelma (rendelesazon, rendeles, datum, muszak, asztal, pincer, cikkazon, "
          "db, ar, fizetve, torolve, rogzitve) SELECT 90000000 + seq, 1 + seq DIV 2, ") +
        nap + L(", 1, 1 + seq MOD 12, 1, 1 + seq MOD 300, 1, 1000, 'I', 'N', ") + nap +
        L(" + INTERVAL 8 HOUR + INTERVAL seq MINUTE FROM seq_1_to_300;");
    for (const QString& hivas : {L("CALL sp_napzar(") + nap + L(", 1);"),
                                 L("CALL sp_forgosszeg_napzar(") + nap + L(", 1);")}) {
        QList<double> idok;
        for (int i = 0; i < 5; ++i) {
            SqlFuttat(L("SET autocommit = 0;"), db);
            SqlFuttat(sorok, db);
            t.restart();
            SqlFuttat(hivas, db);
            idok << double(t.nsecsElapsed()) / 1e6;
            SqlFuttat(L("ROLLBACK;"), db);
            SqlFuttat(L("SET autocommit = 1;"), db);
        }
        std::sort(idok.begin(), idok.end());
        std::printf("  %s of 300 lines: %.1f ms\n", qPrintable(hivas), idok.at(2));
    }
    if (!volt)
        OsszegNelkul(db);
}

void Meresek(const TortenetBeallitas& b, const KapcsolatAdat& adat)
{
    QSqlDatabase db = Kapcsolat::nyit(adat, L("meres"));
    const QDate u = b.utolsoNap;
    const QList<Szakasz> szakaszok{{"one month", u.addMonths(-1).addDays(1), u},
                                   {"one year", u.addYears(-1).addDays(1), u},
                                   {"ten years", b.elsoNap(), u}};
    QHash<QString, double> honap;
    for (const Szakasz& sz : szakaszok) {
        std::printf("\n%s (%s .. %s), load %s\n", sz.nev, qPrintable(sz.tol.toString(Qt::ISODate)),
                    qPrintable(sz.ig.toString(Qt::ISODate)), qPrintable(Terheles()));
        std::printf("  %s %10s %10s %7s %14s %7s\n", qPrintable(Oszlop(L("report"))), "report ms",
                    "plain ms", "ratio", "former ms", "ratio");
        double legrosszabb = 0, leghosszabb = 0;
        for (const Jelentes& j : Jelentesek(sz.tol, sz.ig, b)) {
            const QList<double> m = Meres({j.sql, j.alap, j.elore}, db);
            const double r = m.at(0), a = m.at(1), e = m.at(2);
            if (sz.tol == szakaszok.first().tol)
                honap.insert(j.nev, r);
            legrosszabb = std::max(legrosszabb, r / a);
            leghosszabb = std::max(leghosszabb, r);
            std::printf("  %s %10.1f %10.1f %7.2f", qPrintable(Oszlop(j.nev)), r * 1000, a * 1000,
                        r / a);
            if (!j.elore.isEmpty()) {
                std::printf(" %14.1f %7.2f", e * 1000, e / a);
            }
            std::printf("\n");
            std::fflush(stdout);
        }
        std::printf("  slowest report %.0f ms, largest ratio %.2f\n", leghosszabb * 1000,
                    legrosszabb);
    }

    // The month once more on a connection that has just run ten years.
    std::printf("\none month right after ten years on the same connection\n");
    std::printf("  %s %10s %10s\n", qPrintable(Oszlop(L("report"))), "after ms", "alone ms");
    QSqlDatabase db2 = Kapcsolat::nyit(adat, L("utana"));
    const Szakasz& h = szakaszok.first();
    const QList<Jelentes> tiz = Jelentesek(b.elsoNap(), u, b);
    const QList<Jelentes> egy = Jelentesek(h.tol, h.ig, b);
    for (int i = 0; i < egy.size(); ++i) {
        // Three rounds of ten years and then the month; the month's median.
        double m[3];
        for (double& x : m) {
            Ido(tiz.at(i).sql, db2);
            x = Ido(egy.at(i).sql, db2);
        }
        std::sort(m, m + 3);
        const double t = m[1];
        std::printf("  %s %10.1f %10.1f\n", qPrintable(Oszlop(egy.at(i).nev)), t * 1000,
                    honap.value(egy.at(i).nev) * 1000);
    }
    db2 = QSqlDatabase();
    Kapcsolat::bezar(L("utana"));

    // The browser: its first page and a jump to the end, against the view
    // read whole (what a model that loads everything reads first).
    std::printf("\nturnover browser, ten years\n");
    Kapcsolat::foNyit(adat);
    ForgListaModell m;
    QElapsedTimer t;
    t.start();
    m.nyit(false, b.elsoNap(), u);
    m.mezo(0, L("rendeles"));
    const double nyit = double(t.nsecsElapsed()) / 1e9;
    t.restart();
    m.mezo(m.rowCount() - 1, L("rendeles"));
    const double vege = double(t.nsecsElapsed()) / 1e9;
    t.restart();
    m.mezo(m.rowCount() / 2, L("rendeles"));
    const double kozep = double(t.nsecsElapsed()) / 1e9;
    const double egesz = Ido(ForgListaRendelesekSql(false, b.elsoNap(), u), db);
    std::printf("  orders: %d; open (count and first page) %.0f ms, last page %.0f ms, middle "
                "page %.0f ms; the view read whole %.0f ms\n",
                m.rowCount(), nyit * 1000, vege * 1000, kozep * 1000, egesz * 1000);
    Kapcsolat::foBezar();
    Fenntartas(b, db);
    db = QSqlDatabase();
    Kapcsolat::bezar(L("meres"));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    TortenetBeallitas b;
    bool elotte = false, sorokbol = false;
    for (int i = 1; i < argc; ++i) {
        if (QLatin1String(argv[i]) == QLatin1String("--elotte"))
            elotte = true;
        else if (QLatin1String(argv[i]) == QLatin1String("--sorokbol"))
            sorokbol = true;
        else
            b.sorok = std::max(1000, std::atoi(argv[i]));
    }
    g_szkript = L(VEXLOF_FORRAS "/scripts/mariadb-private.sh");
    QTemporaryDir munka;
    g_mappa = munka.filePath(L("szerver"));

    // Default settings: no --fast (its buffer pool is smaller).
    QProcess inditas;
    inditas.start(g_szkript, {L("start"), g_mappa});
    inditas.waitForFinished(-1);
    const int port = QString::fromLatin1(inditas.readAllStandardOutput()).trimmed().toInt();
    if (port <= 0) {
        std::fprintf(stderr, "the server did not start: %s\n",
                     inditas.readAllStandardError().constData());
        return 1;
    }
    int eredmeny = 0;
    try {
        Kliens({L("-e"), L("CREATE DATABASE bench_forgalom CHARACTER SET latin2 COLLATE "
                           "latin2_hungarian_ci;")});
        if (Kliens({L("--default-character-set=utf8mb4"), L("bench_forgalom")}, L(VEXLOF_SEMA)) !=
            0)
            throw Hiba(L("the schema could not be loaded"));
        KapcsolatAdat adat;
        adat.kiszolgalo = L("127.0.0.1");
        adat.port = port;
        adat.felhasznalo = L("root");
        adat.adatbazis = L("bench_forgalom");
        QSqlDatabase db = Kapcsolat::nyit(adat, L("epites"));
        std::printf("building %d order lines over %d days...\n", b.sorok, b.napok);
        std::fflush(stdout);
        QElapsedTimer t;
        t.start();
        TortenetGeneral(b, db);
        if (elotte)
            Elotte(db);
        else if (sorokbol)
            OsszegNelkul(db);
        std::printf("built in %.0f s; %s\n", double(t.elapsed()) / 1000,
                    elotte     ? "BEFORE the speed changes (narrow keys, old raw-material "
                                 "procedure, no turnover summaries)"
                    : sorokbol ? "current schema WITHOUT the turnover summaries"
                               : "current schema with the turnover summaries");
        std::printf("server %s, innodb_buffer_pool_size %d MB, orders %d, load %s\n",
                    qPrintable(SqlSzoveg(L("SELECT VERSION();"), {}, db)),
                    SqlEgesz(L("SELECT @@innodb_buffer_pool_size DIV 1048576;"), 0, db),
                    SqlEgesz(L("SELECT COUNT(*) FROM vw_forglista1;"), 0, db),
                    qPrintable(Terheles()));
        db = QSqlDatabase();
        Kapcsolat::bezar(L("epites"));
        Meresek(b, adat);
    } catch (const Hiba& h) {
        std::fprintf(stderr, "%s\n", qPrintable(h.uzenet()));
        eredmeny = 1;
    }
    QProcess::execute(g_szkript, {L("stop"), g_mappa});
    return eredmeny;
}
