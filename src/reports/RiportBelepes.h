#pragma once

// The entry routines of the report family's members, one per mode. Each
// runs the member's wide report, which chooses its output from the
// settings: the narrow twin when the narrow printer (keskenyblokk) is set,
// otherwise the text list in the receipt preview when graphic printing
// (csiliviliblokk) is off and the member has one, otherwise the laid-out
// report on the printer of profile 1 (after the preview when "előbb
// nyomtatási kép" is on; the preview when that printer is missing), with
// PDF offered beside print in the preview.
//
// They ask nothing and check nothing: the report commands (RiportParancs.h)
// test the right, ask the arguments and check that the day is closed.
// Database errors are thrown as DbHiba.

#include "RiportCsalad.h"

#include <QDate>

class QWidget;

void Nyomtat(Riport r, QWidget* szulo = nullptr);
void NyomtatDatum(Riport r, int muszak, const QDate& nap, QWidget* szulo = nullptr);
void NyomtatIdoszak(Riport r, const QDate& tol, const QDate& ig, QWidget* szulo = nullptr);
// The discount summaries: kedv true for discounts, false for service
// charges.
void NyomtatKedv(Riport r, bool kedv, QWidget* szulo = nullptr);
void NyomtatKedvIdoszak(Riport r, bool kedv, const QDate& tol, const QDate& ig,
                        QWidget* szulo = nullptr);

// What the five routines share: one run of a member with its parameters.
void RiportKiadas(Riport r, const RParam& p, QWidget* szulo = nullptr);
