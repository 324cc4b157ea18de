#pragma once

// The period statements measured by the report benchmark
// (bench/bench_forgalom) and compared by the statements' test: for each
// report of a period, the statement it runs, the plainest hand-written
// statement of the same numbers (the period's lines read once into the sums
// the report's numbers come from, without names), and, for the commission
// report, the statement it ran before: the per-line rows of its view grouped
// by names and rates (the same rows, the numbers to rounding).

#include "Tortenet.h"

#include <QDate>
#include <QList>
#include <QString>

struct Jelentes {
    QString nev;
    QString sql;   // the report's statement for the period
    QString alap;  // the plainest statement of the same numbers
    QString elore; // the same rows by the former statement; empty: none
};

QList<Jelentes> Jelentesek(const QDate& tol, const QDate& ig, const TortenetBeallitas& b);

// Every row of a statement as one text, the fields joined by "|", NULL as
// "NULL" and numbers to 6 decimals, so that adding up in another order does
// not count as a difference. Throws DbHiba.
QStringList JelentesSorok(const QString& sql);
