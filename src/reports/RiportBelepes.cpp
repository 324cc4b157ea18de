// The entry routines of the report family and the output they choose.

#include "RiportBelepes.h"

#include "Beall.h"
#include "RiportKiad.h"

// Picks the output from the member and the keskenyblokk and csiliviliblokk settings; both layout
// branches hand RiportFuttat a definition built with the same parameters, the narrow twin or the
// wide one.
void RiportKiadas(Riport r, const RParam& p, QWidget* szulo)
{
    switch (RiportKimenet(r, Beall.keskenyblokk, Beall.csiliviliblokk)) {
    case RKimenet::Keskeny:
        RiportFuttat(RiportDefinicio(r, true, p), szulo);
        break;
    case RKimenet::Szeles:
        RiportFuttat(RiportDefinicio(r, false, p), szulo);
        break;
    case RKimenet::Szoveg: {
        // The text list reads its rows from the wide source (keskeny false) and gets Beall.SPrint,
        // then goes to the receipt preview.
        const RSzovegLista l =
            RiportSzovegLista(r, RAdatBetolt(RiportForras(r, false, p)), p, Beall.SPrint);
        SzovegListaNyomtat(l.cim, l.fej, l.adat, l.osszeg, szulo);
        break;
    }
    }
}

void Nyomtat(Riport r, QWidget* szulo)
{
    // RParamMost: the current day and shift, with kedv left at its default.
    RiportKiadas(r, RParamMost(), szulo);
}

void NyomtatDatum(Riport r, int muszak, const QDate& nap, QWidget* szulo)
{
    RiportKiadas(r, RParamDatum(muszak, nap), szulo);
}

void NyomtatIdoszak(Riport r, const QDate& tol, const QDate& ig, QWidget* szulo)
{
    RiportKiadas(r, RParamIdoszak(tol, ig), szulo);
}

void NyomtatKedv(Riport r, bool kedv, QWidget* szulo)
{
    RiportKiadas(r, RParamMost(kedv), szulo);
}

void NyomtatKedvIdoszak(Riport r, bool kedv, const QDate& tol, const QDate& ig, QWidget* szulo)
{
    RiportKiadas(r, RParamIdoszak(tol, ig, kedv), szulo);
}
