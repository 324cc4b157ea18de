/*
 * Serves the turnover browser's order grid from the history table, one page of rows at a time.
 * nyit resets the model. For the business day in progress it reads every row of
 * ForgListaRendelesekSql at once and splits them into pages; for a period it only counts the
 * orders with ForgListaDarabSql. When data or mezo needs a row, lap finds its page and calls
 * lapBetolt on a miss. lapBetolt takes the page's first order from the previous cached page's last
 * row, or finds it by position with ForgListaKulcsSql, then reads the page with ForgListaLapSql.
 * selejtez bounds the cache by dropping the page with the oldest m_ora stamp.
 */
#include "ForgListaModell.h"

#include "DbHiba.h"
#include "ForgalomAdat.h"
#include "KozosDB.h"
#include "Seged.h"

#include <QSqlRecord>

namespace
{

QString L(const char* s)
{
    return QString::fromUtf8(s);
}

// The orders of the period: settled, not voided lines grouped by day, shift
// and order number, as vw_forglista1 has them.
QString Alapfeltetel(const QDate& tol, const QDate& ig)
{
    // rendeles > 0 leaves out lines without an order number, and BETWEEN includes both ends, so
    // tol == ig selects one day. The count, the position lookup and the page read all share this
    // filter, so they see the same set of orders.
    return L("(r.rendeles > 0) AND (r.torolve = 'N') AND (r.datum BETWEEN ") + SqlDatum(tol) +
           L(" AND ") + SqlDatum(ig) + QLatin1Char(')');
}

const QStringList& Mezok()
{
    // The row layout of every page. lapBetolt copies the columns by index, so ForgListaLapSql's
    // select list must keep this sequence, and mezo maps a field name to its index here.
    static const QStringList m{L("datum"),      L("muszak"),     L("rendeles"), L("asztal"),
                               L("asztal_nev"), L("pincer_nev"), L("ar")};
    return m;
}

} // namespace

QString ForgListaDarabSql(const QDate& tol, const QDate& ig)
{
    // Counts groups, not lines: an order with three lines counts once, matching the one row per
    // order that ForgListaLapSql returns.
    return L("SELECT COUNT(*) FROM (SELECT 1 FROM rendeles r WHERE ") + Alapfeltetel(tol, ig) +
           L(" GROUP BY r.datum, r.muszak, r.rendeles) x;");
}

QString ForgListaKulcsSql(const QDate& tol, const QDate& ig, int sorszam)
{
    // qMax turns a negative position into 0, which gives the first order. A position past the end
    // returns no row, and lapBetolt then caches nothing.
    return L("SELECT r.datum, r.muszak, r.rendeles FROM rendeles r WHERE ") +
           Alapfeltetel(tol, ig) +
           L(" GROUP BY r.datum, r.muszak, r.rendeles ORDER BY r.datum, r.muszak, r.rendeles "
             "LIMIT 1 OFFSET ") +
           QString::number(qMax(0, sorszam)) + QLatin1Char(';');
}

QString ForgListaLapSql(const QDate& tol, const QDate& ig, const ForgListaKulcs& k, bool tole,
                        int db)
{
    const QString d = SqlDatum(k.datum);
    const QString m = QString::number(k.muszak);
    // Example: for a key on day D, shift 2, order 15, the condition admits every later day, shifts
    // 3 and up of day D, and orders above 15 in shift 2. Order 15 itself is admitted only when
    // tole. This follows the ORDER BY's sequence exactly.
    const QString r = QString::number(k.rendeles);
    // The orders from the key on in (datum, muszak, rendeles) order; the
    // first term lets the server start its range at the key's day.
    const QString kulcs = L("(r.datum >= ") + d + L(") AND ((r.datum > ") + d +
                          L(") OR (r.datum = ") + d + L(" AND ((r.muszak > ") + m +
                          L(") OR (r.muszak = ") + m + L(" AND r.rendeles ") +
                          (tole ? L(">= ") : L("> ")) + r + L("))))");
    // Table and waiter names are taken with MAX because they are not in the GROUP BY. ar sums db *
    // ar over the order's lines, and qMax(1, db) keeps the LIMIT at one row or more.
    return QStringList{
        L("SELECT"),
        L(" r.datum,"),
        L(" r.muszak,"),
        L(" r.rendeles,"),
        L(" MAX(r.asztal) AS asztal,"),
        L(" MAX(a.asztal_nev) AS asztal_nev,"),
        L(" MAX(p.pincer_nev) AS pincer_nev,"),
        L(" SUM(r.db * r.ar) AS ar"),
        L("FROM rendeles r"),
        L(" LEFT OUTER JOIN asztal a ON (r.asztal = a.asztal)"),
        L(" LEFT OUTER JOIN pincer p ON (r.pincer = p.pincer)"),
        L("WHERE ") + Alapfeltetel(tol, ig) + L(" AND ") + kulcs,
        L("GROUP BY r.datum, r.muszak, r.rendeles"),
        L("ORDER BY r.datum, r.muszak, r.rendeles"),
        L("LIMIT ") + QString::number(qMax(1, db)) + QLatin1Char(';'),
    }
        .join(QLatin1Char('\n'));
}

