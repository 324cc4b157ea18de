/*
 * Builds the CALL sp_cassaad statement, with the type and text as quoted literals and the amount
 * through SzamSql, and runs it with SqlFuttat.
 */
#include "Kassza.h"

#include "KozosDB.h"
#include "Seged.h"

QString KasszaTetelSql(char tipus, int asztal, const QString& szoveg, double osszeg)
{
    return QStringLiteral("CALL sp_cassaad(") + SqlIdez(QString(QLatin1Char(tipus))) +
           QLatin1Char(',') + QString::number(asztal) + QLatin1Char(',') + SzamSql(osszeg) +
           QLatin1Char(',') + SqlIdez(szoveg) + QStringLiteral(");");
}

void KasszaTetel(char tipus, int asztal, const QString& szoveg, double osszeg)
{
    SqlFuttat(KasszaTetelSql(tipus, asztal, szoveg, osszeg));
}
