#pragma once

// The commission calculation "Jutalék számítás" ("qrJutalek"): per service
// point (a group headed by its name) one line per classification with the
// turnover, the rate, the cost and the commission; the service point's
// commission total and the grand total.

#include "Riport.h"

#include <QDate>

// asztal -1: every service point. `penzKep` is the money picture of the
// turnover, cost and commission columns and totals. The narrow layout
// ("qrJutalek60", 57 mm rolls) puts the three sums under the name.
RiportDef TqrJutalek(int asztal, const QDate& tol, const QDate& ig, const QString& penzKep,
                     bool keskeny = false);
