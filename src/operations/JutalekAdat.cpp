#include "JutalekAdat.h"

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
    const QStringList sorok = {
        QStringLiteral("SELECT"),
        QStringLiteral(" asztal,"),
        QStringLiteral(" asztal_nev,"),
        QStringLiteral(" besorolas_nev,"),
        QStringLiteral(" szazalek,"),
        QStringLiteral(" SUM(osszar) osszar,"),
        QStringLiteral(" SUM(bekerules) bekerules,"),
        QStringLiteral(" SUM(jutalek) jutalek"),
        QStringLiteral("FROM vw_jutalekszamol"),
        QStringLiteral("WHERE asztal > 0"),
        QStringLiteral("GROUP BY asztal,asztal_nev,besorolas_nev,szazalek"),
        QStringLiteral("ORDER BY 2,1,3;"),
    };
    QString sql = WhereCsere(sorok,
                             QStringLiteral("(datum BETWEEN ") + SqlDatum(tol) +
                                 QStringLiteral(" AND ") + SqlDatum(ig) + QLatin1Char(')'),
                             true);
    if (asztal != -1)
        sql = WhereBovit(sql, QStringLiteral(" AND (asztal = ") + QString::number(asztal) +
                                  QLatin1Char(')'));
    return sql;
}
