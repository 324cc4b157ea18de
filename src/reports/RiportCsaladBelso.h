#pragma once

// The report family's table as data (RiportCsaladTagok.cpp) and the shapes
// its entries are written in: how each mode rewrites the statement, the
// columns, groups and totals of the layouts, and the line layouts of the
// text lists. Private to the report family's core.

#include "RiportCsalad.h"

#include <QList>
#include <QString>
#include <QStringList>

// How a mode turns the member's statement into the one that runs.
enum class RAtiras {
    Nincs,         // the query as it stands
    KedvCikk,      // " AND (rendelma.cikkazon=" + item + ")" appended to the WHERE line
    FeltetelMost,  // WHERE line = the condition, then every "rendeles" becomes "rendelma"
    MuszakDatum,   // " AND (rendeles.muszak=" s ") AND (rendeles.datum=" d ")" appended
    CsereDatum,    // every "rendelma" becomes "rendeles", then " AND (rendeles.datum=" d
                   // ") AND (rendeles.muszak=" s ")" appended
    FeltetelDatum, // WHERE line = date, shift and the condition
    Idoszak,       // (every "rendelma" becomes "rendeles",) " AND (rendeles.datum BETWEEN
                   // " d1 " AND " d2 ")" appended
    KedvIdoszak,   // the item appended as KedvCikk, then as Idoszak
    Parameterek,   // the query's :pd1, :pd2 and :pcikkazon set
    Eljaras,       // the procedure, with pd1 and pd2 in the period mode
    BonuszIdo,     // WHERE line = the time stamps of the first and the last day
};

// --- Layouts ---------------------------------------------------------------------

struct GOszlop {
    QString felirat; // column header; spans the columns without one that follow
    QString mezo;
    QString kep;  // display picture of a number
    int suly = 1; // share of the width
    bool jobbra = false;
};

struct GCsoport {
    QString mezo;
    QString fejFelirat;      // printed before the value in the group header
    QString labFelirat;      // the footer's caption
    QStringList osszegMezok; // summed in the footer under their columns
};

// The line(s) under the title.
enum class GFej {
    Semmi,      // the title alone
    Mezo,       // a field of the data at the title's right (narrow: on a line of
                // its own after a caption)
    Mod,        // the mode's label at the title's right: the current day and
                // shift, the chosen day and shift, or the period
    IdoszakSor, // as Mod, but the period goes to a second line (the narrow twin
                // keeps it at the right)
    Sztorno,    // a second title line with the day or period of the void lists
};

struct GElrendezes {
    GFej fej = GFej::Mod;
    QString fejMezo;
    QString fejMezoFelirat; // the narrow twin's caption before fejMezo
    QList<GOszlop> oszlopok;
    QList<GCsoport> csoportok;
    QStringList osszesito;         // summary lines, each an expression
    QStringList osszesitoOszlopok; // summed under their columns after "Összesen:"
};

// --- Text lists ------------------------------------------------------------------

struct SDarab {
    enum Tipus {
        Szoveg, // fixed text (cut or padded to w when w > 0)
        Bal,    // a field, Lw
        Jobb,   // a field, Rw
        Nyers,  // a field, unpadded
        Osszeg, // the total of a field over every row, Rw
    };
    Tipus tipus = Szoveg;
    QString ertek; // the text or the field
    int w = 0;
    QString kep; // a number picture applied first; empty: a plain number
};
using SSor = QList<SDarab>;

struct SCsoport {
    QString mezo;
    QList<SSor> sorok;
};

// The heading lines of a list (before its own fixed heading lines).
enum class SFej {
    Nincs,
    Nap,          // the day "yyyy.mm.dd" C40; blank
    NapMuszak,    // the day "yyyy.mmmm.dd" C40; the shift ". műszak" C40; blank
                  // (the period form: the period C40; blank)
    Idoszak,      // the period C40; blank
    Besorolas,    // now: Nap; day: day and shift C40; period: Idoszak
    BesorolasR,   // now: NapMuszak; day: day and shift C40; period: Idoszak
    Sztorno,      // the void lists' label C40; blank
    IdoszakSor,   // the period as it is; blank
    IdoszakBehuz, // four spaces and the period; blank
};

struct SzovegDef {
    QString cim;      // empty: no text list
    QString cimSzerv; // the title for service charges
    SFej fej = SFej::Nincs;
    QStringList fejSorok;
    QList<SCsoport> csoportok; // outermost first; an inner group line also
                               // follows every outer one
    QList<SSor> normal;
    QList<SSor> sprint; // empty: as normal
    QList<SSor> osszeg;
};

// --- The member ------------------------------------------------------------------

struct TagAdat {
    RiportTag tag;
    QString cim;            // the laid-out title (discounts)
    QString cimSzerv;       // the laid-out title for service charges
    QStringList sql;        // the query
    QStringList sqlKeskeny; // the narrow twin's query when it differs
    QStringList sqlIdoszak; // the period's query when it differs from the other modes'
    QString eljaras;
    RAtiras most = RAtiras::Nincs;
    RAtiras datum = RAtiras::Nincs;
    RAtiras idoszak = RAtiras::Nincs;
    QString feltetel; // the negative and void lists' condition; %1 = bonus item
    GElrendezes szeles;
    QList<GElrendezes> keskeny;  // the narrow twin's layout when it differs
    QList<RSzamitott> szamitott; // computed fields of the layouts
    SzovegDef szoveg;
};

const QList<TagAdat>& TagAdatok();
const TagAdat& TagAdatja(Riport r);
// The title of a run (discount or service-charge summaries differ).
QString TagCim(const TagAdat& t, const RParam& p);

// The label of a mode: the current business day and shift ("now"), the
// chosen day and shift, or the period (NapMuszakFelirat, IdoszakFelirat).
QString ModFelirat(const RParam& p);
// The void and negative lists' label: the current day "yyyy.mm.dd / n",
// the chosen day "yyyy.mm.dd - n", or the period.
QString SztornoFelirat(const RParam& p);
