#pragma once

// The printed stock document, from the rows of sp_bevszall (the header
// fields on every row, one row per line with gyujto_nev, db, egysar and
// brutto): the laid-out report "qrBevSzall" (wide, and narrow for 57 mm
// rolls) and the text document for receipt printers.

#include "Riport.h"

#include <QDateTime>
#include <QStringList>

// The rows of one document: sp_bevszall.
RForras BevSzallForras(int mozgas);
// The report of one document.
RiportDef TqrBevSzall(int mozgas, bool keskeny);

// The text document: the standard header with an empty title, the centred
// document title, number and date, the partner (intakes only), one line
// per row (name 18, quantity, unit price and value 7 each), the total, the
// time of printing and the product label. A reversed document says so under
// its title.
QStringList SzallitoSorok(const RAdat& adat, const QDateTime& ido);
