// The commands of the turnover browsers, the turnover archive and the two
// charts. The print right is tested by the action registry before each runs.

#include "AkcioTar.h"
#include "Archivum.h"
#include "ForgLista.h"
#include "Main.h"
#include "chForgOra.h"
#include "chMegoszlas.h"

void Tfrm_Main::forgalomBekot()
{
    AkcioTar& t = *m_akciok;
    t.kezelo(Parancs::ForgBong, [this] { ForgalomBongeszo(false, this); });
    t.kezelo(Parancs::MaiForgBong, [this] { ForgalomBongeszo(true, this); });
    t.kezelo(Parancs::ForgArc, [this] { ForgalomArchivum(this); });
    t.kezelo(Parancs::ForgOra, [this] { ForgalomOrankent(this); });
    t.kezelo(Parancs::ChMegoszlas, [this] { ForgalomMegoszlas(this); });
}
