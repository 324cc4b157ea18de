/*
 * Builds the cash journal's queries and records cash movements. The fixed query lines of
 * KasszaSqlSorok get their WHERE replaced by the period and their ORDER BY replaced by a checked
 * sort field. KasszaListaSql adds the waiter's name for the printed journal. Deposits and
 * withdrawals are checked for a positive amount and handed to KasszaTetel with the matching sign.
 * A remark's two updates run together in one retried transaction. KasszaSzovegLista turns the
 * printed query's rows into receipt lines, in a one-line or two-line layout.
 */
#include "KasszaAdat.h"

#include "Beall.h"
#include "BlokkSzoveg.h"
#include "Hiba.h"
#include "Kassza.h"
#include "KozosDB.h"
#include "Seged.h"
#include "Tranzakcio.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace
{

QString idoszakFeltetel(const QDate& tol, const QDate& ig)
{
    // BETWEEN includes both days.
    return QStringLiteral("cassa.datum BETWEEN ") + SqlDatum(tol) + QStringLiteral(" AND ") +
           SqlDatum(ig);
}

void pozitiv(double osszeg)
{
    // A negative amount would turn a withdrawal into money put in (and the
    // other way round); nothing at all is no entry.
    if (!(osszeg > 0))
        throw Hiba(QStringLiteral("Az összegnek nagyobbnak kell lennie nullánál."));
}

} // namespace

const QStringList& KasszaRendezoMezok()
{
    // The order matters: KasszaModell takes a column's field from this list by index, so the list
    // must match its Oszlop enum and titles.
    static const QStringList m{QStringLiteral("cassa"),        QStringLiteral("cassatip"),
                               QStringLiteral("cassatip_nev"), QStringLiteral("datum"),
                               QStringLiteral("ido"),          QStringLiteral("asztal_nev"),
                               QStringLiteral("nyito"),        QStringLiteral("osszeg"),
                               QStringLiteral("zaro"),         QStringLiteral("szoveg")};
    return m;
}

QStringList KasszaSqlSorok()
{
    // KasszaListaSql finds its insertion points by the exact text of the asztal_nev and WHERE
    // lines. Those two strings must stay as they are.
    return {QStringLiteral("SELECT"),
            QStringLiteral(" cassa.cassa,"),
            QStringLiteral(" cassa.cassatip,"),
            QStringLiteral(" cassatip.cassatip_nev,"),
            QStringLiteral(" cassatip.szorzo,"),
            QStringLiteral(" cassa.datum,"),
            QStringLiteral(" cassa.ido,"),
            QStringLiteral(" cassa.pincer,"),
            QStringLiteral(" asztal.asztal_nev,"),
            QStringLiteral(" cassa.osszeg,"),
            QStringLiteral(" cassa.nyito,"),
            QStringLiteral(" cassa.zaro,"),
            QStringLiteral(" cassa.szoveg,"),
            QStringLiteral(" cassa.eredetiszoveg,"),
            QStringLiteral(" cassa.rogzitve"),
            QStringLiteral("FROM cassa"),
            QStringLiteral(" LEFT OUTER JOIN cassatip ON (cassa.cassatip = cassatip.cassatip)"),
            QStringLiteral(" LEFT OUTER JOIN asztal ON (cassa.asztal = asztal.asztal)"),
            QStringLiteral("WHERE cassa.datum BETWEEN :d1 AND :d2"),
            QStringLiteral("ORDER BY cassa.cassa;")};
}

QString KasszaRendezes(const QString& mezo)
{
    // The field becomes part of the statement: only the journal's own
    // column names are taken.
    if (!KasszaRendezoMezok().contains(mezo))
        throw Hiba(QStringLiteral("Ismeretlen rendező oszlop: ") + mezo);
    // cassa is added as a second key so that equal values come out in entry order. For example,
    // "osszeg" gives "osszeg,cassa". cassa alone is already the entry number.
    return mezo == KasszaAlapRendezes ? mezo : mezo + QStringLiteral(",cassa");
}

QString KasszaSql(const QString& rendezo, const QDate& tol, const QDate& ig)
{
    // KasszaRendezes throws for an unknown field before any statement is built.
    return OrderByCsere(WhereCsere(KasszaSqlSorok(), idoszakFeltetel(tol, ig), true),
                        KasszaRendezes(rendezo));
}

QString KasszaSzuroCim(const QDate& tol, const QDate& ig)
{
    const QString kep = QStringLiteral("yyyy.mmmm.dd");
    return QStringLiteral("Dátum szűrés: ") + DatumFormat(tol, kep) + QStringLiteral(" - ") +
           DatumFormat(ig, kep);
}

void KasszaBerakas(double osszeg, const QString& szoveg)
{
    pozitiv(osszeg);
    // -1 is passed as the service point.
    KasszaTetel(KasszaTipus::Berakas, -1, szoveg, osszeg);
}

