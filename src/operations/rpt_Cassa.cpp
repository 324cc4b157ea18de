/*
 * Builds the cash-register reports. TqrCassa makes the wide layout over the rows of
 * KasszaListaSql, and TqrCassa60 makes the narrow-roll layout with its own statement on cassa.
 * Both pass their column list to felepit, which lays out the title, the captions, a detail band
 * with the entry's text on a second line, a group band per date and the summary, and adds the
 * computed hh:mm time field.
 */
#include "rpt_Cassa.h"

#include "BlokkSzoveg.h"
#include "KasszaAdat.h"
#include "Seged.h"

namespace
{

// Point size of the report title.
constexpr double CimPont = 10;

// The entry's time as "hh:mm".
RSzamitott idoMezo()
{
    return {QStringLiteral("ido_hm"), [](const RSor& s) -> QVariant {
                const QVariant v = s.ertek(QStringLiteral("ido"));
                // A NULL time gives an empty field.
                return v.isNull() ? QVariant() : QVariant(v.toTime().toString("HH:mm"));
            }};
}

// Column captions of the page header, the detail band and the summary with
// the count, the print time, the product label and the report's name. The
// amount columns are right-aligned; `oszlopok` holds (caption, field,
// width) in order, the first two left-aligned.
struct Oszlop {
    QString cim;
    QString mezo;
    int szeles;
};

void felepit(RiportDef& d, const QString& alcim, const QList<Oszlop>& oszlopok)
{
    const int w = d.belsoSzeles();
    QList<RElem> fej{RCimke(0, 0, w, 55, d.cim).felkover().meret(CimPont).kozepre()};
    // Captions start at 60, or at 100 when a subtitle takes the line between.
    int fejY = 60;
    if (!alcim.isEmpty()) {
        fej << RCimke(0, fejY, w, 35, alcim).kozepre();
        fejY += 40;
    }
    QList<RElem> reszlet;
    int x = 0;
    // Columns are placed left to right by their widths; the first two hold text, and the rest are
    // amounts shown with the money picture and right alignment.
    for (int i = 0; i < oszlopok.size(); ++i) {
        const Oszlop& o = oszlopok[i];
        RElem c = RCimke(x, fejY, o.szeles, 35, o.cim).dolt();
        RElem m = RMezo(x, 2, o.szeles, 36, o.mezo, i < 2 ? QString() : PenzKep);
        if (i >= 2) {
            c.jobbra();
            m.jobbra();
        }
        fej << c;
        reszlet << m;
        x += o.szeles;
    }
    // The rule and the header height follow fejY: without a subtitle, fejY is 60, the rule sits at
    // 99 and the header is 102 high.
    fej << RVonal(0, fejY + 39, w).vonalVastag(1);
    d.lapFejlec = RSav(fejY + 42, fej);

    // Each entry takes two lines: its columns, then its text in italics below them, then a rule.
    reszlet << RMezo(0, 38, w, 34, QStringLiteral("szoveg")).dolt()
            << RVonal(0, 74, w).vonalVastag(1);
    d.reszlet = RSav(76, reszlet);
    d.szamitott << idoMezo();
    // Rows are grouped by datum, and each group opens with the date in bold.
    d.csoportok << RCsoport(QStringLiteral("datum"),
                            RSav(50, {RMezo(0, 8, w, 40, QStringLiteral("datum")).felkover()}));
    // The summary counts the rows and shows the product label, the print time and the report's
    // name in small type.
    d.osszesito = RSav(
        140, {RKif(0, 5, w, 40, QStringLiteral("'Összesen: '+COUNT+' tétel'")).felkover(),
              RVonal(0, 50, w).vonalVastag(1), RCimke(0, 60, w / 2, 35, TermekFelirat()).meret(6),
              RKif(w / 2, 60, w - w / 2, 35, QStringLiteral("DATETIME")).jobbra().meret(6),
              RCimke(0, 100, w, 35, d.nev).meret(6)});
}

} // namespace

RiportDef TqrCassa(const QString& rendezo, const QDate& tol, const QDate& ig)
{
    RiportDef d(QStringLiteral("Kassza"));
    d.nev = QStringLiteral("qrCassa");
    d.forras.sql = SqlSorok(KasszaListaSql(rendezo, tol, ig));
    const QString kep = QStringLiteral("yyyy.mm.dd");
    const int w = d.belsoSzeles();
    // The pincér column takes what is left: with w 1000 it is 1000 - 100 - 3 × 150 = 450 wide.
    const int ido = 100, szam = 150;
    // The subtitle is the date range, both ends in year.month.day form.
    felepit(d, DatumFormat(tol, kep) + QStringLiteral(" - ") + DatumFormat(ig, kep),
            {{QStringLiteral("idő"), QStringLiteral("ido_hm"), ido},
             {QStringLiteral("pincér"), QStringLiteral("pincer_nev"), w - ido - 3 * szam},
             {QStringLiteral("nyitó"), QStringLiteral("nyito"), szam},
             {QStringLiteral("összeg"), QStringLiteral("osszeg"), szam},
             {QStringLiteral("záró"), QStringLiteral("zaro"), szam}});
    return d;
}

RiportDef TqrCassa60(const QDate& tol, const QDate& ig)
{
    RiportDef d(QStringLiteral("Kassza"), true);
    d.nev = QStringLiteral("qrCassa60");
    // The narrow statement reads cassa directly, names cassa.asztal as pincer, orders by entry
    // number and has no nyito column.
    d.forras.sql = {QStringLiteral("SELECT"),
                    QStringLiteral(" cassa.cassa,"),
                    QStringLiteral(" cassa.datum,"),
                    QStringLiteral(" cassa.ido,"),
                    QStringLiteral(" cassa.asztal AS pincer,"),
                    QStringLiteral(" pincer.pincer_nev,"),
                    QStringLiteral(" cassa.osszeg,"),
                    QStringLiteral(" cassa.zaro,"),
                    QStringLiteral(" cassa.szoveg"),
                    QStringLiteral("FROM cassa"),
                    QStringLiteral(" LEFT OUTER JOIN pincer ON (cassa.pincer = pincer.pincer)"),
                    QStringLiteral("WHERE cassa.datum BETWEEN ") + SqlDatum(tol) +
                        QStringLiteral(" AND ") + SqlDatum(ig),
                    QStringLiteral("ORDER BY cassa.cassa;")};
    const int w = d.belsoSzeles();
    const int ido = 100, szam = 120;
    // With no subtitle the captions start at 60; the name column takes the width left after the
    // time column and the two amount columns.
    felepit(d, QString(),
            {{QStringLiteral("idő"), QStringLiteral("ido_hm"), ido},
             {QStringLiteral("fodrász"), QStringLiteral("pincer_nev"), w - ido - 2 * szam},
             {QStringLiteral("összeg"), QStringLiteral("osszeg"), szam},
             {QStringLiteral("záró"), QStringLiteral("zaro"), szam}});
    return d;
}
