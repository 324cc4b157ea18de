// The period reports on a synthetic history (tests/reports/Tortenet.h; a
// million order lines over ten years by default) on a private MariaDB server
// with default settings (innodb buffer pool 128 MB). For a month, a year
// and the ten years it prints each report's time and its ratio to the
// plainest hand-written statement of the same numbers, measured in the same
// run: the period's lines read once into the sums the report's numbers come
// from (per service point, item, day, ...), without the names. The reports'
// statements are those the program runs (tests/reports/JelentesTabla.h:
// the report family's through RiportUtasitas); where one joins every line
// before adding up, the same rows added up first are timed beside it. Then the
// short period again right after the ten years on the same connection
// (plans reused), and the turnover browser's pages against its view read
// whole. Run by hand:
//   build/bench/bench_forgalom [lines, default 1000000] [--elotte]
// --elotte measures the database as it was before the speed changes: the
// narrow keys of `rendeles` and the raw-material procedure that joins every
// line to its recipe.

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

void Elotte(QSqlDatabase db)
{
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
                    "plain ms", "ratio", "sums first ms", "ratio");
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
    db = QSqlDatabase();
    Kapcsolat::bezar(L("meres"));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    TortenetBeallitas b;
    bool elotte = false;
    for (int i = 1; i < argc; ++i) {
        if (QLatin1String(argv[i]) == QLatin1String("--elotte"))
            elotte = true;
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
        std::printf("built in %.0f s; %s\n", double(t.elapsed()) / 1000,
                    elotte ? "BEFORE the speed changes (narrow keys, old raw-material procedure)"
                           : "current schema");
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
