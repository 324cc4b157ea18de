// The commands of discounts, service charge and bonus use, of moving a bill
// to another service point, and of the cash desk ("Bónuszba" is a
// settlement: MainEladas.cpp). Each runs the routine of
// src/operations with the real dialogs; the registry has already tested
// the right and the shift.

#include "AkcioTar.h"
#include "Atul.h"
#include "Beall.h"
#include "Bonusz.h"
#include "Cassa.h"
#include "Inp.h"
#include "Kedvezmeny.h"
#include "Main.h"
#include "RendelesModell.h"
#include "SegedUI.h"
#include "SzamlaAllapot.h"
#include "TorzsAsztal.h"
#include "TorzsUgyfel.h"
#include "Uzenetek.h"

#include <QTableView>

namespace
{

using P = Parancs;

// A field of the order grid's selected row.
QVariant kijeloltMezo(const Tfrm_Main& w, const QString& mezo)
{
    return w.rendelesModell()->mezo(w.rendelesRacs()->currentIndex().row(), mezo);
}

// "Kedv%!", "Kedv.ebből", "Szervizdíj!" after their own tests.
void szazalekos(Tfrm_Main& w, int irany, bool ebbol)
{
    w.PGepElrejt();
    SzazalekosKerdesek k;
    k.ugyfel = [&w](double& kedv, QString& nev) {
        return UgyfelValasztKedv(-1, true, kedv, nev, &w);
    };
    k.szazalek = [&w](const QString& felirat, double& p) {
        return InpSzam(felirat, QStringLiteral("Hány százalékot számítsak?"), p, &w);
    };
    const KijeloltSor sor{kijeloltMezo(w, QStringLiteral("rendelesazon")),
                          kijeloltMezo(w, QStringLiteral("osszar"))};
    try {
        SzazalekosSor(w.asztal(), irany, ebbol, sor, Beall, k, KepernyoSorai(*w.rendelesModell()));
    } catch (const SzamlaValtozott&) {
        // What the operator sees next is the bill as it is now.
        w.Frissites();
        throw;
    }
    // The list shows the point's total too: it must not disagree with the
    // bill beside it.
    w.Frissites();
}

// The service-charge password, when one is set.
bool szervizJelszo(QWidget* w)
{
    if (!Beall.vanszervizjelszo)
        return true;
    QString jelszo;
    if (!BeviteliAblak(QStringLiteral("Jelszó megadás"),
                       QStringLiteral("Add meg a szervízdíj jelszót"), QString(), jelszo,
                       QLatin1Char('*'), w))
        return false;
    if (jelszo != Beall.szervizjelszo) {
        HibaUzenet(QStringLiteral("Nem megfelelő jelszó"), w);
        return false;
    }
    return true;
}

} // namespace

void Tfrm_Main::kedvezmenyBekot()
{
    AkcioTar& t = *m_akciok;

    t.kezelo(P::Kedvezmeny, [this] { szazalekos(*this, -1, false); });
    t.kezelo(P::Kedvezmeny2, [this] { szazalekos(*this, -1, true); });
    t.kezelo(P::Szervizdij, [this] {
        PGepElrejt();
        if (szervizJelszo(this))
            szazalekos(*this, +1, false);
    });

    t.kezelo(P::Bonuszbol, [this] {
        PGepElrejt();
        BonuszKerdesek k;
        k.ugyfel = [this] { return UgyfelValaszt(-1, true, true, this); };
        k.osszeg = [this](double& ertek, double max) {
            return InpSzamMax(QStringLiteral("Bónusz felhasználás"),
                              QStringLiteral("Add meg a felhasználandó bónuszt!"), ertek, max,
                              this);
        };
        BonuszEredmeny e = BonuszEredmeny::Megszakitva;
        try {
            e = Bonuszbol(m_asztal, Beall.bonuszcikkazon, k, KepernyoSorai(*rendelesModell()));
        } catch (const SzamlaValtozott&) {
            Frissites();
            throw;
        }
        switch (e) {
        case BonuszEredmeny::NincsKeret:
            Uzenet(QStringLiteral("Nincs felhasználható bónusz."), this);
            break;
        case BonuszEredmeny::Irva:
            Frissites();
            break;
        case BonuszEredmeny::Megszakitva:
            break;
        }
    });
    t.kezelo(P::AsztalAtul, [this] {
        PGepElrejt();
        const int forras = m_asztal;
        const QVariant rendeles = kijeloltMezo(*this, QStringLiteral("rendeles"));
        bool atult = false;
        try {
            atult = MasikFodrasz(
                forras, rendeles.isNull() ? 0 : rendeles.toInt(),
                [this](int f) { return AsztalValaszt(f, true, this); }, Beall,
                KepernyoSorai(*rendelesModell()));
        } catch (const SzamlaValtozott&) {
            Frissites();
            throw;
        }
        if (!atult)
            return;
        RendelesFrissit();
        asztalValaszt(forras);
        Uzenet(QStringLiteral("Átülés kész."), this);
        FoglaltFrissit();
    });

    t.kezelo(P::Cassa, [this] { KasszaNyit(this); });
}
