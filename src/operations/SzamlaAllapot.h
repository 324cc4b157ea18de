#pragma once

// The open bill of a service point as the operator saw it, and the one check
// every change of a bill makes before it writes: settling, voiding a line,
// a discount or service charge, moving the bill and spending bonus on it.
//
// Several workstations sell on one server: between reading the bill and
// writing, another one may have added, voided, discounted, moved or settled
// lines. A bill is the set of its open lines, and lines are never edited in
// place (they are added, voided, moved, settled or deleted), so the numbers
// of the open lines are the bill's whole fingerprint; the screen holds them.
//
// SzamlaEllenoriz runs inside the change's transaction (the database's
// sp_szamlaellenoriz, which the settlement procedure calls too): it locks the
// open lines and the range new lines of the point would take, so until the
// commit no other workstation changes that bill, and refuses a bill that is
// no longer the one seen with SzamlaValtozott.

#include "Hiba.h"
#include "Kapcsolat.h"

#include <QList>
#include <QString>
#include <optional>

class DbHiba;
class QSqlQueryModel;

// "The bill changed meanwhile": nothing of the operator's change was
// written. Its text is the whole message of the error box; the window shows
// the bill anew with it.
class SzamlaValtozott : public Hiba
{
public:
    SzamlaValtozott();
    QString hibaSzoveg() const override { return uzenet(); }
};

// The message of SzamlaValtozott.
QString SzamlaValtozottSzoveg();

// The error number sp_szamlaellenoriz refuses a changed bill with.
inline constexpr int SzamlaValtozottKod = 30001;

// Throws SzamlaValtozott for the database's refusal of a changed bill, and
// the error itself otherwise.
[[noreturn]] void SzamlaHibaTovabb(const DbHiba& h);

// The numbers of the service point's open, not voided lines, ascending.
// Throws DbHiba.
QList<qint64> NyitottSorok(int asztal, QSqlDatabase db = Kapcsolat::fo());

// The item lines of the order grid (vw_asztalossz rows of kind "a"): the
// bill the operator's screen shows.
QList<qint64> KepernyoSorai(const QSqlQueryModel& rendelesek);

// The line numbers as the database compares them: ascending, joined by ",".
QString SorLista(QList<qint64> sorok);

// Inside a transaction: locks the bill's open lines and throws
// SzamlaValtozott when they are not `latott` (any order); without `latott`
// it only locks. Returns the number of open lines. Throws DbHiba.
int SzamlaEllenoriz(int asztal, const std::optional<QList<qint64>>& latott,
                    QSqlDatabase db = Kapcsolat::fo());
