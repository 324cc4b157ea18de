#pragma once

// The stock count without widgets: the counted quantity of a holder is kept
// in gyujto.ujdb (NULL: not counted) until the count is applied by
// sp_keszletmodosit, which makes every counted quantity the holder's stock,
// records each real change as a correction row and clears the counts, all
// in one transaction.

#include <QString>
#include <QVariant>

// Clears every count (deleted holders too): a new count starts empty.
void LeltarTorol();
// The count grid: live holders by code, with their unit's name.
QString LeltarSql();
// Stores the counted quantity of one holder; NULL clears it. Only `ujdb` is
// written, so a sale posting the holder's stock meanwhile is not undone.
void UjDbMent(int gyujto, const QVariant& ujdb);
// Applies the counts under the user's code. Throws DbHiba.
void LeltarVegrehajt(const QString& felhasznalo);
