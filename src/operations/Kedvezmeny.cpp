/*
 * Computes, writes and merges the percentage lines of an open bill (the discount and the service
 * charge) in the rendelma table. SzazalekosSor is the interactive path. It compares the screen
 * with the open lines, takes a base from SzazalekosAlap or SorAlap, asks for the percentage
 * through SzazalekosKerdesek, and hands the rounded line to SzazalekosIr. SzazalekosIr runs
 * SzamlaEllenoriz, removes the item's open lines and writes the new one inside TranzakcioIsmetel.
 * The remark written by SzazalekosMegjegyzes keeps the percentage, so SorKedvezmeny and
 * SzazalekosOsszevon can read it back with SzazalekMegjegyzesbol and recompute it.
 */
#include "Kedvezmeny.h"

#include "Beall.h"
#include "Hiba.h"
#include "KozosDB.h"
#include "Seged.h"
#include "SzamlaAllapot.h"
#include "Tranzakcio.h"

#include <QList>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QStringList>
#include <algorithm>

namespace
{

QString szam(qlonglong n)
{
    return QString::number(n);
}

// "CALL sp_kedvtorol(asztal,cikkazon)": the open lines of the item go.
QString kedvtorolSql(int asztal, int cikkazon)
{
    return QStringLiteral("CALL sp_kedvtorol(") + szam(asztal) + QLatin1Char(',') + szam(cikkazon) +
           QLatin1Char(')');
}

// The order-line call: one line of the item at the price, quantity 1.
QString rendelsorSql(int asztal, int cikkazon, double ar, const QString& megjegyzes)
{
    return QStringLiteral("CALL sp_rendelsor(") + szam(asztal) + QStringLiteral(",0,") +
           szam(cikkazon) + QLatin1Char(',') + SzamSql(ar) + QStringLiteral(",1,") +
           SqlIdez(megjegyzes) + QStringLiteral(");");
}

// The filter for open lines, meaning not paid and not deleted. Every query here uses it, so a paid
// or deleted line never enters a base or a check.
QString nyitottSorok(int asztal)
{
    return QStringLiteral(" WHERE asztal=") + szam(asztal) +
           QStringLiteral(" AND fizetve='N' AND torolve='N'");
}

// The open total of the service point without the lines of the items.
double alapNelkul(int asztal, const QList<int>& cikkek, QSqlDatabase db)
{
    QStringList c;
    for (int k : cikkek)
        c << szam(k);
    return SqlSzam(QStringLiteral("SELECT SUM(db*ar) FROM rendelma") + nyitottSorok(asztal) +
                       QStringLiteral(" AND cikkazon NOT IN (") + c.join(QLatin1Char(',')) +
                       QStringLiteral(");"),
                   0, db);
}

} // namespace

double SzazalekosOsszeg(double alap, double szazalek, int irany)
{
    // Example: alap 3500, 10%, irany -1 gives -350. Alap 125 at 10% gives 12.5, which rounds to
    // the even 12, so the result is -12.
    return double(KerekitParosra(alap * szazalek / 100) * irany);
}

QString SzazalekosMegjegyzes(const QString& nev, double szazalek)
{
    // With an empty name the text starts with a space, and trimming leaves "Kedv: 10%".
    return (nev + QStringLiteral(" Kedv: ") + SzamSzoveg(szazalek) + QLatin1Char('%')).trimmed();
}

std::optional<double> SzazalekMegjegyzesbol(const QString& megjegyzes)
{
    // "Kedv: " must open the remark or follow whitespace, and the number (sign and decimal comma
    // or point allowed) and "%" must end it, apart from trailing spaces. For example, "Ügyfél
    // Kedv: 12,5%" gives 12.5.
    static const QRegularExpression minta(
        QStringLiteral("(?:^|\\s)Kedv: (-?\\d+(?:[.,]\\d+)?)%\\s*$"));
    const QRegularExpressionMatch m = minta.match(megjegyzes);
    if (!m.hasMatch())
        return std::nullopt;
    QString s = m.captured(1);
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double p = s.toDouble(&ok);
    return ok ? std::optional<double>(p) : std::nullopt;
}

double SzazalekosAlap(int asztal, int cikkazon, QSqlDatabase db)
{
    // The line being replaced is left out of the base, so a new percentage is never taken of the
    // old discount or service line.
    return alapNelkul(asztal, {cikkazon}, db);
}

