#pragma once

// The open bill of a service point as one text, so that a change computed
// from what the operator saw (a discount from the bill's total, a move
// chosen in a dialog) is written only while the bill is still that bill.
// Several workstations sell on one server: between reading and writing
// another one may have added, voided, discounted, moved or settled lines.
//
// The change runs in a transaction guard and calls SzamlaEllenoriz first:
// it reads the bill with locks, so until the commit no other workstation
// can change those lines or add new ones to that bill.

#include "Hiba.h"
#include "Kapcsolat.h"

#include <QString>

// "The bill changed meanwhile": the operator's change was not written. Its
// text is the whole message of the error box.
class SzamlaKozbenValtozott : public Hiba
{
public:
    SzamlaKozbenValtozott();
    QString hibaSzoveg() const override { return uzenet(); }
};

// The open, not voided lines of the service point: their number, keys,
// items, quantities and prices as one text. With `zarol` the lines are read
// with locks (and the open bill's range locked against new lines) inside
// the caller's transaction. Throws DbHiba.
QString SzamlaAllapot(int asztal, bool zarol = false, QSqlDatabase db = Kapcsolat::fo());

// Inside a transaction: locks the bill and throws SzamlaKozbenValtozott when it is
// no longer what the operator saw (`latott`, read by SzamlaAllapot before).
void SzamlaEllenoriz(int asztal, const QString& latott, QSqlDatabase db = Kapcsolat::fo());
