// The report family as one table: per member its units, modes, statement,
// rewriting per mode, layouts and text list. Statements are kept one clause
// per line: the run-time rewriting edits them by line and by text.

#include "ForgOsszeg.h"
#include "Hiba.h"
#include "RiportCsaladBelso.h"

// The entries name only what differs from the defaults; GCC 12 warns about
// every member a designated initializer leaves out.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#endif

namespace
{

using M = RMod;

// Turns each UTF-8 literal into one line of a statement. A statement is kept as a list of clauses,
// so the rewriting of a mode can find and edit its WHERE line and replace table names by text.
QStringList S(std::initializer_list<const char*> sorok)
{
    QStringList l;
    for (const char* s : sorok)
        l << QString::fromUtf8(s);
    return l;
}

// The literals carry Hungarian accented letters, such as "Összesen" or "bónusz". Each string is
// decoded as UTF-8 so those letters reach the layouts, the text lists and the statements intact.
QString U(const char* s)
{
    return QString::fromUtf8(s);
}

// Layout columns: left-aligned text and right-aligned numbers.
GOszlop B(const char* felirat, const char* mezo, int suly)
{
    // A text column: it has no picture and jobbra is false. In the layouts its suly is a share of
    // the width that the number columns leave free. For example, weights 3 and 5 split the rest
    // 3:5.
    return GOszlop{U(felirat), U(mezo), QString(), suly, false};
}
// A number column, right-aligned and shown through kep. In the layouts it gets a fixed width
// instead of a share. A suly of 1 gets the narrower quantity width (75, or 55 on the narrow page),
// and any larger suly gets the amount width (140, or 105).
GOszlop J(const char* felirat, const char* mezo, int suly, const QString& kep)
{
    return GOszlop{U(felirat), U(mezo), kep, suly, true};
}

// Text list pieces.
SDarab T(const char* s, int w = 0)
{
    // With w left at 0 the text goes out as it is. With w > 0 it is padded or cut to w, so T("",
    // 25) inserts 25 blanks.
    return SDarab{SDarab::Szoveg, U(s), w, {}};
}
// kep is decoded like the field name. The empty default means a number field prints as a plain
// number, and a date field prints as the reports show dates.
SDarab L(const char* mezo, int w, const char* kep = "")
{
    return SDarab{SDarab::Bal, U(mezo), w, U(kep)};
}
// kep is a QString rather than a literal, so the shared pictures (PenzKep, DbKep, Db0 to Bek) can
// be passed without converting them again.
SDarab R(const char* mezo, int w, const QString& kep = {})
{
    return SDarab{SDarab::Jobb, U(mezo), w, kep};
}
// w stays 0, so the value is appended with no padding. This is used for group lines and for the
// day and shift at the start of a void line.
SDarab N(const char* mezo, const char* kep = "")
{
    return SDarab{SDarab::Nyers, U(mezo), 0, U(kep)};
}
// Sums the field over every row of the data, with a NULL counting as 0. It appears only in total
// lines, which are laid out with row -1, so it never reads a single row.
SDarab OR(const char* mezo, int w, const char* kep = "")
{
    return SDarab{SDarab::Osszeg, U(mezo), w, U(kep)};
}

// The number pictures of the text lists. They differ only in how many digit places they allow
// before the last digit. Bek, the one with two decimals, also serves as the layout picture of the
// cost report.
const QString Db0 = QStringLiteral("#####0");
const QString Db1 = QStringLiteral("######0");
const QString Db2 = QStringLiteral("######0.00");
const QString Bek = QStringLiteral("#######0.00");

// A summary expression for the report engine, a caption joined to the formatted sum of a query
// field. For example, penzOsszesen("osszar") gives 'Összesen: '+FORMATNUMERIC('### ###
// ##0',SUM(Qry.osszar)).
QString penzOsszesen(const char* mezo)
{
    return QStringLiteral("'Összesen: '+FORMATNUMERIC('### ### ##0',SUM(Qry.") + U(mezo) +
           QStringLiteral("))");
}
// Counts rows instead of summing a field. The stock lists, the void lists and the bonus report use
// it as their item count.
const QString darabOsszesen = QStringLiteral("'Összesen: '+COUNT+' tétel'");

// "Össz bevétel" + the total of osszar, right-aligned in w.
QList<SSor> bevetel(int w)
{
    // The empty first line prints as a blank line before the total. w is chosen per member so that
    // the 12-character caption plus w lines up with the data lines. For example, 12 + 26 = 38 is
    // the width of the 5 + 22 + 3 + 8 of the per-item lines.
    return {{}, {T("Össz bevétel"), OR("osszar", w)}};
}

// --- Statements ------------------------------------------------------------------

const char* const fizetettMa = "WHERE (rendelma.fizetve='I') AND (rendelma.torolve='N')";
// The turnover condition on the closed history, while fizetettMa is the same condition on the day
// in progress. Each must stay a single line beginning with WHERE, because the modes append to it
// or replace it as a whole.
const char* const fizetett = "WHERE (rendeles.fizetve='I') AND (rendeles.torolve='N')";

// The paid lines of `tabla` added up per item before anything is joined to
// them (the derived table s: cikkazon, db, osszar), with the item joined to
// the sums. The same rows as joining every line to its item, but a period
// of years reads its lines once instead of looking up an item for each. Its
// WHERE line is the one the modes rewrite.
QStringList cikkOsszegek(const char* tabla, const char* fizetve)
{
    // cikkOsszegek("rendelma", fizetettMa) yields five lines: "FROM (SELECT rendelma.cikkazon,
    // SUM(rendelma.db) AS db, SUM(rendelma.db*rendelma.ar) AS osszar", " FROM rendelma", the WHERE
    // line, " GROUP BY rendelma.cikkazon) s" and the item join. The WHERE line sits inside the
    // derived table, so a day and shift appended by a mode filter the lines before they are
    // summed. The table name is literal text, so replacing "rendelma" by "rendeles" switches every
    // reference at once.
    const QString t = U(tabla);
    return {U("FROM (SELECT ") + t + U(".cikkazon, SUM(") + t + U(".db) AS db, SUM(") + t +
                U(".db*") + t + U(".ar) AS osszar"),
            U(" FROM ") + t, U(fizetve), U(" GROUP BY ") + t + U(".cikkazon) s"),
            U(" LEFT OUTER JOIN cikkszam ON (s.cikkazon=cikkszam.cikkazon)")};
}

// The same sums over a period (:pd1 to :pd2) of the history: the years and
// months that lie whole inside it from the turnover summaries, the rest from
// the lines (ForgOsszeg.h); the item joined to the sums.
QStringList cikkOsszegekIdoszak()
{
    // This source has no WHERE line for a mode to edit. The period enters only through the :pd1
    // and :pd2 placeholders, which is why every member built on it runs its period mode with
    // Parameterek.
    return ForgOsszegForras({U("cikkazon")}, U(":pd1"), U(":pd2")) +
           QStringList{U(" LEFT OUTER JOIN cikkszam ON (s.cikkazon=cikkszam.cikkazon)")};
}

// Per category or classification (`mezo`, joined by `join`) on the lines of
// the day in progress (or, `idoszak`, of a period), summed or per item.
QStringList kategoriaMa(const char* mezo, const char* join, const char* csoport, bool tetelenkent,
                        bool idoszak = false)
{
    // The SELECT list always ends in the osszar line without a comma. The per-item columns come
    // before it, each with its own trailing comma.
    QStringList l = S({"SELECT"});
    l << U(" ") + U(mezo) + U(" AS kategoria,");
    if (tetelenkent)
        l << S({" cikkszam.cikkszam,", " cikkszam.cikkszam_nev,", " SUM(s.db) AS db,"});
    l << U(" SUM(s.osszar) AS osszar");
    // Only the period mode reads the history through the placeholder source. The day mode of a
    // classification member rewrites the rendelma form instead (CsereDatum).
    l << (idoszak ? cikkOsszegekIdoszak() : cikkOsszegek("rendelma", fizetettMa));
    // The category or classification join comes after the sums and their item join, because it
    // reads cikkszam columns that exist only once the item is joined.
    l << U(join);
    if (tetelenkent) {
        l << U("GROUP BY ") + U(csoport) + U(",cikkszam.cikkszam,cikkszam.cikkszam_nev");
        l << U("ORDER BY ") + U(csoport) + U(",cikkszam.cikkszam,cikkszam.cikkszam_nev;");
    } else {
        // Without items, the rows are grouped and ordered by the category alone. The last line
        // carries the terminating semicolon.
        l << U("GROUP BY ") + U(csoport) << U("ORDER BY ") + U(csoport) + U(";");
    }
    return l;
}

// Both joins key on cikkszam columns, so they work only when appended after an item join, as
// kategoriaMa and KatIdoszak append them.
const char* const cikkatJoin = " LEFT OUTER JOIN cikkat ON (cikkszam.cikkat=cikkat.cikkat)";
const char* const besorolasJoin =
    " LEFT OUTER JOIN besorolas ON (cikkszam.besorolas=besorolas.besorolas)";

// The detailed lines per service point of the day in progress.
QStringList forgAsztalSql()
{
    // Shared by the detailed per-service-point reports. ForgAsztal runs it as written on the day
    // in progress. ForgAsztal2 has every "rendelma" rewritten to "rendeles", and its day and shift
    // added to the fizetettMa line, which stays just before ORDER BY.
    return S({"SELECT", " rendelma.datum,", " rendelma.muszak,", " rendelma.asztal,",
              " asztal.asztal_nev,", " pincer.pincer_nev,", " cikkszam.cikkszam_nev,",
              " rendelma.db,", " rendelma.ar*rendelma.db AS osszar", "FROM rendelma",
              " LEFT OUTER JOIN asztal ON (rendelma.asztal=asztal.asztal)",
              " LEFT OUTER JOIN pincer ON (rendelma.pincer=pincer.pincer)",
              " LEFT OUTER JOIN cikkszam ON (rendelma.cikkazon=cikkszam.cikkazon)", fizetettMa,
              "ORDER BY rendelma.datum,rendelma.muszak,rendelma.asztal,rendelma.rendelesazon;"});
}

// Negative or voided lines of a period (:pd1 to :pd2) with the condition's
// WHERE line; `storno` adds the void reason.
QStringList sorokSql(bool storno, const char* where)
{
    // datumstr joins the date and the shift with " / ". It is the outer group of the void layouts.
    // The condition passed in as `where` is the single line that FeltetelMost and FeltetelDatum
    // replace. FeltetelMost then also renames every "rendeles" in the select list and the
    // ordering.
    QStringList l = S({"SELECT", " rendeles.datum,", " rendeles.muszak,",
                       " CONCAT(rendeles.datum,' / ',rendeles.muszak) AS datumstr,",
                       " asztal.asztal_nev,", " pincer.pincer_nev,"});
    // Only the void list reads the reason. Its layout (sorokLista(true)) is the only one with a
    // storno_nev column.
    if (storno)
        l << U(" storno.storno_nev,");
    l << S({" cikkszam.cikkszam_nev,", " rendeles.db,", " rendeles.db*rendeles.ar AS ar",
            "FROM rendeles", " LEFT OUTER JOIN asztal ON (rendeles.asztal=asztal.asztal)",
            " LEFT OUTER JOIN pincer ON (rendeles.pincer=pincer.pincer)",
            " LEFT OUTER JOIN cikkszam ON (rendeles.cikkazon=cikkszam.cikkazon)"});
    if (storno)
        l << U(" LEFT OUTER JOIN storno ON (rendeles.storno=storno.storno)");
    l << U(where);
    // The ordering follows the layout's groups, day and shift first and then service point name,
    // so each group header prints once per run of equal values.
    l << U("ORDER BY rendeles.datum,rendeles.muszak,asztal.asztal_nev,rendeles.rogzitve,"
           "cikkszam.cikkszam_nev,rendeles.db;");
    return l;
}

// Discount or service-charge lines: the service point's name (wide) or the
// waiter's (narrow twin) as pincer_nev, the remark and the amount.
QStringList kedvSql(const char* tabla, bool pincer, const char* where, const char* rend)
{
    // The amount is the line's price alone, not db*ar. No paid condition is added here: the
    // caller's `where` carries it, and KedvCikk narrows that line further to one item.
    const QString t = U(tabla);
    QStringList l = S({"SELECT"});
    // The wide form aliases the service point name as pincer_nev. That way the wide and narrow
    // queries feed one layout and one text list, both keyed on pincer_nev.
    l << (pincer ? U(" pincer.pincer_nev,") : U(" asztal.asztal_nev AS pincer_nev,"));
    l << U(" ") + t + U(".megjegyzes,") << U(" ") + t + U(".ar") << U("FROM ") + t;
    l << (pincer ? U(" LEFT OUTER JOIN pincer ON (") + t + U(".pincer=pincer.pincer)")
                 : U(" LEFT OUTER JOIN asztal ON (") + t + U(".asztal=asztal.asztal)"));
    l << U(where) << U(rend);
    return l;
}

// --- Shared pieces of layouts and text lists ---------------------------------------

GElrendezes osszegLista(GFej fej, const char* felirat, const char* mezo)
{
    // The text column takes weight 5 and the amount column 2. The single summary line totals
    // osszar under the money picture.
    return GElrendezes{.fej = fej,
                       .oszlopok = {B(felirat, mezo, 5), J("összesen", "osszar", 2, PenzKep)},
                       .osszesito = {penzOsszesen("osszar")}};
}

// The same under the day and shift of the data (datumstr).
GElrendezes napiLista(const char* felirat, const char* mezo)
{
    // With GFej::Mezo the header shows the first row's datumstr beside the title, or on its own
    // line after the caption on the narrow page.
    GElrendezes g = osszegLista(GFej::Mezo, felirat, mezo);
    g.fejMezo = U("datumstr");
    g.fejMezoFelirat = U("dátum / műszak");
    return g;
}

GElrendezes tetelLista(GFej fej, bool csoport)
{
    // csoport is false for ForgCikkIdo's narrow twin, whose query has no kategoria column. A group
    // on a missing field would not resolve there. Each category footer sums osszar under its
    // column.
    GElrendezes g{.fej = fej,
                  .oszlopok = {B("termék", "cikkszam_nev", 5), J("mennyiség", "db", 2, PenzKep),
                               J("összesen", "osszar", 2, PenzKep)},
                  .osszesito = {penzOsszesen("osszar")}};
    if (csoport)
        g.csoportok = {GCsoport{U("kategoria"), {}, {}, {U("osszar")}}};
    return g;
}

GElrendezes sorokLista(bool storno)
{
    // Both groups have no captions and no sums. They only print the day and shift and then the
    // service point when these change. The two summary lines give the row count and the total
    // amount.
    GElrendezes g{
        .fej = GFej::Sztorno,
        .csoportok = {GCsoport{U("datumstr"), {}, {}, {}}, GCsoport{U("asztal_nev"), {}, {}, {}}},
        .osszesito = {darabOsszesen,
                      QStringLiteral("'összeg: '+FORMATNUMERIC('### ### ##0',SUM(Qry.ar))")}};
    if (storno)
        g.oszlopok = {B("pincér", "pincer_nev", 3), B("ok", "storno_nev", 3),
                      J("db", "db", 1, PenzKep), B("tétel", "cikkszam_nev", 4),
                      J("összeg", "ar", 2, PenzKep)};
    else
        g.oszlopok = {B("pincér", "pincer_nev", 3), B("tétel", "cikkszam_nev", 5),
                      J("db", "db", 1, PenzKep), J("összeg", "ar", 2, PenzKep)};
    return g;
}

SzovegDef sorokSzoveg(const char* cim)
{
    // elso starts each line with month.day, a blank, the raw shift and a blank. The normal layout
    // continues on the same line. The SPrint layout puts only the waiter after it and moves the
    // item and quantity to a second line of 19 + 5 = 24 columns.
    const SSor elso = {N("datum", "mm.dd"), T(" "), N("muszak"), T(" ")};
    return SzovegDef{
        .cim = U(cim),
        .fej = SFej::Sztorno,
        .normal = {elso + SSor{L("pincer_nev", 15), T(" "), L("cikkszam_nev", 12), R("db", 4)}},
        .sprint = {elso + SSor{L("pincer_nev", 15)}, {L("cikkszam_nev", 19), R("db", 5)}}};
}

// The detailed list per category or classification and item.
SzovegDef tetelSzoveg(SFej fej)
{
    // The normal line is 5 + 22 + 3 + 8 = 38 columns, matched by bevetel(26). The SPrint form puts
    // the name on its own 24-column line and the figures on a second line of 12 + 8. Each category
    // change adds a " *** " line before its items.
    return SzovegDef{
        .cim = U("Forgalom kategóriánként"),
        .fej = fej,
        .csoportok = {SCsoport{U("kategoria"), {{T(" *** "), N("kategoria")}}}},
        .normal = {{L("cikkszam", 5), L("cikkszam_nev", 22), R("db", 3, Db0), R("osszar", 8, Db1)}},
        .sprint = {{L("cikkszam_nev", 24)}, {R("db", 12, Db0), R("osszar", 8, Db1)}},
        .osszeg = bevetel(26)};
}

// The detailed list per service point.
SzovegDef asztalReszletesSzoveg()
{
    // Shared by the now and the closed-day members. NapMuszak shows the current business day and
    // shift for "now" and the chosen day and shift otherwise. The normal line is 4 + 23 + 3 + 8 =
    // 38, which matches bevetel(26).
    return SzovegDef{.cim = U("Napi részletes forgalom asztalonként"),
                     .fej = SFej::NapMuszak,
                     .csoportok = {SCsoport{U("asztal_nev"), {{T(" *** "), N("asztal_nev")}}}},
                     .normal = {{L("pincer_nev", 4), L("cikkszam_nev", 23), R("db", 3, Db0),
                                 R("osszar", 8, Db1)}},
                     .sprint = {{L("pincer_nev", 4), L("cikkszam_nev", 20)},
                                {R("db", 16, Db0), R("osszar", 8, Db1)}},
                     .osszeg = bevetel(26)};
}

// Each service point is a group whose footer sums osszar. The closing summary gives the total of
// every point.
GElrendezes asztalReszletes()
{
    return GElrendezes{.fej = GFej::Mod,
                       .oszlopok = {B("pincér", "pincer_nev", 3), B("tétel", "cikkszam_nev", 6),
                                    J("db", "db", 1, PenzKep), J("összesen", "osszar", 2, PenzKep)},
                       .csoportok = {GCsoport{U("asztal_nev"), {}, {}, {U("osszar")}}},
                       .osszesito = {penzOsszesen("osszar")}};
}

// The discount and service-charge summaries share their lists: the titles
// and, under a group line per person, the remark and the amount.
SzovegDef kedvSzoveg(QList<SCsoport> csoportok)
{
    // The list is passed by value and moved into the definition. RiportSzovegLista switches to
    // cimSzerv only for members with kedvValaszto when p.kedv is false. The data line is 1 + 29 +
    // 5 = 35 columns, matched by the 15-character total caption plus 20.
    return SzovegDef{.cim = U("Kedvezmények most"),
                     .cimSzerv = U("Szervizdijak most"),
                     .fej = SFej::NapMuszak,
                     .csoportok = std::move(csoportok),
                     .normal = {{T(" "), L("megjegyzes", 29), R("ar", 5, U("########0"))}},
                     .osszeg = {{}, {T("Össz kedvezmény"), OR("ar", 20, "#########0")}}};
}

GElrendezes kedvLista()
{
    // The caption of the first column spans the following column, whose header is empty. The
    // remark therefore sits under "asztal / megjegyzés".
    return GElrendezes{.fej = GFej::Mod,
                       .oszlopok = {B("asztal / megjegyzés", "pincer_nev", 3),
                                    B("", "megjegyzes", 5), J("összesen", "ar", 2, PenzKep)},
                       .osszesito = {penzOsszesen("ar")}};
}

QList<TagAdat> tablaEpit()
{
    // Entries must be appended in the order of Riport, which TagAdatok checks. Any member a
    // designated initializer leaves out keeps its default: most, datum and idoszak stay Nincs, and
    // keskeny stays empty, so the wide layout also serves the narrow twin.
    QList<TagAdat> t;

    // --- Stock -------------------------------------------------------------------
    t << TagAdat{
        .tag = {Riport::Nyomklt, U("rpt_Nyomklt"), U("qrNyomklt"), {M::Most}},
        .cim = U("Pillanatnyi készletek"),
        .sql = S({"SELECT", " gyujto.gyujto_kod,", " gyujto.gyujto_nev,", " gyujto.db,",
                  " gyujto.ar", "FROM gyujto", "WHERE (gyujto.kelldb='I') AND (gyujto.torolve='N')",
                  "ORDER BY gyujto.gyujto_kod,gyujto.gyujto;"}),
        .szeles =
            GElrendezes{
                .fej = GFej::Semmi,
                .oszlopok = {B("kód", "gyujto_kod", 2), B("megnevezés", "gyujto_nev", 5),
                             J("mennyiség", "db", 2, DbKep)},
                .osszesito = {darabOsszesen, QStringLiteral("'besz.áron: '+FORMATNUMERIC('### ### "
                                                            "##0',SUM(Qry.ar*Qry.db))")}},
        .szoveg = SzovegDef{
            .cim = U("Pillanatnyi készletek"),
            .normal = {{L("gyujto_kod", 10), T(" "), L("gyujto_nev", 22), R("db", 7, Db2)}},
            .sprint = {{L("gyujto_nev", 17), R("db", 7, Db2)}}}};

    // minkeszlet>0 leaves out stock without a minimum, and <= lists stock that sits exactly at its
    // minimum. In SPrint, each item takes two 24-column lines: 5 + 1 + 18, then 15 + 9.
    t << TagAdat{.tag = {Riport::MinKlt, U("rpt_MinKlt"), U("qrMinKlt"), {M::Most}},
                 .cim = U("Minimumkészlet alatti készletek"),
                 .sql = S({"SELECT", " gyujto.gyujto_kod,", " gyujto.gyujto_nev,", " gyujto.db,",
                           " gyujto.ar,", " gyujto.minkeszlet", "FROM gyujto",
                           "WHERE (gyujto.kelldb='I') AND (gyujto.torolve='N') AND "
                           "(gyujto.db<=gyujto.minkeszlet) AND (gyujto.minkeszlet>0)",
                           "ORDER BY gyujto.gyujto_kod,gyujto.gyujto;"}),
                 .szeles =
                     GElrendezes{.fej = GFej::Semmi,
                                 .oszlopok = {B("kód / megnevezés", "gyujto_kod", 2),
                                              B("", "gyujto_nev", 4), J("ár", "ar", 2, PenzKep),
                                              J("min.klt.", "minkeszlet", 2, DbKep),
                                              J("klt.", "db", 2, DbKep)},
                                 .osszesito = {darabOsszesen}},
                 .szoveg = SzovegDef{.cim = U("Minimum alatti készletek"),
                                     .normal = {{L("gyujto_kod", 8), T(" "), L("gyujto_nev", 19),
                                                 R("minkeszlet", 6, Db2), R("db", 6, Db2)}},
                                     .sprint = {{L("gyujto_kod", 5), T(" "), L("gyujto_nev", 18)},
                                                {R("minkeszlet", 15, Db2), R("db", 9, Db2)}}}};

    // --- The day in progress -----------------------------------------------------
    t << TagAdat{
        .tag = {Riport::EgyAsztal, U("rpt_EgyAsztal"), U("qrEgyAsztal"), {M::Most}},
        .cim = U("Fodrászok forgalma"),
        .sql = S({"SELECT", " rendelma.datum,", " rendelma.muszak,", " asztal.asztal_nev,",
                  " SUM(rendelma.db*rendelma.ar) AS osszar", "FROM rendelma",
                  " LEFT OUTER JOIN asztal ON (rendelma.asztal=asztal.asztal)", fizetettMa,
                  "GROUP BY rendelma.datum,rendelma.muszak,rendelma.torolve,asztal.asztal_nev",
                  "ORDER BY asztal.asztal_nev,rendelma.datum,rendelma.muszak;"}),
        .sqlKeskeny =
            S({"SELECT", " rendelma.datum,", " rendelma.muszak,", " rendelma.asztal,",
               " asztal.asztal_nev,", " SUM(rendelma.db*rendelma.ar) AS osszar", "FROM rendelma",
               " LEFT OUTER JOIN asztal ON (rendelma.asztal=asztal.asztal)", fizetettMa,
               "GROUP BY "
               "rendelma.datum,rendelma.muszak,rendelma.torolve,asztal.asztal_nev,rendelma.asztal",
               "ORDER BY asztal.asztal_nev,rendelma.asztal,rendelma.datum,rendelma.muszak;"}),
        .szeles = osszegLista(GFej::Mod, "asztal", "asztal_nev"),
        .szoveg = SzovegDef{.cim = U("Forgalom asztalonként"),
                            .normal = {{L("asztal_nev", 28), R("osszar", 7)}},
                            .osszeg = bevetel(23)}};

    // Offers only "now", with no rewriting, so the paid lines of rendelma are read exactly as
    // written.
    t << TagAdat{.tag = {Riport::ForgAsztal, U("rpt_ForgAsztal"), U("qrForgAsztal"), {M::Most}},
                 .cim = U("Forgalom fodrászonként (részletes)"),
                 .sql = forgAsztalSql(),
                 .szeles = asztalReszletes(),
                 .szoveg = asztalReszletesSzoveg()};

    // T("", 25) pads 25 blanks after the 5-column category. The amount then ends at column 40,
    // like the 28 columns of bevetel(28) after its 12-character caption.
    t << TagAdat{.tag = {Riport::ForgKatMost, U("rpt_ForgKatMost"), U("qrForgKatMost"), {M::Most}},
                 .cim = U("Forgalom kategóriánként"),
                 .sql = kategoriaMa("cikkat.cikkat_nev", cikkatJoin, "cikkat.cikkat_nev", false),
                 .szeles = osszegLista(GFej::Mod, "kategória", "kategoria"),
                 .szoveg = SzovegDef{.cim = U("Forgalom kategoriánként"),
                                     .fej = SFej::Nap,
                                     .normal = {{L("kategoria", 5), T("", 25), R("osszar", 10)}},
                                     .osszeg = bevetel(28)}};

    // Same statement shape as the summary, with the per-item columns added. Its text list groups
    // the items under a " *** " line per category.
    t << TagAdat{
        .tag = {Riport::ForgKatMost2, U("rpt_ForgKatMost2"), U("qrForgKatMost2"), {M::Most}},
        .cim = U("Forgalom kategóriánként (részletes)"),
        .sql = kategoriaMa("cikkat.cikkat_nev", cikkatJoin, "cikkat.cikkat_nev", true),
        .szeles = tetelLista(GFej::Mod, true),
        .szoveg = tetelSzoveg(SFej::NapMuszak)};

    // --- Per classification: now, a closed day and shift, a period ----------------
    t << TagAdat{.tag = {Riport::ForgBesMost,
                         U("rpt_ForgBesMost"),
                         U("qrForgBesMost"),
                         {M::Most, M::Datum, M::Idoszak}},
                 .cim = U("Forgalom besorolásonként"),
                 .sql = kategoriaMa("besorolas.besorolas_nev", besorolasJoin,
                                    "besorolas.besorolas_nev", false),
                 .sqlIdoszak = kategoriaMa("besorolas.besorolas_nev", besorolasJoin,
                                           "besorolas.besorolas_nev", false, true),
                 .datum = RAtiras::CsereDatum,
                 .idoszak = RAtiras::Parameterek,
                 .szeles = osszegLista(GFej::IdoszakSor, "besorolás", "kategoria"),
                 .szoveg = SzovegDef{.cim = U("Forgalom besorolásonként"),
                                     .fej = SFej::Besorolas,
                                     .normal = {{L("kategoria", 5), T("", 25), R("osszar", 10)}},
                                     .osszeg = bevetel(28)}};

    // The day mode renames the day-in-progress query to rendeles and appends the date and shift
    // inside the summing subquery. The period mode switches to sqlIdoszak and only fills its
    // placeholders. IdoszakSor puts the period on a second title line of the wide layout.
    t << TagAdat{.tag = {Riport::ForgBesMost2,
                         U("rpt_ForgBesMost2"),
                         U("qrForgBesMost2"),
                         {M::Most, M::Datum, M::Idoszak}},
                 .cim = U("Forgalom besorolásonként (részletes)"),
                 .sql = kategoriaMa("besorolas.besorolas_nev", besorolasJoin,
                                    "besorolas.besorolas_nev", true),
                 .sqlIdoszak = kategoriaMa("besorolas.besorolas_nev", besorolasJoin,
                                           "besorolas.besorolas_nev", true, true),
                 .datum = RAtiras::CsereDatum,
                 .idoszak = RAtiras::Parameterek,
                 .szeles = tetelLista(GFej::IdoszakSor, true),
                 .szoveg = tetelSzoveg(SFej::BesorolasR)};

    // --- Negative and voided lines -------------------------------------------------
    t << TagAdat{
        .tag = {Riport::Negativ, U("rpt_Negativ"), U("qrNegativ"), {M::Most, M::Datum, M::Idoszak}},
        .cim = U("Sorok negatív mennyiséggel"),
        .sql = sorokSql(false, "WHERE (rendeles.datum BETWEEN :pd1 AND :pd2) AND "
                               "(rendeles.torolve='N') AND (rendeles.db<0) AND "
                               "(rendeles.cikkazon<>:pcikkazon)"),
        .most = RAtiras::FeltetelMost,
        .datum = RAtiras::FeltetelDatum,
        .idoszak = RAtiras::Parameterek,
        .feltetel = U("(rendeles.torolve='N') AND (rendeles.db<0) AND (rendeles.cikkazon<>%1)"),
        .szeles = sorokLista(false),
        .szoveg = sorokSzoveg("Sorok negatív mennyiséggel")};

    // Like the negative list, .sql is the period form with placeholders. The other modes replace
    // its WHERE line: "now" with feltetel alone, then renaming "rendeles" to "rendelma"; a closed
    // day with the date, the shift and feltetel. This condition has no %1, so no item is excluded.
    t << TagAdat{.tag = {Riport::StornoSor,
                         U("rpt_StornoSor"),
                         U("qrStornoSor"),
                         {M::Most, M::Datum, M::Idoszak}},
                 .cim = U("Sztornózott tételek"),
                 .sql = sorokSql(true, "WHERE (rendeles.datum BETWEEN :pd1 AND :pd2) AND "
                                       "(rendeles.torolve='I')"),
                 .most = RAtiras::FeltetelMost,
                 .datum = RAtiras::FeltetelDatum,
                 .idoszak = RAtiras::Parameterek,
                 .feltetel = U("(rendeles.torolve='I')"),
                 .szeles = sorokLista(true),
                 .szoveg = sorokSzoveg("Sztornózott tételek")};

    // --- One closed day and shift --------------------------------------------------
    t << TagAdat{
        .tag = {Riport::EgyAsztal2, U("rpt_EgyAsztal2"), U("qrEgyAsztal2"), {M::Datum}},
        .cim = U("Forgalom fodrászonként"),
        .sql = S({"SELECT", " rendeles.datum,", " rendeles.muszak,",
                  " CONCAT(rendeles.datum,'/',rendeles.muszak) AS datumstr,", " asztal.asztal_nev,",
                  " SUM(rendeles.db*rendeles.ar) AS osszar", "FROM rendeles",
                  " LEFT OUTER JOIN asztal ON (rendeles.asztal=asztal.asztal)", fizetett,
                  "GROUP BY rendeles.datum,rendeles.muszak,rendeles.asztal,asztal.asztal_nev",
                  "ORDER BY asztal.asztal_nev,rendeles.asztal;"}),
        .datum = RAtiras::MuszakDatum,
        .szeles = napiLista("fodrász", "asztal_nev"),
        .szoveg = SzovegDef{.cim = U("Forgalom asztalonként"),
                            .fej = SFej::NapMuszak,
                            .normal = {{L("asztal_nev", 28), R("osszar", 7)}},
                            .sprint = {{L("asztal_nev", 17), R("osszar", 7, Db1)}},
                            .osszeg = bevetel(23)}};

    // Written on rendelma, so CsereDatum must rename the table before it appends the day and
    // shift. EgyAsztal2 and ForgCikk are written on rendeles and only append (MuszakDatum).
    t << TagAdat{.tag = {Riport::ForgAsztal2, U("rpt_ForgAsztal2"), U("qrForgAsztal2"), {M::Datum}},
                 .cim = U("Forgalom fodrászonként (részletes)"),
                 .sql = forgAsztalSql(),
                 .datum = RAtiras::CsereDatum,
                 .szeles = asztalReszletes(),
                 .szoveg = asztalReszletesSzoveg()};

    // Rows are summed per item for the one day and shift. datumstr feeds the layout's header
    // field. The SPrint form gives the code and name one line (5 + 19) and the amount a full line
    // of 24.
    t << TagAdat{
        .tag = {Riport::ForgCikk, U("rpt_ForgCikk"), U("qrForgCikk"), {M::Datum}},
        .cim = U("Forgalom tételenként"),
        .sql = S({"SELECT", " rendeles.datum,", " rendeles.muszak,",
                  " CONCAT(rendeles.datum,' / ',rendeles.muszak) AS datumstr,",
                  " cikkszam.cikkszam,", " cikkszam.cikkszam_nev,",
                  " SUM(rendeles.db*rendeles.ar) AS osszar", "FROM rendeles",
                  " LEFT OUTER JOIN cikkszam ON (rendeles.cikkazon=cikkszam.cikkazon)", fizetett,
                  "GROUP BY rendeles.datum,rendeles.muszak,cikkszam.cikkszam,cikkszam.cikkszam_nev",
                  "ORDER BY cikkszam.cikkszam;"}),
        .datum = RAtiras::MuszakDatum,
        .szeles = napiLista("tétel", "cikkszam_nev"),
        .szoveg =
            SzovegDef{.cim = U("Forgalom tételenként"),
                      .fej = SFej::NapMuszak,
                      .normal = {{L("cikkszam", 5), L("cikkszam_nev", 25), R("osszar", 10)}},
                      .sprint = {{L("cikkszam", 5), L("cikkszam_nev", 19)}, {R("osszar", 24)}},
                      .osszeg = bevetel(28)}};

    // --- A period ------------------------------------------------------------------
    t << TagAdat{.tag = {Riport::EgyAsztal3, U("rpt_EgyAsztal3"), U("qrEgyAsztal3"), {M::Idoszak}},
                 .cim = U("Fodrászok forgalma"),
                 .sql = S({"SELECT", " asztal.asztal_nev,", " s.osszar"}) +
                        ForgOsszegForras({U("asztal")}, U(":pd1"), U(":pd2")) +
                        S({" LEFT OUTER JOIN asztal ON (s.asztal=asztal.asztal)",
                           "ORDER BY asztal.asztal_nev,s.asztal;"}),
                 .idoszak = RAtiras::Parameterek,
                 .szeles = osszegLista(GFej::Mod, "asztal", "asztal_nev"),
                 .szoveg = SzovegDef{.cim = U("Forgalom asztalonként"),
                                     .fej = SFej::Idoszak,
                                     .normal = {{L("asztal_nev", 28), R("osszar", 12)}},
                                     .sprint = {{L("asztal_nev", 14), R("osszar", 10)}},
                                     .osszeg = bevetel(28)}};

    // The wide layout groups by the raw cikkszam.kategoria. The narrow query drops that column and
    // pairs with an ungrouped layout. Its total line is 20 + 10 + 10 = 40 columns, the same as the
    // 25 + 5 + 10 of the data line.
    t << TagAdat{
        .tag = {Riport::ForgCikkIdo, U("rpt_ForgCikkIdo"), U("qrForgCikkIdo"), {M::Idoszak}},
        .cim = U("Forgalom tételenként"),
        .sql = S({"SELECT", " cikkszam.kategoria,", " cikkszam.cikkszam,",
                  " cikkszam.cikkszam_nev,", " SUM(s.db) AS db,", " SUM(s.osszar) AS osszar"}) +
               cikkOsszegekIdoszak() +
               S({"GROUP BY cikkszam.kategoria,cikkszam.cikkszam,cikkszam.cikkszam_nev",
                  "ORDER BY cikkszam.kategoria,cikkszam.cikkszam,cikkszam.cikkszam_nev;"}),
        .sqlKeskeny = S({"SELECT", " cikkszam.cikkszam,", " cikkszam.cikkszam_nev,",
                         " SUM(s.db) AS db,", " SUM(s.osszar) AS osszar"}) +
                      cikkOsszegekIdoszak() +
                      S({"GROUP BY cikkszam.cikkszam,cikkszam.cikkszam_nev",
                         "ORDER BY cikkszam.cikkszam,cikkszam.cikkszam_nev;"}),
        .idoszak = RAtiras::Parameterek,
        .szeles = tetelLista(GFej::Mod, true),
        .keskeny = {tetelLista(GFej::Mod, false)},
        .szoveg =
            SzovegDef{.cim = U("Forgalom tételenként"),
                      .fej = SFej::Idoszak,
                      .normal = {{L("cikkszam_nev", 25), R("db", 5, Db1), R("osszar", 10, Db1)}},
                      .sprint = {{L("cikkszam_nev", 17), R("osszar", 7, Db1)}},
                      .osszeg = {{},
                                 {T("Össz bevétel", 20), OR("db", 10, "######0"),
                                  OR("osszar", 10, "######0")}}}};

    // The wide query names each category through the cikkat join. The narrow one groups on
    // cikkszam.kategoria without any join. Both call the column kategoria, so one layout serves
    // both.
    t << TagAdat{.tag = {Riport::KatIdoszak, U("rpt_KatIdoszak"), U("qrKatIdoszak"), {M::Idoszak}},
                 .cim = U("Forgalom kategóriánként"),
                 .sql =
                     S({"SELECT", " cikkat.cikkat_nev AS kategoria,", " SUM(s.osszar) AS osszar"}) +
                     cikkOsszegekIdoszak() +
                     S({cikkatJoin, "GROUP BY cikkat.cikkat_nev", "ORDER BY cikkat.cikkat_nev;"}),
                 .sqlKeskeny = S({"SELECT", " cikkszam.kategoria,", " SUM(s.osszar) AS osszar"}) +
                               cikkOsszegekIdoszak() +
                               S({"GROUP BY cikkszam.kategoria", "ORDER BY cikkszam.kategoria;"}),
                 .idoszak = RAtiras::Parameterek,
                 .szeles = osszegLista(GFej::Mod, "kategória", "kategoria"),
                 .szoveg = SzovegDef{.cim = U("Forgalom kategoriánként"),
                                     .fej = SFej::Idoszak,
                                     .normal = {{L("kategoria", 25), R("osszar", 10)}},
                                     .sprint = {{L("kategoria", 5), R("osszar", 19, Db1)}},
                                     .osszeg = bevetel(28)}};

    // A procedure is the source, so there is no statement to rewrite. In the period mode it
    // receives pd1 and pd2. The text list adds its own column heading after the indented period,
    // and its data line is 10 + 1 + 20 + 1 + 6 = 38 columns.
    t << TagAdat{
        .tag = {Riport::AlapanyagFogy, U("rpt_AlapanyagFogy"), U("qrAlapanyagFogy"), {M::Idoszak}},
        .cim = U("Számított alapanyag fogyás"),
        .eljaras = U("sp_alapanyagfogy"),
        .idoszak = RAtiras::Eljaras,
        .szeles = GElrendezes{.fej = GFej::Mod,
                              .oszlopok = {B("kód", "gyujto_kod", 2), B("gyűjtő", "gyujto_nev", 5),
                                           J("mennyiség", "mennyiseg", 2, DbKep)}},
        .szoveg = SzovegDef{.cim = U("Számított alapanyag fogyás"),
                            .fej = SFej::IdoszakBehuz,
                            .fejSorok = {U("Kód        Gyűjtő            Mennyiség"), QString()},
                            .normal = {{L("gyujto_kod", 10), T(" "), L("gyujto_nev", 20), T(" "),
                                        R("mennyiseg", 6, DbKep)}}}};

    // The text list orders minimum before maximum, as its heading line does, while the wide layout
    // shows maximum first. The data line fills 10 + 9 + 7 + 7 + 7 = 40 columns.
    t << TagAdat{.tag = {Riport::HetNap, U("rpt_HetNap"), U("qrHetNap"), {M::Idoszak}},
                 .cim = U("Forgalom megoszlás hét napjaira"),
                 .eljaras = U("sp_naponkent"),
                 .idoszak = RAtiras::Eljaras,
                 .szeles = GElrendezes{.fej = GFej::Mod,
                                       .oszlopok = {B("nap", "nap_nev", 3),
                                                    J("összesen", "osszar", 2, PenzKep),
                                                    J("átlag", "atlag", 2, PenzKep),
                                                    J("maximum", "maximum", 2, PenzKep),
                                                    J("minimum", "minimum", 2, PenzKep)},
                                       .osszesito = {penzOsszesen("osszar")}},
                 .szoveg = SzovegDef{
                     .cim = U("Forgalom megoszlás hét napjaira"),
                     .fej = SFej::IdoszakSor,
                     .fejSorok = {U("nap         bevétel  átlag    min    max"), QString()},
                     .normal = {{L("nap_nev", 10), R("osszar", 9, PenzKep), R("atlag", 7, PenzKep),
                                 R("minimum", 7, PenzKep), R("maximum", 7, PenzKep)}}}};

    // The text list carries a title of its own, different from the laid-out one, and its heading
    // line is aligned to the 10 + 1 + 20 + 1 + 6 columns of the data line.
    t << TagAdat{
        .tag = {Riport::AdosFizet, U("rpt_AdosFizet"), U("qrAdosFizet"), {M::Idoszak}},
        .cim = U("Adósság törlesztések"),
        .eljaras = U("sp_adosfizet"),
        .idoszak = RAtiras::Eljaras,
        .szeles = GElrendezes{.fej = GFej::Mod,
                              .oszlopok = {B("dátum", "datum", 3), B("ügyfél", "ugyfel_nev", 5),
                                           J("összeg", "osszeg", 2, PenzKep)},
                              .osszesito = {penzOsszesen("osszeg")}},
        .szoveg = SzovegDef{.cim = U("Hitel törlesztések"),
                            .fej = SFej::IdoszakBehuz,
                            .fejSorok = {U("dátum      ügyfél               összeg"), QString()},
                            .normal = {{L("datum", 10), T(" "), L("ugyfel_nev", 20), T(" "),
                                        R("osszeg", 6, PenzKep)}}}};

    // The procedure runs in the "now" mode, where Eljaras passes no period. Each category change
    // emits an empty line, then the category followed by " ***".
    t << TagAdat{.tag = {Riport::Bekerules, U("rpt_Bekerules"), U("qrBekerules"), {M::Most}},
                 .cim = U("Bekerülés számítás"),
                 .eljaras = U("sp_bekerules"),
                 .most = RAtiras::Eljaras,
                 .szeles =
                     GElrendezes{.fej = GFej::Semmi,
                                 .oszlopok = {B("tétel", "cikkszam_nev", 5), J("ár", "ar", 2, Bek),
                                              J("bekerülés", "bekerules", 2, Bek),
                                              J("%", "arres", 1, U("##0%"))},
                                 .csoportok = {GCsoport{U("kategoria"), {}, {}, {}}}},
                 .szoveg = SzovegDef{
                     .cim = U("Bekerülés számítás"),
                     .fejSorok = {U("termék                      ár bekerülés")},
                     .csoportok = {SCsoport{U("kategoria"), {{}, {N("kategoria"), T(" ***")}}}},
                     .normal = {{L("cikkszam_nev", 20), R("ar", 10, Bek), R("bekerules", 10, Bek)}},
                     // 10 + 7 + 7: the 24 columns of the SPrint printer.
                     .sprint = {{L("cikkszam_nev", 10), R("ar", 7, Bek), R("bekerules", 7, Bek)}}}};

    // --- Discounts and service charges ----------------------------------------------
    t << TagAdat{.tag = {Riport::KedvOssz1, U("rpt_KedvOssz1"), U("qrKedvOssz1"), {M::Most}, true},
                 .cim = U("Kedvezmények"),
                 .cimSzerv = U("Szervizdíjak"),
                 .sql = kedvSql("rendelma", false, fizetettMa,
                                "ORDER BY rendelma.asztal,rendelma.rendelesazon;"),
                 .sqlKeskeny =
                     kedvSql("rendelma", true, fizetettMa,
                             "ORDER BY pincer.pincer_nev,rendelma.pincer,rendelma.rendelesazon;"),
                 .most = RAtiras::KedvCikk,
                 .szeles = kedvLista(),
                 .szoveg = kedvSzoveg({SCsoport{U("pincer_nev"), {{N("pincer_nev")}}}})};

    // The period, the item and the paid condition all sit in one placeholder-bound WHERE line.
    // Parameterek fills them, so neither the wide nor the narrow query is edited.
    const char* const kedvIdoszak =
        "WHERE (rendeles.datum BETWEEN :pd1 AND :pd2) AND (rendeles.cikkazon=:pcikkazon) AND "
        "(rendeles.fizetve='I') AND (rendeles.torolve='N')";
    // The wide form orders by service point and the narrow one by waiter. Either way, the text
    // list's group on pincer_nev starts a new group line whenever that person changes.
    t << TagAdat{
        .tag = {Riport::KedvOssz2, U("rpt_KedvOssz2"), U("qrKedvOssz2"), {M::Idoszak}, true},
        .cim = U("Kedvezmények"),
        .cimSzerv = U("Szervizdíjak"),
        .sql = kedvSql("rendeles", false, kedvIdoszak,
                       "ORDER BY rendeles.asztal,rendeles.datum,rendeles.rendelesazon;"),
        .sqlKeskeny = kedvSql(
            "rendeles", true, kedvIdoszak,
            "ORDER BY pincer.pincer_nev,rendeles.pincer,rendeles.datum,rendeles.rendelesazon;"),
        .idoszak = RAtiras::Parameterek,
        .szeles = kedvLista(),
        .szoveg = kedvSzoveg({SCsoport{U("pincer_nev"), {{N("pincer_nev")}}}})};

    // One query serves both modes. "Now" appends the item to the rendelma WHERE line. The period
    // appends the item first, then renames rendelma to rendeles and adds the date range. Its text
    // list nests waiters inside service points, so a waiter's line repeats at every new service
    // point.
    t << TagAdat{
        .tag = {Riport::KedvOssz1Asztal,
                U("rpt_KedvOssz1Asztal"),
                U("qrKedvOssz1Asztal"),
                {M::Most, M::Idoszak},
                true},
        .cim = U("Kedvezmények"),
        .cimSzerv = U("Szervizdíjak"),
        .sql = S(
            {"SELECT", " rendelma.asztal,", " asztal.asztal_nev,", " rendelma.pincer,",
             " pincer.pincer_nev,", " rendelma.megjegyzes,", " rendelma.ar", "FROM rendelma",
             " LEFT OUTER JOIN asztal ON (rendelma.asztal=asztal.asztal)",
             " LEFT OUTER JOIN pincer ON (rendelma.pincer=pincer.pincer)", fizetettMa,
             "ORDER BY rendelma.asztal,rendelma.pincer,rendelma.rendeles,rendelma.rendelesazon;"}),
        .most = RAtiras::KedvCikk,
        .idoszak = RAtiras::KedvIdoszak,
        .szeles =
            GElrendezes{.fej = GFej::IdoszakSor,
                        .oszlopok = {B("pincér", "pincer_nev", 3), B("megjegyzés", "megjegyzes", 5),
                                     J("összesen", "ar", 2, PenzKep)},
                        .csoportok = {GCsoport{
                            U("asztal_nev"), U("fodrász:"), U("Fodrász összesen:"), {U("ar")}}},
                        .osszesito = {penzOsszesen("ar")}},
        .szoveg = kedvSzoveg({SCsoport{U("asztal_nev"), {{N("asztal_nev")}}},
                              SCsoport{U("pincer"), {{N("pincer_nev")}}}})};

    // --- Always laid out ------------------------------------------------------------
    t << TagAdat{
        .tag = {Riport::Bonusz, U("rpt_Bonusz"), U("qrBonusz"), {M::Idoszak}, false, true, false},
        .cim = U("Bónusz"),
        .sql = S({"SELECT bonusz.*,ugyfel.ugyfel_nev", "FROM bonusz",
                  " INNER JOIN ugyfel ON (bonusz.ugyfel=ugyfel.ugyfel)", "WHERE bonusz.bonusz<>0",
                  "ORDER BY 1;"}),
        .idoszak = RAtiras::BonuszIdo,
        .szeles = GElrendezes{.fej = GFej::Mod,
                              .oszlopok = {B("idő", "rogzitve", 5), B("vendég", "ugyfel_nev", 4),
                                           J("bónuszba", "osszeg_be", 2, PenzKep),
                                           J("bónuszból", "osszeg_ki", 2, PenzKep),
                                           J("egyenleg", "egyenleg", 2, PenzKep)},
                              .osszesito = {darabOsszesen}}};

    // The positional flags mean: not a discount selector, no narrow twin and no text list. The
    // narrow entry routines therefore also print this wide layout. nyereseg has no query column;
    // it is the computed field below, which the group footers and the closing totals sum like the
    // others.
    t << TagAdat{
        .tag = {Riport::Haszon, U("rpt_Haszon"), U("qrHaszon"), {M::Idoszak}, false, false, false},
        .cim = U("Haszon számítás árrés alapján"),
        .eljaras = U("sp_haszon"),
        .idoszak = RAtiras::Eljaras,
        .szeles =
            GElrendezes{
                .fej = GFej::Mod,
                .oszlopok = {B("tétel", "cikkszam_nev", 5), J("db", "db", 1, PenzKep),
                             J("beszerzési", "besz_ar", 2, PenzKep),
                             J("eladási", "elad_ar", 2, PenzKep),
                             J("nyereség", "nyereseg", 2, PenzKep)},
                .csoportok = {GCsoport{U("kategoria"),
                                       {},
                                       U("összesen:"),
                                       {U("db"), U("besz_ar"), U("elad_ar"), U("nyereseg")}}},
                .osszesitoOszlopok = {U("db"), U("besz_ar"), U("elad_ar"), U("nyereseg")}},
        // The profit of a line; a missing value counts as 0.
        .szamitott = {RSzamitott{U("nyereseg"), [](const RSor& s) -> QVariant {
                                     // szam reads a NULL or missing value as 0. For example,
                                     // elad_ar 1200 with no besz_ar gives 1200, and 1200 against
                                     // 800 gives 400.
                                     return s.szam(QStringLiteral("elad_ar")) -
                                            s.szam(QStringLiteral("besz_ar"));
                                 }}}};

    // The flags keep a narrow twin but no text list. The layout has no groups or totals: each
    // correction is one detail row.
    t << TagAdat{
        .tag = {Riport::Karton, U("rpt_Karton"), U("qrKarton"), {M::Idoszak}, false, true, false},
        .cim = U("Leltár korrekciók"),
        .eljaras = U("sp_karton"),
        .idoszak = RAtiras::Eljaras,
        .szeles = GElrendezes{.fej = GFej::Mod,
                              .oszlopok = {B("tétel", "gyujto_nev", 5),
                                           B("felhasználó", "felhasznalo", 3),
                                           B("rögzítve", "rogzitve", 5), J("db", "db", 2, DbKep)}}};

    return t;
}

} // namespace

