// Backup and restore of a large database against the tools of the server:
// a private MariaDB server (scripts/mariadb-private.sh) gets the schema and
// a history of SOROK order lines; then
//   - our data backup (.sql) against mariadb-dump of the same database,
//   - our restore of that file into an empty database against the mariadb
//     client loading the same file into another empty one,
//   - our restore over the full database (the usual case: its tables are
//     emptied inside the transaction first),
// and the peak memory of this process (VmHWM). Run by hand:
//   build/bench/bench_mentes [lines, default 1000000] [rounds, default 3]
// The restore into empty tables and the client take turns for the given
// number of rounds (the machine's load changes under a long run); the
// medians are compared.

#include "DbHiba.h"
#include "Kapcsolat.h"
#include "KozosDB.h"
#include "Mentes.h"
#include "Visszaallitas.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>
#include <unistd.h>

namespace
{

QString g_szkript, g_mappa;

QString vmHwm()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (f.open(QIODevice::ReadOnly))
        for (const QByteArray& sor : f.readAll().split('\n'))
            if (sor.startsWith("VmHWM:"))
                return QString::fromLatin1(sor.mid(6).simplified());
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return QString::number(r.ru_maxrss) + QStringLiteral(" kB");
}

// Runs a program; stdin from a file when given. Returns the seconds taken.
double futtat(const QString& program, const QStringList& args, const QString& be = {},
              const QString& ki = {})
{
    QProcess p;
    if (!be.isEmpty())
        p.setStandardInputFile(be);
    if (!ki.isEmpty())
        p.setStandardOutputFile(ki);
    QElapsedTimer t;
    t.start();
    p.start(program, args);
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        std::fprintf(stderr, "%s failed: %s\n", qPrintable(program),
                     p.readAllStandardError().constData());
        std::exit(1);
    }
    return double(t.nsecsElapsed()) / 1e9;
}

