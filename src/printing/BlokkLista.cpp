/*
 * Turns the unpaid lines of a table, or the lines of one order, into the text lines of a customer
 * receipt. BlokkAdatBetolt fills BlokkAdat through the query from BlokkLekerdezes. If an order has
 * no lines in rendelma, it retries against the rendeles table. BlokkSorok lays the data out to a
 * width w with the TBeall settings, and BlokkSzovegbe joins the lines with CRLF. Latin2Kodolhato
 * and TarolhatoSzoveg check text against the latin2 character set, or reduce it to that set.
 */
#include "BlokkLista.h"

#include "Beall.h"
#include "BlokkSzoveg.h"
#include "KozosDB.h"
#include "Seged.h"

#include <QSqlQuery>

#include <algorithm>
#include <array>

namespace
{

// Base query, built once. Columns: 0 datum, 1 asztal, 2 ar, 3 cikkszam_nev, 4 cikkazon, 5
// pincer_nev, 6 osszdb, 7 osszar. BlokkAdatBetolt reads them by these indexes. ORDER BY 4 sorts by
// cikkszam_nev. BlokkLekerdezes replaces the WHERE condition.
const QStringList& blokkLekerdezesSorok()
{
    static const QStringList sorok = {
        QStringLiteral("SELECT"),
        QStringLiteral("  rendelma.datum,"),
        QStringLiteral("  rendelma.asztal,"),
        QStringLiteral("  rendelma.ar,"),
        QStringLiteral("  cikkszam.cikkszam_nev,"),
        QStringLiteral("  cikkszam.cikkazon,"),
        QStringLiteral("  pincer.pincer_nev,"),
        QStringLiteral("  SUM(rendelma.db) AS osszdb,"),
        QStringLiteral("  SUM(rendelma.db * rendelma.ar) AS osszar"),
        QStringLiteral("FROM rendelma"),
        QStringLiteral(" LEFT OUTER JOIN cikkszam ON (rendelma.cikkazon=cikkszam.cikkazon)"),
        QStringLiteral(" LEFT OUTER JOIN pincer ON (rendelma.pincer=pincer.pincer)"),
        QStringLiteral(
            "WHERE (rendelma.fizetve='N') AND (rendelma.asztal=0) AND (rendelma.torolve='N')"),
        QStringLiteral(
            "GROUP BY "
            "rendelma.datum,rendelma.ar,cikkszam.cikkszam_nev,cikkszam.cikkazon,pincer.pincer_nev"),
        QStringLiteral("ORDER BY 4;")};
    return sorok;
}

// The Unicode characters of the latin2 bytes A0..FF.
constexpr std::array<char16_t, 96> latin2Felso = {
    0x00A0, 0x0104, 0x02D8, 0x0141, 0x00A4, 0x013D, 0x015A, 0x00A7, 0x00A8, 0x0160, 0x015E, 0x0164,
    0x0179, 0x00AD, 0x017D, 0x017B, 0x00B0, 0x0105, 0x02DB, 0x0142, 0x00B4, 0x013E, 0x015B, 0x02C7,
    0x00B8, 0x0161, 0x015F, 0x0165, 0x017A, 0x02DD, 0x017E, 0x017C, 0x0154, 0x00C1, 0x00C2, 0x0102,
    0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170,
    0x00DC, 0x00DD, 0x0162, 0x00DF, 0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3,
    0x00F4, 0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9};

// Any UTF-16 unit below A0 passes without a lookup; any other must appear in the table. A single
// surrogate half never matches the table, so it fails.
bool latin2Betu(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0xA0)
        return true;
    return std::find(latin2Felso.begin(), latin2Felso.end(), u) != latin2Felso.end();
}

} // namespace

// rendeles -1 selects the unpaid, live lines of the table. For example, asztal 5 gives
// "(rendelma.fizetve='N') AND (rendelma.asztal=5) and (rendelma.torolve='N')". Any other rendeles
// selects every line of that order, with no paid or deleted condition.
QString BlokkLekerdezes(int asztal, int rendeles)
{
    const QString feltetel =
        rendeles == -1
            ? QStringLiteral("(rendelma.fizetve='N') AND (rendelma.asztal=") +
                  QString::number(asztal) + QStringLiteral(") and (rendelma.torolve='N')")
            : QStringLiteral("(rendelma.rendeles=") + QString::number(rendeles) + QLatin1Char(')');
    return WhereCsere(blokkLekerdezesSorok(), feltetel, true);
}

