// The sale's commands: order entry and voiding, settling (in cash, on
// credit, and in cash with the customer's bonus credited), the reprint of
// the last receipt. The steps live in the sale's libraries (Rendeles.h,
// Fizetes.h, EladasNyomtatas.h, Bonusz.h, the item picker); here they meet
// the main window's grids, panels and actions.

#include "AkcioTar.h"
#include "AsztalModell.h"
#include "Beall.h"
#include "Bonusz.h"
#include "CikkszamValaszt.h"
#include "EladasNyomtatas.h"
#include "Inp.h"
#include "InpStr.h"
#include "KeresoMezo.h"
#include "Main.h"
#include "NapAllapot.h"
#include "Rendeles.h"
#include "RendelesModell.h"
#include "Seged.h"
#include "TorzsTablak.h"
#include "TorzsUgyfel.h"
#include "Uzenetek.h"

#include <QAction>
#include <QLineEdit>
#include <QTableView>
#include <memory>

namespace
{

using P = Parancs;

// Keeps "Fizet" and "Hitelre" disabled while a settlement runs (a repeated
// F4 cannot start a second one through the message loop); the registry
// sets their state again at the end.
class FizetesZar
{
public:
    explicit FizetesZar(AkcioTar& t) : m_t(t)
    {
        m_t.akcio(P::AsztalSzabad)->setEnabled(false);
        m_t.akcio(P::AsztalSzabadHitel)->setEnabled(false);
    }
    ~FizetesZar() { m_t.alkalmaz(m_t.allapot()); }
    FizetesZar(const FizetesZar&) = delete;
    FizetesZar& operator=(const FizetesZar&) = delete;

private:
    AkcioTar& m_t;
};

class Eladas
{
public:
    explicit Eladas(Tfrm_Main& w) : m_w(w) {}

    void UjRendeles();
    void MegEgy();
    void Torol();
    void Fizet();
    void Hitelre();
    void Bonuszba();
    void Ujra() { UtolsoBlokkUjra(&m_w); }

private:
    // AsztalFizet and its preconditions; `resze` settles along (a bonus).
    void AsztalFizet(int asztal, int ugyfel, const RendezesResze& resze = {});
    bool FizetesTiltva(QString& uzenet);

    // The selected service point's field (an invalid variant without one).
    QVariant asztalMezo(const QString& nev) const;
    // The selected line of the bill; the first row when none is selected
    // (a freshly read bill), -1 for an empty grid.
    int rendelesSor() const;
    QVariant rendelesMezo(int sor, const QString& nev) const;
    // The bill's lines as the grid shows them.
    QList<qint64> lattSorok() const;
    // Re-reads the bill and keeps the line selected when it is still there;
    // false when it is gone.
    bool frissitSorral(qint64 rendelesazon);
    void keresoJelol();
    void keresoFokusz();
    // The end of every order command, also after an error: the bill, the
    // occupied flags and the service point list again.
    void zaro();
    template <class F> void zaroval(F&& lepesek);

