#include "rpt_Gyujto2.h"

#include "KeszletRiport.h"

RiportDef TqrGyujto2()
{
    RiportDef d(QStringLiteral("Leltár eltérések"));
    d.nev = QStringLiteral("qrGyujto2");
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
    const int w = d.belsoSzeles();
    // code; then computed, counted, difference under the name
    const int k = 190, sz = 180;
    d.lapFejlec =
        RSav(110, {RCimke(0, 0, w - 250, 55, d.cim).felkover().meret(10),
                   RKif(w - 250, 0, 250, 55, QStringLiteral("DATETIME")).jobbra().meret(6),
                   RCimke(0, 65, k, 35, QStringLiteral("kód")).dolt(),
                   RCimke(w - 3 * sz, 65, sz, 35, QStringLiteral("számított")).dolt().jobbra(),
                   RCimke(w - 2 * sz, 65, sz, 35, QStringLiteral("felvett")).dolt().jobbra(),
                   RCimke(w - sz, 65, sz, 35, QStringLiteral("eltérés")).dolt().jobbra(),
                   RVonal(0, 104, w).vonalVastag(1)});
    const QString osszes =
        QStringLiteral("COUNT+' tétel, érték: '+FORMATNUMERIC('### ### ##0.00',SUM(Qry.ertek))");
    d.csoportok << RCsoport(
        QStringLiteral("kategoria"),
        RSav(50, {RMezo(0, 8, w, 40, QStringLiteral("kategoria_nev")).felkover()}),
        RSav(55, {RKif(0, 5, w, 40, QStringLiteral("'Összesen: '+") + osszes).jobbra(),
                  RVonal(0, 50, w).vonalVastag(1)}));
    d.reszlet = RSav(80, {RMezo(0, 2, k - 5, 36, QStringLiteral("gyujto_kod")),
                          RMezo(k, 2, w - k, 36, QStringLiteral("gyujto_nev")),
                          RMezo(w - 3 * sz, 40, sz, 36, QStringLiteral("db"), DbKep).jobbra(),
                          RMezo(w - 2 * sz, 40, sz, 36, QStringLiteral("ujdb"), DbKep).jobbra(),
                          RMezo(w - sz, 40, sz, 36, QStringLiteral("elteres"), DbKep).jobbra()});
    d.osszesito = KeszletZaroSav(
        w, d.nev,
        {RKif(0, 8, w, 40, QStringLiteral("'Mindösszesen: '+") + osszes).jobbra().felkover()}, 55);
    return d;
}