ForgListaModell::ForgListaModell(QObject* szulo) : QAbstractTableModel(szulo) {}

void ForgListaModell::nyit(bool ma, const QDate& tol, const QDate& ig)
{
    // The reset begins before the cache and counters are cleared, so views drop their indexes
    // before rowCount changes. Clearing m_hibas lets a list that failed earlier be read again.
    beginResetModel();
    m_lapok.clear();
    m_darab = 0;
    m_lekerdezesek = 0;
    m_hibas = false;
    m_ma = ma;
    m_tol = tol;
    m_ig = ig;
    try {
        if (ma) {
            // One business day: read whole, kept whole.
            QSqlQuery q = SqlNyit(ForgListaRendelesekSql(true, tol, ig));
            ++m_lekerdezesek;
            QList<QVariantList> sorok;
            const QSqlRecord rec = q.record();
            QList<int> oszlopok;
            for (const QString& n : Mezok())
                oszlopok << rec.indexOf(n);
            while (q.next()) {
                QVariantList s;
                for (int o : oszlopok)
                    s << (o < 0 ? QVariant() : q.value(o));
                sorok << s;
            }
            m_darab = int(sorok.size());
            // Example: with m_lapMeret 200 and 450 rows, pages 0, 1 and 2 hold 200, 200 and 50
            // rows, since mid clips the last slice. selejtez runs only from lapBetolt, which
            // today's list never calls, so these pages are never evicted.
            for (int i = 0; i * m_lapMeret < m_darab; ++i)
                m_lapok.insert(i, Lap{sorok.mid(i * m_lapMeret, m_lapMeret), 0});
        } else {
            // No rows are read for a period here; each page is loaded when the grid first asks for
            // one of its rows.
            m_darab = SqlEgesz(ForgListaDarabSql(tol, ig), 0);
            ++m_lekerdezesek;
        }
    } catch (...) {
        // On failure the reset still ends, with the model empty, before the error is rethrown to
        // the caller.
        m_lapok.clear();
        m_darab = 0;
        endResetModel();
        throw;
    }
    endResetModel();
}

void ForgListaModell::bezar()
{
    beginResetModel();
    m_lapok.clear();
    m_darab = 0;
    endResetModel();
}

int ForgListaModell::rowCount(const QModelIndex& szulo) const
{
    return szulo.isValid() ? 0 : m_darab;
}

int ForgListaModell::columnCount(const QModelIndex& szulo) const
{
    return szulo.isValid() ? 0 : OszlopDarab;
}

const ForgListaModell::Lap* ForgListaModell::lap(int index) const
{
    auto it = m_lapok.find(index);
    if (it == m_lapok.end()) {
        // Today's list already holds all its pages, so a miss means there is no such page. After a
        // read error, no further statements run until the next nyit.
        if (m_ma || m_hibas)
            return nullptr;
        lapBetolt(index);
        it = m_lapok.find(index);
        if (it == m_lapok.end())
            return nullptr;
    }
    // Every access stamps the page with a growing counter, and selejtez evicts the page with the
    // smallest stamp.
    it->hasznalat = ++m_ora;
    return &*it;
}

