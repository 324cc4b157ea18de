/*
 * Thin SQL wrappers for the stock count: clearing every gyujto.ujdb, the count grid's statement,
 * storing one counted quantity, and calling sp_keszletmodosit inside TranzakcioIsmetel.
 */
#include "LeltarAdat.h"

#include "KozosDB.h"
#include "Seged.h"
#include "Tranzakcio.h"

void LeltarTorol()
{
    SqlFuttat(QStringLiteral("UPDATE gyujto SET ujdb=NULL;"));
}

QString LeltarSql()
{
    return QStringLiteral("SELECT\n"
                          " gyujto.gyujto,\n"
                          " gyujto.gyujto_kod,\n"
                          " gyujto.gyujto_nev,\n"
                          " mert.mert_nev,\n"
                          " gyujto.db,\n"
                          " gyujto.ujdb\n"
                          "FROM gyujto\n"
                          " LEFT OUTER JOIN mert ON (gyujto.mert=mert.mert)\n"
                          "WHERE gyujto.torolve='N'\n"
                          "ORDER BY gyujto.gyujto_kod;");
}

void UjDbMent(int gyujto, const QVariant& ujdb)
{
    // Both a null and an invalid variant are written as SQL NULL, which marks the holder as not
    // counted; numbers are written by SzamSql.
    const QString ertek =
        ujdb.isNull() || !ujdb.isValid() ? QStringLiteral("NULL") : SzamSql(ujdb.toDouble());
    SqlFuttat(QStringLiteral("UPDATE gyujto SET ujdb=") + ertek + QStringLiteral(" WHERE gyujto=") +
              QString::number(gyujto) + QLatin1Char(';'));
}

void LeltarVegrehajt(const QString& felhasznalo)
{
    // The procedure call is wrapped in TranzakcioIsmetel together with its quoted user code.
    TranzakcioIsmetel([&] {
        SqlFuttat(QStringLiteral("CALL sp_keszletmodosit(") + SqlIdez(felhasznalo) +
                  QStringLiteral(");"));
    });
}
