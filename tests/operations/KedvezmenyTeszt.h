#pragma once

// The fixture of the discount, bonus and move tests: a salon with three
// service points, a few items (the discount, service-charge and bonus items
// among them), an open shift today, and the settings that name those items.
// A second connection plays another workstation.

#include "Beall.h"
#include "PosSeged.h"

#include <QSqlDatabase>

namespace KedvezmenyTeszt
{

inline constexpr int Vagas = 1;      // 3000
inline constexpr int Festes = 2;     // 8000
inline constexpr int Sampon = 3;     // 1550
inline constexpr int BonuszCikk = 8; // the bonus item
inline constexpr int KedvCikk = 9;   // the discount item
inline constexpr int SzervCikk = 10; // the service-charge item

inline TBeall beall()
{
    TBeall b;
    b.kedvsor = KedvCikk;
    b.szervsor = SzervCikk;
    b.bonuszcikkazon = BonuszCikk;
    return b;
}

// Empties the sale's tables and lays the salon out again.
inline void alap()
{
    using namespace PosSeged;
    uresit();
    napNyit(ma());
    asztalUj(1, QStringLiteral("Kovács Éva"));
    asztalUj(2, QStringLiteral("Szabó Ödön"));
    asztalUj(3, QStringLiteral("Zöld Irén"));
    cikkUj(Vagas, QStringLiteral("Vágás"), 3000);
    cikkUj(Festes, QStringLiteral("Festés"), 8000);
    cikkUj(Sampon, QStringLiteral("Sampon"), 1550);
    cikkUj(BonuszCikk, QStringLiteral("Bónusz"), 0);
    cikkUj(KedvCikk, QStringLiteral("Kedvezmény"), 0);
    cikkUj(SzervCikk, QStringLiteral("Szervizdíj"), 0);
}

// The open lines of a service point, oldest first, as
// "item|quantity|price|remark".
inline QStringList nyitott(int asztal)
{
    return PosSeged::sorok(
        QStringLiteral("SELECT cikkazon, db, ar, COALESCE(megjegyzes,'') FROM rendelma WHERE "
                       "asztal=") +
        QString::number(asztal) +
        QStringLiteral(" AND fizetve='N' AND torolve='N' ORDER BY rendelesazon"));
}

// The lines of one item among them.
inline QStringList nyitott(int asztal, int cikkazon)
{
    QStringList ki;
    for (const QString& s : nyitott(asztal))
        if (s.startsWith(QString::number(cikkazon) + QLatin1Char('|')))
            ki << s;
    return ki;
}

// A second connection to the test database: another workstation.
inline QSqlDatabase masikGep(const QString& adatbazis)
{
    return Kapcsolat::nyit(TesztAdatbazis::root(adatbazis), QStringLiteral("masik_gep"));
}

} // namespace KedvezmenyTeszt
