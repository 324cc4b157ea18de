#include "Bonusz.h"

#include "KozosDB.h"
#include "Seged.h"
#include "Tranzakcio.h"

#include <QSqlQuery>
#include <QStringList>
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
    return std::min(egyenleg, nyitott);
}

void BonuszFelhasznal(int asztal, int ugyfel, int bonuszcikk, double osszeg, QSqlDatabase db)
{
    TranzakcioIsmetel(
        [&] {
            SqlFuttat(QStringLiteral("CALL sp_bonuszsor(") + QString::number(asztal) +
                          QLatin1Char(',') + QString::number(ugyfel) + QLatin1Char(',') +
                          QString::number(bonuszcikk) + QLatin1Char(',') + SzamSql(osszeg) +
                          QStringLiteral(");"),
                      db);
        },
        5, db);
}

BonuszEredmeny Bonuszbol(int asztal, int bonuszcikk, const BonuszKerdesek& k, QSqlDatabase db)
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
    if (ertek <= 0)
        return BonuszEredmeny::Megszakitva;
    BonuszFelhasznal(asztal, ugyfel, bonuszcikk, ertek, db);
    return BonuszEredmeny::Irva;
}

std::optional<BonuszJovairas> BonuszbaElokeszit(int asztal, const std::function<int()>& ugyfel,
                                                QSqlDatabase db)
{
    BonuszJovairas j;
    j.ugyfel = ugyfel();
    if (j.ugyfel == -1)
        return std::nullopt;
    j.asztal = asztal;
    const double kedv = SqlSzam(QStringLiteral("SELECT kedv FROM ugyfel WHERE ugyfel=") +
                                    QString::number(j.ugyfel) + QLatin1Char(';'),
                                0, db);
    const double alap = SqlSzam(QStringLiteral("SELECT osszeg FROM vw_bonusz WHERE asztal=") +
                                    QString::number(asztal) + QLatin1Char(';'),
                                0, db);
    j.osszeg = kedv / 100 * alap;
    QSqlQuery q =
        SqlNyit(QStringLiteral("SELECT rendelesazon FROM rendelma WHERE asztal=") +
                    QString::number(asztal) +
                    QStringLiteral(" AND fizetve='N' AND torolve='N' ORDER BY rendelesazon;"),
                db);
    while (q.next())
        j.sorok.append(q.value(0).toLongLong());
    return j;
}

bool BonuszbaJovair(const BonuszJovairas& j, QSqlDatabase db)
{
    if (j.sorok.isEmpty())
        return false;
    QStringList azonok;
    for (qlonglong s : j.sorok)
        azonok << QString::number(s);
    bool jovairva = false;
    TranzakcioIsmetel(
        [&] {
            jovairva = false;
            // The lines locked: settled, all of them, in one bill.
            QSqlQuery q = SqlNyit(
                QStringLiteral("SELECT COUNT(*), COUNT(DISTINCT rendeles), MIN(rendeles) FROM "
                               "rendelma WHERE fizetve='I' AND torolve='N' AND rendelesazon IN (") +
                    azonok.join(QLatin1Char(',')) + QStringLiteral(") FOR UPDATE;"),
                db);
            if (!q.next() || q.value(0).toInt() != j.sorok.size() || q.value(1).toInt() != 1 ||
                q.value(2).toInt() <= 0)
                return;
            q.finish();
            SqlFuttat(QStringLiteral("CALL sp_bonuszba(") + QString::number(j.ugyfel) +
                          QLatin1Char(',') + SzamSql(j.osszeg) + QStringLiteral(");"),
                      db);
            jovairva = true;
        },
        5, db);
    return jovairva;
}

bool Bonuszba(int asztal, const std::function<int()>& ugyfel, const std::function<void()>& fizet,
              QSqlDatabase db)
{
    const std::optional<BonuszJovairas> j = BonuszbaElokeszit(asztal, ugyfel, db);
    if (!j)
        return false;
    fizet();
    return BonuszbaJovair(*j, db);
}
