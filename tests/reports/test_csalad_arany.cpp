// The report family on a fixed data set (csalad/adat.sql) against the real
// server: for every member and every mode, the statement it runs, its text
// list in both layouts and the texts of its wide and narrow layouts, compared
// with the reviewed reference files csalad/<unit>.txt. Then the totals of
// the turnover reports against the raw sum of the paid, not voided lines,
// and every member on empty tables (title, headers, a zero total).
//
// VEXLOF_ARANY_IR=1 writes the reference files instead of comparing; read
// them before committing.

#include "Beall.h"
#include "BlokkSzoveg.h"
#include "DbHiba.h"
#include "KozosDB.h"
#include "Mappak.h"
#include "Nyomtato.h"
#include "RiportCsalad.h"
#include "RiportCsaladBelso.h"
#include "RiportRajz.h"
#include "Seged.h"
#include "TesztAdatbazis.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace
{

// One database gets the fixed data set; the other stays empty for the empty-table test.
const QString adatbazis = QStringLiteral("teszt_csalad_arany");
const QString uresAdatbazis = QStringLiteral("teszt_csalad_ures");
// The print time is fixed, so receipt footers and layouts come out the same on every run.
const QDate aktNap(2024, 3, 11);
const QDateTime nyomtatva(QDate(2024, 3, 11), QTime(18, 0, 0));

// The references and adat.sql are read from the source tree named in VEXLOF_SOURCE_DIR.
QString forrasMappa()
{
    return qEnvironmentVariable("VEXLOF_SOURCE_DIR") + QStringLiteral("/tests/reports/csalad");
}

// Resets the global settings to their defaults and sets the owner lines and item ids 4, 5 and 6,
// matching the ids the reference statements were written with.
void beallit()
{
    Beall = TBeall();
    Beall.tulajdonos = QStringLiteral("Hajszalon Bt.");
    Beall.irszvaros = QStringLiteral("1234 Példaváros");
    Beall.cim = QStringLiteral("Fő utca 1.");
    Beall.TulCim = QStringLiteral("1234 Példaváros, Fő utca 1.");
    Beall.TulTel = QStringLiteral("+36 1 234 5678");
    Beall.kedvsor = 4;
    Beall.szervsor = 5;
    Beall.bonuszcikkazon = 6;
    AktNap = aktNap;
    AktMuszak = 2;
}

// Datum mode uses shift 1 of 8 March, and its constructor takes no selector, so kedv matters only
// for Most and Idoszak.
RParam param(RMod mod, bool kedv)
{
    RParam p = mod == RMod::Most    ? RParamMost(kedv)
               : mod == RMod::Datum ? RParamDatum(1, QDate(2024, 3, 8))
                                    : RParamIdoszak(QDate(2024, 3, 1), QDate(2024, 3, 10), kedv);
    p.ido = nyomtatva;
    return p;
}

// Opens each section of a reference file and names the empty-table test rows.
QString modSzoveg(const RParam& p)
{
    switch (p.mod) {
    case RMod::Most:
        return QStringLiteral("Nyomtat");
    case RMod::Datum:
        return QStringLiteral("NyomtatDatum ") + NapMuszakFelirat(p.nap, p.muszak);
    case RMod::Idoszak:
        return QStringLiteral("NyomtatIdoszak ") + IdoszakFelirat(p.tol, p.ig);
    }
    return {};
}

// The whole receipt as the preview shows it, each line between bars so that
// trailing spaces show.
QStringList keretes(const RSzovegLista& l, bool sprint)
{
    // Works on a copy, so setting SPrint leaves the global settings untouched for the later runs.
    TBeall b = Beall;
    b.SPrint = sprint;
    QStringList s;
    FejlecHozzaad(s, l.cim, b, 40);
    s += l.fej + l.adat + l.osszeg;
    LablecHozzaad(s, sprint, 40, nyomtatva, QString());
    // Bars around every line make trailing spaces visible in the reference files.
    for (QString& sor : s)
        sor = QLatin1Char('|') + sor + QLatin1Char('|');
    return s;
}

// The text items of a laid-out document, one line per row of items (the
// same top edge), left to right, joined with " | ".
QStringList elrendezes(const RDokumentum& doc)
{
    // A page marker is written only when there is more than one page.
    QStringList ki;
    for (int l = 0; l < doc.lapok.size(); ++l) {
        if (doc.lapok.size() > 1)
            ki << QStringLiteral("[%1. oldal]").arg(l + 1);
        // The QMap keyed on the top edge yields the rows top to bottom. Non-text items and empty
        // texts are skipped.
        QMap<int, QList<const RTetel*>> sorok;
        for (const RTetel& t : doc.lapok.at(l).tetelek)
            if (t.tipus == RTetel::Szoveg && !t.szoveg.isEmpty())
                sorok[t.hely.y()] << &t;
        for (auto& sor : sorok) {
            // The stable sort keeps items at the same x in the order the page lists them, so
            // output stays the same across runs.
            std::stable_sort(sor.begin(), sor.end(), [](const RTetel* a, const RTetel* b) {
                return a->hely.x() < b->hely.x();
            });
            QStringList s;
            for (const RTetel* t : sor)
                s << t->szoveg;
            ki << s.join(QStringLiteral(" | "));
        }
    }
    return ki;
}

// Everything a member does in one mode, as reviewed text.
QStringList futas(Riport r, const RParam& p)
{
    // The heading names the selector only for members that have one.
    const RiportTag& t = RiportLeiras(r);
    QStringList ki;
    ki << QStringLiteral("=== ") + modSzoveg(p) +
              (t.kedvValaszto ? (p.kedv ? QStringLiteral(" (kedvezmények)")
                                        : QStringLiteral(" (szervizdíjak)"))
                              : QString());
    const QString sql = RiportUtasitas(r, false, p);
    ki << QStringLiteral("--- utasítás") << sql;
    // The wide data is loaded once and shared by both text lists and the wide layout.
    const RAdat adat = RAdatBetolt(RiportForras(r, false, p));
    if (t.szovegLista) {
        ki << QStringLiteral("--- szöveges lista")
           << keretes(RiportSzovegLista(r, adat, p, false), false);
        ki << QStringLiteral("--- szöveges lista (SPrint)")
           << keretes(RiportSzovegLista(r, adat, p, true), true);
    }
    ki << QStringLiteral("--- széles elrendezés (") + RiportNev(r, false) + QLatin1Char(')')
       << elrendezes(RiportKeszit(RiportDefinicio(r, false, p), adat));
    // Page pictures for looking at the layouts (VEXLOF_PELDA_DIR).
    const QString pelda = qEnvironmentVariable("VEXLOF_PELDA_DIR");
    // The PDFs are written once per member: on the discount run, or on the only run of a member
    // without a selector.
    if (!pelda.isEmpty() && (p.kedv || !t.kedvValaszto)) {
        RiportPdf(RiportKeszit(RiportDefinicio(r, false, p), adat),
                  pelda + QLatin1Char('/') + RiportNev(r, false) + QStringLiteral(".pdf"));
        if (t.keskenyIker)
            RiportPdf(
                RiportKeszit(RiportDefinicio(r, true, p), RAdatBetolt(RiportForras(r, true, p))),
                pelda + QLatin1Char('/') + RiportNev(r, true) + QStringLiteral(".pdf"));
    }
    // The narrow twin loads its own data from the narrow source. Its statement is printed only
    // when it differs from the wide one.
    if (t.keskenyIker) {
        const QString keskenySql = RiportUtasitas(r, true, p);
        if (keskenySql != sql)
            ki << QStringLiteral("--- utasítás (keskeny)") << keskenySql;
        ki << QStringLiteral("--- keskeny elrendezés (") + RiportNev(r, true) + QLatin1Char(')')
           << elrendezes(
                  RiportKeszit(RiportDefinicio(r, true, p), RAdatBetolt(RiportForras(r, true, p))));
    }
    return ki;
}

// The total of a column over every row.
double oszlopOsszeg(const RAdat& a, const QString& mezo)
{
    // A NULL cell, or a missing one (QList::value), counts as 0.
    const int o = a.oszlop(mezo);
    double s = 0;
    for (const QVariantList& sor : a.sorok)
        s += sor.value(o).toDouble();
    return s;
}

// Each test reopens the main connection, so tests on the filled and the empty database can run in
// any order.
void nyit(const QString& db)
{
    Kapcsolat::foNyit(TesztAdatbazis::root(db));
}

} // namespace

