#pragma once

// The period statements measured by the report benchmark
// (bench/bench_forgalom) and compared by the statements' test: for each
// report of a period, the statement it runs, the plainest hand-written
// statement of the same numbers (the period's lines read once into the sums
// the report's numbers come from, without names), and, for a statement that
// joins every line before adding up (the commission report's on its view),
// the same rows added up first.

#include "Tortenet.h"

#include <QDate>
#include <QList>
#include <QString>

struct Jelentes {
    QString nev;
    QString sql;   // the report's statement for the period
    QString alap;  // the plainest statement of the same numbers
    QString elore; // the same rows, added up before the joins; empty: none
};

QList<Jelentes> Jelentesek(const QDate& tol, const QDate& ig, const TortenetBeallitas& b);
