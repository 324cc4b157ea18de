#pragma once

// The report commands of the main window ("Nyomtatások" and "Kassza"
// menus) as one table: which member each runs, and how it gets its
// arguments. One handler runs every row; the main window wires the rows to
// its actions by the actions' names. The rights are tested by the action
// registry before the handler runs.

#include "Intervallum.h"
#include "RiportCsalad.h"

#include <QDate>
#include <QList>
#include <QString>

class QWidget;

// How a command gets its arguments.
enum class RMinta {
    Most,         // at once: the lines of the day in progress, stock, cost
    Idoszak,      // the period dialog, one month before the business day to it
    Het,          // the period dialog, 56 days before today to today
    Datum,        // the date and shift dialog (business day, shift 1), closed check
    DatumMuszak,  // the same preset with the current shift
    Zaras,        // the current day and shift, closed check
    ZarasNyitva,  // the current day and shift, no closed check
    ZarasIdoszak, // the current day as a one-day period, closed check
};

struct RiportParancs {
    QString akcio; // the action's name, "aNyomKlt"
    Riport riport;
    RMinta minta;
    bool kedv = true; // discount summaries: discounts or service charges
};

const QList<RiportParancs>& RiportParancsok();
// The row of an action; nullptr when the action is no report command.
const RiportParancs* RiportParancsKeres(const QString& akcio);

// The preset of a period pattern for the business day and today (the
// business day falls back to today when none is open).
Idoszak RiportIdoszakElore(RMinta minta, const QDate& aktNap, const QDate& ma);

// Runs a command: asks its arguments, checks that the day is closed where
// its pattern says, then calls the member's entry routine. Cancelled
// dialogs do nothing; a refusal shows its message ("Ez a nap még nincs
// lezárva"). Throws DbHiba and the errors of the entry routines.
void RiportParancsFuttat(const RiportParancs& parancs, QWidget* szulo = nullptr);
