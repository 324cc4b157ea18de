#pragma once

// Customer bonus on the open bill: "Bónuszból" spends a customer's bonus as
// a negative line of the bonus item (Beall.bonuszcikkazon, quantity -1,
// price the amount, remark "Bonusz felhasznalas"); "Bónuszba" settles the
// bill in cash and credits the customer the personal percentage
// (ugyfel.kedv) of what the bill earns (vw_bonusz). Voiding a bonus line
// gives the bonus back (in the database, whatever voids the line).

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
// one unit (sp_bonuszsor); refused (DbHiba) above the balance or the open
// bill. 0 writes nothing.
void BonuszFelhasznal(int asztal, int ugyfel, int bonuszcikk, double osszeg,
                      QSqlDatabase db = Kapcsolat::fo());

// "Bónuszból": customer, amount up to BonuszKeret, BonuszFelhasznal.
BonuszEredmeny Bonuszbol(int asztal, int bonuszcikk, const BonuszKerdesek& k,
                         QSqlDatabase db = Kapcsolat::fo());

// "Bónuszba", taken before the bill is settled: the customer, the amount to
// credit and the lines it was computed from.
struct BonuszJovairas {
    int ugyfel = -1;
    int asztal = 0;
    double osszeg = 0;
    QList<qlonglong> sorok;
};

// Chooses the customer and computes the credit: rate (ugyfel.kedv) / 100 x
// the bill's vw_bonusz amount, not rounded. Nothing when cancelled.
std::optional<BonuszJovairas> BonuszbaElokeszit(int asztal, const std::function<int()>& ugyfel,
                                                QSqlDatabase db = Kapcsolat::fo());

// After the settlement: credits the bonus (sp_bonuszba) when every line it
// was computed from is now settled in one bill; otherwise (the settlement
// was refused or failed) nothing is credited and false comes back.
bool BonuszbaJovair(const BonuszJovairas& j, QSqlDatabase db = Kapcsolat::fo());

// The whole "Bónuszba": prepare, settle with `fizet` (the cash settlement of
// the service point, which tells the operator about its own refusals), and
// credit when the bill was settled. True when credited.
bool Bonuszba(int asztal, const std::function<int()>& ugyfel, const std::function<void()>& fizet,
              QSqlDatabase db = Kapcsolat::fo());