Q_DECLARE_METATYPE(Riport)
Q_DECLARE_METATYPE(RMod)

class TestCsaladArany : public QObject
{
    Q_OBJECT

private:
    // Holds the ini file and the printer list; it is removed when the test object is destroyed.
    QTemporaryDir m_dir;

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void arany_data();
    void arany();
    void forgalomOsszeg_data();
    void forgalomOsszeg();
    void uresEredmeny_data();
    void uresEredmeny();
};

void TestCsaladArany::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::Hungarian, QLocale::Hungary));
    // An empty ini and a single 40-character printer named Blokk in the temporary folder stand in
    // for the program's settings files.
    QVERIFY(m_dir.isValid());
    QFile ini(m_dir.filePath(QStringLiteral("VexloF.ini")));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.close();
    MappakBeallit(m_dir.path());
    TNyomtato ny;
    ny.nyomtato = 1;
    ny.nyomtato_nev = QStringLiteral("Blokk");
    ny.szeles = 40;
    NyomtatoListaIr(NyomtatoFajl(), {ny});
    // Both databases are created before adat.sql is loaded. A DbHiba fails the setup, showing its
    // message and the statement that failed.
    try {
        TesztAdatbazis::letrehoz(uresAdatbazis);
        TesztAdatbazis::letrehoz(adatbazis);
        TesztAdatbazis::betolt(forrasMappa() + QStringLiteral("/adat.sql"));
    } catch (const DbHiba& h) {
        QFAIL(qPrintable(h.uzenet() + QStringLiteral(" -- ") + h.utasitas()));
    }
    beallit();
}

