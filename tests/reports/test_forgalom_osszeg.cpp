// The turnover summaries give the numbers of the lines. On a generated
// history of three years every period report (JelentesTabla.h) reads the
// same rows with the summaries as without them (everything from the lines),
// for periods that begin and end anywhere, with summaries exact from the
// beginning or only from a later month. The sums agree with their lines
// after a day close (also one refused, one repeated, and the first one of a
// database without summaries), after a purge of old data, and after a
// restore, also of a backup made before the summaries existed; a damaged sum
// is found by the check and mended by the rebuild.

#include "DbHiba.h"
#include "ForgOsszeg.h"
#include "JelentesTabla.h"
#include "KozosDB.h"
#include "NapAllapot.h"
#include "RegiAdatok.h"
#include "Seged.h"
#include "TesztAdatbazis.h"
#include "Tortenet.h"
#include "Visszaallitas.h"

#include <QTemporaryDir>
#include <QTest>

namespace
{

const QString AB = QStringLiteral("teszt_forgalom_osszeg");

QString L(const char* s)
{
    return QString::fromUtf8(s);
}

int Egesz(const char* sql)
{
    return SqlEgesz(L(sql), -1);
}

VisszaallitasKerdesek igen()
{
    VisszaallitasKerdesek k;
    k.ellenorizhetetlen = [](const QString&) { return true; };
    k.felulir = [](const QString&, const QString&) { return true; };
    return k;
}

} // namespace

class TestForgalomOsszeg : public QObject
{
    Q_OBJECT

private:
    TortenetBeallitas m_b;
    QTemporaryDir m_dir;
    // Every report's rows for the period, by report name.
    QHash<QString, QStringList> jelentesek(const QDate& tol, const QDate& ig) const;
    // The same with the summaries (as they are) and without them: the
    // differing reports named, empty when none differ.
    QStringList elteroJelentesek(const QDate& tol, const QDate& ig) const;
    // Lines of today for a day and shift: two bills on service points 1
    // and 2 (items 1 to 3, a half, a return, one line without a recording
    // time), a voided unpaid line; `nyitott` adds an unpaid open one.
    void maiSorok(const QDate& nap, int muszak, int elso, bool nyitott = false);

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void azonosSorok_data();
    void azonosSorok();
    void napzar();
    void napzarOsszegNelkul();
    void serultOsszeg();
    void torles();
    void torlesOsszegNelkul();
    void visszaallitas();
};

void TestForgalomOsszeg::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Three years and a few days: whole years, years cut at both ends.
    m_b.sorok = 30000;
    m_b.napok = 1100;
    m_b.asztalok = 4;
    m_b.cikkek = 50;
    m_b.gyujtok = 20;
    m_b.besorolasok = 4;
    m_b.kategoriak = 5;
    try {
        TesztAdatbazis::letrehoz(AB);
        TortenetGeneral(m_b);
    } catch (const DbHiba& h) {
        QFAIL(qPrintable(h.uzenet() + QStringLiteral(" -- ") + h.utasitas()));
    }
    QVERIFY(ForgOsszegVan());
    QVERIFY(Egesz("SELECT COUNT(*) FROM forgosszeg WHERE szint = 'E';") > 0);
}

void TestForgalomOsszeg::cleanupTestCase()
{
    Kapcsolat::foBezar();
    TesztAdatbazis::torol(AB);
}

QHash<QString, QStringList> TestForgalomOsszeg::jelentesek(const QDate& tol, const QDate& ig) const
{
    QHash<QString, QStringList> h;
    for (const Jelentes& j : Jelentesek(tol, ig, m_b))
        h.insert(j.nev, JelentesSorok(j.sql));
    return h;
}

QStringList TestForgalomOsszeg::elteroJelentesek(const QDate& tol, const QDate& ig) const
{
    const QHash<QString, QStringList> osszeggel = jelentesek(tol, ig);
    // Without the state row nothing is taken from the summaries.
    SqlFuttat(L("UPDATE forgosszeg_allapot SET azon = 2;"));
    const QHash<QString, QStringList> sorokbol = jelentesek(tol, ig);
    SqlFuttat(L("UPDATE forgosszeg_allapot SET azon = 1;"));
    QStringList l;
    for (auto i = sorokbol.cbegin(); i != sorokbol.cend(); ++i)
        if (osszeggel.value(i.key()) != i.value())
            l << i.key();
    return l;
}

