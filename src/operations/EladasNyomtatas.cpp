/*
 * Runs the sale steps that print: kitchen tickets, the settlement followed by its receipt, and the
 * last receipt again.
 */
#include "EladasNyomtatas.h"

#include "Beall.h"
#include "BlokkOsszeallit.h"
#include "HibaKezeles.h"
#include "KonyhaNyomtat.h"
#include "KozosDB.h"
#include "Rendeles.h"
#include "Uzenetek.h"

void KonyhaJegyek(int asztal, QWidget* szulo)
{
    if (Beall.csiliviliblokk) {
        for (int n = 1; n <= 4; ++n)
            KonyhaRiport(n, asztal, szulo);
        // Lines are marked sent only after all four reports have printed; a throwing report skips
        // the marking, so the lines print again with the next order.
        SqlFuttat(QStringLiteral("CALL sp_rnyomupd(") + QString::number(asztal) +
                  QStringLiteral(");"));
    } else {
        KonyhaNyomtat(asztal, szulo);
    }
}

SzamlaAdat Fizetes(int asztal, int ugyfel, QWidget* szulo,
                   const std::optional<QList<qint64>>& latott, bool muszakkal,
                   const RendezesResze& resze)
{
    const SzamlaAdat e = SzamlaRendez(asztal, ugyfel, latott, muszakkal, resze);
    if (e.rendeles == 0)
        return e;
    // The settlement is already committed here, so a receipt failure is only reported with the
    // bill number, and the result is still returned.
    try {
        BlokkOsszeallit(asztal, ugyfel, e.rendeles, ugyfel != -1, szulo);
    } catch (const std::exception& h) {
        HibaUzenet(QStringLiteral("A számla rendezve (sorszám: ") + QString::number(e.rendeles) +
                       QStringLiteral("), de a blokk nem készült el.\n") + HibaSzoveg(h) +
                       QStringLiteral("\nAz „Utolsó blokk újranyomtatás” paranccsal "
                                      "később kinyomtatható."),
                   szulo);
    }
    return e;
}

void UtolsoBlokkUjra(QWidget* szulo)
{
    const int rendeles = UtolsoBlokkSzam();
    // Bill 0 would be the open lines of every service point, not a receipt.
    if (rendeles <= 0) {
        Uzenet(QStringLiteral("Ma még nem volt kifizetett számla, nincs újranyomtatható blokk."),
               szulo);
        return;
    }
    // Reprinted by bill number alone, with no service point or customer.
    BlokkOsszeallit(-1, -1, rendeles, false, szulo);
}