double SorAlap(int asztal, const KijeloltSor& sor, QSqlDatabase db)
{
    if (sor.rendelesazon.isNull())
        return 0;
    const qlonglong azon = sor.rendelesazon.toLongLong();
    // The total row sums every open line, including the discount and service lines.
    if (azon == 0) // the total row: the bill as the grid totals it
        return SqlSzam(QStringLiteral("SELECT SUM(db*ar) FROM rendelma") + nyitottSorok(asztal) +
                           QLatin1Char(';'),
                       0, db);
    // The line as it stands now, not as the grid last showed it.
    QSqlQuery q = SqlNyit(QStringLiteral("SELECT db*ar FROM rendelma") + nyitottSorok(asztal) +
                              QStringLiteral(" AND rendelesazon=") + szam(azon) + QLatin1Char(';'),
                          db);
    // No row means the line was paid, deleted or is no longer on this bill since it was shown.
    if (!q.next())
        throw SzamlaValtozott();
    return Szam(q.value(0));
}

void SzazalekosIr(int asztal, int cikkazon, const QList<qint64>& latott,
                  const std::optional<SzazalekosUjSor>& uj, QSqlDatabase db)
{
    // The check and both writes run in one lambda, so they succeed or fail together. Removing
    // before inserting leaves at most one open line of the item.
    TranzakcioIsmetel(
        [&] {
            SzamlaEllenoriz(asztal, latott, db);
            SqlFuttat(kedvtorolSql(asztal, cikkazon), db);
            // Without uj only the removal runs; this is how a cancelled percentage takes the old
            // line back.
            if (uj)
                SqlFuttat(rendelsorSql(asztal, cikkazon, uj->osszeg, uj->megjegyzes), db);
        },
        5, db);
}

bool SorKedvezmeny(int asztal, int kedvsor, int szervsor, QSqlDatabase db)
{
    // The discount lines of the bill, and its other lines' amounts.
    QList<std::pair<double, std::optional<double>>> kedvezmenyek;
    QList<double> tetelek;
    {
        QSqlQuery q = SqlNyit(QStringLiteral("SELECT cikkazon, db*ar, megjegyzes FROM rendelma") +
                                  nyitottSorok(asztal) + QLatin1Char(';'),
                              db);
        while (q.next()) {
            const int cikk = Egesz(q.value(0));
            const double osszeg = Szam(q.value(1));
            // A kedvsor line with a positive amount is dropped, as are the service lines; only the
            // other items become tetelek.
            if (cikk == kedvsor && osszeg <= 0)
                kedvezmenyek.append({osszeg, SzazalekMegjegyzesbol(Szoveg(q.value(2)))});
            else if (cikk != kedvsor && cikk != szervsor)
                tetelek.append(osszeg);
        }
    }
    // It must be exactly one discount line with a readable percentage; none or several count as
    // not a per-line discount.
    if (kedvezmenyek.size() != 1 || !kedvezmenyek.first().second)
        return false;
    const auto [osszeg, p] = kedvezmenyek.first();
    // The base of "Kedv%!" leaves out the discount, and the service charge
    // when that came later.
    const double szerviz =
        alapNelkul(asztal, {kedvsor}, db) - alapNelkul(asztal, {kedvsor, szervsor}, db);
    double szamla = 0;
    for (double t : tetelek)
        szamla += t;
    // An amount that matches the percentage of the items' sum, with or without the service charge,
    // counts as the whole bill's, even if one line would also match.
    if (osszeg == SzazalekosOsszeg(szamla, *p, -1) ||
        osszeg == SzazalekosOsszeg(szamla + szerviz, *p, -1))
        return false;
    return std::any_of(tetelek.cbegin(), tetelek.cend(),
                       [&](double t) { return osszeg == SzazalekosOsszeg(t, *p, -1); });
}

