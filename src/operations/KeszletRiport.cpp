/*
 * Builds the header and footer elements of the stock reports. KeszletCim returns the title and
 * timestamp and sets y to the height they use, so the caller places the next elements below them.
 * KeszletZaroSav makes a closing band that adds a rule and two lines of small text under the given
 * totals.
 */
#include "KeszletRiport.h"

#include "Beall.h"
#include "BlokkSzoveg.h"

QList<RElem> KeszletCim(const RiportDef& d, int& y)
{
    const int w = d.belsoSzeles();
    // On a narrow page the date goes on its own line under the full-width title (y 90); on a wide
    // page it takes the right 250 units beside the title (y 60).
    const bool keskeny = d.lapSzeles < RiportDef::SzelesLap;
    QList<RElem> l{RCimke(0, 0, keskeny ? w : w - 250, 55, d.cim).felkover().meret(10)};
    if (keskeny) {
        l << RKif(0, 55, w, 30, QStringLiteral("DATETIME")).jobbra().meret(6);
        y = 90;
    } else {
        l << RKif(w - 250, 0, 250, 55, QStringLiteral("DATETIME")).jobbra().meret(6);
        y = 60;
    }
    return l;
}

RSav KeszletZaroSav(int w, const QString& nev, const QList<RElem>& osszegek, int magas)
{
    // The height adds 125 to magas for the rule and two 35-high rows at magas+10 and magas+50. The
    // right halves take w - w/2, so an odd width loses nothing.
    RSav s(magas + 125, osszegek);
    const int y = magas + 10;
    s.elemek << RVonal(0, magas, w).vonalVastag(1)
             << RKif(0, y, w / 2, 35, QStringLiteral("DATETIME")).meret(6)
             << RCimke(w / 2, y, w - w / 2, 35, TermekFelirat()).jobbra().meret(6)
             << RCimke(0, y + 40, w / 2, 35, nev).meret(6)
             << RCimke(w / 2, y + 40, w - w / 2, 35, KeszitoWebCim()).jobbra().meret(6);
    return s;
}
