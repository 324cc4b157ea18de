#pragma once

// The cash desk ("Kassza") without widgets: the journal's query for a
// period and a sort field, deposits and withdrawals (through KasszaTetel),
// the remark that keeps an entry's first text, and the journal as a text
// list for the receipt printer.

#include "Kapcsolat.h"

#include <QDate>
#include <QString>
#include <QStringList>

// The fields the journal can be sorted by (the grid's columns in order).
const QStringList& KasszaRendezoMezok();
// The sort field of a newly opened window.
inline const QString KasszaAlapRendezes = QStringLiteral("cassa");

// The journal's query lines as written, with the period parameters :d1 and
// :d2 and the line "ORDER BY cassa.cassa;".
QStringList KasszaSqlSorok();
// The ORDER BY of a sort field: "field,cassa", or "cassa" for `cassa`.
// Throws Hiba for a field that is not a column of the journal.
QString KasszaRendezes(const QString& mezo);
// The query for the period (both days included) in the field's order.
QString KasszaSql(const QString& rendezo, const QDate& tol, const QDate& ig);

// The title panel's text of a filtered period: "Dátum szűrés: " + both days
// as "yyyy.mmmm.dd".
QString KasszaSzuroCim(const QDate& tol, const QDate& ig);

// "Kp berakás" and "Kp kivétel": a positive amount in, or out (sent
// negative). Throws Hiba for an amount that is not positive, DbHiba.
void KasszaBerakas(double osszeg, const QString& szoveg);
void KasszaKivetel(double osszeg, const QString& szoveg);

// "Megjegyzés": the entry's new text, the text it was first recorded with
// kept in `eredetiszoveg` the first time the text changes, both in one
// transaction. Throws DbHiba (a text over 50 characters).
void KasszaMegjegyzes(int cassa, const QString& szoveg, QSqlDatabase db = Kapcsolat::fo());

// --- The journal as a text list ------------------------------------------

// The query of the printed journal: the journal's columns with the waiter's
// name, ordered by day, then by the sort field.
QString KasszaListaSql(const QString& rendezo, const QDate& tol, const QDate& ig);
// The column line of the one-line layout.
QString KasszaListaFej();
// The lines of one entry: one, or two with "SPrint".
QStringList KasszaListaSorok(const QString& tipus, const QDate& datum, const QTime& ido,
                             const QString& pincer, double nyito, double osszeg, double zaro,
                             bool sprint);
// The whole list: the standard header "Kassza", the column line and a blank
// line (not with Beall.SPrint), the entries in the query's order, the
// standard footer. Throws DbHiba.
QStringList KasszaSzovegLista(const QString& rendezo, const QDate& tol, const QDate& ig);
