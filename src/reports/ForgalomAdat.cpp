/*
 * Builds the SQL text and the printable receipt lines behind the turnover browser, the turnover
 * archive and the hourly and category charts. A few loaders turn query rows into plain structs.
 * Statements are assembled from string lists joined with newlines. The browser's statements for
 * the business day in progress are the history ones with the view names swapped by MaiNezetek. The
 * receipt builders take the settings, line width and time as parameters and read nothing from the
 * database; ArchivumRendelesLista reads the rows and supplies the settings and width in force.
 */
#include "ForgalomAdat.h"

#include "Beall.h"
#include "BlokkSzoveg.h"
#include "ForgOsszeg.h"
#include "KozosDB.h"
#include "Seged.h"

#include <QSqlRecord>

namespace
{

QString L(const char* s)
{
    return QString::fromUtf8(s);
}

// The views of the business day in progress in place of the history's.
QString MaiNezetek(const QString& sql)
{
    QString s = sql;
    // A plain textual replace of every occurrence, so vw_forglista1 and vw_forglista2 become
    // vw_forglistama1 and vw_forglistama2. Any other text in the statement containing that
    // substring changes as well.
    s.replace(QStringLiteral("vw_forglista"), QStringLiteral("vw_forglistama"));
    return s;
}

// An integer as text; NULL stays empty.
QString EgeszVagyUres(const QVariant& v)
{
    if (v.isNull())
        return QString();
    // The value is rounded by KerekitParosra before printing, so a fractional quantity or price
    // prints as a whole number.
    return QString::number(KerekitParosra(Szam(v)));
}

// A plain number (no grouping, the workstation's decimal separator); NULL
// stays empty.
QString SzamVagyUres(const QVariant& v)
{
    if (v.isNull())
        return QString();
    return SzamSzoveg(Szam(v));
}

} // namespace

// --- Turnover browser ----------------------------------------------------------

QString ForgListaRendelesekSql(bool ma, const QDate& tol, const QDate& ig)
{
    const QStringList sorok{L("SELECT"), L(" vw_forglista1.*"), L("FROM vw_forglista1"),
                            L("WHERE rendeles>0;")};
    // Today's list gets no period condition: the WHERE stays rendeles>0 and only the view name
    // changes.
    if (ma)
        return MaiNezetek(sorok.join(QLatin1Char('\n')));
    // The period condition, including both end days, is handed to WhereCsere together with the
    // statement's lines.
    return WhereCsere(
        sorok, L("(datum BETWEEN ") + SqlDatum(tol) + L(" AND ") + SqlDatum(ig) + QLatin1Char(')'),
        true);
}

QString ForgListaSorokSql(bool ma, const QDate& datum, int muszak, int rendeles)
{
    const QStringList sorok{L("SELECT"), L(" vw_forglista2.*"), L("FROM vw_forglista2"),
                            L("WHERE rendeles>0"), L("ORDER BY rendelesazon;")};
    // The day, shift and order condition is built once, and the view swap is applied afterwards,
    // so today's lines use the same filter.
    const QString sql =
        WhereCsere(sorok,
                   L("(datum=") + SqlDatum(datum) + L(") AND (muszak=") + QString::number(muszak) +
                       L(") AND (rendeles=") + QString::number(rendeles) + QLatin1Char(')'),
                   true);
    return ma ? MaiNezetek(sql) : sql;
}

// --- Turnover archive ----------------------------------------------------------

QString ArchivumRendelesekSql(const QDate& nap, int muszak)
{
    // Table number and table name are also in the GROUP BY because both are selected without
    // aggregates. Only lines with torolve = 'N' enter the sum.
    return QStringList{
        L("SELECT"),
        L(" rendeles.datum,"),
        L(" rendeles.muszak,"),
        L(" rendeles.rendeles,"),
        L(" rendeles.asztal,"),
        L(" asztal.asztal_nev,"),
        L(" SUM(db*ar) AS ar"),
        L("FROM rendeles"),
        L(" LEFT OUTER JOIN asztal ON (rendeles.asztal=asztal.asztal)"),
        L("WHERE (rendeles.datum=") + SqlDatum(nap) + L(") AND (rendeles.muszak=") +
            QString::number(muszak) + L(") AND (rendeles.torolve = 'N')"),
        L("GROUP BY rendeles.datum,rendeles.muszak,rendeles.rendeles,rendeles.asztal,"
          "asztal.asztal_nev"),
        L("ORDER BY 1,2,3;"),
    }
        .join(QLatin1Char('\n'));
}