    Tfrm_Main& m_w;
};

QVariant Eladas::asztalMezo(const QString& nev) const
{
    const QModelIndex i = m_w.asztalRacs()->currentIndex();
    return i.isValid() ? m_w.asztalModell()->mezo(i.row(), nev) : QVariant();
}

int Eladas::rendelesSor() const
{
    const QModelIndex i = m_w.rendelesRacs()->currentIndex();
    if (i.isValid())
        return i.row();
    return m_w.rendelesModell()->rowCount() > 0 ? 0 : -1;
}

QVariant Eladas::rendelesMezo(int sor, const QString& nev) const
{
    return m_w.rendelesModell()->mezo(sor, nev);
}

QList<qint64> Eladas::lattSorok() const
{
    return KepernyoSorai(*m_w.rendelesModell());
}

bool Eladas::frissitSorral(qint64 rendelesazon)
{
    m_w.RendelesFrissit();
    RendelesModell* m = m_w.rendelesModell();
    const int sor = m->keres(QStringLiteral("rendelesazon"), rendelesazon);
    if (sor < 0)
        return false;
    m_w.rendelesRacs()->setCurrentIndex(
        m->index(sor, std::max(0, m->oszlop(QStringLiteral("cikkszam_nev")))));
    return true;
}

void Eladas::keresoJelol()
{
    m_w.kereso()->lineEdit()->selectAll();
}

void Eladas::keresoFokusz()
{
    m_w.kereso()->setFocus();
    keresoJelol();
}

void Eladas::zaro()
{
    m_w.RendelesFrissit();
    m_w.FoglaltFrissit();
}

template <class F> void Eladas::zaroval(F&& lepesek)
{
    try {
        lepesek();
    } catch (...) {
        // The error is shown at the command's boundary; what the screen
        // shows must be true all the same.
        try {
            zaro();
        } catch (...) {
        }
        throw;
    }
    zaro();
}

// "Új rendelés": the picker again and again, one line per pick.
void Eladas::UjRendeles()
{
    m_w.PGepElrejt();
    m_w.Frissites();
    keresoJelol();
    const int asztal = m_w.asztal();
    if (asztal <= 0) {
        HibaUzenet(QStringLiteral("Nincs kiválasztott fodrász."), &m_w);
        return;
    }
    const QVariant k = asztalMezo(QStringLiteral("arkat"));
    const int arkat = k.isNull() ? 1 : Egesz(k);
    const bool mostfizet = IgenE(asztalMezo(QStringLiteral("mostfizet")));
    zaroval([&] {
        int elozo = -1;
        for (;;) {
            const TetelValasztas t = TetelValaszt(elozo, arkat, &m_w);
            if (t.cikkazon == -1)
                break;
            double ar = t.ar;
            if (t.kellar) {
                if (!InpSzam(QStringLiteral("Ár megadás"), QStringLiteral("Add meg az árat"), ar,
                             &m_w))
                    break;
            } else if (t.vankedv) {
                ar = HappyAr(ar, HappySzazalek(t.kod));
            }
            Rendelsor(asztal, t.cikkazon, ar, t.db);
            m_w.RendelesFrissit();
            elozo = t.cikkazon;
        }
        keresoFokusz();
        KonyhaJegyek(asztal, &m_w);
        if (mostfizet)
            Fizetes(asztal, -1, &m_w);
    });
}

// "Még egy": the selected line's item once more at its stored price.
void Eladas::MegEgy()
{
    m_w.PGepElrejt();
    const int sor = rendelesSor();
    const QVariant azon = sor < 0 ? QVariant() : rendelesMezo(sor, QStringLiteral("rendelesazon"));
    m_w.AsztalFrissit();
    // The line the operator chose, if it is still on the bill.
    const int most = !azon.isNull() && frissitSorral(azon.toLongLong()) ? rendelesSor() : -1;
    keresoJelol();
    const int asztal = m_w.asztal();
    const QVariant cikk = most < 0 ? QVariant() : rendelesMezo(most, QStringLiteral("cikkazon"));
    const QVariant ar = most < 0 ? QVariant() : rendelesMezo(most, QStringLiteral("ar"));
    const bool mostfizet = IgenE(asztalMezo(QStringLiteral("mostfizet")));
    const int ugyfel = Egesz(asztalMezo(QStringLiteral("ugyfel")), -1);
    zaroval([&] {
        if (!cikk.isNull()) {
            Rendelsor(asztal, Egesz(cikk), Szam(ar, 0), 1);
            m_w.RendelesFrissit();
        }
        keresoFokusz();
        KonyhaJegyek(asztal, &m_w);
        // With a customer attached to the point the bill goes on credit.
        if (mostfizet)
            Fizetes(asztal, ugyfel > 0 ? ugyfel : -1, &m_w);
    });
}

// "Töröl": voids the selected line with the void password and a reason.
void Eladas::Torol()
{
    const int sor = rendelesSor();
    if (sor < 0 || Szoveg(rendelesMezo(sor, QStringLiteral("sor"))) != QLatin1String("a"))
        return;
    const qint64 azon = rendelesMezo(sor, QStringLiteral("rendelesazon")).toLongLong();
    const int asztal = m_w.rendelesModell()->asztal();
    const QList<qint64> latott = lattSorok();
    m_w.PGepElrejt();
    QString jelszo;
    if (!InpJelszo(QStringLiteral("Jelszó megadás"), QStringLiteral("Add meg a jelszót"), true, -1,
                   true, jelszo, &m_w))
        return;
    if (jelszo != Beall.stornojelszo) {
        HibaUzenet(QStringLiteral("Nem megfelelő jelszó"), &m_w);
        return;
    }
    const int ok = StornoValaszt(-1, true, &m_w);
    if (ok == -1)
        return;
    keresoJelol();
    zaroval([&] {
        SorStorno(asztal, azon, ok, latott);
        keresoFokusz();
    });
}

bool Eladas::FizetesTiltva(QString& uzenet)
{
    // The shift of a bill with lines is checked inside the settlement
    // itself, so a day closed at another workstation a moment before is
    // noticed there. An empty bill is refused here, after reading it again:
    // the screen may be older than the bill.
    uzenet.clear();
    if (!lattSorok().isEmpty())
        return false;
    m_w.RendelesFrissit();
    if (lattSorok().isEmpty()) {
        if (MuszakLezarva())
            m_w.AllapotFrissit();
        uzenet = QStringLiteral("Nincs nyomtatható tétel.");
    } else {
        uzenet = SzamlaValtozottSzoveg();
    }
    return true;
}

void Eladas::AsztalFizet(int asztal, int ugyfel, const RendezesResze& resze)
{
    m_w.PGepElrejt();
    QString uzenet;
    if (FizetesTiltva(uzenet)) {
        HibaUzenet(uzenet, &m_w);
        return;
    }
    if (Beall.mutatafa)
        m_w.PGepMutat(asztal);
    SzamlaAdat e;
    {
        FizetesZar zar(m_w.akciok());
        try {
            // The bill as the operator sees it is what gets settled; a bill
            // changed at another workstation is refused and shown anew.
            e = Fizetes(asztal, ugyfel, &m_w, lattSorok(), true, resze);
        } catch (const MuszakLezart&) {
            m_w.PGepElrejt();
            m_w.AllapotFrissit();
            throw;
        } catch (...) {
            try {
                m_w.PGepElrejt();
                zaro();
            } catch (...) {
            }
            throw;
        }
    }
    if (e.rendeles > 0)
        m_w.RendelesRendezve(asztal);
    else
        m_w.RendelesFrissit();
    keresoFokusz();
}

// "Fizet": settles in cash. The settlement itself left the point free, so
// the list is only read again.
void Eladas::Fizet()
{
    AsztalFizet(m_w.asztal(), -1);
    m_w.AsztalFrissit();
}

// "Hitelre": settles on credit to a customer chosen from the list.
void Eladas::Hitelre()
{
    const int asztal = m_w.asztal();
    const int ugyfel = UgyfelValaszt(-1, true, false, &m_w);
    if (ugyfel == -1)
        return;
    AsztalFizet(asztal, ugyfel);
    m_w.AsztalFrissit();
}

// "Bónuszba": settles in cash and credits the chosen customer's bonus in
// the same unit: a settlement refused or failed credits nothing.
void Eladas::Bonuszba()
{
    m_w.PGepElrejt();
    const int asztal = m_w.asztal();
    const int ugyfel = UgyfelValaszt(-1, true, true, &m_w);
    if (ugyfel == -1)
        return;
    AsztalFizet(asztal, -1, BonuszJovairas(ugyfel));
    m_w.AsztalFrissit();
}

} // namespace

void Tfrm_Main::eladasBekot()
{
    auto e = std::make_shared<Eladas>(*this);
    m_akciok->kezelo(P::RendelUj, [e] { e->UjRendeles(); });
    m_akciok->kezelo(P::MegEgy, [e] { e->MegEgy(); });
    m_akciok->kezelo(P::RendelTorol, [e] { e->Torol(); });
    m_akciok->kezelo(P::AsztalSzabad, [e] { e->Fizet(); });
    m_akciok->kezelo(P::AsztalSzabadHitel, [e] { e->Hitelre(); });
    m_akciok->kezelo(P::Bonuszba, [e] { e->Bonuszba(); });
    m_akciok->kezelo(P::Ujra, [e] { e->Ujra(); });
}
