#include "Atul.h"

#include "Beall.h"
#include "Kedvezmeny.h"
#include "KozosDB.h"
#include "SzamlaAllapot.h"
#include "Tranzakcio.h"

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

void AsztalAtul(int rendeles, int forras, int cel, const QList<qint64>& latott, int kedvsor,
                int szervsor, QSqlDatabase db)
{
    if (forras == cel)
        return;
    // The items whose line is one per bill: the discount first, so that the
    // service charge is computed on the discounted bill, as the operator
    // gets it with "Kedv%!" and then "Szervizdíj!". An unset item is 0, the
    // item the routines then write; one item for both takes its direction
    // from its line.
    struct Tetel {
        int cikkazon;
        int irany;
    };
    QList<Tetel> tetelek{{kedvsor, kedvsor == szervsor ? 0 : -1}};
    if (szervsor != kedvsor)
        tetelek.append({szervsor, +1});

    TranzakcioIsmetel(
        [&] {
            // Both bills locked, the lower number first, so that two moves
            // in opposite directions queue instead of deadlocking.
            int celDarab = 0;
            for (int a : {std::min(forras, cel), std::max(forras, cel)}) {
                const int darab =
                    SzamlaEllenoriz(a, a == forras ? std::optional(latott) : std::nullopt, db);
                if (a == cel)
                    celDarab = darab;
            }
            const bool osszevonas = celDarab > 0;
            QList<qlonglong> celSorok;
            for (const Tetel& t : tetelek)
                celSorok.append(osszevonas ? utolsoSor(cel, t.cikkazon, db) : 0);
            // A discount of one line stays what it is (read before the
            // bills are one).
            const bool sorKedvezmeny =
                osszevonas && (SorKedvezmeny(forras, kedvsor, szervsor, db) ||
                               SorKedvezmeny(cel, kedvsor, szervsor, db));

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
                                   i == 0 && sorKedvezmeny, db);
            }
        },
        5, db);
}

bool MasikFodrasz(int forras, int rendeles, const std::function<int(int)>& celValaszt,
                  const TBeall& b, const std::optional<QList<qint64>>& latott, QSqlDatabase db)
{
    const QList<qint64> sorok = latott ? *latott : NyitottSorok(forras, db);
    const int cel = celValaszt(forras);
    if (cel == -1)
        return false;
    AsztalAtul(rendeles, forras, cel, sorok, b.kedvsor, b.szervsor, db);
    return true;
}