void SzazalekosOsszevon(int asztal, int cikkazon, int irany, qlonglong elonyben,
                        const QList<int>& kihagy, bool osszegek, QSqlDatabase db)
{
    struct Sor {
        qlonglong azon;
        double osszeg;
        QString megjegyzes;
    };
    QList<Sor> sorok;
    {
        // Newest lines come first (rendelesazon DESC), so after the partition the newest stands
        // right behind the preferred line.
        QSqlQuery q =
            SqlNyit(QStringLiteral("SELECT rendelesazon, db*ar, megjegyzes FROM rendelma") +
                        nyitottSorok(asztal) + QStringLiteral(" AND cikkazon=") + szam(cikkazon) +
                        QStringLiteral(" ORDER BY rendelesazon DESC;"),
                    db);
        while (q.next())
            sorok.append(Sor{q.value(0).toLongLong(), Szam(q.value(1)), Szoveg(q.value(2))});
    }
    if (sorok.isEmpty())
        return;
    // The line of the bill that stayed leads; then the newest.
    std::stable_partition(sorok.begin(), sorok.end(),
                          [elonyben](const Sor& s) { return s.azon == elonyben; });
    // An item shared by the discount and the service charge (item 0 when
    // neither is set): the leading line tells which one it is.
    if (irany == 0)
        irany = sorok.first().osszeg < 0 ? -1 : 1;
    std::optional<double> p;
    QString megjegyzes = sorok.first().megjegyzes;
    // The first line in that order with a readable percentage gives both the percentage and the
    // remark. If none has one, the leading line's remark stays and p is empty, so the amounts are
    // summed.
    for (const Sor& s : sorok)
        if ((p = SzazalekMegjegyzesbol(s.megjegyzes))) {
            megjegyzes = s.megjegyzes;
            break;
        }
    double osszeg = 0;
    // The base is the merged bill without every line of cikkazon and of kihagy; the copy of kihagy
    // is extended, not the argument.
    if (p && !osszegek) {
        osszeg =
            SzazalekosOsszeg(alapNelkul(asztal, QList<int>(kihagy) << cikkazon, db), *p, irany);
    } else {
        for (const Sor& s : sorok)
            osszeg += s.osszeg;
    }
    // A single line already at the computed amount is left as it is, without a needless delete and
    // insert.
    if (sorok.size() == 1 && sorok.first().osszeg == osszeg)
        return;
    SqlFuttat(kedvtorolSql(asztal, cikkazon), db);
    SqlFuttat(rendelsorSql(asztal, cikkazon, osszeg, megjegyzes), db);
}

SzazalekosEredmeny SzazalekosSor(int asztal, int irany, bool ebbol, const KijeloltSor& sor,
                                 const TBeall& b, const SzazalekosKerdesek& k,
                                 const std::optional<QList<qint64>>& kepernyo, QSqlDatabase db)
{
    // The preset percentage unless a customer's discount replaces it; the service charge always
    // starts at 10.
    double p = 10;
    QString nev;
    if (irany < 0 && b.kedvnevhez) {
        double kedv = 0;
        // A negative return means the customer list was cancelled, and nothing has been written at
        // that point.
        if (k.ugyfel(kedv, nev) < 0)
            return SzazalekosEredmeny::Megszakitva;
        p = kedv;
    }
    const int cikkazon = irany < 0 ? b.kedvsor : b.szervsor;

    // What the operator decides on: the bill on the screen, or as it is now.
    // A screen that is no longer the bill is told before anything is asked.
    const QList<qint64> most = NyitottSorok(asztal, db);
    // The screen's lines are compared with the open lines through SorLista before any dialog, so
    // the operator never decides on a stale bill.
    if (kepernyo && SorLista(*kepernyo) != SorLista(most))
        throw SzamlaValtozott();
    // The lines read now go to SzamlaEllenoriz, which catches a change made while the dialog was
    // open.
    const QList<qint64>& latott = most;
    const double alap = ebbol ? SorAlap(asztal, sor, db) : SzazalekosAlap(asztal, cikkazon, db);

    if (!k.szazalek(QStringLiteral("Százalékos kedvezmény (") + SzamSzoveg(alap) + QLatin1Char(')'),
                    p)) {
        // Cancelling removes the old line: the way to take a discount back.
        const bool vanRegi =
            SqlEgesz(QStringLiteral("SELECT COUNT(*) FROM rendelma") + nyitottSorok(asztal) +
                         QStringLiteral(" AND cikkazon=") + szam(cikkazon) + QLatin1Char(';'),
                     0, db) > 0;
        if (!vanRegi)
            return SzazalekosEredmeny::Megszakitva;
        SzazalekosIr(asztal, cikkazon, latott, std::nullopt, db);
        return SzazalekosEredmeny::Torolve;
    }
    // The range is checked after the dialog. A 120% discount or a -5% service charge throws Hiba,
    // and nothing is written.
    if (p < 0 || (irany < 0 && p > 100))
        throw Hiba(irany < 0 ? QStringLiteral("A kedvezmény 0 és 100 százalék között lehet.")
                             : QStringLiteral("A szervizdíj százaléka nem lehet negatív."));
    // Example: a 3500 base at 12% discount gives the line -420 with the remark "Kedv: 12%".
    SzazalekosIr(asztal, cikkazon, latott,
                 SzazalekosUjSor{SzazalekosOsszeg(alap, p, irany), SzazalekosMegjegyzes(nev, p)},
                 db);
    return SzazalekosEredmeny::Irva;
}