void KasszaKivetel(double osszeg, const QString& szoveg)
{
    pozitiv(osszeg);
    // A withdrawal is stored with a minus sign, so taking out 500 records -500.
    KasszaTetel(KasszaTipus::Kivetel, -1, szoveg, -osszeg);
}

void KasszaMegjegyzes(int cassa, const QString& szoveg, QSqlDatabase db)
{
    const QString hol = QStringLiteral(" WHERE cassa=") + QString::number(cassa);
    // The two updates must run in this order. If the text were overwritten first, the copy would
    // keep the new text instead of the first one.
    TranzakcioIsmetel(
        [&] {
            // The first text is copied only while none is kept (NULL: the
            // text never changed), so however often and from however many
            // workstations the text changes, the first one stays.
            SqlFuttat(QStringLiteral("UPDATE cassa SET eredetiszoveg=COALESCE(szoveg,'')") + hol +
                          QStringLiteral(" AND eredetiszoveg IS NULL;"),
                      db);
            // SqlIdez turns the text into a quoted literal.
            SqlFuttat(QStringLiteral("UPDATE cassa SET szoveg=") + SqlIdez(szoveg) + hol +
                          QLatin1Char(';'),
                      db);
        },
        5, db);
}

QString KasszaListaSql(const QString& rendezo, const QDate& tol, const QDate& ig)
{
    QStringList sorok = KasszaSqlSorok();
    // The waiter's name of the printed journal.
    sorok.insert(sorok.indexOf(QStringLiteral(" asztal.asztal_nev,")),
                 QStringLiteral(" pincer.pincer_nev,"));
    // The join goes right before the WHERE line, so WhereCsere still finds the WHERE to replace.
    sorok.insert(sorok.indexOf(QStringLiteral("WHERE cassa.datum BETWEEN :d1 AND :d2")),
                 QStringLiteral(" LEFT OUTER JOIN pincer ON (cassa.pincer = pincer.pincer)"));
    // By day, then as the window is sorted. The sort field names a column
    // of this query too (the service point's name among them).
    return OrderByCsere(WhereCsere(sorok, idoszakFeltetel(tol, ig), true),
                        QStringLiteral("datum,") + KasszaRendezes(rendezo));
}

QString KasszaListaFej()
{
    return QStringLiteral("# dátum idő   pin  nyitó  összeg    záró");
}

QStringList KasszaListaSorok(const QString& tipus, const QDate& datum, const QTime& ido,
                             const QString& pincer, double nyito, double osszeg, double zaro,
                             bool sprint)
{
    const QString szamKep = QStringLiteral("########0");
    // Each entry starts with the type, the day as "mm.dd" and the time as "HH:mm".
    const QString eleje = tipus + QLatin1Char(' ') + DatumFormat(datum, QStringLiteral("mm.dd")) +
                          QLatin1Char(' ') + ido.toString(QStringLiteral("HH:mm")) +
                          QLatin1Char(' ');
    // The two-line layout puts the waiter, padded to 9, on the first line. The second line holds
    // the three amounts right-aligned in 8 characters each. For example, 12500 becomes "   12500".
    if (sprint) {
        QString osszegek = JobbraIgazit(SzamFormat(nyito, szamKep), 8);
        JobbraHozzafuz(osszegek, SzamFormat(osszeg, szamKep), 8);
        JobbraHozzafuz(osszegek, SzamFormat(zaro, szamKep), 8);
        return {eleje + BalraIgazit(pincer, 9), osszegek};
    }
    // The one-line layout cuts the waiter to a 3-wide field. The amounts follow in 7-wide fields,
    // in the order of KasszaListaFej.
    QString sor = eleje + BalraIgazit(pincer, 3);
    JobbraHozzafuz(sor, SzamFormat(nyito, szamKep), 7, true);
    sor += QLatin1Char(' ') + JobbraIgazit(SzamFormat(osszeg, szamKep), 7) + QLatin1Char(' ') +
           JobbraIgazit(SzamFormat(zaro, szamKep), 7);
    return {sor};
}

QStringList KasszaSzovegLista(const QString& rendezo, const QDate& tol, const QDate& ig)
{
    QSqlQuery q = SqlNyit(KasszaListaSql(rendezo, tol, ig));
    QStringList lista;
    FejlecHozzaad(lista, QStringLiteral("Kassza"));
    // The column line belongs only to the one-line layout.
    if (!Beall.SPrint)
        lista << KasszaListaFej() << QString();
    while (q.next()) {
        const QSqlRecord r = q.record();
        lista << KasszaListaSorok(
            Szoveg(r.value(QStringLiteral("cassatip"))), r.value(QStringLiteral("datum")).toDate(),
            r.value(QStringLiteral("ido")).toTime(), Szoveg(r.value(QStringLiteral("pincer_nev"))),
            Szam(r.value(QStringLiteral("nyito"))), Szam(r.value(QStringLiteral("osszeg"))),
            Szam(r.value(QStringLiteral("zaro"))), Beall.SPrint);
    }
    LablecHozzaad(lista);
    return lista;
}
