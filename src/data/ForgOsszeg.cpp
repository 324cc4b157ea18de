/*
 * Builds and maintains SQL around the turnover summaries in forgosszeg. ForgOsszegForras returns
 * the FROM-clause lines of a report source that mixes yearly ('E') and monthly ('H') summary rows
 * with paid, undeleted order lines for the days the summaries do not cover. ForgOsszegTol gives
 * the first day the summaries are exact for, read from forgosszeg_allapot. The remaining functions
 * check that the state row exists, rebuild the summaries through a stored procedure, list the
 * differences a check procedure reports, and tell whether a free SQL text writes while naming the
 * rendeles table.
 */
#include "ForgOsszeg.h"

#include "KozosDB.h"

#include <QRegularExpression>
#include <QSqlRecord>

namespace
{

// A short UTF-8 conversion for the SQL literals below.
QString L(const char* s)
{
    return QString::fromUtf8(s);
}

// The columns of `kulcsok` qualified by `tabla`, joined by commas.
QString oszlopok(const QStringList& kulcsok, const QString& tabla)
{
    QStringList l;
    for (const QString& k : kulcsok)
        l << tabla + QLatin1Char('.') + k;
    return l.join(QLatin1Char(','));
}

} // namespace

QString ForgOsszegTol()
{
    // Without the state row azon=1, the far fallback date puts q1 after any period's end. Every
    // year and month range then comes out empty, and the whole period is read from the order
    // lines.
    return L("COALESCE((SELECT forgosszeg_allapot.tol FROM forgosszeg_allapot WHERE "
             "forgosszeg_allapot.azon=1),'9999-01-01')");
}

QStringList ForgOsszegForras(const QStringList& kulcsok, const QString& tol, const QString& ig,
                             const QString& feltetel, const QString& nev)
{
    // The summaries serve from q1, the later of the period's first day and
    // the first day they are exact for: the whole years y1..ye and the whole
    // months m1..me (a first bound later than the last: none). The lines
    // give the rest of the period.
    const QString q1 = L("GREATEST(") + tol + QLatin1Char(',') + ForgOsszegTol() + QLatin1Char(')');
    // Taking the year one day before q1 makes y1 equal q1 when q1 is a 1 January, and the next 1
    // January otherwise. In the same way, ye is ig when ig is a 31 December, and the previous 31
    // December otherwise.
    const QString y1 = L("MAKEDATE(YEAR(") + q1 + L(" - INTERVAL 1 DAY)+1,1)");
    const QString ye = L("MAKEDATE(YEAR(") + ig + L(" + INTERVAL 1 DAY),1) - INTERVAL 1 DAY");
    // m1 is q1 when q1 is the first day of a month, and the next month's first day otherwise. me
    // is the last day of ig's month when ig is that day, and the previous month's last day
    // otherwise.
    const QString m1 = L("LAST_DAY(") + q1 + L(" - INTERVAL 1 DAY) + INTERVAL 1 DAY");
    const QString me = L("LAST_DAY(") + ig + L(" + INTERVAL 1 DAY - INTERVAL 1 MONTH)");
    const QString szukit = feltetel.isEmpty() ? QString() : L(" AND ") + feltetel;
    const QString u = oszlopok(kulcsok, L("u"));
    const QString r = oszlopok(kulcsok, L("rendeles"));
    const QString f = oszlopok(kulcsok, L("forgosszeg"));
    const QString osszeg =
        L(" SELECT ") + f + L(",forgosszeg.db,forgosszeg.osszar FROM forgosszeg");
    // The three parts are disjoint: lines outside m1..me, year rows inside y1..ye, and month rows
    // inside m1..me but outside y1..ye. Since y1..ye lies within m1..me, each day of the period is
    // counted once. The extra condition narrows all three parts, and the outer query sums again by
    // the keys under the alias nev.
    return {
        L("FROM (SELECT ") + u + L(", SUM(u.db) AS db, SUM(u.osszar) AS osszar"),
        L(" FROM (SELECT ") + r +
            L(", SUM(rendeles.db) AS db, SUM(rendeles.db*rendeles.ar) AS osszar"),
        L(" FROM rendeles"),
        L("WHERE (rendeles.fizetve='I') AND (rendeles.torolve='N') AND (rendeles.datum BETWEEN ") +
            tol + L(" AND ") + ig + QLatin1Char(')'),
        L("  AND NOT (rendeles.datum BETWEEN ") + m1 + L(" AND ") + me + QLatin1Char(')') + szukit,
        L(" GROUP BY ") + r,
        L(" UNION ALL"),
        osszeg,
        L(" WHERE (forgosszeg.szint='E') AND (forgosszeg.kezdet BETWEEN ") + y1 + L(" AND ") + ye +
            QLatin1Char(')') + szukit,
        L(" UNION ALL"),
        osszeg,
        L(" WHERE (forgosszeg.szint='H') AND (forgosszeg.kezdet BETWEEN ") + m1 + L(" AND ") + me +
            QLatin1Char(')'),
        L("  AND NOT (forgosszeg.kezdet BETWEEN ") + y1 + L(" AND ") + ye + QLatin1Char(')') +
            szukit + L(") u"),
        L(" GROUP BY ") + u + L(") ") + nev,
    };
}

