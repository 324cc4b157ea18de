/*
 * Builds, for one period, the list of report statements that the report benchmark and the
 * statements' test run, and reads a statement's rows back as comparable text. Each entry pairs a
 * statement from RiportUtasitas, JutalekSzamitasSql, ForgOraSql or MegoszlasSql with a
 * hand-written statement over the rendeles lines of the same period. Only the commission entry
 * also carries its former statement on vw_jutalekszamol. JelentesSorok runs any of these through
 * SqlNyit and flattens each row into a single "|"-joined text.
 */
#include "JelentesTabla.h"

#include "ForgalomAdat.h"
#include "JutalekAdat.h"
#include "KozosDB.h"
#include "RiportCsalad.h"
#include "Seged.h"

#include <QSqlRecord>

namespace
{

// Turns the UTF-8 literals, including the accented report names, into QString.
QString L(const char* s)
{
    return QString::fromUtf8(s);
}

} // namespace

// The report family's period statements, as the family's members run them
// after their run-time rewriting (the members' own module replaces this
// table once both are in one tree), and the browsers' and charts' ones.
QList<Jelentes> Jelentesek(const QDate& tol, const QDate& ig, const TortenetBeallitas& b)
{
    // The period filter is inclusive at both ends, since BETWEEN includes its bounds.
    const QString p =
        L("(rendeles.datum BETWEEN ") + SqlDatum(tol) + L(" AND ") + SqlDatum(ig) + L(")");
    const QString fizetett = L("WHERE (rendeles.fizetve='I') AND (rendeles.torolve='N') AND ") + p;
    // For example, with the key rendeles.asztal and osszeg this gives one SUM(db*ar) per table
    // over paid, undeleted lines in the period, grouped by that key.
    auto alap = [&](const QString& kulcs, const QString& ertekek) {
        return L("SELECT ") + kulcs + L(", ") + ertekek + L(" FROM rendeles ") + fizetett +
               L(" GROUP BY ") + kulcs + L(";");
    };
    const QString osszeg = L("SUM(rendeles.db*rendeles.ar)");
    const QString dbOsszeg = L("SUM(rendeles.db), SUM(rendeles.db*rendeles.ar)");
    // %1 is filled with the negative or the voided filter. Neither filter requires a paid line,
    // unlike those built by alap.
    const QString sorokAlap = L("SELECT rendeles.rendelesazon, rendeles.datum, rendeles.muszak, "
                                "rendeles.asztal, rendeles.pincer, rendeles.cikkazon, "
                                "rendeles.storno, rendeles.db, rendeles.db*rendeles.ar FROM "
                                "rendeles WHERE %1;");
    // Undeleted lines with a negative quantity, except those of item -1.
    const QString negativ = p + L(" AND (rendeles.torolve='N') AND (rendeles.db<0) AND "
                                  "(rendeles.cikkazon<>-1)");
    const QString sztorno = p + L(" AND (rendeles.torolve='I')");
    // Restricts the discount entries to the discount item set in the history settings.
    const QString kedv = L(" AND (rendeles.cikkazon=") + QString::number(b.kedvCikk()) + L(")");

    // The report family's period statements exactly as its members run them
    // (RiportUtasitas, the wide layouts), then the commission report's, the
    // browsers' and the charts' own.
    RParam par = RParamIdoszak(tol, ig);
    // The family's parameters take the discount and service items from the same settings the
    // history was generated with.
    par.kedvsor = b.kedvCikk();
    par.szervsor = b.szervCikk();
    par.bonuszcikkazon = -1;
    auto csalad = [&par](Riport r) { return RiportUtasitas(r, false, par); };
    return {
        {L("Fodrászok forgalma (rpt_EgyAsztal3)"),
         csalad(Riport::EgyAsztal3),
         alap(L("rendeles.asztal"), osszeg),
         {}},
        {L("Forgalom cikkenként (rpt_ForgCikkIdo)"),
         csalad(Riport::ForgCikkIdo),
         alap(L("rendeles.cikkazon"), dbOsszeg),
         {}},
        {L("Forgalom kategóriánként (rpt_KatIdoszak)"),
         csalad(Riport::KatIdoszak),
         alap(L("rendeles.cikkazon"), osszeg),
         {}},
        {L("Forgalom besorolásonként (rpt_ForgBesMost)"),
         csalad(Riport::ForgBesMost),
         alap(L("rendeles.cikkazon"), osszeg),
         {}},
        {L("Besorolásonként részletes (rpt_ForgBesMost2)"),
         csalad(Riport::ForgBesMost2),
         alap(L("rendeles.cikkazon"), dbOsszeg),
         {}},
        {L("Sorok negatív mennyiséggel (rpt_Negativ)"),
         csalad(Riport::Negativ),
         sorokAlap.arg(negativ),
         {}},
        {L("Sztornózott sorok (rpt_StornoSor)"),
         csalad(Riport::StornoSor),
         sorokAlap.arg(sztorno),
         {}},
        {L("Kedvezmények időszakra (rpt_KedvOssz2)"),
         csalad(Riport::KedvOssz2),
         L("SELECT rendeles.asztal, rendeles.megjegyzes, rendeles.ar FROM rendeles ") + fizetett +
             kedv + L(";"),
         {}},
        {L("Kedvezmények fodrászonként (rpt_KedvOssz1Asztal)"),
         csalad(Riport::KedvOssz1Asztal),
         L("SELECT rendeles.asztal, rendeles.megjegyzes, rendeles.ar FROM rendeles ") + fizetett +
             kedv + L(";"),
         {}},
        {L("Haszon számítás (sp_haszon)"),
         csalad(Riport::Haszon),
         alap(L("rendeles.cikkazon"), dbOsszeg),
         {}},
        {L("Alapanyagok fogyása (sp_alapanyagfogy)"),
         csalad(Riport::AlapanyagFogy),
         alap(L("rendeles.cikkazon"), L("SUM(rendeles.db)")),
         {}},
        {L("Hét napjaira (sp_naponkent)"),
         csalad(Riport::HetNap),
         alap(L("rendeles.datum"), osszeg),
         {}},
        // The commission report's statement, and the one it ran before on its
        // view: one row per sold line, the names and rates looked up and the
        // groups formed line by line.
        {L("Jutalék számítás (JutalekSzamitasSql)"), JutalekSzamitasSql(-1, tol, ig),
         alap(L("rendeles.asztal, rendeles.cikkazon"), dbOsszeg),
         L("SELECT asztal, asztal_nev, besorolas_nev, szazalek, SUM(osszar) osszar, "
           "SUM(bekerules) bekerules, SUM(jutalek) jutalek FROM vw_jutalekszamol WHERE (datum "
           "BETWEEN ") +
             SqlDatum(tol) + L(" AND ") + SqlDatum(ig) +
             L(") GROUP BY asztal,asztal_nev,besorolas_nev,szazalek ORDER BY 2,1,3;")},
        {L("Óránkénti megoszlás, hétfő (vw_forgora)"),
         ForgOraSql(tol, ig, 0),
         L("SELECT rendeles.datum, HOUR(rendeles.rogzitve), SUM(rendeles.db*rendeles.ar) FROM "
           "rendeles ") +
             fizetett + L(" AND WEEKDAY(rendeles.datum) = 0 GROUP BY 1, 2;"),
         {}},
        {L("Kategóriák megoszlása (grafikon)"),
         MegoszlasSql(tol, ig),
         alap(L("rendeles.cikkazon"), osszeg),
         {}},
    };
}

QStringList JelentesSorok(const QString& sql)
{
    // SqlNyit throws DbHiba on a failing statement, and that error reaches the caller.
    QSqlQuery q = SqlNyit(sql);
    QStringList l;
    while (q.next()) {
        QStringList s;
        const QSqlRecord r = q.record();
        // Fields are taken in the statement's column order and rows in the order the query returns
        // them. Only values of type Double get the fixed 6 decimals; every other type goes through
        // toString.
        for (int i = 0; i < r.count(); ++i) {
            const QVariant v = r.value(i);
            if (v.isNull())
                s << QStringLiteral("NULL");
            else if (v.metaType().id() == QMetaType::Double)
                s << QString::number(v.toDouble(), 'f', 6);
            else
                s << v.toString();
        }
        l << s.join(QLatin1Char('|'));
    }
    return l;
}
