#pragma once

// Commission without widgets: the rate of every service point and
// classification pair (jutalek.szazalek, 10 for ten per cent) and the
// statement of the commission calculation over vw_jutalekszamol for a
// period, for one service point or for all.

#include <QDate>
#include <QString>

// Gives every pair of service point and classification a row (new pairs at
// 0 %; existing rates stay).
void JutalekPotol();
// The rate grid's statement, ordered by `rendezes` (empty: service point
// and classification names).
QString JutalekListaSql(const QString& rendezes = {});
// Stores a rate. Throws DbHiba.
void JutalekMent(int asztal, int besorolas, double szazalek);

// The calculation: turnover, cost and commission per service point and
// classification between the two days (both included); asztal -1 for every
// service point (service point 0 included when it has sales).
QString JutalekSzamitasSql(int asztal, const QDate& tol, const QDate& ig);