bool ForgOsszegVan(QSqlDatabase db)
{
    // The summaries count as present exactly when the state row azon=1 exists.
    return SqlEgesz(L("SELECT COUNT(*) FROM forgosszeg_allapot WHERE azon = 1;"), 0, db) > 0;
}

void ForgOsszegEpit(QSqlDatabase db)
{
    SqlFuttat(L("CALL sp_forgosszeg_epit();"), db);
}

bool ForgOsszegUjraEpit(QSqlDatabase db)
{
    // Returns false without doing anything when the build procedure is not in the current schema
    // or the summaries were never built. It returns true only after a rebuild.
    if (SqlEgesz(L("SELECT COUNT(*) FROM information_schema.ROUTINES WHERE ROUTINE_SCHEMA = "
                   "DATABASE() AND ROUTINE_NAME = 'sp_forgosszeg_epit';"),
                 0, db) == 0)
        return false;
    // Without summaries the reports read the lines, which is right whatever
    // was restored; the next day close starts them.
    if (!ForgOsszegVan(db))
        return false;
    ForgOsszegEpit(db);
    return true;
}

QStringList ForgOsszegElteresek(QSqlDatabase db)
{
    QStringList l;
    // Each row of the check procedure becomes one text line: four fields (the second as an ISO
    // date) and then two pairs of amounts. A null amount shows as "-", and any other amount with
    // two decimals.
    QSqlQuery q = SqlNyit(L("CALL sp_forgosszeg_ellenoriz();"), db);
    auto szam = [](const QVariant& v) {
        return v.isNull() ? L("-") : QString::number(v.toDouble(), 'f', 2);
    };
    while (q.next()) {
        const QSqlRecord r = q.record();
        l << r.value(0).toString() + QLatin1Char(' ') + r.value(1).toDate().toString(Qt::ISODate) +
                 QLatin1Char(' ') + r.value(2).toString() + QLatin1Char(' ') +
                 r.value(3).toString() + L(": ") + szam(r.value(4)) + L(" / ") + szam(r.value(5)) +
                 L(" <> ") + szam(r.value(6)) + L(" / ") + szam(r.value(7));
    }
    return l;
}

bool ForgOsszegErintheti(const QString& sql)
{
    // Matches rendeles as a whole identifier, with or without backticks. The lookarounds reject
    // names that only contain it, such as those with a letter, digit, underscore or $ next to it.
    static const QRegularExpression tabla(QStringLiteral("(?<![\\w$])`?rendeles`?(?![\\w$])"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression ir(
        QStringLiteral("\\b(INSERT|UPDATE|DELETE|REPLACE|TRUNCATE|LOAD|ALTER|DROP|RENAME|CALL)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    // Both patterns may appear anywhere in the text. For example, "UPDATE rendeles SET db=1" gives
    // true, while "SELECT * FROM rendeles" gives false.
    return sql.contains(tabla) && sql.contains(ir);
}