// The connection is closed before the databases are dropped.
void TestCsaladArany::cleanupTestCase()
{
    Kapcsolat::foBezar();
    TesztAdatbazis::torol(adatbazis);
    TesztAdatbazis::torol(uresAdatbazis);
}

// One row per member, named by its unit, which is also the name of its reference file.
void TestCsaladArany::arany_data()
{
    QTest::addColumn<Riport>("riport");
    for (const RiportTag& t : RiportTagok())
        QTest::newRow(qPrintable(t.egyseg)) << t.riport;
}

// Every offered mode is run, twice for members with a selector, and everything is collected into
// one text.
void TestCsaladArany::arany()
{
    QFETCH(Riport, riport);
    nyit(adatbazis);
    const RiportTag& t = RiportLeiras(riport);
    QStringList ki;
    try {
        for (RMod m : t.modok) {
            ki += futas(riport, param(m, true));
            if (t.kedvValaszto)
                ki += futas(riport, param(m, false));
        }
    } catch (const DbHiba& h) {
        QFAIL(qPrintable(h.uzenet() + QStringLiteral(" -- ") + h.utasitas()));
    }
    const QString fajl = forrasMappa() + QLatin1Char('/') + t.egyseg + QStringLiteral(".txt");
    const QString szoveg = ki.join(QLatin1Char('\n')) + QLatin1Char('\n');
    // In write mode the reference is overwritten and the row is skipped instead of compared.
    if (qEnvironmentVariableIsSet("VEXLOF_ARANY_IR")) {
        QFile f(fajl);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(szoveg.toUtf8());
        QSKIP("reference written");
    }
    QFile f(fajl);
    QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(fajl));
    // Both texts end with "\n", so both splits end with the same empty element.
    const QStringList vart = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    const QStringList kapott = szoveg.split(QLatin1Char('\n'));
    // Comparing line by line first reports the first differing line with its number. The size
    // check after it catches a text that is only longer or shorter.
    for (int i = 0; i < std::min(vart.size(), kapott.size()); ++i)
        QVERIFY2(vart.at(i) == kapott.at(i),
                 qPrintable(QStringLiteral("%1, line %2:\n  expected: %3\n  actual:   %4")
                                .arg(fajl)
                                .arg(i + 1)
                                .arg(vart.at(i), kapott.at(i))));
    QCOMPARE(kapott.size(), vart.size());
}

