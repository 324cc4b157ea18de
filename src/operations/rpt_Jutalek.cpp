#include "rpt_Jutalek.h"

#include "JutalekAdat.h"
#include "KeszletRiport.h"
#include "Seged.h"

RiportDef TqrJutalek(int asztal, const QDate& tol, const QDate& ig, const QString& penzKep)
{
    RiportDef d(QStringLiteral("Jutalék számítás"));
    d.nev = QStringLiteral("qrJutalek");
    d.forras.sql = SqlSorok(JutalekSzamitasSql(asztal, tol, ig));
    const int w = d.belsoSzeles();
    // classification, turnover, rate, cost, commission
    const int ossz = 140, szaz = 80, bek = 150, jut = 150, nev = w - ossz - szaz - bek - jut;
    const QString idoszak = DatumFormat(tol, QStringLiteral("yyyy.mm.dd")) + QStringLiteral(" - ") +
                            DatumFormat(ig, QStringLiteral("yyyy.mm.dd"));
    d.lapFejlec = RSav(
        150,
        {RCimke(0, 0, w - 250, 55, d.cim).felkover().meret(10),
         RKif(w - 250, 0, 250, 55, QStringLiteral("DATETIME")).jobbra().meret(6),
         RCimke(0, 55, w, 40, idoszak),
         RCimke(0, 105, nev, 35, QStringLiteral("besorolás")).dolt().meret(7),
         RCimke(nev, 105, ossz, 35, QStringLiteral("összesen")).dolt().meret(7).jobbra(),
         RCimke(nev + ossz, 105, szaz, 35, QStringLiteral("jut.%")).dolt().meret(7).jobbra(),
         RCimke(w - jut - bek, 105, bek, 35, QStringLiteral("bekerülés")).dolt().meret(7).jobbra(),
         RCimke(w - jut, 105, jut, 35, QStringLiteral("jutalék")).dolt().meret(7).jobbra(),
         RVonal(0, 144, w).vonalVastag(1)});
    const QString osszeg =
        QStringLiteral("FORMATNUMERIC(") + SqlIdez(penzKep) + QStringLiteral(",SUM(Qry.jutalek))");
    d.csoportok << RCsoport(
        QStringLiteral("asztal"),
        RSav(50, {RMezo(0, 8, w, 40, QStringLiteral("asztal_nev")).felkover()}),
        RSav(55, {RVonal(w - jut - bek, 2, jut + bek).vonalVastag(1),
                  RCimke(0, 8, w - jut - 30, 40, QStringLiteral("Összesen")).jobbra(),
                  RKif(w - jut, 8, jut, 40, osszeg).jobbra().felkover()}));
    d.reszlet =
        RSav(42, {RMezo(10, 2, nev - 10, 38, QStringLiteral("besorolas_nev")),
                  RMezo(nev, 2, ossz, 38, QStringLiteral("osszar"), penzKep).jobbra(),
                  RMezo(nev + ossz, 2, szaz, 38, QStringLiteral("szazalek"), QStringLiteral("##0%"))
                      .jobbra(),
                  RMezo(w - jut - bek, 2, bek, 38, QStringLiteral("bekerules"), penzKep).jobbra(),
                  RMezo(w - jut, 2, jut, 38, QStringLiteral("jutalek"), penzKep).jobbra()});
    d.osszesito = KeszletZaroSav(
        w, d.nev,
        {RVonal(0, 2, w).vonalVastag(2),
         RCimke(0, 10, w - jut - 30, 45, QStringLiteral("Mindösszesen")).jobbra().felkover(),
         RKif(w - jut, 10, jut, 45, osszeg).jobbra().felkover()},
        65);
    return d;
}