void ForgListaModell::lapBetolt(int index) const
{
    try {
        ForgListaKulcs kulcs;
        bool tole = true;
        // Only a cached page directly before this one lets the key be taken without an OFFSET
        // query. A jump, or a neighbour already evicted, falls back to looking up the first order
        // by position.
        const auto elozo = m_lapok.constFind(index - 1);
        if (elozo != m_lapok.constEnd() && !elozo->sorok.isEmpty()) {
            // Scrolling on: the page starts after the previous one's last
            // order, without counting the orders before it again.
            const QVariantList& u = elozo->sorok.last();
            kulcs = {u.at(0).toDate(), u.at(1).toInt(), u.at(2).toInt()};
            tole = false;
        } else {
            QSqlQuery q = SqlNyit(ForgListaKulcsSql(m_tol, m_ig, index * m_lapMeret));
            ++m_lekerdezesek;
            // No order at that position: nothing is cached, so a later access tries the lookup
            // again.
            if (!q.next())
                return;
            kulcs = {q.value(0).toDate(), q.value(1).toInt(), q.value(2).toInt()};
        }
        QSqlQuery q = SqlNyit(ForgListaLapSql(m_tol, m_ig, kulcs, tole, m_lapMeret));
        ++m_lekerdezesek;
        Lap l;
        while (q.next()) {
            QVariantList s;
            // Copied by index in Mezok order, which matches the select list of ForgListaLapSql.
            for (int i = 0; i < Mezok().size(); ++i)
                s << q.value(i);
            l.sorok << s;
        }
        // Evicting before the insert leaves at most m_lapKorlat pages once the new page is added.
        selejtez();
        m_lapok.insert(index, l);
    } catch (const DbHiba& h) {
        // One message, not one per painted cell: the rest stays empty until
        // the list is opened again.
        m_hibas = true;
        const QString uzenet = h.uzenet();
        auto* self = const_cast<ForgListaModell*>(this);
        // The method is const, hence the const_cast. The signal is queued, so its slots run from
        // the event loop after the current data() call has returned.
        QMetaObject::invokeMethod(
            self, [self, uzenet] { emit self->olvasasiHiba(uzenet); }, Qt::QueuedConnection);
    }
}

void ForgListaModell::selejtez() const
{
    // Using >= frees one slot for the page about to be inserted. Each eviction scans every cached
    // page.
    while (m_lapok.size() >= m_lapKorlat) {
        auto legregebbi = m_lapok.begin();
        for (auto it = m_lapok.begin(); it != m_lapok.end(); ++it)
            if (it->hasznalat < legregebbi->hasznalat)
                legregebbi = it;
        m_lapok.erase(legregebbi);
    }
}

QVariant ForgListaModell::mezo(int sor, const QString& nev) const
{
    const int o = int(Mezok().indexOf(nev));
    if (sor < 0 || sor >= m_darab || o < 0)
        return QVariant();
    // Example: with page size 200, row 450 is in page 2 at index 50. A page shorter than expected,
    // or one that failed to load, gives an invalid variant.
    const Lap* l = lap(sor / m_lapMeret);
    const int i = sor % m_lapMeret;
    if (!l || i >= l->sorok.size())
        return QVariant();
    return l->sorok.at(i).at(o);
}

QVariant ForgListaModell::data(const QModelIndex& index, int szerep) const
{
    if (!index.isValid())
        return QVariant();
    // Amounts are right-aligned and every other column is left-aligned, all centred vertically.
    if (szerep == Qt::TextAlignmentRole) {
        if (index.column() == Ar)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    }
    if (szerep != Qt::DisplayRole)
        return QVariant();
    const int sor = index.row();
    switch (index.column()) {
    case Datum: {
        const QVariant v = mezo(sor, L("datum"));
        // The null checks make rows that are not loaded, or failed to load, show empty cells
        // rather than a formatted zero or empty date.
        return v.isNull() ? QVariant() : QVariant(DatumFormat(v.toDate(), L("yyyy.mm.dd")));
    }
    case Muszak: {
        const QVariant v = mezo(sor, L("muszak"));
        return v.isNull() ? QVariant() : QVariant(SzamFormat(Szam(v), L("00")));
    }
    case Rendeles: {
        const QVariant v = mezo(sor, L("rendeles"));
        return v.isNull() ? QVariant() : QVariant(SzamFormat(Szam(v), L("00000")));
    }
    case AsztalNev:
        return mezo(sor, L("asztal_nev"));
    case Ar: {
        const QVariant v = mezo(sor, L("ar"));
        return v.isNull() ? QVariant() : QVariant(SzamFormat(Szam(v), L("### ### ##0")));
    }
    default:
        return QVariant();
    }
}

QVariant ForgListaModell::headerData(int szakasz, Qt::Orientation irany, int szerep) const
{
    if (irany != Qt::Horizontal || szerep != Qt::DisplayRole)
        return QAbstractTableModel::headerData(szakasz, irany, szerep);
    // One label per Oszlop value before OszlopDarab; any other section gets an invalid variant.
    static const QStringList cimek{L("dátum"), L("műszak"), L("rendelés"), L("fodrász"), L("ár")};
    return szakasz >= 0 && szakasz < cimek.size() ? QVariant(cimek.at(szakasz)) : QVariant();
}
