#pragma once

// The turnover summaries (tables forgosszeg, forgosszeg_ora and
// forgosszeg_allapot; their procedures in sql/eljarasok_riport.sql) from
// the program's side: the period sums the reports read instead of every
// line, and the rebuild and the check of the sums.
//
// A period's sums take the years and months that lie whole inside it from
// forgosszeg and only the days at its ends from the lines of `rendeles`;
// without a summary (no forgosszeg_allapot row) everything comes from the
// lines. The numbers are the same either way.

#include "Kapcsolat.h"

#include <QString>
#include <QStringList>

// The paid, not voided lines of the period tol..ig (both included; SQL date
// expressions: quoted literals, or the ":pd1" and ":pd2" of a statement
// whose parameters are put in later) added up by the columns `kulcsok`
// (asztal and/or cikkazon, which both rendeles and forgosszeg have), as a
// derived table `nev` with those columns, db and osszar: the lines of
// "FROM (SELECT ..." to ") nev". The first line that begins with "WHERE" is
// that of the lines: "WHERE (rendeles.fizetve='I') AND
// (rendeles.torolve='N') AND (rendeles.datum BETWEEN tol AND ig)".
// `feltetel`, on unqualified columns of `kulcsok`, narrows both the lines
// and the sums (e.g. "(asztal=3)").
QStringList ForgOsszegForras(const QStringList& kulcsok, const QString& tol, const QString& ig,
                             const QString& feltetel = {},
                             const QString& nev = QStringLiteral("s"));

// The date from which the summaries are exact, as an SQL expression;
// '9999-01-01' when there are none (the reports then read the lines).
QString ForgOsszegTol();

// Whether the summaries exist (forgosszeg_allapot has its row).
bool ForgOsszegVan(QSqlDatabase db = Kapcsolat::fo());
// Computes the summaries anew from the lines (sp_forgosszeg_epit), in the
// caller's transaction when there is one. Throws DbHiba.
void ForgOsszegEpit(QSqlDatabase db = Kapcsolat::fo());
// The same after a restore or a script, when the database has summaries
// (and their procedure: one of an older schema has none); false when
// nothing was done.
bool ForgOsszegUjraEpit(QSqlDatabase db = Kapcsolat::fo());
// The sums that differ from the lines they sum (sp_forgosszeg_ellenoriz),
// one line of text each ("H 2024-03-01 3 17: 2 / 3000 <> 2 / 2500"); empty
// when they agree or when there are none. Throws DbHiba.
QStringList ForgOsszegElteresek(QSqlDatabase db = Kapcsolat::fo());

// Whether a statement or script typed by hand may have changed the lines the
// summaries sum: it names the history table `rendeles` and writes
// something. The SQL console rebuilds the summaries after such a text; a
// false alarm only costs a rebuild.
bool ForgOsszegErintheti(const QString& sql);
