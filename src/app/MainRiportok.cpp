// The report commands: the report family and its text lists. Every command
// of the report table (RiportParancs.h) runs through its one handler.

#include "AkcioTar.h"
#include "Main.h"
#include "RiportParancs.h"

void Tfrm_Main::riportokBekot()
{
    AkcioTar& t = *m_akciok;
    for (int i = 0; i < int(Parancs::Darab); ++i) {
        const Parancs p = Parancs(i);
        const RiportParancs* r = RiportParancsKeres(QString::fromLatin1(AkcioTar::leiras(p).nev));
        if (r)
            t.kezelo(p, [this, r] { RiportParancsFuttat(*r, this); });
    }
}