QStringList BlokkSorok(const BlokkAdat& adat, const TBeall& b, int w, const QDateTime& ido)
{
    QStringList l;
    FejlecHozzaad(l, adat.asztalNev + QStringLiteral(" asztal fogyasztása"), b, w);
    // The credit line is centred on 40 columns, whatever w is.
    if (adat.hitel)
        l << Kozepre(QStringLiteral("Hitelre: ") + adat.ugyfelNev, 40);
    l << QString();
    double osszesen = 0;
    for (const BlokkTetel& t : adat.tetelek) {
        // SPrint: the name alone on a 24-wide line, then quantity X price with the amount appended
        // in 11 columns. Otherwise: the name and amount on one line of w - 5 plus 5, then quantity
        // X price beneath.
        if (b.SPrint) {
            l << BalraIgazit(t.cikkszam_nev, 24);
            QString sor = JobbraIgazit(QString::number(KerekitParosra(t.osszdb)), 5) +
                          QStringLiteral(" X ") +
                          JobbraIgazit(QString::number(KerekitParosra(t.ar)), 5);
            JobbraHozzafuz(sor, SzamSzoveg(t.osszar), 11);
            l << sor;
        } else {
            QString sor = BalraIgazit(t.cikkszam_nev, w - 5);
            JobbraHozzafuz(sor, SzamSzoveg(t.osszar), 5, true);
            l << sor;
            l << JobbraIgazit(QString::number(KerekitParosra(t.osszdb)), 7) +
                     QStringLiteral(" X ") + JobbraIgazit(QString::number(KerekitParosra(t.ar)), 5);
        }
        // The total is the sum of the line amounts and stays 0 for an empty list.
        osszesen += t.osszar;
    }
    l << QString();
    // "Fizetendő" is 9 characters and the amount is right-aligned in w - 9, so the line is exactly
    // w wide. The Euro label below is 10 characters, for the same reason.
    l << QStringLiteral("Fizetendő") + JobbraIgazit(SzamSzoveg(osszesen), w - 9);
    if (b.vanvaluta)
        l << QStringLiteral("  Euro (€)") +
                 JobbraIgazit(SzamFormat(Osztas(b.Szorzo, osszesen), QStringLiteral("######0.00")),
                              w - 10);
    if (b.vanfigyelmeztetes)
        l << QStringLiteral("KÉSZPÉNZ ÁTVÉTELÉRE NEM JOGOSÍT")
          << QStringLiteral("NOT VALID FOR CASH PAYMENT");
    l << QString();
    l << DatumFormat(ido.date(), QStringLiteral("yyyy.mmmm.dd"));
    l << b.udvozletszoveg;
    if (!b.udvozletszoveg2.isEmpty())
        l << b.udvozletszoveg2;
    LablecHozzaad(l, b.SPrint, w, ido);
    return l;
}

// Every line, the last included, ends in CRLF, so an empty list gives an empty string. Splitting
// the result on CRLF gives an extra empty last element.
QString BlokkSzovegbe(const QStringList& sorok)
{
    QString ki;
    for (const QString& s : sorok)
        ki += s + QStringLiteral("\r\n");
    return ki;
}

// An empty string passes.
bool Latin2Kodolhato(const QString& szoveg)
{
    return std::all_of(szoveg.begin(), szoveg.end(), latin2Betu);
}

// The euro sign becomes "EUR". A well-formed surrogate pair becomes a single '?' and both of its
// units are consumed. Any other unit that latin2Betu rejects, a lone surrogate included, becomes
// '?'. The result therefore passes Latin2Kodolhato.
QString TarolhatoSzoveg(const QString& szoveg)
{
    QString ki;
    ki.reserve(szoveg.size());
    for (qsizetype i = 0; i < szoveg.size(); ++i) {
        const QChar c = szoveg.at(i);
        if (c == QChar(0x20AC))
            ki += QStringLiteral("EUR");
        else if (c.isHighSurrogate() && i + 1 < szoveg.size() && szoveg.at(i + 1).isLowSurrogate())
            ki += QLatin1Char('?'), ++i;
        else
            ki += latin2Betu(c) ? c : QChar(QLatin1Char('?'));
    }
    return ki;
}

BlokkAdat BlokkAdatBetolt(int asztal, int ugyfel, int rendeles)
{
    BlokkAdat a;
    QString sql = BlokkLekerdezes(asztal, rendeles);
    // The table of the first row read. For an order it gives the receipt's table name.
    int elsoAsztal = -1;
    // At most two rounds. If an order was asked for and rendelma gave no rows, every "rendelma" in
    // the SQL text, the column qualifiers included, is turned into "rendeles" and the query runs
    // once more.
    for (int kor = 0; kor < 2; ++kor) {
        QSqlQuery q = SqlNyit(sql);
        while (q.next()) {
            if (a.tetelek.isEmpty())
                elsoAsztal = q.value(1).toInt();
            a.tetelek << BlokkTetel{Szoveg(q.value(3)), Szam(q.value(6)), Szam(q.value(2)),
                                    Szam(q.value(7))};
        }
        if (rendeles == -1 || !a.tetelek.isEmpty())
            break;
        sql.replace(QStringLiteral("rendelma"), QStringLiteral("rendeles"));
    }
    // If neither table had rows for the order, elsoAsztal is still -1 when it is passed to
    // AsztalNev.
    a.asztalNev = AsztalNev(rendeles == -1 ? asztal : elsoAsztal);
    // An ugyfel of -1 means no customer, and the receipt is then not marked as on credit.
    if (ugyfel != -1) {
        a.hitel = true;
        a.ugyfelNev = UgyfelNev(ugyfel);
    }
    return a;
}
