#pragma once

// What the printed reports of the stock operations share: the closing lines
// of their summary band (the print date and time, the product label, the
// maker's web address and the report's own name) and the pick between the
// wide and the narrow layout.

#include "Riport.h"

// A summary band: the given elements (totals) in their first `magas` units,
// then the closing lines.
RSav KeszletZaroSav(int w, const QString& nev, const QList<RElem>& osszegek, int magas);
