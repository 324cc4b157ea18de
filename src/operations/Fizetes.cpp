#include "Fizetes.h"

#include "Beall.h"
#include "BlokkLista.h"
#include "BlokkSzoveg.h"
#include "DbHiba.h"
#include "KozosDB.h"
#include "Rendeles.h"
#include "Seged.h"
#include "Tranzakcio.h"

#include <QDateTime>

void KeszletKonyvel(int asztal)
{
    SqlFuttat(QStringLiteral("CALL sp_keszletkonyvel(") + QString::number(asztal) +
              QStringLiteral(");"));
}

QString HitelAdSql(int rendeles, const QString& tipus, int ugyfel, double osszeg,
                   const QString& szoveg)
{
    return QStringLiteral("CALL sp_hitelad(") + QString::number(rendeles) + QLatin1Char(',') +
           SqlIdez(tipus) + QLatin1Char(',') + QString::number(ugyfel) + QLatin1Char(',') +
           SqlIdez(szoveg) + QLatin1Char(',') + SzamSql(osszeg) + QStringLiteral(");");
}

void HitelAd(int rendeles, const QString& tipus, int ugyfel, double osszeg, const QString& szoveg)
{
    if (szoveg.trimmed().isEmpty())
        return;
    SqlFuttat(HitelAdSql(rendeles, tipus, ugyfel, osszeg, szoveg));
}

QString KasszaSzoveg(const QString& asztalNev, int rendeles)
{
    return QStringLiteral("A: ") + asztalNev + QStringLiteral(" - R: ") + QString::number(rendeles);
}

namespace
{

// The error number sp_szamlarendez refuses a closed shift with.
constexpr int lezartKod = 30002;

SzamlaAdat rendez(int asztal, int ugyfel, const std::optional<QList<qint64>>& latott,
                  bool muszakkal, const RendezesResze& resze)
{
    SzamlaAdat e;
    // No business day is current: nothing can be sold or settled.
    if (muszakkal && !AktNap.isValid())
        throw MuszakLezart();
    const QString muszak = muszakkal
                               ? SqlDatum(AktNap) + QLatin1Char(',') + QString::number(AktMuszak)
                               : QStringLiteral("NULL,NULL");
    const QString lista = latott ? SqlIdez(SorLista(*latott)) : QStringLiteral("NULL");
    // The lines locked and compared first, so that the part reads the bill
    // the settlement numbers; an empty bill has nothing to take part in.
    if (resze && SzamlaEllenoriz(asztal, latott) > 0)
        resze(asztal);
    // Locks the open lines (another workstation's settlement, void or move
    // of them waits, and so do new lines of the point: they come before and
    // belong to this bill, or after and stay open), checks the shift,
    // compares the lines with the screen, posts the stock and numbers the
    // bill.
    // A cash settlement's cash-desk entry is written by the procedure
    // (KasszaSzoveg's text), so the unit is one call.
    const bool kassza = ugyfel == -1;
    try {
        QSqlQuery q = SqlNyit(QStringLiteral("CALL sp_szamlarendez(") + QString::number(asztal) +
                              QLatin1Char(',') + lista + QLatin1Char(',') + muszak +
                              (kassza ? QStringLiteral(",'I');") : QStringLiteral(",'N');")));
        if (q.next()) {
            e.rendeles = Egesz(q.value(QStringLiteral("rendeles")));
            e.osszar = Szam(q.value(QStringLiteral("osszar")));
            e.asztalNev = Szoveg(q.value(QStringLiteral("asztal_nev")));
        }
    } catch (const DbHiba& h) {
        if (h.kod() == lezartKod)
            throw MuszakLezart();
        SzamlaHibaTovabb(h);
    }
    if (e.rendeles == 0 || kassza)
        return e; // nothing open: nothing settled, no entry

    // The list as it is printed; the debt keeps the form the latin2 table
    // can hold (the currency line's "€" as "EUR").
    const BlokkAdat adat = BlokkAdatBetolt(asztal, ugyfel, e.rendeles);
    e.blokk = BlokkSzovegbe(BlokkSorok(adat, Beall, Profil1Szeles(), QDateTime::currentDateTime()));
    QString tarolt = TarolhatoSzoveg(e.blokk);
    // Never a bill on credit without its debt.
    if (tarolt.trimmed().isEmpty())
        tarolt = KasszaSzoveg(e.asztalNev, e.rendeles);
    HitelAd(e.rendeles, QStringLiteral("P"), ugyfel, e.osszar, tarolt);
    return e;
}

} // namespace

SzamlaAdat SzamlaRendez(int asztal, int ugyfel, const std::optional<QList<qint64>>& latott,
                        bool muszakkal, const RendezesResze& resze)
{
    SzamlaAdat e;
    // Each try starts afresh: nothing of a try that met a deadlock is kept.
    TranzakcioIsmetel([&] { e = rendez(asztal, ugyfel, latott, muszakkal, resze); });
    return e;
}
