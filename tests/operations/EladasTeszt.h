#pragma once

// The small salon the sale's tests sell in: an open shift of today, two
// hairdressers, a few items with recipes on tracked and untracked stock
// holders, a customer and a void reason. Built with the point-of-sale
// helpers of the SQL tests (PosSeged.h).

#include "PosSeged.h"

namespace EladasTeszt
{

using namespace PosSeged;

// Stock holders: 1 "Hajfesték" 100, 2 "Sampon ml" 1000 (tracked), 3
// "Törölköző" 50 (not tracked).
// Items: 1 "Vágás" 3000 (20 ml shampoo, 1 towel), 2 "Festés" 8000 (0.5
// dye, 30 ml shampoo), 3 "Sampon" 2000 (no recipe).
inline void szalon()
{
    uresit();
    for (const char* t : {"storno", "cikkat", "happy"})
        SqlFuttat(QStringLiteral("DELETE FROM ") + QLatin1String(t) + QLatin1Char(';'));
    // A test may have taken the settlement's cash kind away.
    SqlFuttat(QStringLiteral("INSERT IGNORE INTO cassatip (cassatip, cassatip_nev, szorzo) "
                             "VALUES ('F','Fizetés',1);"));
    napNyit(ma());
    asztalUj(1, QStringLiteral("Kovács Éva"));
    asztalUj(2, QStringLiteral("Ádám"));
    cikkUj(1, QStringLiteral("Vágás"), 3000);
    cikkUj(2, QStringLiteral("Festés"), 8000);
    cikkUj(3, QStringLiteral("Sampon"), 2000);
    SqlFuttat(
        QStringLiteral("INSERT INTO gyujto (gyujto, gyujto_nev, db, kelldb) VALUES "
                       "(1,'Hajfesték',100,'I'),(2,'Sampon ml',1000,'I'),(3,'Törölköző',50,'N');"));
    SqlFuttat(QStringLiteral("INSERT INTO cikkgyujto (cikkazon, gyujto, db) VALUES "
                             "(1,2,20),(1,3,1),(2,1,0.5),(2,2,30);"));
    ugyfelUj(1, QStringLiteral("Nagy Ilona"));
    SqlFuttat(QStringLiteral("INSERT INTO storno (storno, storno_nev) VALUES (1,'Tévedés');"));
}

// The stock of the three holders as "db1|db2|db3".
inline QString keszlet()
{
    return sorok(QStringLiteral("SELECT db FROM gyujto ORDER BY gyujto")).join(QLatin1Char('|'));
}

// Everything a settlement may change, to show that a failed one changed
// nothing.
inline QString allapot()
{
    return ujjlenyomat(QStringLiteral("rendelma, gyujto, cassa, ugyfel_ados, ugyfel"));
}

} // namespace EladasTeszt