// Every turnover report of a mode adds up to the paid, not voided lines of
// the same day, shift or period: the rows' total, the text list's total line
// and the layout's total.
void TestCsaladArany::forgalomOsszeg_data()
{
    // Each row gives a mode, the raw SQL sum of its paid, not voided lines, and the turnover
    // reports it must match.
    QTest::addColumn<RMod>("mod");
    QTest::addColumn<QString>("nyers");
    QTest::addColumn<QList<Riport>>("riportok");
    using R = Riport;
    QTest::newRow("now") << RMod::Most
                         << QStringLiteral("SELECT SUM(db*ar) FROM rendelma WHERE fizetve='I' AND "
                                           "torolve='N';")
                         << QList<R>{R::EgyAsztal,    R::ForgAsztal,  R::ForgKatMost,
                                     R::ForgKatMost2, R::ForgBesMost, R::ForgBesMost2};
    // Shift 1, matching the Datum parameters of param().
    QTest::newRow("day and shift")
        << RMod::Datum
        << QStringLiteral("SELECT SUM(db*ar) FROM rendeles WHERE fizetve='I' AND torolve='N' AND "
                          "datum='2024-03-08' AND muszak=1;")
        << QList<R>{R::EgyAsztal2, R::ForgAsztal2, R::ForgCikk, R::ForgBesMost, R::ForgBesMost2};
    QTest::newRow("period")
        << RMod::Idoszak
        << QStringLiteral("SELECT SUM(db*ar) FROM rendeles WHERE fizetve='I' AND torolve='N' AND "
                          "datum BETWEEN '2024-03-01' AND '2024-03-10';")
        << QList<R>{R::EgyAsztal3,  R::ForgCikkIdo,  R::KatIdoszak,
                    R::ForgBesMost, R::ForgBesMost2, R::HetNap};
}

void TestCsaladArany::forgalomOsszeg()
{
    QFETCH(RMod, mod);
    QFETCH(QString, nyers);
    QFETCH(QList<Riport>, riportok);
    nyit(adatbazis);
    // The check vart > 0 makes sure the data set has turnover in this mode, so a match is not just
    // two zeros.
    const double vart = SqlSzam(nyers, -1);
    QVERIFY(vart > 0);
    const RParam p = param(mod, true);
    // The layouts print the total with the same "### ### ##0" format.
    const QString osszesen =
        QStringLiteral("Összesen: ") + SzamFormat(vart, QStringLiteral("### ### ##0"));
    // Each report is checked in both layouts: the sum of the osszar column, and the formatted
    // total among the document texts.
    for (Riport r : riportok) {
        for (bool keskeny : {false, true}) {
            const RAdat a = RAdatBetolt(RiportForras(r, keskeny, p));
            QCOMPARE(oszlopOsszeg(a, QStringLiteral("osszar")), vart);
            const RDokumentum doc = RiportKeszit(RiportDefinicio(r, keskeny, p), a);
            QVERIFY2(doc.szovegek().contains(osszesen), qPrintable(RiportNev(r, keskeny)));
        }
        // HetNap is not checked here against the text list's total line.
        if (RiportLeiras(r).szovegLista && r != Riport::HetNap) {
            const RSzovegLista l =
                RiportSzovegLista(r, RAdatBetolt(RiportForras(r, false, p)), p, false);
            QVERIFY2(l.osszeg.join(QLatin1Char('\n')).contains(SzamSzoveg(vart)),
                     qPrintable(l.osszeg.join(QLatin1Char('\n'))));
        }
    }
    // The margin's sales value is the same money.
    if (mod == RMod::Idoszak)
        QCOMPARE(oszlopOsszeg(RAdatBetolt(RiportForras(Riport::Haszon, false, p)),
                              QStringLiteral("elad_ar")),
                 vart);
}

