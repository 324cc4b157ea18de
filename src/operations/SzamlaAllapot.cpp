#include "SzamlaAllapot.h"

#include "KozosDB.h"

SzamlaKozbenValtozott::SzamlaKozbenValtozott()
    : Hiba(QStringLiteral("A számla időközben megváltozott (egy másik munkaállomáson). "
                          "Frissítsd a képernyőt (F5), és ismételd meg a műveletet."))
{
}

QString SzamlaAllapot(int asztal, bool zarol, QSqlDatabase db)
{
    // Lines are never edited in place: they are added, voided, moved,
    // settled or deleted, and each of these changes the count or the keys.
    // Item, quantity and price are part of the text all the same.
    const QString sql =
        QStringLiteral("SELECT CONCAT(COUNT(*), '/', COALESCE(SUM(rendelesazon), 0), '/', "
                       "COALESCE(BIT_XOR(CRC32(CONCAT_WS('|', rendelesazon, cikkazon, db, ar))), "
                       "0)) FROM rendelma WHERE asztal=") +
        QString::number(asztal) + QStringLiteral(" AND fizetve='N' AND torolve='N'") +
        (zarol ? QStringLiteral(" FOR UPDATE;") : QStringLiteral(";"));
    return SqlSzoveg(sql, QString(), db);
}

void SzamlaEllenoriz(int asztal, const QString& latott, QSqlDatabase db)
{
    if (SzamlaAllapot(asztal, true, db) != latott)
        throw SzamlaKozbenValtozott();
}
