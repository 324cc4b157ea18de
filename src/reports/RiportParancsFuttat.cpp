// The one handler of the report commands.

#include "Beall.h"
#include "Idoszak.h"
#include "Muszak.h"
#include "NapAllapot.h"
#include "RiportBelepes.h"
#include "RiportParancs.h"
#include "Uzenetek.h"

namespace
{

// Shared refusal text for every pattern that requires a closed day.
const QString nemLezart = QStringLiteral("Ez a nap még nincs lezárva");

} // namespace

void RiportParancsFuttat(const RiportParancs& c, QWidget* szulo)
{
    const Riport r = c.riport;
    // Whether the report lets the operator choose between discounts and service charges comes from
    // the report's own description. The row's kedv flag only picks which of the two is used.
    const bool kedv = RiportLeiras(r).kedvValaszto;
    switch (c.minta) {
    case RMinta::Most:
        if (kedv)
            NyomtatKedv(r, c.kedv, szulo);
        else
            Nyomtat(r, szulo);
        return;
    case RMinta::Idoszak:
    case RMinta::Het: {
        // The preset goes into the period dialog, where the operator can change both ends.
        // Cancelling ends the command without a report.
        Idoszak i = RiportIdoszakElore(c.minta, AktNap, QDate::currentDate());
        if (!IdoszakKer(i.tol, i.ig, {}, szulo))
            return;
        if (kedv)
            NyomtatKedvIdoszak(r, c.kedv, i.tol, i.ig, szulo);
        else
            NyomtatIdoszak(r, i.tol, i.ig, szulo);
        return;
    }
    case RMinta::Datum:
    case RMinta::DatumMuszak: {
        QDate nap = AktNap.isValid() ? AktNap : QDate::currentDate();
        // DatumMuszak starts from the current shift and Datum from shift 1. The operator may
        // change the day and the shift before the closed check is made.
        int muszak = c.minta == RMinta::DatumMuszak ? AktMuszak : 1;
        if (!MuszakValaszt(nap, muszak, szulo))
            return;
        if (!NapLezarva(muszak, nap)) {
            HibaUzenet(nemLezart, szulo);
            return;
        }
        NyomtatDatum(r, muszak, nap, szulo);
        return;
    }
    case RMinta::Zaras:
    case RMinta::ZarasNyitva:
    case RMinta::ZarasIdoszak:
        if (!AktNap.isValid()) {
            HibaUzenet(QStringLiteral("Nincs megnyitott nap"), szulo);
            return;
        }
        // ZarasNyitva skips the closed check, so it also runs on a day that is still open.
        if (c.minta != RMinta::ZarasNyitva && !NapLezarva(AktMuszak, AktNap)) {
            HibaUzenet(nemLezart, szulo);
            return;
        }
        // ZarasIdoszak passes the current day as both ends of the period and always uses the
        // discount entry point, whatever the report's description says.
        if (c.minta == RMinta::ZarasIdoszak)
            NyomtatKedvIdoszak(r, c.kedv, AktNap, AktNap, szulo);
        else
            NyomtatDatum(r, AktMuszak, AktNap, szulo);
        return;
    }
}
