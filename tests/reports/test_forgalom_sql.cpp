// The report statements give the same rows after the speed changes as
// before them, on a generated history: the statements run with the old
// keys of `rendeles` and the old raw-material procedure, then the schema
// script is loaded over the database (the way a database is brought up to
// date), and they run again. The report family's members that add up their
// lines before the joins give the rows of the same statements joining every
// line first, as the Part writes them. And the turnover browser's paged
// orders are exactly the rows of its views, read in order or jumping about.

#include "DbHiba.h"
#include "ForgListaModell.h"
#include "ForgalomAdat.h"
#include "JelentesTabla.h"
#include "KozosDB.h"
#include "RiportCsalad.h"
#include "Seged.h"
#include "TesztAdatbazis.h"
#include "Tortenet.h"

#include <QRandomGenerator>
#include <QSqlRecord>
#include <QTest>

namespace
{

const QString AB = QStringLiteral("teszt_forgalom_sql");

// The raw-material procedure as it was: every line joined to its recipe,
// then added up.
const char* const regiAlapanyag = R"(
CREATE PROCEDURE sp_alapanyagfogy(IN pd1 DATE, IN pd2 DATE)
BEGIN
  SELECT g.gyujto_kod, g.gyujto_nev, f.mennyiseg
    FROM (SELECT cg.gyujto, SUM(r.db * cg.db) AS mennyiseg
            FROM rendeles r
            INNER JOIN cikkgyujto cg ON (cg.cikkazon = r.cikkazon)
           WHERE r.fizetve = 'I' AND r.torolve = 'N' AND r.datum BETWEEN pd1 AND pd2
           GROUP BY cg.gyujto) f
    INNER JOIN gyujto g ON (g.gyujto = f.gyujto)
   ORDER BY g.gyujto_kod, g.gyujto;
END)";

QStringList sorok(const QString& sql)
{
    return JelentesSorok(sql);
}

QStringList kulcsok()
{
    QStringList l;
    QSqlQuery q = SqlNyit(QStringLiteral(
        "SELECT DISTINCT INDEX_NAME FROM information_schema.STATISTICS WHERE TABLE_SCHEMA = "
        "DATABASE() AND TABLE_NAME = 'rendeles' ORDER BY 1;"));
    while (q.next())
        l << q.value(0).toString();
    return l;
}

struct Szakasz {
    const char* nev;
    QDate tol, ig;
};

} // namespace

class TestForgalomSql : public QObject
{
    Q_OBJECT

private:
    TortenetBeallitas m_b;
    QList<Szakasz> idoszakok() const;
    // The statements compared, by name, for one period.
    QList<std::pair<QString, QString>> utasitasok(const QDate& tol, const QDate& ig) const;

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void ugyanazokASorok();
    void osszegzesElobb();
    void lapozottRendelesek();
    void maiRendelesek();
};

void TestForgalomSql::initTestCase()
{
    m_b.sorok = 20000;
    m_b.napok = 120;
    m_b.asztalok = 5;
    m_b.cikkek = 60;
    m_b.gyujtok = 25;
    m_b.besorolasok = 4;
    m_b.kategoriak = 5;
    try {
        TesztAdatbazis::letrehoz(AB);
        TortenetGeneral(m_b);
    } catch (const DbHiba& h) {
        QFAIL(qPrintable(h.uzenet() + QStringLiteral(" -- ") + h.utasitas()));
    }
}

void TestForgalomSql::cleanupTestCase()
{
    Kapcsolat::foBezar();
    TesztAdatbazis::torol(AB);
}

QList<Szakasz> TestForgalomSql::idoszakok() const
{
    const QDate u = m_b.utolsoNap;
    return {{"egesz", m_b.elsoNap(), u},
            {"honap", u.addMonths(-1).addDays(1), u},
            {"egy_nap", u.addDays(-3), u.addDays(-3)},
            {"semmi", u.addDays(10), u.addDays(40)},
            {"fordított", u, u.addDays(-30)}};
}

