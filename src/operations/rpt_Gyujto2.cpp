/*
 * Builds the report definition of the stock-count differences list. The definition holds the SQL
 * source, a page header of captions under the stock title, a group per category with its count and
 * value, a detail band per holder and a closing band with the grand total. Every position is
 * derived from the inner width. The narrow flag changes the report name, the column widths, the
 * font sizes and whether the figure captions drop to a line of their own.
 */
#include "rpt_Gyujto2.h"

#include "KeszletRiport.h"

RiportDef TqrGyujto2(bool keskeny)
{
    RiportDef d(QStringLiteral("Leltár eltérések"), keskeny);
    d.nev = keskeny ? QStringLiteral("qrGyujto260") : QStringLiteral("qrGyujto2");
    d.forras.sql = {
        QStringLiteral("SELECT"),
        QStringLiteral(" gyujto.*,"),
        QStringLiteral(" kategoria.kategoria_nev,"),
        QStringLiteral(" gyujto.ar*gyujto.db AS ertek,"),
        QStringLiteral(" IF(gyujto.ujdb IS NULL,0.0,COALESCE(gyujto.db,0.0)-COALESCE(gyujto.ujdb,0."
                       "0)) AS elteres"),
        QStringLiteral("FROM gyujto"),
        QStringLiteral(" LEFT OUTER JOIN kategoria ON (gyujto.kategoria=kategoria.kategoria)"),
        QStringLiteral("WHERE gyujto.torolve='N'"),
        QStringLiteral("ORDER BY kategoria.kategoria_nev,gyujto.gyujto_kod;")};
    // Wide: each of the three figure columns is 180 wide and they fill the right 540. Narrow: each
    // is w/3, so together they take the whole width, which is why the figures print at y 40 under
    // the code and name.
    const int w = d.belsoSzeles();
    // Code and name; computed, counted and difference below them. The
    // narrow roll prints the name and the totals a little smaller.
    const int k = keskeny ? 130 : 190, sz = keskeny ? w / 3 : 180;
    const double apro = keskeny ? 7 : 0, osszegBetu = keskeny ? 6 : 0;
    int y = 0;
    QList<RElem> fej = KeszletCim(d, y);
    // On the narrow roll the captions of the figures stand on a line of
    // their own, as the figures do.
    const int szamY = y + (keskeny ? 40 : 5);
    fej << RCimke(0, y + 5, k, 35, QStringLiteral("kód")).dolt()
        << RCimke(w - 3 * sz, szamY, sz, 35, QStringLiteral("számított")).dolt().jobbra()
        << RCimke(w - 2 * sz, szamY, sz, 35, QStringLiteral("felvett")).dolt().jobbra()
        << RCimke(w - sz, szamY, sz, 35, QStringLiteral("eltérés")).dolt().jobbra()
        << RVonal(0, szamY + 39, w).vonalVastag(1);
    // The header band ends 6 below the rule drawn at szamY + 39, so the rule stays inside it.
    d.lapFejlec = RSav(szamY + 45, fej);
    // The group footer and the closing band share this expression, each with its own label in
    // front. COUNT and SUM run over the rows of the group or of the whole report, and Qry.ertek is
    // the price times quantity column of the SQL.
    const QString osszes =
        QStringLiteral("COUNT+' tétel, érték: '+FORMATNUMERIC('### ### ##0.00',SUM(Qry.ertek))");
    // A new group starts whenever kategoria changes, and its header prints the category name in
    // bold. The SQL orders by the category name, so each category's rows arrive together.
    d.csoportok << RCsoport(
        QStringLiteral("kategoria"),
        RSav(50, {RMezo(0, 8, w, 40, QStringLiteral("kategoria_nev")).felkover()}),
        RSav(
            55,
            {RKif(0, 5, w, 40, QStringLiteral("'Összesen: '+") + osszes).jobbra().meret(osszegBetu),
             RVonal(0, 50, w).vonalVastag(1)}));
    // The band is 80 high: code and name on the top line, then the three quantities from y 40 in
    // the columns of their captions.
    d.reszlet = RSav(80, {RMezo(0, 2, k - 5, 36, QStringLiteral("gyujto_kod")),
                          RMezo(k, 2, w - k, 36, QStringLiteral("gyujto_nev")).meret(apro),
                          RMezo(w - 3 * sz, 40, sz, 36, QStringLiteral("db"), DbKep).jobbra(),
                          RMezo(w - 2 * sz, 40, sz, 36, QStringLiteral("ujdb"), DbKep).jobbra(),
                          RMezo(w - sz, 40, sz, 36, QStringLiteral("elteres"), DbKep).jobbra()});
    // The grand total uses the same count and value expression as the category footers, in bold,
    // in a closing band 55 high.
    d.osszesito = KeszletZaroSav(w, d.nev,
                                 {RKif(0, 8, w, 40, QStringLiteral("'Mindösszesen: '+") + osszes)
                                      .jobbra()
                                      .felkover()
                                      .meret(osszegBetu)},
                                 55);
    return d;
}
