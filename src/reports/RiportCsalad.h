#pragma once

// The report family without windows: every member (stock, turnover by
// service point, item, category and classification, discounts and service
// charges, voided and negative lines, raw-material use, weekdays, credit
// repayments, cost, bonus, margin, stock corrections) with its units, its
// modes, the statement it runs for a mode after the run-time rewriting, its
// wide and narrow layouts on the report engine and its text list for the
// receipt printers. Windows, tests and benchmarks run exactly these.
//
//   RParam p = RParamIdoszak(tol, ig);                 // or RParamMost(), ...
//   QString sql = RiportUtasitas(Riport::EgyAsztal3, false, p);
//   RAdat a = RAdatBetolt(sql);
//   RDokumentum doc = RiportKeszit(RiportDefinicio(Riport::EgyAsztal3, false, p), a);
//   RSzovegLista l = RiportSzovegLista(Riport::EgyAsztal3, a, p, Beall.SPrint);
//
// Turnover always means the paid, not voided lines (fizetve='I' AND
// torolve='N'), a line's amount being db*ar. Reports of the day in progress
// read `rendelma`, those of a closed day and shift or of a period read
// `rendeles`.

#include "Riport.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// The members; each has a wide layout and, unless said otherwise, a narrow
// twin whose unit name ends in "60".
enum class Riport {
    Nyomklt,         // rpt_Nyomklt: current stock
    MinKlt,          // rpt_MinKlt: stock below its minimum
    EgyAsztal,       // rpt_EgyAsztal: per service point, now
    ForgAsztal,      // rpt_ForgAsztal: per service point, detailed, now
    ForgKatMost,     // rpt_ForgKatMost: per category, now
    ForgKatMost2,    // rpt_ForgKatMost2: per category and item, now
    ForgBesMost,     // rpt_ForgBesMost: per classification
    ForgBesMost2,    // rpt_ForgBesMost2: per classification and item
    Negativ,         // rpt_Negativ: lines with a negative quantity
    StornoSor,       // rpt_StornoSor: voided lines
    EgyAsztal2,      // rpt_EgyAsztal2: per service point, one day and shift
    ForgAsztal2,     // rpt_ForgAsztal2: per service point, detailed, one day and shift
    ForgCikk,        // rpt_ForgCikk: per item, one day and shift
    EgyAsztal3,      // rpt_EgyAsztal3: per service point, a period
    ForgCikkIdo,     // rpt_ForgCikkIdo: per item, a period
    KatIdoszak,      // rpt_KatIdoszak: per category, a period
    AlapanyagFogy,   // rpt_AlapanyagFogy: computed raw-material use
    HetNap,          // rpt_HetNap: turnover by weekday
    AdosFizet,       // rpt_AdosFizet: credit repayments
    Bekerules,       // rpt_Bekerules: cost calculation
    KedvOssz1,       // rpt_KedvOssz1: discounts or service charges, now
    KedvOssz2,       // rpt_KedvOssz2: discounts or service charges, a period
    KedvOssz1Asztal, // rpt_KedvOssz1Asztal: the same per service point, now or a period
    Bonusz,          // rpt_Bonusz: bonus movements (always laid out)
    Haszon,          // rpt_Haszon: margin (always laid out, no narrow twin)
    Karton,          // rpt_Karton: stock corrections (always laid out)
    Darab
};

// The modes, by their entry routines: Nyomtat (and NyomtatKedv), NyomtatDatum,
// NyomtatIdoszak (and NyomtatKedvIdoszak).
enum class RMod { Most, Datum, Idoszak };

// What a run needs besides the member: the mode and its arguments, and the
// settings and business day the statements and headers read.
struct RParam {
    RMod mod = RMod::Most;
    QDate nap;        // the day (Datum)
    int muszak = 0;   // the shift (Datum)
    QDate tol, ig;    // the first and last day (Idoszak)
    bool kedv = true; // discount summaries: discounts (kedvsor) or service charges (szervsor)

    QDate aktNap; // the current business day and shift: headers of "now"
    int aktMuszak = 0;
    int kedvsor = 0;  // the discount item
    int szervsor = 0; // the service-charge item
    int bonuszcikkazon = -1;
    QDateTime ido; // the print time on the layouts; invalid: the time of laying out
};

// The parameters of a mode with the settings (Beall) and the business day
// (AktNap, AktMuszak) of the program.
RParam RParamMost(bool kedv = true);
RParam RParamDatum(int muszak, const QDate& nap);
RParam RParamIdoszak(const QDate& tol, const QDate& ig, bool kedv = true);

struct RiportTag {
    Riport riport = Riport::Darab;
    QString egyseg;            // "rpt_ForgCikk"; the narrow twin's is egyseg + "60"
    QString nev;               // the report's own name "qrForgCikk" printed in its footer
    QList<RMod> modok;         // the modes it offers
    bool kedvValaszto = false; // its routines are NyomtatKedv / NyomtatKedvIdoszak
    bool keskenyIker = true;   // has a narrow twin
    bool szovegLista = true;   // has a text list (otherwise always laid out)
};

// Every member in the order of Riport.
const QList<RiportTag>& RiportTagok();
const RiportTag& RiportLeiras(Riport r);
bool RiportModVan(Riport r, RMod m);
// "rpt_ForgCikk" or "rpt_ForgCikk60"; "qrForgCikk" or "qrForgCikk60".
QString RiportEgyseg(Riport r, bool keskeny);
QString RiportNev(Riport r, bool keskeny);

// The output a wide entry routine chooses: with the narrow-printer setting
// the narrow twin (the wide layout when there is none), otherwise the text
// list when graphic printing is off and the member has one, otherwise the
// wide layout.
enum class RKimenet { Keskeny, Szeles, Szoveg };
RKimenet RiportKimenet(Riport r, bool keskenyblokk, bool csiliviliblokk);

// The data source for a mode after the run-time rewriting: a query (its
// lines) or a procedure with its parameters. Throws Hiba for a mode the
// member does not offer.
RForras RiportForras(Riport r, bool keskeny, const RParam& p);
// Its statement text as it goes to the server (the lines joined by line
// breaks, or "CALL sp(...);").
QString RiportUtasitas(Riport r, bool keskeny, const RParam& p);
// The laid-out report with its data source set (RiportForras).
RiportDef RiportDefinicio(Riport r, bool keskeny, const RParam& p);

// A text list: the title for the standard header, its own heading lines,
// the data lines and the total lines (SzovegLista frames them).
struct RSzovegLista {
    QString cim;
    QStringList fej;
    QStringList adat;
    QStringList osszeg;
};
// The text list of the rows; "SPrint" selects the 24-column layout. Throws
// Hiba for a member that has none.
RSzovegLista RiportSzovegLista(Riport r, const RAdat& adat, const RParam& p, bool sprint);

// The headings of the modes: the period "yyyy.mm.dd - yyyy.mm.dd", and the
// day and shift "yyyy.mm.dd / n".
QString IdoszakFelirat(const QDate& tol, const QDate& ig);
QString NapMuszakFelirat(const QDate& nap, int muszak);
