/*
 * Builds the report definition of the commission calculation. Its rows come from
 * JutalekSzamitasSql, split into lines. The page header carries the title, the period and the
 * column captions. Each service point is a group whose footer totals the commission, with a detail
 * band per classification and a closing band with the grand total. All column positions are
 * computed from the inner width, so one set of elements serves both layouts, and in the narrow one
 * the three sums drop by szamY.
 */
#include "rpt_Jutalek.h"

#include "JutalekAdat.h"
#include "KeszletRiport.h"
#include "Seged.h"

RiportDef TqrJutalek(int asztal, const QDate& tol, const QDate& ig, const QString& penzKep,
                     bool keskeny)
{
    RiportDef d(QStringLiteral("Jutalék számítás"), keskeny);
    d.nev = keskeny ? QStringLiteral("qrJutalek60") : QStringLiteral("qrJutalek");
    d.forras.sql = SqlSorok(JutalekSzamitasSql(asztal, tol, ig));
    const int w = d.belsoSzeles();
    const QString idoszak = DatumFormat(tol, QStringLiteral("yyyy.mm.dd")) + QStringLiteral(" - ") +
                            DatumFormat(ig, QStringLiteral("yyyy.mm.dd"));
    // SqlIdez puts penzKep into the expression as a quoted picture. The group footer and the
    // closing band both use this sum of the jutalek column.
    const QString osszeg =
        QStringLiteral("FORMATNUMERIC(") + SqlIdez(penzKep) + QStringLiteral(",SUM(Qry.jutalek))");
    // Every column caption is italic, size 7 and 35 high; only x, y, width and text differ.
    auto cimke = [](int x, int y, int sz, const char* szoveg) {
        return RCimke(x, y, sz, 35, QString::fromUtf8(szoveg)).dolt().meret(7);
    };
    // Wide: one line per classification with the turnover, rate, cost and
    // commission beside its name. Narrow: the name and the rate, and below
    // them the turnover, cost and commission in three columns.
    const int jut = keskeny ? w / 3 : 150;
    const int bek = keskeny ? w / 3 : 150;
    const int szaz = 80;
    const int ossz = keskeny ? w - jut - bek : 140;
    // Wide example: nev = w - 140 - 80 - 150 - 150 = w - 520, turnover at nev, rate at nev + 140,
    // cost at w - 300 and commission at w - 150, so the columns touch end to end. Narrow: the name
    // takes w - 80 beside the rate at the right edge, and the three sums share the line below.
    const int nev = keskeny ? w - szaz : w - ossz - szaz - bek - jut;
    const int szazX = keskeny ? w - szaz : nev + ossz;
    const int szamY = keskeny ? 40 : 0; // the line of the three sums
    const int osszX = keskeny ? 0 : nev;
    int y = 0;
    // KeszletCim adds the title elements and moves y below them, so the period and captions follow
    // it.
    RSav fejlec(0, KeszletCim(d, y));
    fejlec.elemek << RCimke(0, y, w, 40, idoszak) << cimke(0, y + 45, nev, "besorolás")
                  << cimke(szazX, y + 45, szaz, "jut.%").jobbra()
                  << cimke(osszX, y + 45 + szamY, ossz, "összesen").jobbra()
                  << cimke(w - jut - bek, y + 45 + szamY, bek, "bekerülés").jobbra()
                  << cimke(w - jut, y + 45 + szamY, jut, "jutalék").jobbra();
    // The header's height is known only after the captions; the rule sits 6 above its bottom.
    fejlec.magas = y + 90 + szamY;
    fejlec.elemek << RVonal(0, fejlec.magas - 6, w).vonalVastag(1);
    d.lapFejlec = fejlec;
    // In the group footer, the rule spans the cost and commission columns, and the "Összesen"
    // label ends 30 before the commission total.
    d.csoportok << RCsoport(
        QStringLiteral("asztal"),
        RSav(50, {RMezo(0, 8, w, 40, QStringLiteral("asztal_nev")).felkover()}),
        RSav(55, {RVonal(w - jut - bek, 2, jut + bek).vonalVastag(1),
                  RCimke(0, 8, w - jut - 30, 40, QStringLiteral("Összesen")).jobbra(),
                  RKif(w - jut, 8, jut, 40, osszeg).jobbra().felkover()}));
    // The detail band is 42 high, or 82 when the sums sit on a second line.
    d.reszlet = RSav(
        42 + szamY,
        {RMezo(10, 2, nev - 10, 38, QStringLiteral("besorolas_nev")),
         RMezo(szazX, 2, szaz, 38, QStringLiteral("szazalek"), QStringLiteral("##0%")).jobbra(),
         RMezo(osszX, 2 + szamY, ossz, 38, QStringLiteral("osszar"), penzKep).jobbra(),
         RMezo(w - jut - bek, 2 + szamY, bek, 38, QStringLiteral("bekerules"), penzKep).jobbra(),
         RMezo(w - jut, 2 + szamY, jut, 38, QStringLiteral("jutalek"), penzKep).jobbra()});
    // The grand total has a 2-wide rule above it and a 65-high band.
    d.osszesito = KeszletZaroSav(
        w, d.nev,
        {RVonal(0, 2, w).vonalVastag(2),
         RCimke(0, 10, w - jut - 30, 45, QStringLiteral("Mindösszesen")).jobbra().felkover(),
         RKif(w - jut, 10, jut, 45, osszeg).jobbra().felkover()},
        65);
    return d;
}