const QList<TagAdat>& TagAdatok()
{
    // A function-local static is built once, on the first call, and its initialization is
    // thread-safe in C++. If the lambda throws, the static stays unbuilt and the next call runs
    // the checks again.
    static const QList<TagAdat> t = [] {
        QList<TagAdat> l = tablaEpit();
        // Each entry must sit at the index of its own Riport value, because TagAdatja looks
        // members up by position. For example, swapping KedvOssz1 and KedvOssz2 would put
        // rpt_KedvOssz2 at index 20, and the error would name it.
        for (int i = 0; i < l.size(); ++i)
            if (l.at(i).tag.riport != Riport(i))
                throw Hiba(QStringLiteral("A riportok táblája nincs sorrendben: ") +
                           l.at(i).tag.egyseg);
        // An entry missing from the end passes the order check, so the count catches a short
        // table. An extra entry left with the default riport would pass as Riport(26) == Darab,
        // and the count catches it too.
        if (l.size() != int(Riport::Darab))
            throw Hiba(QStringLiteral("A riportok táblája hiányos."));
        return l;
    }();
    return t;
}

const TagAdat& TagAdatja(Riport r)
{
    // The enum value is the index, which the order check in TagAdatok guarantees. r must be a real
    // member: Darab has no entry.
    return TagAdatok().at(int(r));
}

QString TagCim(const TagAdat& t, const RParam& p)
{
    // Only discount selectors switch to the service-charge title, and only when p.kedv is false.
    // Any other member keeps cim, even if a cimSzerv were set.
    return t.tag.kedvValaszto && !p.kedv ? t.cimSzerv : t.cim;
}
