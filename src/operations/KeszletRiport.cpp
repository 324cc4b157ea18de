#include "KeszletRiport.h"

#include "Beall.h"
#include "BlokkSzoveg.h"

RSav KeszletZaroSav(int w, const QString& nev, const QList<RElem>& osszegek, int magas)
{
    RSav s(magas + 125, osszegek);
    const int y = magas + 10;
    s.elemek << RVonal(0, magas, w).vonalVastag(1)
             << RKif(0, y, w / 2, 35, QStringLiteral("DATETIME")).meret(6)
             << RCimke(w / 2, y, w - w / 2, 35, TermekFelirat()).jobbra().meret(6)
             << RCimke(0, y + 40, w / 2, 35, nev).meret(6)
             << RCimke(w / 2, y + 40, w - w / 2, 35, KeszitoWebCim()).jobbra().meret(6);
    return s;
}
