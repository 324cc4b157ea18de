#pragma once

// The lines of an open bill without windows: the price column of a price
// category, the happy-hour reduction, appending a line, voiding a line, the
// item picker's statement and the number of the last settled bill.
//
// Several workstations sell on one server at once: a void that finds the
// bill no longer as the operator saw it (another workstation settled, voided
// or moved it) raises SzamlaValtozott and changes nothing.

#include "SzamlaAllapot.h"

#include <QList>
#include <QString>
#include <optional>

// The price column of a service point's price category: "ar2", "ar3" or
// "ar4" for 2, 3 and 4, "ar" for anything else.
QString ArOszlop(int arkat);

// The happy-hour percentage of an item code: the row of `happy` for the
// server's weekday (1 = Monday) whose hour range [oratol, oraig) holds the
// server's hour.
QString HappySql(const QString& cikkszam);
// The percentage, 0 when none applies. Throws DbHiba.
double HappySzazalek(const QString& cikkszam);
// The price less the percentage, unrounded; unchanged when the percentage
// rounded to a whole number (halves to even) is 0.
double HappyAr(double ar, double szazalek);

// "CALL sp_rendelsor(asztal,0,cikkazon,ar,db,'remark');" with the numbers
// written by SzamSql and the remark as an escaped literal.
QString RendelsorSql(int asztal, int cikkazon, double ar, double db, const QString& megjegyzes);
// Appends an open line to the service point's bill. Throws DbHiba.
void Rendelsor(int asztal, int cikkazon, double ar, double db, const QString& megjegyzes = {});

// Voids an open line of the service point's bill with a void reason, in one
// transaction: a line whose stock was already posted gets it back. The bill
// must still be `latott` (SzamlaEllenoriz; without it only the line must
// still be open on that service point), otherwise SzamlaValtozott is raised
// and nothing changes. Throws DbHiba.
void SorStorno(int asztal, qint64 rendelesazon, int storno,
               const std::optional<QList<qint64>>& latott = std::nullopt);

// The item picker's statement: live, active items with their category
// name, those whose code or name holds the search text (any case) when it
// is not empty, sorted by the column.
QString CikkValasztSql(const QString& keresett, const QString& rendezes);

// The highest bill number of the current day's lines, 0 when none was
// settled yet. Throws DbHiba.
int UtolsoBlokkSzam();
