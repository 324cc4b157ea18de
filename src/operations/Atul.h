#pragma once

// Moving the open bill of a service point to another one ("Másik fodrász",
// "Vendég átül"): the guest moves to another hairdresser's chair and the
// bill goes along.

#include "Kapcsolat.h"

#include <QString>
#include <functional>

struct TBeall;

// Moves the open lines of bill `rendeles` (0: the open bill) from `forras`
// to `cel` as one unit (sp_atul), when the source bill is still `latott`
// (SzamlaAllapot). Onto a service point that has an open bill the lines
// merge into it, and the merged bill keeps one discount line (item
// `kedvsor`) and one service-charge line (`szervsor`), each recomputed on
// the merged bill with the percentage of the target's own line (or else the
// moved one). A move onto the source itself changes nothing. Throws
// SzamlaKozbenValtozott or DbHiba; nothing is moved then.
void AsztalAtul(int rendeles, int forras, int cel, const QString& latott, int kedvsor, int szervsor,
                QSqlDatabase db = Kapcsolat::fo());

// The command: the source bill as the operator sees it, the target from
// `celValaszt` (given the source to position on; -1 cancels), the move.
// True when moved (also onto itself); false when cancelled.
bool MasikFodrasz(int forras, int rendeles, const std::function<int(int forras)>& celValaszt,
                  const TBeall& b, QSqlDatabase db = Kapcsolat::fo());