QString ArchivumSorokSql(const QDate& nap, int muszak)
{
    // Unlike ArchivumRendelesekSql there is no torolve filter here, and torolve is returned with
    // each line.
    return QStringList{
        L("SELECT"),
        L(" rendeles.rendeles,"),
        L(" rendeles.rendelesazon,"),
        L(" rendeles.torolve,"),
        L(" cikkszam.cikkszam,"),
        L(" cikkszam.cikkszam_nev,"),
        L(" rendeles.db,"),
        L(" rendeles.ar * rendeles.db AS ar"),
        L("FROM rendeles"),
        L(" LEFT OUTER JOIN cikkszam ON (rendeles.cikkazon=cikkszam.cikkazon)"),
        L("WHERE (rendeles.datum=") + SqlDatum(nap) + L(") AND (rendeles.muszak=") +
            QString::number(muszak) + QLatin1Char(')'),
        L("ORDER BY rendeles.rendeles,rendeles.rendelesazon;"),
    }
        .join(QLatin1Char('\n'));
}

QString ArchivumRendelesSql(int rendeles, const QDate& nap, int muszak)
{
    // The columns are qualified: cikkszam has a `torolve` of its own.
    return QStringList{
        L("SELECT"),
        L(" rendeles.rendelesazon,"),
        L(" rendeles.datum,"),
        L(" rendeles.ar,"),
        L(" cikkszam.cikkszam_nev,"),
        L(" cikkszam.cikkazon,"),
        L(" pincer.pincer_nev,"),
        L(" rendeles.db AS osszdb,"),
        L(" rendeles.db * rendeles.ar AS osszar"),
        L("FROM rendeles"),
        L(" LEFT OUTER JOIN cikkszam ON (rendeles.cikkazon=cikkszam.cikkazon)"),
        L(" LEFT OUTER JOIN pincer ON (rendeles.pincer=pincer.pincer)"),
        L("WHERE (rendeles.rendeles=") + QString::number(rendeles) +
            L(") AND (rendeles.torolve='N') AND (rendeles.datum=") + SqlDatum(nap) +
            L(") AND (rendeles.muszak=") + QString::number(muszak) + QLatin1Char(')'),
        L("ORDER BY rendeles.rendelesazon;"),
    }
        .join(QLatin1Char('\n'));
}

QStringList ArchivumListaSzoveg(const QDate& nap, int muszak,
                                const QList<ArchivRendeles>& rendelesek, const TBeall& b, int w,
                                const QDateTime& ido)
{
    QStringList l;
    FejlecHozzaad(l, QString(), b, w);
    l << L("Dátum  : ") + DatumFormat(nap, L("yyyy.mm.dd"));
    l << L("Műszak : ") + QString::number(muszak);
    l << QString();
    double ossz = 0;
    for (const ArchivRendeles& r : rendelesek) {
        const QVariant szam =
            r.rendeles.isNull() ? QVariant() : QVariant(SzamFormat(Szam(r.rendeles), L("0000")));
        // SPrint layout: 5 + 9 characters before the amount. Normal layout: a leading space plus 8
        // + 10. JobbraHozzafuz then appends the amount in 10 columns.
        QString sor = b.SPrint
                          ? BalraIgazit(szam, 5) + BalraIgazit(r.asztalNev, 9)
                          : QLatin1Char(' ') + BalraIgazit(szam, 8) + BalraIgazit(r.asztalNev, 10);
        JobbraHozzafuz(sor, SzamVagyUres(r.ar), 10, true);
        l << sor;
        ossz += Szam(r.ar);
    }
    l << QString();
    // The total is right-aligned in 20 columns after the 9-character label.
    l << L("Összesen ") + JobbraIgazit(SzamSzoveg(ossz), 20);
    LablecHozzaad(l, b.SPrint, w, ido);
    return l;
}