void TestForgalomOsszeg::azonosSorok_data()
{
    QTest::addColumn<QDate>("tol");
    QTest::addColumn<QDate>("ig");
    // The first day the summaries are exact for; invalid: the beginning.
    QTest::addColumn<QDate>("pontos");
    const QDate elso = m_b.elsoNap(), utolso = m_b.utolsoNap;
    using D = QDate;
    const QList<std::tuple<const char*, QDate, QDate>> idoszakok{
        {"whole history", elso, utolso},
        {"one year", D(2024, 1, 1), D(2024, 12, 31)},
        {"across years, cut at both ends", D(2023, 11, 15), D(2025, 2, 10)},
        {"whole months and years", D(2023, 3, 1), D(2025, 12, 31)},
        {"leap February", D(2024, 2, 1), D(2024, 2, 29)},
        {"across months", D(2024, 2, 10), D(2024, 3, 20)},
        {"last day to first day", D(2024, 1, 31), D(2024, 3, 1)},
        {"one day", D(2024, 6, 15), D(2024, 6, 15)},
        {"New Year's day", D(2024, 1, 1), D(2024, 1, 1)},
        {"from before the history", D(2020, 1, 1), D(2023, 6, 30)},
        {"after the history", utolso.addDays(1), utolso.addYears(1)},
        {"reversed", D(2025, 12, 31), D(2025, 1, 1)},
    };
    for (const auto& [nev, tol, ig] : idoszakok) {
        QTest::newRow(nev) << tol << ig << QDate();
        QTest::addRow("%s, exact from 2024-03", nev) << tol << ig << QDate(2024, 3, 1);
    }
}

void TestForgalomOsszeg::azonosSorok()
{
    QFETCH(QDate, tol);
    QFETCH(QDate, ig);
    QFETCH(QDate, pontos);
    if (!pontos.isValid()) {
        const QStringList elter = elteroJelentesek(tol, ig);
        QVERIFY2(elter.isEmpty(), qPrintable(elter.join(QStringLiteral(", "))));
        return;
    }
    // The sums of the years, months and days that begin before `pontos`
    // are spoilt: a report that read them would differ from the lines.
    const QString p = SqlDatum(pontos);
    SQL_OK(L("UPDATE forgosszeg_allapot SET tol = ") + p + L(";"));
    SQL_OK(L("UPDATE forgosszeg SET db = db + 1, osszar = osszar + 1 WHERE kezdet < ") + p +
           L(";"));
    SQL_OK(L("UPDATE forgosszeg_ora SET osszar = osszar + 1 WHERE datum < ") + p + L(";"));
    QStringList elter;
    try {
        elter = elteroJelentesek(tol, ig);
    } catch (const DbHiba& h) {
        elter << h.uzenet();
    }
    // The rebuild makes them exact from the beginning again.
    ForgOsszegEpit();
    QCOMPARE(ForgOsszegElteresek(), QStringList());
    QVERIFY2(elter.isEmpty(), qPrintable(elter.join(QStringLiteral(", "))));
}

void TestForgalomOsszeg::maiSorok(const QDate& nap, int muszak, int elso, bool nyitott)
{
    const QString d = SqlDatum(nap), m = QString::number(muszak);
    const QString ido = d + L(" + INTERVAL 9 HOUR");
    QStringList ertekek{
        L("1, 1, 1, 2, 1500, 'I', 'N', ") + ido,
        L("1, 1, 2, 0.5, 3000, 'I', 'N', ") + ido,
        L("1, 2, 3, -1, 800, 'I', 'N', ") + d + L(" + INTERVAL 14 HOUR"),
        L("2, 2, 1, 1, 1500, 'I', 'N', NULL"),
        L("0, 2, 2, 1, 3000, 'N', 'I', ") + ido,
    };
    if (nyitott)
        ertekek << L("0, 3, 1, 1, 1500, 'N', 'N', ") + ido;
    QStringList sorok;
    for (int i = 0; i < ertekek.size(); ++i) {
        const QStringList e = ertekek.at(i).split(QStringLiteral(", "));
        sorok << L("(") + QString::number(elso + i) + L(", ") +
                     (e.at(0) == QLatin1String("0") ? L("0")
                                                    : QString::number(elso + e.at(0).toInt())) +
                     L(", ") + d + L(", ") + m + L(", ") + e.mid(1).join(L(", ")) + L(", 1)");
    }
    SQL_OK(L("INSERT INTO rendelma (rendelesazon, rendeles, datum, muszak, asztal, cikkazon, db, "
             "ar, fizetve, torolve, rogzitve, pincer) VALUES ") +
           sorok.join(L(", ")) + L(";"));
}