QList<std::pair<QString, QString>> TestForgalomSql::utasitasok(const QDate& tol,
                                                               const QDate& ig) const
{
    const QString p = QStringLiteral("(rendeles.datum BETWEEN ") + SqlDatum(tol) +
                      QStringLiteral(" AND ") + SqlDatum(ig) + QLatin1Char(')');
    const QString fizetett =
        QStringLiteral(" (rendeles.fizetve='I') AND (rendeles.torolve='N') AND ") + p;
    const QString hivas =
        QLatin1Char('(') + SqlDatum(tol) + QLatin1Char(',') + SqlDatum(ig) + QStringLiteral(");");
    return {
        {QStringLiteral("alapanyag"), QStringLiteral("CALL sp_alapanyagfogy") + hivas},
        {QStringLiteral("haszon"), QStringLiteral("CALL sp_haszon") + hivas},
        {QStringLiteral("naponkent"), QStringLiteral("CALL sp_naponkent") + hivas},
        {QStringLiteral("jutalek"),
         QStringLiteral("SELECT asztal, asztal_nev, besorolas_nev, szazalek, SUM(osszar) osszar, "
                        "SUM(bekerules) bekerules, SUM(jutalek) jutalek FROM vw_jutalekszamol "
                        "WHERE (datum BETWEEN ") +
             SqlDatum(tol) + QStringLiteral(" AND ") + SqlDatum(ig) +
             QStringLiteral(") GROUP BY asztal,asztal_nev,besorolas_nev,szazalek ORDER BY 2,1,3;")},
        {QStringLiteral("fodraszok"),
         QStringLiteral(
             "SELECT asztal.asztal_nev, SUM(rendeles.db*rendeles.ar) AS osszar FROM "
             "rendeles LEFT OUTER JOIN asztal ON (rendeles.asztal=asztal.asztal) WHERE") +
             fizetett +
             QStringLiteral(" GROUP BY rendeles.asztal, asztal.asztal_nev ORDER BY 1, 2;")},
        {QStringLiteral("cikkek"),
         QStringLiteral("SELECT cikkszam.cikkszam, SUM(rendeles.db) AS db, "
                        "SUM(rendeles.db*rendeles.ar) AS osszar FROM rendeles INNER JOIN cikkszam "
                        "ON (rendeles.cikkazon=cikkszam.cikkazon) WHERE") +
             fizetett + QStringLiteral(" GROUP BY cikkszam.cikkszam ORDER BY 1;")},
        {QStringLiteral("negativ"),
         QStringLiteral("SELECT rendeles.rendelesazon, rendeles.db*rendeles.ar FROM rendeles WHERE "
                        "(rendeles.torolve='N') AND (rendeles.db<0) AND ") +
             p + QStringLiteral(" ORDER BY 1;")},
        {QStringLiteral("oras"), ForgOraSql(tol, ig, 6)},
        {QStringLiteral("megoszlas"), MegoszlasSql(tol, ig)},
        {QStringLiteral("bongeszo"), ForgListaRendelesekSql(false, tol, ig)},
    };
}

void TestForgalomSql::ugyanazokASorok()
{
    // The database as it was before the speed changes.
    SQL_OK(QStringLiteral("ALTER TABLE rendeles DROP KEY forgalom_nap, DROP KEY forgalom_asztal, "
                          "DROP KEY forgalom_cikk, ADD KEY datum_muszak (datum, muszak), ADD KEY "
                          "asztal (asztal, datum), ADD KEY cikkazon (cikkazon, datum);"));
    SQL_OK(QStringLiteral("DROP PROCEDURE sp_alapanyagfogy;"));
    SQL_OK(QString::fromUtf8(regiAlapanyag));

    QHash<QString, QStringList> elotte;
    int uresek = 0;
    for (const Szakasz& i : idoszakok())
        for (const auto& [nev, sql] : utasitasok(i.tol, i.ig)) {
            const QStringList s = sorok(sql);
            uresek += s.isEmpty();
            elotte.insert(QLatin1String(i.nev) + QLatin1Char('/') + nev, s);
        }
    // The data set reaches every statement: only the empty periods give
    // nothing (the weekday list always has its seven days).
    QVERIFY(elotte.value(QStringLiteral("egesz/alapanyag")).size() > 5);
    QVERIFY(elotte.value(QStringLiteral("egy_nap/negativ")).size() > 0 ||
            elotte.value(QStringLiteral("honap/negativ")).size() > 0);

    // Brought up to date by the schema script, as a workstation does it.
    TesztAdatbazis::betolt(TesztAdatbazis::schemaFajl());
    const QStringList k = kulcsok();
    for (const char* uj : {"forgalom_nap", "forgalom_asztal", "forgalom_cikk"})
        QVERIFY2(k.contains(QLatin1String(uj)), uj);
    for (const char* regi : {"datum_muszak", "asztal", "cikkazon"})
        QVERIFY2(!k.contains(QLatin1String(regi)), regi);

    for (const Szakasz& i : idoszakok())
        for (const auto& [nev, sql] : utasitasok(i.tol, i.ig)) {
            const QString kulcs = QLatin1String(i.nev) + QLatin1Char('/') + nev;
            QCOMPARE(sorok(sql), elotte.value(kulcs));
        }

    // Loading the script once more changes nothing.
    TesztAdatbazis::betolt(TesztAdatbazis::schemaFajl());
    QCOMPARE(kulcsok(), k);
}