QStringList ArchivumRendelesSzoveg(const QList<ArchivTetel>& tetelek, const TBeall& b, int w,
                                   const QDateTime& ido)
{
    QStringList l;
    FejlecHozzaad(l, QString(), b, w);
    double ossz = 0;
    for (const ArchivTetel& t : tetelek) {
        if (b.SPrint) {
            QString sor = BalraIgazit(t.nev, 19);
            JobbraHozzafuz(sor, SzamVagyUres(t.osszar), 5, true);
            l << sor;
            l << JobbraIgazit(EgeszVagyUres(t.osszdb), 14) + L(" X ") +
                     JobbraIgazit(EgeszVagyUres(t.ar), 5);
        } else {
            QString sor = BalraIgazit(t.nev, 35);
            JobbraHozzafuz(sor, SzamVagyUres(t.osszar), 5, true);
            l << sor;
            l << JobbraIgazit(EgeszVagyUres(t.osszdb), 7) + L(" X ") +
                     JobbraIgazit(EgeszVagyUres(t.ar), 5);
        }
        ossz += Szam(t.osszar);
    }
    l << QString();
    // qBound keeps the width within 0..255, so a profile narrower than 9 gives 0 instead of a
    // negative width. Example: w 32 aligns the total in 23 columns, which fills the line together
    // with the 9-character label.
    l << L("Fizetendő") + JobbraIgazit(SzamSzoveg(ossz), qBound(0, w - 9, 255));
    LablecHozzaad(l, b.SPrint, w, ido);
    return l;
}

QStringList ArchivumRendelesLista(int rendeles, const QDate& nap, int muszak)
{
    QSqlQuery q = SqlNyit(ArchivumRendelesSql(rendeles, nap, muszak));
    QList<ArchivTetel> tetelek;
    while (q.next()) {
        // Fields are read by name from each row's record, so the select list's order does not
        // matter here.
        const QSqlRecord r = q.record();
        tetelek << ArchivTetel{r.value(L("cikkszam_nev")), r.value(L("osszar")),
                               r.value(L("osszdb")), r.value(L("ar"))};
    }
    // Uses the global Beall settings, printer profile 1's width and the current time for the
    // footer.
    return ArchivumRendelesSzoveg(tetelek, Beall, Profil1Szeles(), QDateTime::currentDateTime());
}

// --- Hourly turnover chart -----------------------------------------------------------