void TestForgalomOsszeg::napzar()
{
    const QDate nap = m_b.utolsoNap.addDays(1), masnap = nap.addDays(1);
    const int elotte = Egesz("SELECT COUNT(*) FROM forgosszeg;");
    maiSorok(nap, 1, 5000001);
    maiSorok(nap, 2, 5000101);
    SQL_OK(NapZarSql(nap, 1));
    SQL_OK(NapZarSql(nap, 2));
    // The new month and year got their sums; the shifts' common items
    // were added to the same sums.
    QVERIFY(Egesz("SELECT COUNT(*) FROM forgosszeg;") > elotte);
    QCOMPARE(ForgOsszegElteresek(), QStringList());
    for (const auto& [tol, ig] : {std::pair{nap, nap},
                                  {m_b.utolsoNap.addMonths(-2), nap.addMonths(1).addDays(-1)},
                                  {m_b.elsoNap(), nap.addYears(1).addDays(-1)}})
        QCOMPARE(elteroJelentesek(tol, ig), QStringList());

    // Closing a closed shift again adds nothing.
    SQL_OK(NapZarSql(nap, 1));
    QCOMPARE(ForgOsszegElteresek(), QStringList());

    // A close refused for an open bill leaves the sums as they were.
    maiSorok(masnap, 1, 5000201, true);
    const double osszeg = SqlSzam(L("SELECT SUM(osszar) FROM forgosszeg WHERE szint = 'E';"), -1);
    QVERIFY_THROWS_EXCEPTION(DbHiba, SqlFuttat(NapZarSql(masnap, 1)));
    QCOMPARE(SqlSzam(L("SELECT SUM(osszar) FROM forgosszeg WHERE szint = 'E';"), -1), osszeg);
    QCOMPARE(ForgOsszegElteresek(), QStringList());
    SQL_OK(L("DELETE FROM rendelma;"));
}

void TestForgalomOsszeg::napzarOsszegNelkul()
{
    // A database without summaries (an empty one, or one whose summaries
    // were dropped) gets them at its next day close, with that shift.
    const QDate nap = m_b.utolsoNap.addDays(3);
    SQL_OK(L("DELETE FROM forgosszeg_allapot;"));
    SQL_OK(L("DELETE FROM forgosszeg WHERE szint = 'H';"));
    maiSorok(nap, 1, 5000301);
    SQL_OK(NapZarSql(nap, 1));
    QVERIFY(ForgOsszegVan());
    QCOMPARE(ForgOsszegElteresek(), QStringList());
    QCOMPARE(elteroJelentesek(m_b.elsoNap(), nap), QStringList());
}

void TestForgalomOsszeg::serultOsszeg()
{
    // A sum that no longer agrees with its lines: the reports read it (so
    // the check must find it), the rebuild mends it.
    const QDate tol(2024, 1, 1), ig(2024, 12, 31);
    const QHash<QString, QStringList> jo = jelentesek(tol, ig);
    SQL_OK(L("UPDATE forgosszeg SET osszar = osszar + 100 WHERE szint = 'E' AND kezdet = "
             "'2024-01-01' ORDER BY asztal, cikkazon LIMIT 1;"));
    SQL_OK(L("DELETE FROM forgosszeg_ora WHERE datum = '2024-05-06' ORDER BY ora LIMIT 1;"));
    const QStringList hibak = ForgOsszegElteresek();
    QCOMPARE(hibak.size(), 2);
    QVERIFY2(hibak.at(0).startsWith(QLatin1String("E 2024-01-01")), qPrintable(hibak.at(0)));
    QVERIFY2(hibak.at(1).startsWith(QLatin1String("O 2024-05-06")), qPrintable(hibak.at(1)));
    QVERIFY(jelentesek(tol, ig) != jo);

    ForgOsszegEpit();
    QCOMPARE(ForgOsszegElteresek(), QStringList());
    QCOMPARE(jelentesek(tol, ig), jo);
}

