#pragma once

// The turnover browsers, the turnover archive and the two charts without
// widgets: their statements, the archive's two receipt texts and the rows of
// the charts. The windows (ForgLista.h, Archivum.h, chForgOra.h,
// chMegoszlas.h) only show what these give.

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

struct TBeall;

// --- Turnover browser ----------------------------------------------------------

// The orders of the browser as the views give them: every settled order of
// the closed days in the period (vw_forglista1), or of the business day in
// progress (ma: vw_forglistama1, no period). The browser pages these rows
// (ForgListaModell.h); this statement is the reference they agree with.
QString ForgListaRendelesekSql(bool ma, const QDate& tol, const QDate& ig);
// The lines of one order (vw_forglista2, or vw_forglistama2 for today), in
// the order they were recorded.
QString ForgListaSorokSql(bool ma, const QDate& datum, int muszak, int rendeles);

// --- Turnover archive ----------------------------------------------------------

// The orders of a closed day and shift with their totals (voided lines
// left out), by order number.
QString ArchivumRendelesekSql(const QDate& nap, int muszak);
// Every line of the day and shift, voided ones included, with its item.
QString ArchivumSorokSql(const QDate& nap, int muszak);
// The not voided lines of one order of the day and shift, for its receipt.
QString ArchivumRendelesSql(int rendeles, const QDate& nap, int muszak);

// One order of the archive's list printout.
struct ArchivRendeles {
    QVariant rendeles;
    QVariant asztalNev;
    QVariant ar;
};
// One line of an order's printout.
struct ArchivTetel {
    QVariant nev;    // cikkszam_nev
    QVariant osszar; // db * ar
    QVariant osszdb; // db
    QVariant ar;     // unit price
};

// "Lista nyomtatás": the receipt header without a title, the day and the
// shift, one line per order (SPrint: number "0000" L5, service point L9,
// amount R10; normal: " " + number L8, service point L10, amount R10), the
// total, the footer. `w` is the line width of printer profile 1.
QStringList ArchivumListaSzoveg(const QDate& nap, int muszak,
                                const QList<ArchivRendeles>& rendelesek, const TBeall& b, int w,
                                const QDateTime& ido);
// "Rendelés nyomtatás": the receipt header without a title, two lines per
// item (name and amount; quantity " X " unit price, both as integers),
// "Fizetendő" with the total right-aligned in w - 9, the footer.
QStringList ArchivumRendelesSzoveg(const QList<ArchivTetel>& tetelek, const TBeall& b, int w,
                                   const QDateTime& ido);
// The same read from the database for the settings and printer profile 1
// in force. Throws DbHiba.
QStringList ArchivumRendelesLista(int rendeles, const QDate& nap, int muszak);

// --- Hourly turnover chart -----------------------------------------------------------

// The average turnover per hour of the day over the days of the period that
// fall on the weekday `nap` (0 Monday .. 6 Sunday): the rows vw_forgora
// gives, the days of the history read from the turnover summaries.
QString ForgOraSql(const QDate& tol, const QDate& ig, int nap);

struct OraiForgalom {
    QStringList orak;      // "09-10"
    QList<double> ertekek; // average turnover of the hour
    // The average of the values (the chart's second line); 0 without values.
    double atlag() const;
};
// Throws DbHiba.
OraiForgalom ForgOraBetolt(const QDate& tol, const QDate& ig, int nap);

// --- Category share chart ------------------------------------------------------------

// Turnover per item category (cikkszam.kategoria) of the closed days of the
// period; lines of an item that no longer exists are left out.
QString MegoszlasSql(const QDate& tol, const QDate& ig);

struct MegoszlasSzelet {
    QString kategoria;
    double osszar = 0;
};
// Throws DbHiba.
QList<MegoszlasSzelet> MegoszlasBetolt(const QDate& tol, const QDate& ig);
