#include "JutalekAdat.h"

#include "ForgOsszeg.h"
#include "KozosDB.h"
#include "Seged.h"

void JutalekPotol()
{
    SqlFuttat(QStringLiteral("INSERT IGNORE INTO jutalek (asztal,besorolas,szazalek) SELECT "
                             "asztal.asztal,besorolas.besorolas,0 FROM asztal,besorolas;"));
}

QString JutalekListaSql(const QString& rendezes)
{
    const QStringList sorok = {QStringLiteral("SELECT * FROM vw_jutalek"),
                               QStringLiteral("ORDER BY 2,4;")};
    if (rendezes.isEmpty())
        return sorok.join(QLatin1Char('\n'));
    return OrderByCsere(sorok, rendezes);
}

void JutalekMent(int asztal, int besorolas, double szazalek)
{
    SqlFuttat(QStringLiteral("UPDATE jutalek SET szazalek = ") + SzamSql(szazalek) +
              QStringLiteral("\nWHERE (asztal = ") + QString::number(asztal) +
              QStringLiteral(") AND (besorolas = ") + QString::number(besorolas) +
              QStringLiteral(");"));
}

QString JutalekSzamitasSql(int asztal, const QDate& tol, const QDate& ig)
{
    // The period's turnover added up per service point and item first (the
    // whole years and months from the turnover summaries), then the names,
    // costs and rates joined to those sums: the rows of grouping the
    // commission view's lines (vw_jutalekszamol), whose commission is
    // linear in the amount and the cost of each service point and item.
    const QString szukit =
        asztal == -1 ? QString()
                     : QStringLiteral("(asztal=") + QString::number(asztal) + QLatin1Char(')');
    QStringList sorok = {
        QStringLiteral("SELECT"),
        QStringLiteral(" s.asztal,"),
        QStringLiteral(" asztal.asztal_nev,"),
        QStringLiteral(" besorolas.besorolas_nev,"),
        QStringLiteral(" COALESCE(jutalek.szazalek, 0) AS szazalek,"),
        QStringLiteral(" SUM(s.osszar) osszar,"),
        QStringLiteral(" SUM(s.db * COALESCE(cikkszam.bekerules, 0)) bekerules,"),
        QStringLiteral(" SUM((s.osszar - s.db * COALESCE(cikkszam.bekerules, 0)) * "
                       "COALESCE(jutalek.szazalek, 0) / 100) jutalek"),
    };
    sorok << ForgOsszegForras({QStringLiteral("asztal"), QStringLiteral("cikkazon")}, SqlDatum(tol),
                              SqlDatum(ig), szukit);
    sorok << QStringList{
        QStringLiteral(" LEFT OUTER JOIN asztal ON (s.asztal = asztal.asztal)"),
        QStringLiteral(" LEFT OUTER JOIN cikkszam ON (s.cikkazon = cikkszam.cikkazon)"),
        QStringLiteral(" LEFT OUTER JOIN besorolas ON (cikkszam.besorolas = besorolas.besorolas)"),
        QStringLiteral(" LEFT OUTER JOIN jutalek ON (jutalek.asztal = s.asztal) AND "
                       "(jutalek.besorolas = cikkszam.besorolas)"),
        QStringLiteral("GROUP BY s.asztal, asztal.asztal_nev, besorolas.besorolas_nev, "
                       "COALESCE(jutalek.szazalek, 0)"),
        QStringLiteral("ORDER BY 2,1,3;"),
    };
    return sorok.join(QLatin1Char('\n'));
}
