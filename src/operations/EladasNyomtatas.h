#pragma once

// The sale's steps that print: the work-station tickets of new lines, the
// settlement with its receipt printed after the commit, and the reprint of
// the last receipt. The main window's order commands and the discount and
// bonus commands call these.

#include "Fizetes.h"

class QWidget;

// The work-station tickets of the service point's lines not yet sent: with
// `csiliviliblokk` the laid-out tickets of printers 1 to 4 and then the
// lines are marked sent; otherwise the text tickets, which mark them
// themselves. Throws DbHiba (the lines then stay unsent and print with the
// next order).
void KonyhaJegyek(int asztal, QWidget* szulo = nullptr);

// Settles the service point's bill (SzamlaRendez: cash with ugyfel -1, else
// on credit to the customer; latott, muszakkal and resze as there) and, once it is
// stored, prints its consumption list as the settings say. A printing
// failure after the settlement is reported in the error box and does not
// undo it. Throws DbHiba, SzamlaValtozott or MuszakLezart when nothing was
// settled.
SzamlaAdat Fizetes(int asztal, int ugyfel, QWidget* szulo = nullptr,
                   const std::optional<QList<qint64>>& latott = std::nullopt,
                   bool muszakkal = false, const RendezesResze& resze = {});

// "Utolsó blokk újranyomtatás": the consumption list of the highest bill
// number of the day's lines again. When no bill was settled yet the
// operator is told so and nothing is printed. Throws DbHiba.
void UtolsoBlokkUjra(QWidget* szulo = nullptr);
