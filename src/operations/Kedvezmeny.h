#pragma once

// The percentage lines of an open bill: the discount ("Kedv%!", and
// "Kedv.ebből" from one line) and the service charge ("Szervizdíj!"). Each
// is one order line of a configured item (Beall.kedvsor, Beall.szervsor),
// quantity 1, whose price is the percentage of a base rounded to whole
// forints, negative for the discount; its remark "Kedv: p%" (after the
// customer's name when the discount is a customer's) keeps the percentage.
// A bill holds at most one line of each item: writing one replaces the old
// one, in one transaction with the check that the bill is still what the
// operator saw (SzamlaEllenoriz).

#include "Kapcsolat.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

struct TBeall;

// The selected row of the order grid, as the discount of one line reads it.
struct KijeloltSor {
    QVariant rendelesazon; // NULL on a filler row, 0 on the total row
    QVariant osszar;
};

// The dialogs the routine asks through; the window passes the real ones,
// the tests their answers.
struct SzazalekosKerdesek {
    // The customer list in selection mode: the customer's number and, out,
    // the customer's discount and name; -1 when cancelled.
    std::function<int(double& kedv, QString& nev)> ugyfel;
    // The percentage, preset with `szazalek`; false when cancelled.
    std::function<bool(const QString& felirat, double& szazalek)> szazalek;
};

enum class SzazalekosEredmeny {
    Megszakitva, // cancelled before anything was asked or with nothing to remove
    Torolve,     // the percentage was cancelled: the bill's old line was removed
    Irva,        // the new line was written
};

// The signed amount: the integer nearest alap x szazalek / 100 (halves to
// the even integer) times irany (-1 discount, +1 service charge).
double SzazalekosOsszeg(double alap, double szazalek, int irany);
// The remark "nev Kedv: p%", trimmed (no name: "Kedv: p%").
QString SzazalekosMegjegyzes(const QString& nev, double szazalek);
// The percentage written in such a remark; nothing when there is none.
std::optional<double> SzazalekMegjegyzesbol(const QString& megjegyzes);

// The base of a whole-bill line: the open total of the service point without
// the lines of `cikkazon` (the line being replaced). Throws DbHiba.
double SzazalekosAlap(int asztal, int cikkazon, QSqlDatabase db = Kapcsolat::fo());
// The base of "Kedv.ebből": the selected line's amount as it stands now, the
// bill's total on the total row, 0 on a filler row. Throws SzamlaValtozott
// when the selected line is no longer on the open bill.
double SorAlap(int asztal, const KijeloltSor& sor, QSqlDatabase db = Kapcsolat::fo());

// The new line of SzazalekosIr.
struct SzazalekosUjSor {
    double osszeg = 0;
    QString megjegyzes;
};

// Replaces the open lines of item `cikkazon` on the bill by `uj` (none:
// only removes them) as one unit, when the bill's open lines are still
// `latott`. Throws SzamlaValtozott or DbHiba; nothing is written then.
void SzazalekosIr(int asztal, int cikkazon, const QList<qint64>& latott,
                  const std::optional<SzazalekosUjSor>& uj, QSqlDatabase db = Kapcsolat::fo());

// Whether the bill's discount line (item `kedvsor`) is the discount of one
// of its lines ("Kedv.ebből"): its amount is its percentage of one line and
// not of the whole bill. A discount that could be either counts as the
// whole bill's. Throws DbHiba.
bool SorKedvezmeny(int asztal, int kedvsor, int szervsor, QSqlDatabase db = Kapcsolat::fo());

// After bills were merged, inside the merging transaction: the open lines of
// `cikkazon` on the service point become one line, recomputed on the merged
// bill (without the lines of `cikkazon` and of `kihagy`) with the
// percentage of `elonyben` (the line of the bill that stayed) or, failing
// that, of any of them. With `osszegek`, and for lines whose percentage
// cannot be read, the amounts are summed instead. irany: -1 discount, +1
// service charge, 0 an item both share (the leading line's sign tells).
// Nothing happens when the bill has no such line. Throws DbHiba.
void SzazalekosOsszevon(int asztal, int cikkazon, int irany, qlonglong elonyben,
                        const QList<int>& kihagy, bool osszegek = false,
                        QSqlDatabase db = Kapcsolat::fo());

// "Kedv%!" (irany -1, ebbol false), "Kedv.ebből" (-1, true) and
// "Szervizdíj!" (+1, false) on the open bill of the service point:
// 1. a discount with b.kedvnevhez asks for the customer, whose discount
//    presets the percentage (10 otherwise) and whose name starts the remark;
// 2. the base: the bill without the old line, or the selected line;
// 3. the percentage, asked with the base in the caption; cancelling removes
//    the bill's old line of the item and writes none;
// 4. the rounded line replaces the old one.
// latott: the bill's lines as the operator's screen shows them; without it
// the bill as it is when the command starts.
// Throws SzamlaValtozott when another workstation changed the bill
// meanwhile, Hiba for a percentage out of range, DbHiba.
SzazalekosEredmeny SzazalekosSor(int asztal, int irany, bool ebbol, const KijeloltSor& sor,
                                 const TBeall& b, const SzazalekosKerdesek& k,
                                 const std::optional<QList<qint64>>& latott = std::nullopt,
                                 QSqlDatabase db = Kapcsolat::fo());
