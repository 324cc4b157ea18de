#pragma once

// Settling a service point's bill without windows: the stock posting, the
// numbering, the cash-desk entry or the customer debt, as one transaction.
// Printing belongs to the caller and comes after the commit, so a receipt
// is never printed for a settlement that did not happen.

#include "Hiba.h"
#include "SzamlaAllapot.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

// The current shift was closed (at another workstation) before the bill
// could be settled. Its text is the whole message of the error box.
class MuszakLezart : public Hiba
{
public:
    MuszakLezart() : Hiba(QStringLiteral("Műszak már le lett zárva")) {}
    QString hibaSzoveg() const override { return uzenet(); }
};

// "CALL sp_keszletkonyvel(asztal);": debits the stock holders through the
// recipes of the service point's open lines. Throws DbHiba.
void KeszletKonyvel(int asztal);

// "CALL sp_hitelad(rendeles,'tipus',ugyfel,'szoveg',osszeg);" with the text
// as an escaped literal.
QString HitelAdSql(int rendeles, const QString& tipus, int ugyfel, double osszeg,
                   const QString& szoveg);
// Records a customer debt (kind "P") or repayment ("M") when the text,
// trimmed, is not empty; otherwise does nothing. Throws DbHiba.
void HitelAd(int rendeles, const QString& tipus, int ugyfel, double osszeg, const QString& szoveg);

// The cash-desk text of a cash settlement: "A: " + name + " - R: " + number
// (sp_szamlarendez composes the entry it writes the same way).
QString KasszaSzoveg(const QString& asztalNev, int rendeles);

struct SzamlaAdat {
    int rendeles = 0; // the new bill number; 0: the bill was empty, nothing happened
    double osszar = 0;
    QString asztalNev;
    // The consumption list of a credit settlement as composed (the debt
    // stores its storable form); empty for cash.
    QString blokk;
};

// What else belongs to a settlement (the bonus a customer earns with it):
// runs inside the settlement's transaction once the bill's lines are locked
// and found as the operator saw them, before they are numbered. What it
// writes is stored with the settlement or not at all; what it throws
// undoes the settlement.
using RendezesResze = std::function<void(int asztal)>;

// Settles the open bill of a service point as one unit: the open lines are
// locked, their stock is posted, they get one new bill number, and a cash
// settlement (ugyfel -1) writes the cash-desk entry, a credit settlement the
// customer's debt holding the consumption list. Either all of it is stored
// or nothing is: any failure rolls everything back and is raised (DbHiba),
// the bill stays open and its stock untouched. A deadlock with another
// workstation runs the unit again.
//
// latott: the lines the operator saw (any order); when the bill's open
// lines differ (another workstation settled, voided, added or moved lines
// meanwhile) nothing is changed and SzamlaValtozott is raised. Without it
// whatever is open is settled; lines added at another workstation while
// this runs either belong to this bill or stay open for the next one.
//
// muszakkal: the current business day and shift (AktNap, AktMuszak) must
// still be open; a shift closed meanwhile raises MuszakLezart and nothing
// changes. Checked inside the transaction, so a day close at another
// workstation comes either before (and the bill is refused) or after.
//
// resze: see RendezesResze.
//
// An empty bill settles nothing and writes no cash entry: the result's
// number is 0.
SzamlaAdat SzamlaRendez(int asztal, int ugyfel,
                        const std::optional<QList<qint64>>& latott = std::nullopt,
                        bool muszakkal = false, const RendezesResze& resze = {});