// CPU seconds used so far by the server (from its pid file), by this
// process and by the programs it ran: on a loaded machine the wall time
// depends on the other users, these do less.
double szerverCpu()
{
    QFile pid(g_mappa + QStringLiteral("/mariadbd.pid"));
    if (!pid.open(QIODevice::ReadOnly))
        return 0;
    QFile st(QStringLiteral("/proc/") + QString::fromLatin1(pid.readAll().trimmed()) +
             QStringLiteral("/stat"));
    if (!st.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray b = st.readAll();
    // The fields after the command name in parentheses; utime and stime are
    // the 14th and 15th of the line.
    const QList<QByteArray> m = b.mid(b.lastIndexOf(')') + 2).split(' ');
    return m.size() > 13 ? (m[11].toDouble() + m[12].toDouble()) / double(sysconf(_SC_CLK_TCK)) : 0;
}

double sajatCpu(int ki)
{
    rusage r{};
    getrusage(ki, &r);
    return double(r.ru_utime.tv_sec + r.ru_stime.tv_sec) +
           double(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

double terheles()
{
    double l[1] = {0};
    return getloadavg(l, 1) == 1 ? l[0] : 0;
}

double median(QList<double> l)
{
    std::sort(l.begin(), l.end());
    return l.size() % 2 ? l[l.size() / 2] : (l[l.size() / 2 - 1] + l[l.size() / 2]) / 2;
}

double kliens(const QStringList& args, const QString& be = {})
{
    return futtat(g_szkript, QStringList{QStringLiteral("client"), g_mappa} + args, be);
}

void sql(const QString& s)
{
    kliens({QStringLiteral("--default-character-set=utf8mb4"), QStringLiteral("-e"), s});
}

void uresSemaval(const QString& db, const QString& sema)
{
    sql(QStringLiteral("DROP DATABASE IF EXISTS %1; CREATE DATABASE %1 CHARACTER SET latin2 "
                       "COLLATE latin2_hungarian_ci;")
            .arg(db));
    kliens({QStringLiteral("--default-character-set=utf8mb4"), db}, sema);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int sorok = argc > 1 ? std::atoi(argv[1]) : 1000000;
    const int korok = argc > 2 ? qMax(1, std::atoi(argv[2])) : 3;
    g_szkript = QStringLiteral(VEXLOF_FORRAS "/scripts/mariadb-private.sh");
    const QString sema = QStringLiteral(VEXLOF_SEMA);
    QTemporaryDir munka;
    g_mappa = munka.filePath(QStringLiteral("szerver"));

    QProcess inditas;
    inditas.start(g_szkript, {QStringLiteral("start"), g_mappa, QStringLiteral("--fast")});
    inditas.waitForFinished(-1);
    const int port = QString::fromLatin1(inditas.readAllStandardOutput()).trimmed().toInt();
    if (port <= 0) {
        std::fprintf(stderr, "the server did not start: %s\n",
                     inditas.readAllStandardError().constData());
        return 1;
    }
    int eredmeny = 0;
    try {
        std::printf("building a database of %d order lines...\n", sorok);
        std::fflush(stdout);
        uresSemaval(QStringLiteral("bench_forras"), sema);
        sql(QStringLiteral(
                "USE bench_forras; INSERT INTO rendeles (rendelesazon, rendeles, datum, muszak, "
                "asztal, pincer, cikkazon, db, ar, fizetve, torolve, storno, megjegyzes, "
                "nyomtatva, "
                "konyvelve, rogzitve) SELECT seq, seq DIV 3, '2026-01-01' + INTERVAL (seq MOD 300) "
                "DAY, 1 + seq MOD 2, 1 + seq MOD 20, 1, 1 + seq MOD 500, 1 + seq MOD 3, "
                "1500 + (seq MOD 7) / 2, 'I', 'N', 0, IF(seq MOD 4 = 0, NULL, CONCAT('Öregné "
                "O''Neil; C:\\\\új ', seq MOD 1000)), 'I', 'I', '2026-01-01 10:00:00' + INTERVAL "
                "seq SECOND FROM seq_1_to_%1;")
                .arg(sorok));

        KapcsolatAdat adat;
        adat.kiszolgalo = QStringLiteral("127.0.0.1");
        adat.port = port;
        adat.felhasznalo = QStringLiteral("root");
        adat.adatbazis = QStringLiteral("bench_forras");

        const QString mentes = munka.filePath(QStringLiteral("mentes.sql"));
        QElapsedTimer t;
        t.start();
        BiztonsagiMentes(adat, mentes);
        const double mi = double(t.nsecsElapsed()) / 1e9;
        const QString memMentes = vmHwm();

        const double dump =
            futtat(QStringLiteral("mariadb-dump"),
                   {QStringLiteral("--no-defaults"), QStringLiteral("-h127.0.0.1"),
                    QStringLiteral("-P") + QString::number(port), QStringLiteral("-uroot"),
                    QStringLiteral("--single-transaction"), QStringLiteral("bench_forras"),
                    QStringLiteral("--result-file=") + munka.filePath(QStringLiteral("dump.sql"))});

        VisszaallitasKerdesek igen;
        igen.ellenorizhetetlen = [](const QString&) { return true; };
        igen.felulir = [](const QString&, const QString&) { return true; };
        t.restart();
        MentesElemez(mentes);
        const double elemzes = double(t.nsecsElapsed()) / 1e9;

        // Ours and the client in turns on fresh empty databases, so that a
        // change of the machine's load hits both alike; the medians count.
        QList<double> mik, kliensek, aranyok;
        for (int kor = 0; kor < korok; ++kor) {
            uresSemaval(QStringLiteral("bench_cel"), sema);
            adat.adatbazis = QStringLiteral("bench_cel");
            double sz = szerverCpu(), en = sajatCpu(RUSAGE_SELF);
            t.restart();
            Visszaallitas(adat, mentes, igen);
            mik << double(t.nsecsElapsed()) / 1e9;
            const double miSzerver = szerverCpu() - sz, miCpu = sajatCpu(RUSAGE_SELF) - en;
            if (kor == 0) {
                // What was restored is what was backed up.
                const int n = SqlEgesz(QStringLiteral("SELECT COUNT(*) FROM rendeles;"), -1,
                                       Kapcsolat::nyit(adat, QStringLiteral("bench_ellenor")));
                Kapcsolat::bezar(QStringLiteral("bench_ellenor"));
                if (n != sorok)
                    throw Hiba(QStringLiteral("restored %1 lines of %2").arg(n).arg(sorok));
            }
            uresSemaval(QStringLiteral("bench_kliens"), sema);
            sz = szerverCpu();
            en = sajatCpu(RUSAGE_CHILDREN);
            kliensek << kliens(
                {QStringLiteral("--default-character-set=cp1250"), QStringLiteral("bench_kliens")},
                mentes);
            const double kSzerver = szerverCpu() - sz, kCpu = sajatCpu(RUSAGE_CHILDREN) - en;
            aranyok << mik.last() / kliensek.last();
            std::printf("  round %d: restore %.2f s (cpu: server %.2f, ours %.2f), client %.2f s "
                        "(cpu: server %.2f, client %.2f), ratio %.2f, load %.1f\n",
                        kor + 1, mik.last(), miSzerver, miCpu, kliensek.last(), kSzerver, kCpu,
                        aranyok.last(), terheles());
            std::fflush(stdout);
        }
        const double visszaUres = median(mik);
        const double kliensIdo = median(kliensek);
        t.restart();
        Visszaallitas(adat, mentes, igen);
        const double visszaTeli = double(t.nsecsElapsed()) / 1e9;
        const QString memVissza = vmHwm();

        std::printf("order lines:                %d\n", sorok);
        std::printf("backup file:                %.1f MB\n",
                    double(QFileInfo(mentes).size()) / 1048576.0);
        std::printf("backup:                     %.2f s   mariadb-dump: %.2f s   ratio %.2f\n", mi,
                    dump, mi / dump);
        std::printf("check pass alone:           %.2f s\n", elemzes);
        std::printf("restore into empty tables:  %.2f s   mariadb client: %.2f s   ratio %.2f "
                    "(median of %d rounds; median ratio %.2f)\n",
                    visszaUres, kliensIdo, visszaUres / kliensIdo, korok, median(aranyok));
        std::printf(
            "restore over full tables:   %.2f s   (ratio to the client on empty ones %.2f)\n",
            visszaTeli, visszaTeli / kliensIdo);
        std::printf("peak memory after backup:   %s\n", qPrintable(memMentes));
        std::printf("peak memory after restores: %s\n", qPrintable(memVissza));
    } catch (const Hiba& h) {
        std::fprintf(stderr, "%s\n", qPrintable(h.uzenet()));
        eredmeny = 1;
    }
    QProcess::execute(g_szkript, {QStringLiteral("stop"), g_mappa});
    return eredmeny;
}
