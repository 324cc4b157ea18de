/*
 * Works out how much of a customer's bonus can go onto a bill, writes that spending, and builds
 * the credit step that a cash settlement runs. Bonuszbol chains the customer dialog, BonuszKeret,
 * the amount dialog and BonuszFelhasznal. BonuszJovairas returns a callback that the settlement
 * calls with the service point inside its own transaction.
 */
#include "Bonusz.h"

#include "KozosDB.h"
#include "Seged.h"
#include "SzamlaAllapot.h"
#include "Tranzakcio.h"

#include <algorithm>

double BonuszKeret(int ugyfel, int asztal, QSqlDatabase db)
{
    const double egyenleg = SqlSzam(QStringLiteral("SELECT bonusz FROM ugyfel WHERE ugyfel=") +
                                        QString::number(ugyfel) + QLatin1Char(';'),
                                    0, db);
    // Voided lines are no part of what the guest pays.
    const double nyitott = SqlSzam(
        QStringLiteral("SELECT SUM(db*ar) FROM rendelma WHERE (rendeles=0) AND (asztal=") +
            QString::number(asztal) + QStringLiteral(") AND (fizetve='N') AND (torolve='N');"),
        0, db);
    // Example: a balance of 5000 against 3200 open gives 3200; a negative balance gives a negative
    // limit, which Bonuszbol treats like zero.
    return std::min(egyenleg, nyitott);
}

void BonuszFelhasznal(int asztal, int ugyfel, int bonuszcikk, double osszeg,
                      const std::optional<QList<qint64>>& latott, QSqlDatabase db)
{
    TranzakcioIsmetel(
        [&] {
            // The check runs first inside the same transaction, so the line is written only while
            // the bill still matches what the operator saw.
            SzamlaEllenoriz(asztal, latott, db);
            SqlFuttat(QStringLiteral("CALL sp_bonuszsor(") + QString::number(asztal) +
                          QLatin1Char(',') + QString::number(ugyfel) + QLatin1Char(',') +
                          QString::number(bonuszcikk) + QLatin1Char(',') + SzamSql(osszeg) +
                          QStringLiteral(");"),
                      db);
        },
        5, db);
}

BonuszEredmeny Bonuszbol(int asztal, int bonuszcikk, const BonuszKerdesek& k,
                         const std::optional<QList<qint64>>& latott, QSqlDatabase db)
{
    const int ugyfel = k.ugyfel();
    if (ugyfel == -1)
        return BonuszEredmeny::Megszakitva;
    const double keret = BonuszKeret(ugyfel, asztal, db);
    if (keret <= 0)
        return BonuszEredmeny::NincsKeret;
    double ertek = keret;
    if (!k.osszeg(ertek, keret))
        return BonuszEredmeny::Megszakitva;
    // An amount of zero or less accepted in the dialog counts as a cancel and writes nothing.
    if (ertek <= 0)
        return BonuszEredmeny::Megszakitva;
    BonuszFelhasznal(asztal, ugyfel, bonuszcikk, ertek, latott, db);
    return BonuszEredmeny::Irva;
}

RendezesResze BonuszJovairas(int ugyfel)
{
    return [ugyfel](int asztal) {
        const double kedv = SqlSzam(QStringLiteral("SELECT kedv FROM ugyfel WHERE ugyfel=") +
                                        QString::number(ugyfel) + QLatin1Char(';'),
                                    0);
        // Example: kedv 5 and a vw_bonusz amount of 12000 credit 5 / 100 x 12000 = 600, not
        // rounded.
        const double alap = SqlSzam(QStringLiteral("SELECT osszeg FROM vw_bonusz WHERE asztal=") +
                                        QString::number(asztal) + QLatin1Char(';'),
                                    0);
        SqlFuttat(QStringLiteral("CALL sp_bonuszba(") + QString::number(ugyfel) + QLatin1Char(',') +
                  SzamSql(kedv / 100 * alap) + QStringLiteral(");"));
    };
}
