#pragma once

// Moving the open bill of a service point to another one ("Másik fodrász",
// "Vendég átül"): the guest moves to another hairdresser's chair and the
// bill goes along.

#include "Kapcsolat.h"

#include <QList>
#include <functional>
#include <optional>

struct TBeall;

// Moves the open lines of bill `rendeles` (0: the open bill) from `forras`
// to `cel` as one unit (sp_atul), when the source bill's open lines are
// still `latott` (SzamlaEllenoriz). Onto a service point that has an open
// bill the lines merge into it, and the merged bill keeps one discount line
// (item `kedvsor`, also when that is 0) and one service-charge line
// (`szervsor`):
// - a discount of the whole bill ("Kedv%!") is recomputed on the merged bill
//   with the percentage of the target's own line (or else the moved one);
// - when either bill's discount is the discount of one of its lines
//   ("Kedv.ebből"), that line came along unchanged and so does its
//   discount: the merged line is the sum of the discounts as they were, so
//   no discount is extended to lines it was not given for;
// - the service charge is then recomputed on the discounted merged bill.
// A move onto the source itself changes nothing. Throws SzamlaValtozott or
// DbHiba; nothing is moved then.
void AsztalAtul(int rendeles, int forras, int cel, const QList<qint64>& latott, int kedvsor,
                int szervsor, QSqlDatabase db = Kapcsolat::fo());

// The command: the source bill as the operator sees it (`latott`, the
// screen; without it the bill as it is when the command starts), the target
// from `celValaszt` (given the source to position on; -1 cancels), the
// move. True when moved (also onto itself); false when cancelled.
bool MasikFodrasz(int forras, int rendeles, const std::function<int(int forras)>& celValaszt,
                  const TBeall& b, const std::optional<QList<qint64>>& latott = std::nullopt,
                  QSqlDatabase db = Kapcsolat::fo());
