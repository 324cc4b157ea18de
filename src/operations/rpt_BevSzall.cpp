/*
 * Defines the stock document in two forms from the same sp_bevszall rows. TqrBevSzall lays out a
 * banded report: a header filled from the row fields, a two-line detail band per row, and a
 * summary closed by KeszletZaroSav. SzallitoSorok writes the same content as fixed-width text
 * lines for receipt printers. Both take the document kind from prntip and add the reversal mark
 * when storno is set.
 */
#include "rpt_BevSzall.h"

#include "Beall.h"
#include "BevetAdat.h"
#include "BlokkSzoveg.h"
#include "KeszletRiport.h"
#include "Seged.h"

namespace
{

const QString SztornoJel = QStringLiteral("*** SZTORNÓZVA ***");

} // namespace

RForras BevSzallForras(int mozgas)
{
    RForras f;
    f.eljaras = QStringLiteral("sp_bevszall");
    f.parameterek = {mozgas};
    return f;
}

RiportDef TqrBevSzall(int mozgas, bool keskeny)
{
    RiportDef d(QStringLiteral("Készletbizonylat"), keskeny);
    d.nev = keskeny ? QStringLiteral("qrBevSzall60") : QStringLiteral("qrBevSzall");
    d.forras = BevSzallForras(mozgas);
    // bizonylatcim is a computed field holding the title for the document kind in prntip; the
    // header band shows it.
    d.szamitott << RSzamitott{QStringLiteral("bizonylatcim"), [](const RSor& s) -> QVariant {
                                  return BizonylatCim(s.szoveg(QStringLiteral("prntip")));
                              }};
    const int w = d.belsoSzeles();
    // The name on a line of its own; quantity, unit price and value below it
    // in three columns, so long names and large sums fit a 57 mm roll too.
    const int h = w / 3;
    auto sztornozott = [](const RSor& s) { return IgenE(s.szoveg(QStringLiteral("storno"))); };
    auto bevet = [](const RSor& s) {
        return s.szoveg(QStringLiteral("prntip")) == QLatin1String("B");
    };
    // The header band is 280 high. The reversal mark and the partner lines are drawn only when
    // their condition holds, and the column captions at 238 line up with the detail band's three
    // columns.
    d.lapFejlec = RSav(
        280, {RMezo(0, 0, w, 55, QStringLiteral("bizonylatcim")).felkover().meret(11).kozepre(),
              RCimke(0, 55, w, 35, SztornoJel).felkover().kozepre().ha(sztornozott),
              RCimke(0, 95, 150, 35, QStringLiteral("bizonylat:")),
              RMezo(150, 95, w - 150, 35, QStringLiteral("mozgazstr")).felkover(),
              RCimke(0, 130, 150, 35, QStringLiteral("dátum:")),
              RMezo(150, 130, w - 150, 35, QStringLiteral("datum")),
              RCimke(0, 165, 150, 35, QStringLiteral("ügyfél:")).ha(bevet),
              RMezo(150, 165, w - 150, 35, QStringLiteral("ugyfel")).ha(bevet),
              RCimke(0, 205, w, 35, QStringLiteral("termék")).dolt(),
              RCimke(0, 238, h, 35, QStringLiteral("mennyiség")).dolt().jobbra(),
              RCimke(h, 238, h, 35, QStringLiteral("egységár")).dolt().jobbra(),
              RCimke(w - h, 238, h, 35, QStringLiteral("érték")).dolt().jobbra(),
              RVonal(0, 277, w).vonalVastag(1)});
    d.reszlet = RSav(80, {RMezo(0, 3, w, 36, QStringLiteral("gyujto_nev")),
                          RMezo(0, 40, h, 36, QStringLiteral("db")).jobbra(),
                          RMezo(h, 40, h, 36, QStringLiteral("egysar"), PenzKep).jobbra(),
                          RMezo(w - h, 40, h, 36, QStringLiteral("brutto"), PenzKep).jobbra()});
    // The first 60 units of the summary hold the rule and the total, an expression that sums
    // brutto over the rows.
    d.osszesito = KeszletZaroSav(
        w, d.nev,
        {RVonal(0, 0, w).vonalVastag(1),
         RKif(0, 8, w, 45,
              QStringLiteral("'Összesen: '+ FORMATNUMERIC('### ### ##0',SUM(Qry.brutto))"))
             .jobbra()
             .felkover()},
        60);
    return d;
}

QStringList SzallitoSorok(const RAdat& adat, const QDateTime& ido)
{
    QStringList l;
    FejlecHozzaad(l, QString());
    const RSor fej = adat.sor(0);
    const QString tip = fej.szoveg(QStringLiteral("prntip"));
    // Titles are centred on a 40-character line.
    l << Kozepre(BizonylatCim(tip), 40);
    if (IgenE(fej.szoveg(QStringLiteral("storno"))))
        l << Kozepre(SztornoJel, 40);
    l << QString();
    // The picture 00000 pads the document number to five digits with zeros.
    l << QStringLiteral("bizonylat:  ") +
             SzamFormat(fej.szam(QStringLiteral("mozgaz")), QStringLiteral("00000")) +
             QStringLiteral("    dátum:  ") +
             DatumFormat(fej.ertek(QStringLiteral("datum")).toDate(), QStringLiteral("yyyy.mm.dd"));
    if (tip == QLatin1String("B"))
        l << QStringLiteral("ügyfél:     ") + BalraIgazit(fej.szoveg(QStringLiteral("ugyfel")), 30);
    l << QString();
    // The total sums db × egysar over the rows: 3 × 250 and 2 × 100 give 950.
    double ossz = 0;
    for (int i = 0; i < adat.sorDarab(); ++i) {
        const RSor s = adat.sor(i);
        const double db = s.szam(QStringLiteral("db"));
        const double egysar = s.szam(QStringLiteral("egysar"));
        ossz += db * egysar;
        // The name is padded to 18 characters, then quantity, unit price and value are each
        // right-aligned in 7.
        QString sor = BalraIgazit(s.szoveg(QStringLiteral("gyujto_nev")), 18);
        JobbraHozzafuz(sor, SzamSzoveg(db), 7, true);
        JobbraHozzafuz(sor, SzamSzoveg(egysar), 7);
        JobbraHozzafuz(sor, SzamSzoveg(s.szam(QStringLiteral("brutto"))), 7);
        l << sor;
    }
    // The closing lines are the total right-aligned in 30 after its label, the print time, the
    // product label padded to 25 with the maker's web address after it, and three empty lines.
    l << QString() << QStringLiteral("Összesen:") + JobbraIgazit(SzamSzoveg(ossz), 30)
      << DatumFormat(ido, QStringLiteral("yyyy.mmmm.dd hh:mm:ss"))
      << BalraIgazit(TermekFelirat(), 25) + KeszitoWebCim() << QString() << QString() << QString();
    return l;
}