void TestForgalomSql::osszegzesElobb()
{
    // The statements that add up before the joins give the rows of the ones
    // that join every line first: the report family's period members (as
    // the Part writes them), the commission report's statement, the
    // category chart's original text.
    int eloreOsszevetve = 0;
    for (const Szakasz& i : idoszakok()) {
        const QString p = QStringLiteral("WHERE (rendeles.fizetve='I') AND (rendeles.torolve='N') "
                                         "AND (rendeles.datum BETWEEN ") +
                          SqlDatum(i.tol) + QStringLiteral(" AND ") + SqlDatum(i.ig) +
                          QStringLiteral(") ");
        const QString cikk = QStringLiteral(" FROM rendeles LEFT OUTER JOIN cikkszam ON "
                                            "(rendeles.cikkazon=cikkszam.cikkazon) ");
        const QString besorolas = QStringLiteral(
            " LEFT OUTER JOIN besorolas ON (cikkszam.besorolas=besorolas.besorolas) ");
        const QList<std::pair<Riport, QString>> regi{
            {Riport::EgyAsztal3,
             QStringLiteral("SELECT asztal.asztal_nev, SUM(rendeles.db*rendeles.ar) AS osszar FROM "
                            "rendeles LEFT OUTER JOIN asztal ON (rendeles.asztal=asztal.asztal) ") +
                 p +
                 QStringLiteral("GROUP BY rendeles.asztal,asztal.asztal_nev ORDER BY "
                                "asztal.asztal_nev,rendeles.asztal;")},
            {Riport::ForgCikkIdo,
             QStringLiteral("SELECT cikkszam.kategoria, cikkszam.cikkszam, cikkszam.cikkszam_nev, "
                            "SUM(rendeles.db) AS db, SUM(rendeles.db*rendeles.ar) AS osszar") +
                 cikk + p +
                 QStringLiteral(
                     "GROUP BY cikkszam.kategoria,cikkszam.cikkszam,cikkszam.cikkszam_nev "
                     "ORDER BY cikkszam.kategoria,cikkszam.cikkszam,cikkszam.cikkszam_nev;")},
            {Riport::KatIdoszak,
             QStringLiteral(
                 "SELECT cikkat.cikkat_nev AS kategoria, SUM(rendeles.db*rendeles.ar) AS "
                 "osszar") +
                 cikk +
                 QStringLiteral(" LEFT OUTER JOIN cikkat ON (cikkszam.cikkat=cikkat.cikkat) ") + p +
                 QStringLiteral("GROUP BY cikkat.cikkat_nev ORDER BY cikkat.cikkat_nev;")},
            {Riport::ForgBesMost,
             QStringLiteral("SELECT besorolas.besorolas_nev AS kategoria, "
                            "SUM(rendeles.db*rendeles.ar) AS osszar") +
                 cikk + besorolas + p +
                 QStringLiteral(
                     "GROUP BY besorolas.besorolas_nev ORDER BY besorolas.besorolas_nev;")},
            {Riport::ForgBesMost2,
             QStringLiteral("SELECT besorolas.besorolas_nev AS kategoria, cikkszam.cikkszam, "
                            "cikkszam.cikkszam_nev, SUM(rendeles.db) AS db, "
                            "SUM(rendeles.db*rendeles.ar) AS osszar") +
                 cikk + besorolas + p +
                 QStringLiteral("GROUP BY besorolas.besorolas_nev,cikkszam.cikkszam,"
                                "cikkszam.cikkszam_nev ORDER BY besorolas.besorolas_nev,"
                                "cikkszam.cikkszam,cikkszam.cikkszam_nev;")},
        };
        for (const auto& [r, sql] : regi) {
            QCOMPARE(sorok(RiportUtasitas(r, false, RParamIdoszak(i.tol, i.ig))), sorok(sql));
        }
        for (const Jelentes& j : Jelentesek(i.tol, i.ig, m_b)) {
            if (j.elore.isEmpty())
                continue;
            QCOMPARE(sorok(j.elore), sorok(j.sql));
            ++eloreOsszevetve;
        }
        const QString eredeti =
            QStringLiteral("SELECT cikkszam.kategoria, SUM(rendeles.db*rendeles.ar) AS osszar FROM "
                           "rendeles INNER JOIN cikkszam ON (rendeles.cikkazon = "
                           "cikkszam.cikkazon) WHERE (rendeles.datum BETWEEN ") +
            SqlDatum(i.tol) + QStringLiteral(" and ") + SqlDatum(i.ig) +
            QStringLiteral(") and (rendeles.fizetve='I') and (rendeles.torolve='N') GROUP BY "
                           "cikkszam.kategoria ORDER BY 1;");
        QCOMPARE(sorok(MegoszlasSql(i.tol, i.ig)), sorok(eredeti));
    }
    // The commission report's former statement was compared in every
    // period.
    QCOMPARE(eloreOsszevetve, int(idoszakok().size()));
}

