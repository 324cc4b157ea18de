#pragma once

// What the printed reports of the stock operations share: the closing lines
// of their summary band (the print date and time, the product label, the
// maker's web address and the report's own name) and the pick between the
// wide and the narrow layout.

#include "Riport.h"

// The title (bold, larger) with the time of printing at its right, or on a
// line of its own below the title on the narrow roll; `y` is set below them.
QList<RElem> KeszletCim(const RiportDef& d, int& y);
// A summary band: the given elements (totals) in their first `magas` units,
// then the closing lines.
RSav KeszletZaroSav(int w, const QString& nev, const QList<RElem>& osszegek, int magas);
