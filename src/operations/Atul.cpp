#include "Atul.h"

#include "Beall.h"
#include "Kedvezmeny.h"
#include "KozosDB.h"
#include "SzamlaAllapot.h"
#include "Tranzakcio.h"

#include <QList>
#include <algorithm>

namespace
{

// The newest open line of the item on the service point; 0 when none.
qlonglong utolsoSor(int asztal, int cikkazon, QSqlDatabase db)
{
    return SqlEgesz(QStringLiteral("SELECT MAX(rendelesazon) FROM rendelma WHERE asztal=") +
                        QString::number(asztal) + QStringLiteral(" AND cikkazon=") +
                        QString::number(cikkazon) +
                        QStringLiteral(" AND fizetve='N' AND torolve='N';"),
                    0, db);
}

} // namespace

void AsztalAtul(int rendeles, int forras, int cel, const QString& latott, int kedvsor, int szervsor,
                QSqlDatabase db)
{
    if (forras == cel)
        return;
    // The items whose line is one per bill: the discount first, so that the
    // service charge is computed on the discounted bill, as the operator
    // gets it with "Kedv%!" and then "Szervizdíj!".
    struct Tetel {
        int cikkazon;
        int irany;
    };
    QList<Tetel> tetelek;
    if (kedvsor != 0)
        tetelek.append({kedvsor, -1});
    if (szervsor != 0 && szervsor != kedvsor)
        tetelek.append({szervsor, +1});

    TranzakcioIsmetel(
        [&] {
            // Both bills locked, the lower number first, so that two moves
            // in opposite directions queue instead of deadlocking.
            const int a = std::min(forras, cel), b = std::max(forras, cel);
            const QString also = SzamlaAllapot(a, true, db);
            const QString felso = SzamlaAllapot(b, true, db);
            if ((forras == a ? also : felso) != latott)
                throw SzamlaKozbenValtozott();
            const bool osszevonas =
                SqlEgesz(QStringLiteral("SELECT COUNT(*) FROM rendelma WHERE asztal=") +
                             QString::number(cel) +
                             QStringLiteral(" AND fizetve='N' AND torolve='N';"),
                         0, db) > 0;
            QList<qlonglong> celSorok;
            for (const Tetel& t : tetelek)
                celSorok.append(osszevonas ? utolsoSor(cel, t.cikkazon, db) : 0);

            SqlFuttat(QStringLiteral("CALL sp_atul(") + QString::number(rendeles) +
                          QLatin1Char(',') + QString::number(forras) + QLatin1Char(',') +
                          QString::number(cel) + QStringLiteral(");"),
                      db);
            if (!osszevonas)
                return; // the bill kept its lines; it only changed chairs
            // The discount's base leaves out the service charge still to
            // come; the service charge's base has the new discount.
            QList<int> kesobbi;
            for (const Tetel& t : tetelek)
                kesobbi << t.cikkazon;
            for (int i = 0; i < tetelek.size(); ++i) {
                kesobbi.removeFirst();
                SzazalekosOsszevon(cel, tetelek[i].cikkazon, tetelek[i].irany, celSorok[i], kesobbi,
                                   db);
            }
        },
        5, db);
}

bool MasikFodrasz(int forras, int rendeles, const std::function<int(int)>& celValaszt,
                  const TBeall& b, QSqlDatabase db)
{
    const QString latott = SzamlaAllapot(forras, false, db);
    const int cel = celValaszt(forras);
    if (cel == -1)
        return false;
    AsztalAtul(rendeles, forras, cel, latott, b.kedvsor, b.szervsor, db);
    return true;
}