QString ForgOraSql(const QDate& tol, const QDate& ig, int nap)
{
    // The turnover of each business day and hour (the hour the line was
    // recorded) of the weekday, averaged per hour over the days: the days
    // the summaries hold from forgosszeg_ora, the older ones and today's
    // from their lines, as the hourly view (vw_forgora) adds them up.
    const QString t = SqlDatum(tol), i = SqlDatum(ig), n = QString::number(nap);
    // %1 is filled in twice below, once for rendeles and once for rendelma. Only paid, not voided
    // lines with a recording time count, since the hour is taken from rogzitve.
    const QString fizetett = L("(%1.fizetve='I') AND (%1.torolve='N') AND (%1.rogzitve IS NOT "
                               "NULL) AND (WEEKDAY(%1.datum)=") +
                             n + QLatin1Char(')');
    // Unions three sources. The first is history lines up to the day before ForgOsszegTol (or ig,
    // if earlier). The second is summary hours from ForgOsszegTol on, and the third is rendelma
    // lines of the period. The inner GROUP BY totals each day and hour, and the outer AVG averages
    // those totals per hour. A day without turnover in an hour is therefore not counted for that
    // hour. Example: hour 10 with 300 on one Monday and 500 on another gives 400, labelled 10-11.
    return QStringList{
        L("SELECT"),
        L(" CONVERT(CONCAT(LPAD(d.ora, 2, '0'), '-', LPAD(d.ora + 1, 2, '0')) USING latin2) "
          "COLLATE latin2_hungarian_ci AS ora,"),
        L(" AVG(d.ar) ar"),
        L("FROM (SELECT x.datum, x.ora, SUM(x.osszar) AS ar"),
        L(" FROM (SELECT rendeles.datum, HOUR(rendeles.rogzitve) AS ora, "
          "rendeles.db*rendeles.ar AS osszar"),
        L(" FROM rendeles"),
        L(" WHERE ") + fizetett.arg(L("rendeles")) + L(" AND (rendeles.datum BETWEEN ") + t +
            L(" AND LEAST(") + i + L(", ") + ForgOsszegTol() + L(" - INTERVAL 1 DAY))"),
        L(" UNION ALL"),
        L(" SELECT forgosszeg_ora.datum, forgosszeg_ora.ora, forgosszeg_ora.osszar"),
        L(" FROM forgosszeg_ora"),
        L(" WHERE (forgosszeg_ora.ora>=0) AND (WEEKDAY(forgosszeg_ora.datum)=") + n +
            L(") AND (forgosszeg_ora.datum BETWEEN GREATEST(") + t + L(", ") + ForgOsszegTol() +
            L(") AND ") + i + QLatin1Char(')'),
        L(" UNION ALL"),
        L(" SELECT rendelma.datum, HOUR(rendelma.rogzitve), rendelma.db*rendelma.ar"),
        L(" FROM rendelma"),
        L(" WHERE ") + fizetett.arg(L("rendelma")) + L(" AND (rendelma.datum BETWEEN ") + t +
            L(" AND ") + i + L(")) x"),
        L(" GROUP BY x.datum, x.ora) d"),
        L("GROUP BY d.ora"),
        L("ORDER BY d.ora;"),
    }
        .join(QLatin1Char('\n'));
}

double OraiForgalom::atlag() const
{
    // An empty series gives 0 instead of dividing by zero.
    if (ertekek.isEmpty())
        return 0;
    double s = 0;
    for (double e : ertekek)
        s += e;
    return s / double(ertekek.size());
}

OraiForgalom ForgOraBetolt(const QDate& tol, const QDate& ig, int nap)
{
    QSqlQuery q = SqlNyit(ForgOraSql(tol, ig, nap));
    OraiForgalom f;
    while (q.next()) {
        // The rows arrive in hour order, so labels and values stay paired by position.
        f.orak << Szoveg(q.value(0));
        f.ertekek << Szam(q.value(1));
    }
    return f;
}

// --- Category share chart ------------------------------------------------------------

QString MegoszlasSql(const QDate& tol, const QDate& ig)
{
    // The period's turnover per item (the whole years and months from the
    // turnover summaries) grouped by the items' categories: the same rows
    // as grouping the lines joined to their items.
    return (QStringList{L("SELECT"), L(" cikkszam.kategoria,"), L(" SUM(t.osszar) AS osszar")} +
            ForgOsszegForras({L("cikkazon")}, SqlDatum(tol), SqlDatum(ig), {}, L("t")) +
            QStringList{L(" STRAIGHT_JOIN cikkszam ON (t.cikkazon = cikkszam.cikkazon)"),
                        L("GROUP BY cikkszam.kategoria"), L("ORDER BY 1;")})
        .join(QLatin1Char('\n'));
}

QList<MegoszlasSzelet> MegoszlasBetolt(const QDate& tol, const QDate& ig)
{
    // One slice per category row, in category order; each row's first column is the category and
    // its second the turnover.
    QSqlQuery q = SqlNyit(MegoszlasSql(tol, ig));
    QList<MegoszlasSzelet> l;
    while (q.next())
        l << MegoszlasSzelet{Szoveg(q.value(0)), Szam(q.value(1))};
    return l;
}
