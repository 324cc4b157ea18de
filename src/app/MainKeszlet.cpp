// The stock and cash operations' commands: stock documents, the stock count,
// commission.

#include "AkcioTar.h"
#include "Bevet.h"
#include "HibaKezeles.h"
#include "Jutalek.h"
#include "KeszletModosit.h"
#include "Main.h"
#include "TorzsGyujto.h"

void Tfrm_Main::keszletBekot()
{
    AkcioTar& t = *m_akciok;
    // The holder list's "Leltár" opens the same window (the list refreshes
    // itself afterwards); an error is shown over the list.
    Tfrm_TorzsGyujto::leltarAblak() = [](QWidget* w) { HibaKezel(w, [w] { Leltarozas(w); }); };
    t.kezelo(Parancs::Bevet, [this] { Bevetelezesek(this); });
    t.kezelo(Parancs::KeszletModosit, [this] { Leltarozas(this); });
    t.kezelo(Parancs::Jutalek, [this] { Jutalekok(this); });
    t.kezelo(Parancs::JutalekNyom, [this] { JutalekSzamitasKer(true, this); });
    t.kezelo(Parancs::JutalekNyom2, [this] { JutalekSzamitasKer(false, this); });
}
