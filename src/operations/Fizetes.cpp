#include "Fizetes.h"

#include "Beall.h"
#include "BlokkLista.h"
#include "BlokkSzoveg.h"
#include "DbHiba.h"
#include "Kassza.h"
#include "KozosDB.h"
#include "Rendeles.h"
#include "Seged.h"
#include "Tranzakcio.h"

#include <QDateTime>
#include <algorithm>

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

// The open lines of the bill, locked until the transaction ends: another
// workstation's settlement, void or move of them waits, and new lines of the
// service point wait too, so they either come before (and belong to this
// bill) or after (and stay open).
QList<qint64> nyitottSorokZarolva(int asztal)
{
    QSqlQuery q = SqlNyit(QStringLiteral("SELECT rendelesazon FROM rendelma WHERE asztal=") +
                          QString::number(asztal) +
                          QStringLiteral(" AND fizetve='N' AND torolve='N'"
                                         " ORDER BY rendelesazon FOR UPDATE;"));
    QList<qint64> ki;
    while (q.next())
        ki << q.value(0).toLongLong();
    return ki;
}

SzamlaAdat rendez(int asztal, int ugyfel, const std::optional<QList<qint64>>& latott)
{
    SzamlaAdat e;
    const QList<qint64> sorok = nyitottSorokZarolva(asztal);
    if (latott) {
        QList<qint64> vart = *latott;
        std::sort(vart.begin(), vart.end());
        if (vart != sorok)
            throw SzamlaValtozott(SzamlaValtozottSzoveg());
    }
    if (sorok.isEmpty())
        return e;

    // The stock first, while the lines are still open.
    KeszletKonyvel(asztal);
    {
        QSqlQuery q = SqlNyit(QStringLiteral("CALL sp_fizet(") + QString::number(asztal) +
                              QStringLiteral(",'N');"));
        if (q.next()) {
            e.rendeles = Egesz(q.value(QStringLiteral("rendeles")));
            e.osszar = Szam(q.value(QStringLiteral("osszar")));
            e.asztalNev = Szoveg(q.value(QStringLiteral("asztal_nev")));
        }
    }
    if (e.rendeles == 0)
        throw DbHiba(QStringLiteral("A számla nem kapott sorszámot; semmi sem került mentésre."),
                     QStringLiteral("CALL sp_fizet"));

    if (ugyfel == -1) {
        KasszaTetel(KasszaTipus::Fizetes, asztal, KasszaSzoveg(e.asztalNev, e.rendeles), e.osszar);
    } else {
        // The list as it is printed; the debt keeps the form the latin2
        // table can hold (the currency line's "€" as "EUR").
        const BlokkAdat adat = BlokkAdatBetolt(asztal, ugyfel, e.rendeles);
        e.blokk =
            BlokkSzovegbe(BlokkSorok(adat, Beall, Profil1Szeles(), QDateTime::currentDateTime()));
        QString tarolt = TarolhatoSzoveg(e.blokk);
        // Never a bill on credit without its debt.
        if (tarolt.trimmed().isEmpty())
            tarolt = KasszaSzoveg(e.asztalNev, e.rendeles);
        HitelAd(e.rendeles, QStringLiteral("P"), ugyfel, e.osszar, tarolt);
    }
    return e;
}

} // namespace

SzamlaAdat SzamlaRendez(int asztal, int ugyfel, const std::optional<QList<qint64>>& latott)
{
    SzamlaAdat e;
    // Each try starts afresh: nothing of a try that met a deadlock is kept.
    TranzakcioIsmetel([&] { e = rendez(asztal, ugyfel, latott); });
    return e;
}
