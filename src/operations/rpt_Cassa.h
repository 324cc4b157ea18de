#pragma once

// The printed cash-desk journal on the report engine: the wide report
// "qrCassa" (by day, then by the window's sort field) and the narrow one
// "qrCassa60" (in recording order), both grouped by day.

#include "Riport.h"

#include <QDate>
#include <QString>

RiportDef TqrCassa(const QString& rendezo, const QDate& tol, const QDate& ig);
RiportDef TqrCassa60(const QDate& tol, const QDate& ig);