// On empty tables every member still lays out its title, its column headers
// and its totals at zero; a text list keeps its title and heading and totals
// of 0.
void TestCsaladArany::uresEredmeny_data()
{
    // One row per member and offered mode, named by unit and mode heading.
    QTest::addColumn<Riport>("riport");
    QTest::addColumn<RMod>("mod");
    for (const RiportTag& t : RiportTagok())
        for (RMod m : t.modok)
            QTest::newRow(qPrintable(t.egyseg + QLatin1Char(' ') + modSzoveg(param(m, true))))
                << t.riport << m;
}

void TestCsaladArany::uresEredmeny()
{
    QFETCH(Riport, riport);
    QFETCH(RMod, mod);
    // The empty database has the schema but no rows.
    nyit(uresAdatbazis);
    const RParam p = param(mod, true);
    for (bool keskeny : {false, true}) {
        // The data is loaded from the definition's own source, so the layout gets exactly what it
        // would print.
        const RiportDef d = RiportDefinicio(riport, keskeny, p);
        const RAdat a = RAdatBetolt(d.forras);
        // The weekdays are always listed, at zero.
        if (riport == Riport::HetNap)
            QCOMPARE(oszlopOsszeg(a, QStringLiteral("osszar")), 0.0);
        else
            QVERIFY(a.sorok.isEmpty());
        const QStringList szovegek = RiportKeszit(d, a).szovegek();
        QVERIFY(szovegek.contains(d.cim));
        const TagAdat& t = TagAdatja(riport);
        // The narrow layout is taken only when the member has a twin with a non-empty narrow
        // layout; otherwise the wide one is checked.
        const GElrendezes& g =
            keskeny && t.tag.keskenyIker && !t.keskeny.isEmpty() ? t.keskeny.first() : t.szeles;
        for (const GOszlop& o : g.oszlopok)
            if (!o.felirat.isEmpty())
                QVERIFY2(szovegek.contains(o.felirat), qPrintable(o.felirat));
        // Every total is there, at zero.
        QCOMPARE(szovegek.filter(QStringLiteral("Összesen: ")).size(),
                 int(g.osszesito.filter(QStringLiteral("Összesen: ")).size()));
        // Each total line reads 0, or "0 tétel" for counts.
        for (const QString& s : szovegek)
            if (s.startsWith(QStringLiteral("Összesen: ")))
                QVERIFY2(s == QStringLiteral("Összesen: 0") ||
                             s == QStringLiteral("Összesen: 0 tétel"),
                         qPrintable(s));
        // Layouts with total columns also print the bare "Összesen:" label.
        if (!g.osszesitoOszlopok.isEmpty())
            QVERIFY(szovegek.contains(QStringLiteral("Összesen:")));
    }
    // The text list keeps its title, has no data lines (except HetNap's zero weekdays), and every
    // non-empty total line ends in 0.
    if (RiportLeiras(riport).szovegLista) {
        const RSzovegLista l =
            RiportSzovegLista(riport, RAdatBetolt(RiportForras(riport, false, p)), p, false);
        QVERIFY(!l.cim.isEmpty());
        QCOMPARE(l.adat.isEmpty(), riport != Riport::HetNap);
        for (const QString& s : l.osszeg)
            if (!s.isEmpty())
                QVERIFY2(s.endsWith(QLatin1Char('0')), qPrintable(s));
    }
}

// A full application main, since the layouts and PDFs are drawn with Qt's painting classes.
QTEST_MAIN(TestCsaladArany)
#include "test_csalad_arany.moc"