void TestForgalomOsszeg::torles()
{
    // The purge cuts a month and a year in two: their sums are those of
    // the lines that stay, the sums before them are gone.
    const QDate hatar(2023, 6, 15);
    RegiAdatokTorol(hatar);
    QCOMPARE(Egesz("SELECT COUNT(*) FROM rendeles WHERE datum < '2023-06-15';"), 0);
    QCOMPARE(Egesz("SELECT COUNT(*) FROM forgosszeg WHERE kezdet < '2023-01-01' OR (szint = 'H' "
                   "AND kezdet < '2023-06-01');"),
             0);
    QCOMPARE(Egesz("SELECT COUNT(*) FROM forgosszeg_ora WHERE datum < '2023-06-15';"), 0);
    QCOMPARE(ForgOsszegElteresek(), QStringList());
    QCOMPARE(elteroJelentesek(m_b.elsoNap(), m_b.utolsoNap), QStringList());
    QCOMPARE(elteroJelentesek(QDate(2023, 1, 1), QDate(2023, 12, 31)), QStringList());
}

void TestForgalomOsszeg::torlesOsszegNelkul()
{
    // Without summaries the purge adds none up: a partial month or year
    // would stand there with nothing to say it is incomplete.
    SQL_OK(L("DELETE FROM forgosszeg_allapot;"));
    SQL_OK(L("DELETE FROM forgosszeg;"));
    RegiAdatokTorol(QDate(2023, 8, 10));
    QCOMPARE(Egesz("SELECT COUNT(*) FROM forgosszeg;"), 0);
    ForgOsszegEpit();
    QVERIFY(ForgOsszegVan());
    QCOMPARE(ForgOsszegElteresek(), QStringList());
}

void TestForgalomOsszeg::visszaallitas()
{
    // A backup made before the summaries existed: the tables are left out
    // of it, then come back empty with the schema.
    SQL_OK(L("DROP TABLE forgosszeg, forgosszeg_ora, forgosszeg_allapot;"));
    const QString regi = m_dir.filePath(QStringLiteral("regi.sql"));
    AdatMentes(regi);
    TesztAdatbazis::betolt(TesztAdatbazis::schemaFajl());
    QVERIFY(ForgOsszegVan());
    const QString uj = m_dir.filePath(QStringLiteral("uj.sql"));
    AdatMentes(uj);
    // A day closed after the backups: the summaries hold it, until the
    // restore takes its lines back.
    const QDate nap = m_b.utolsoNap.addDays(10);
    const QHash<QString, QStringList> mentett = jelentesek(m_b.elsoNap(), nap);
    maiSorok(nap, 1, 5000401);
    SQL_OK(NapZarSql(nap, 1));
    QVERIFY(jelentesek(m_b.elsoNap(), nap) != mentett);

    for (const QString& fajl : {regi, uj}) {
        try {
            QVERIFY(Visszaallitas(TesztAdatbazis::root(AB), fajl, igen()));
        } catch (const Hiba& h) {
            QFAIL(qPrintable(h.uzenet()));
        }
        QVERIFY(ForgOsszegVan());
        QCOMPARE(ForgOsszegElteresek(), QStringList());
        QCOMPARE(jelentesek(m_b.elsoNap(), nap), mentett);
        // Changed again before the next restore.
        ForgOsszegEpit();
        SQL_OK(L("UPDATE forgosszeg SET osszar = 0 WHERE szint = 'H';"));
    }
}

QTEST_GUILESS_MAIN(TestForgalomOsszeg)
#include "test_forgalom_osszeg.moc"
