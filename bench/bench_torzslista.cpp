// Speed of the master lists on a large salon: 20 000 sale items and 5 000
// customers. Measures opening the item list, the item picker and the
// customer list, and one keystroke of the incremental search (searching in
// the loaded rows, and filtering on the server), each beside the bare query
// that fetches the same rows in the same run. Goals: under 300 ms to open,
// under 50 ms a keystroke.
//
// Needs the private test server:
//   scripts/mariadb-private.sh start build/tests/testdb --fresh --fast
//   export VEXLOF_TESTDB_DIR=build/tests/testdb VEXLOF_SCHEMA=build/sql/vexlof.sql
//   build/bench/bench_torzslista
//   scripts/mariadb-private.sh stop build/tests/testdb

#include "DbHiba.h"
#include "KozosDB.h"
#include "Mappak.h"
#include "Seged.h"
#include "TesztAdatbazis.h"
#include "TorzsCikkszam.h"
#include "TorzsLeirasok.h"
#include "TorzsModell.h"
#include "TorzsUgyfel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

namespace
{

// Name of the scratch database that TesztAdatbazis::letrehoz creates and fills, and that
// TesztAdatbazis::torol drops once every measurement has run.
const QString AB = QStringLiteral("bench_torzslista");

// Each meres call sets this to its slowest run, and sor prints it, so each sor call has to follow
// the meres whose numbers it reports. In the server-filter block two meres calls run, and the
// printed longest value belongs to the second one.
double g_leghosszabb = 0;

// The median of n runs, in milliseconds; the longest in g_leghosszabb.
double meres(int n, const std::function<void()>& fv)
{
    // Each run is timed on its own. After the sort the longest run is last and the median sits at
    // index n/2. For 7 runs that is index 3, the fourth fastest. n must be at least 1, or t.last()
    // and t[n/2] read an empty list.
    QList<double> t;
    for (int i = 0; i < n; ++i) {
        QElapsedTimer o;
        o.start();
        fv();
        t << o.nsecsElapsed() / 1e6;
    }
    std::sort(t.begin(), t.end());
    g_leghosszabb = t.last();
    return t[t.size() / 2];
}

// Runs the query on the main connection and steps through every row, so fetching is timed as well
// as executing. Returns the row count, which every caller here ignores. A failing exec gives 0
// rows and raises no error.
int nyersLekerdezes(const QString& sql)
{
    QSqlQuery q(Kapcsolat::fo());
    q.exec(sql);
    int n = 0;
    while (q.next())
        ++n;
    return n;
}

// The ratio is how many times slower the widget is than the bare query, and it is 0 when the bare
// query took no measurable time. The goal counts as met only when the median is strictly below
// cel.
void sor(const char* mit, double ido, double nyers, double cel)
{
    std::printf("%-48s median %7.2f ms (longest %7.2f)   bare query %7.2f ms   ratio %5.2f   goal "
                "%s\n",
                mit, ido, g_leghosszabb, nyers, nyers > 0 ? ido / nyers : 0.0,
                ido < cel ? "met" : "MISSED");
}

// The item list searching on the server, as the stock holders do.
class SzerverKeresoLista : public TorzsLista
{
public:
    // The item description narrowed to rows whose torolve is 'N', with the search matched against
    // the cikkszam and cikkszam_nev columns.
    static TablaLeiras leiras()
    {
        TablaLeiras l = CikkszamLeiras();
        l.alapFeltetel = QStringLiteral("(cikkszam.torolve='N')");
        l.keresoMezok = {QStringLiteral("cikkszam.cikkszam"),
                         QStringLiteral("cikkszam.cikkszam_nev")};
        return l;
    }
    SzerverKeresoLista()
        : TorzsLista(leiras(), QStringLiteral("bench"), QStringLiteral("bench"), Qt::AlignCenter)
    {
    }

protected:
    int szerkeszto(int) override { return -1; }
};

// Loads 20 000 items and then 5 000 customers in blocks of 1000 rows per INSERT, so each block is
// a single statement.
void feltolt()
{
    const QStringList nevek = {QStringLiteral("Hajvágás"), QStringLiteral("Festés"),
                               QStringLiteral("Melír"),    QStringLiteral("Dauer"),
                               QStringLiteral("Sampon"),   QStringLiteral("Ősz hajszín")};
    for (int blokk = 0; blokk < 20; ++blokk) {
        QStringList ertekek;
        for (int i = 0; i < 1000; ++i) {
            // Keys run from 1 upward. For example, block 2 with i 5 gives k 2006, code 'C02006',
            // name 'Melír 2006' (2006 % 6 = 2), price 3006 and vankedv 'I'. Only a k divisible by
            // 7 gets 'N'.
            const int k = blokk * 1000 + i + 1;
            ertekek << QStringLiteral("(%1,'C%2',%3,%4,'%5')")
                           .arg(k)
                           .arg(k, 5, 10, QLatin1Char('0'))
                           .arg(SqlIdez(nevek[k % nevek.size()] + QLatin1Char(' ') +
                                        QString::number(k)))
                           .arg(1000 + k % 9000)
                           .arg(k % 7 ? QLatin1Char('I') : QLatin1Char('N'));
        }
        SqlFuttat(QStringLiteral(
                      "INSERT INTO cikkszam (cikkazon,cikkszam,cikkszam_nev,ar,vankedv) VALUES ") +
                  ertekek.join(QLatin1Char(',')) + QLatin1Char(';'));
    }
    for (int blokk = 0; blokk < 5; ++blokk) {
        QStringList ertekek;
        for (int i = 0; i < 1000; ++i) {
            const int k = blokk * 1000 + i + 1;
            // The phone is '30' followed by k, so k 42 gives '3042'. Every fifth customer (k
            // divisible by 5) gets osszeg 2500 and the rest get 0.
            ertekek << QStringLiteral("(%1,%2,'30%3',%4)")
                           .arg(k)
                           .arg(SqlIdez(QStringLiteral("Vendég ") + QString::number(k)))
                           .arg(k)
                           .arg(k % 5 ? 0 : 2500);
        }
        SqlFuttat(QStringLiteral("INSERT INTO ugyfel (ugyfel,ugyfel_nev,telefon,osszeg) VALUES ") +
                  ertekek.join(QLatin1Char(',')) + QLatin1Char(';'));
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Without a display setting the widgets are created on the offscreen platform, so the
    // benchmark runs without a screen. An explicitly set QT_QPA_PLATFORM is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Folders are pointed at a temporary directory, which is removed when mappa goes out of scope
    // at the end of main.
    QTemporaryDir mappa;
    MappakBeallit(mappa.path());
    try {
        TesztAdatbazis::letrehoz(AB);
        feltolt();

        const TablaLeiras cikk = CikkszamLeiras();
        // The bare query runs first, giving each widget line the time the server and driver alone
        // need for the same rows.
        const double nyersCikk = meres(7, [&] { nyersLekerdezes(cikk.listaSql()); });
        const double nyitas = meres(7, [] {
            // A new window is built in each run, so every run includes constructing the widget and
            // loading all of its rows.
            Tfrm_TorzsCikkszam w;
            w.megnyit(-1);
        });
        sor("item list: open (20 000 items)", nyitas, nyersCikk, 300);
        const double valaszto = meres(7, [] {
            Tfrm_TorzsCikkszam w;
            w.valasztasBeallit(true);
            w.megnyit(15000);
        });
        sor("item picker: open on item 15000", valaszto, nyersCikk, 300);

        // One keystroke after another: "f", "fe", ... as typed.
        const QString szo = QStringLiteral("festés 19");
        {
            Tfrm_TorzsCikkszam w;
            w.megnyit(-1);
            w.rendez(1); // search by name
            int i = 0;
            // i carries over from run to run, so run n types the first n characters. The run count
            // equals the word's length: "festés 19" gives 9 runs, over prefixes of 1 to 9
            // characters.
            const double billentyu = meres(int(szo.size()), [&] {
                w.kereso()->setText(szo.left(++i));
                w.keres(w.kereso()->text());
            });
            sor("item list: keystroke, search in loaded rows", billentyu, nyersCikk, 50);
        }
        {
            SzerverKeresoLista w;
            w.megnyit(-1);
            int i = 0, j = 0;
            const TablaLeiras l = SzerverKeresoLista::leiras();
            // The bare query keeps its own counter j, so it filters by the same prefixes in the
            // same order as the widget runs below.
            const double nyers =
                meres(int(szo.size()), [&] { nyersLekerdezes(l.listaSql({}, szo.left(++j))); });
            const double billentyu = meres(int(szo.size()), [&] {
                w.kereso()->setText(szo.left(++i));
                w.keres(w.kereso()->text());
            });
            sor("item list: keystroke, filter on the server", billentyu, nyers, 50);
        }

        const TablaLeiras ugyfel = UgyfelLeiras();
        const double nyersUgyfel = meres(7, [&] { nyersLekerdezes(ugyfel.listaSql()); });
        const double ugyfelNyitas = meres(7, [] {
            Tfrm_TorzsUgyfel w(false);
            w.megnyit(-1);
        });
        sor("customer list: open (5 000 customers)", ugyfelNyitas, nyersUgyfel, 300);
        {
            Tfrm_TorzsUgyfel w(false);
            w.megnyit(-1);
            w.rendez(1);
            // The last customer's name, typed in lower case one character per run.
            const QString nev = QStringLiteral("vendég 4999");
            int i = 0;
            const double billentyu = meres(int(nev.size()), [&] {
                w.kereso()->setText(nev.left(++i));
                w.keres(w.kereso()->text());
            });
            sor("customer list: keystroke, search in loaded rows", billentyu, nyersUgyfel, 50);
        }
        TesztAdatbazis::torol(AB);
    } catch (const Hiba& h) {
        std::fprintf(stderr, "%s\n", qPrintable(h.uzenet()));
        return 1;
    }
    return 0;
}
