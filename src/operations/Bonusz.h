#pragma once

// Customer bonus on the open bill: "Bónuszból" spends a customer's bonus as
// a negative line of the bonus item (Beall.bonuszcikkazon, quantity -1,
// price the amount, remark "Bonusz felhasznalas"); "Bónuszba" settles the
// bill in cash and, as a part of that same settlement, credits the customer
// the personal percentage (ugyfel.kedv) of what the bill earns (vw_bonusz).
// Voiding a bonus line gives the bonus back (in the database, whatever voids
// the line).

#include "Fizetes.h"
#include "Kapcsolat.h"

#include <QList>
#include <functional>
#include <optional>

// The dialogs the routines ask through.
struct BonuszKerdesek {
    // The customer list in selection mode, debt actions hidden; -1 cancels.
    std::function<int()> ugyfel;
    // The amount to spend, preset with and at most `max`; false cancels.
    std::function<bool(double& ertek, double max)> osszeg;
};

enum class BonuszEredmeny {
    Megszakitva, // a dialog was cancelled
    NincsKeret,  // nothing to spend: no balance, or nothing open on the bill
    Irva,
};

// What can be spent: the smaller of the customer's balance and the open,
// not voided total of the bill. Throws DbHiba.
double BonuszKeret(int ugyfel, int asztal, QSqlDatabase db = Kapcsolat::fo());

// Takes `osszeg` from the customer's bonus and writes the bonus line, as
// one unit (sp_bonuszsor) with the check that the bill's open lines are
// still `latott` (SzamlaValtozott otherwise); refused (DbHiba) above the
// balance or the open bill. 0 writes nothing.
void BonuszFelhasznal(int asztal, int ugyfel, int bonuszcikk, double osszeg,
                      const std::optional<QList<qint64>>& latott = std::nullopt,
                      QSqlDatabase db = Kapcsolat::fo());

// "Bónuszból": customer, amount up to BonuszKeret, BonuszFelhasznal. latott:
// the bill as the operator's screen shows it.
BonuszEredmeny Bonuszbol(int asztal, int bonuszcikk, const BonuszKerdesek& k,
                         const std::optional<QList<qint64>>& latott = std::nullopt,
                         QSqlDatabase db = Kapcsolat::fo());

// The credit of "Bónuszba" as a part of the cash settlement (SzamlaRendez,
// Fizetes): the customer gets rate (ugyfel.kedv) / 100 x the bill's
// vw_bonusz amount, not rounded, read from the locked bill the settlement
// numbers. Stored with the settlement or not at all.
RendezesResze BonuszJovairas(int ugyfel);