void TestForgalomSql::lapozottRendelesek()
{
    const QDate tol = m_b.elsoNap().addDays(5), ig = m_b.utolsoNap.addDays(-5);
    const QStringList nezet = sorok(ForgListaRendelesekSql(false, tol, ig));
    QVERIFY(nezet.size() > 1000);

    ForgListaModell m;
    m.lapMeretBeallit(37);
    m.lapKorlatBeallit(4);
    m.nyit(false, tol, ig);
    QCOMPARE(m.rowCount(), nezet.size());
    // Opening counts the orders and reads none of them.
    QCOMPARE(m.betoltottLapok(), 0);

    const QStringList mezok{QStringLiteral("datum"),      QStringLiteral("muszak"),
                            QStringLiteral("rendeles"),   QStringLiteral("asztal"),
                            QStringLiteral("asztal_nev"), QStringLiteral("pincer_nev"),
                            QStringLiteral("ar")};
    auto sor = [&](int i) {
        QStringList s;
        for (const QString& f : mezok) {
            const QVariant v = m.mezo(i, f);
            s << (v.isNull()                               ? QStringLiteral("NULL")
                  : v.metaType().id() == QMetaType::Double ? QString::number(v.toDouble(), 'f', 6)
                                                           : v.toString());
        }
        return s.join(QLatin1Char('|'));
    };

    // In order, page after page, never more than the limit in memory.
    for (int i = 0; i < m.rowCount(); ++i) {
        QCOMPARE(sor(i), nezet.at(i));
        QVERIFY(m.betoltottLapok() <= 4);
    }
    // Jumping: the last row, the first, anywhere.
    QCOMPARE(sor(m.rowCount() - 1), nezet.last());
    QCOMPARE(sor(0), nezet.first());
    // A fixed seed: a failure comes back on the next run.
    QRandomGenerator v(20240315);
    for (int k = 0; k < 50; ++k) {
        const int i = int(v.bounded(m.rowCount()));
        QCOMPARE(sor(i), nezet.at(i));
    }
    // Past the end and unknown fields are empty, not an error.
    QVERIFY(m.mezo(m.rowCount(), QStringLiteral("datum")).isNull());
    QVERIFY(m.mezo(0, QStringLiteral("nincs")).isNull());

    // A period without turnover: no rows, no statement beyond the count.
    m.nyit(false, m_b.utolsoNap.addDays(1), m_b.utolsoNap.addDays(30));
    QCOMPARE(m.rowCount(), 0);
    QCOMPARE(m.lekerdezesek(), 1);
}

void TestForgalomSql::maiRendelesek()
{
    // Today's lines: two settled bills, an open one and a voided line.
    SQL_OK(QStringLiteral("DELETE FROM rendelma;"));
    SQL_OK(QStringLiteral(
        "INSERT INTO rendelma (rendelesazon, rendeles, datum, muszak, asztal, pincer, cikkazon, "
        "db, ar, fizetve, torolve) VALUES "
        "(900001, 7001, CURDATE(), 1, 1, 1, 1, 1, 1000, 'I', 'N'),"
        "(900002, 7001, CURDATE(), 1, 1, 1, 2, 2, 500, 'I', 'N'),"
        "(900003, 7002, CURDATE(), 1, 2, 1, 3, 1, 3000, 'I', 'N'),"
        "(900004, 7002, CURDATE(), 1, 2, 1, 3, 1, 3000, 'I', 'I'),"
        "(900005, 0, CURDATE(), 1, 3, 1, 4, 1, 800, 'N', 'N');"));
    ForgListaModell m;
    m.lapMeretBeallit(1);
    m.nyit(true, {}, {});
    QCOMPARE(m.rowCount(), 2);
    QCOMPARE(m.mezo(0, QStringLiteral("rendeles")).toInt(), 7001);
    QCOMPARE(m.mezo(0, QStringLiteral("ar")).toDouble(), 2000.0);
    QCOMPARE(m.mezo(1, QStringLiteral("ar")).toDouble(), 3000.0);
    QCOMPARE(m.data(m.index(1, ForgListaModell::Rendeles)).toString(), QStringLiteral("07002"));
    // Read whole at opening, whatever the page size.
    QCOMPARE(m.lekerdezesek(), 1);
    QCOMPARE(m.betoltottLapok(), 2);
    SQL_OK(QStringLiteral("DELETE FROM rendelma;"));
}

QTEST_GUILESS_MAIN(TestForgalomSql)
#include "test_forgalom_sql.moc"
