/*
 * Fits a query result to the columns of a table description. nyit runs the statement inside a
 * model reset, then maps each described column to its result column by field name, finds the key
 * column and indexes every result field by name. data and headerData show cells and titles through
 * that mapping: numbers with their picture, dates in dotted form, and raw values for EditRole. Two
 * caches live between reads: the keys of the leading rows, filled in row order as lookups need
 * them, and one lower-case copy per searched field. Both are cleared by the next nyit.
 */
#include "TorzsModell.h"

#include "Seged.h"

#include <QSqlRecord>

TorzsModell::TorzsModell(const TablaLeiras* leiras, QObject* szulo)
    : RacsModell(szulo), m_leiras(leiras)
{
}

void TorzsModell::nyit(const QString& sql)
{
    beginResetModel();
    // The caches are emptied inside the reset, so a view never pairs the new rows with keys or
    // search lists of the old result.
    m_keresok.clear();
    m_kulcsok.clear();
    m_mezok.clear();
    try {
        betolt(sql);
    } catch (...) {
        endResetModel();
        throw;
    }
    const QSqlRecord r = record();
    m_forras.clear();
    for (const OszlopLeiras& o : m_leiras->oszlopok)
        m_forras << r.indexOf(o.mezo);
    // -1 when the key field is not in the result; kulcsOlvas then gives -1 for every row.
    m_kulcsOszlop = r.indexOf(m_leiras->kulcs);
    m_mezok.clear();
    for (int i = 0; i < r.count(); ++i)
        m_mezok.insert(r.fieldName(i), i);
    endResetModel();
}

int TorzsModell::columnCount(const QModelIndex& szulo) const
{
    return szulo.isValid() ? 0 : int(m_leiras->oszlopok.size());
}

int TorzsModell::forras(int oszlop) const
{
    return oszlop >= 0 && oszlop < m_forras.size() ? m_forras[oszlop] : -1;
}

QVariant TorzsModell::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const OszlopLeiras& o = m_leiras->oszlopok[index.column()];
    if (role == Qt::BackgroundRole) {
        if (sorSzin) {
            const QColor c = sorSzin(*this, index.row());
            if (c.isValid())
                return c;
        }
        return {};
    }
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue((o.jobbra || !o.kep.isEmpty() ? Qt::AlignRight : Qt::AlignLeft) |
                                   Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    const int f = forras(index.column());
    if (f < 0)
        return {};
    const QVariant v = QSqlQueryModel::data(createIndex(index.row(), f), Qt::DisplayRole);
    // EditRole gets the unformatted value, and a NULL stays NULL so the cell is drawn empty
    // instead of as a formatted zero.
    if (role == Qt::EditRole || v.isNull())
        return v;
    if (!o.kep.isEmpty())
        return SzamFormat(v.toDouble(), o.kep);
    if (v.metaType().id() == QMetaType::QDate)
        return v.toDate().toString(QStringLiteral("yyyy.MM.dd"));
    if (v.metaType().id() == QMetaType::QDateTime)
        return v.toDateTime().toString(QStringLiteral("yyyy.MM.dd hh:mm:ss"));
    return v;
}

QVariant TorzsModell::headerData(int oszlop, Qt::Orientation o, int role) const
{
    if (o == Qt::Horizontal && oszlop >= 0 && oszlop < m_leiras->oszlopok.size()) {
        const OszlopLeiras& l = m_leiras->oszlopok[oszlop];
        if (role == Qt::DisplayRole)
            return l.cim;
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue((l.jobbra ? Qt::AlignRight : Qt::AlignLeft) |
                                       Qt::AlignVCenter);
        return {};
    }
    return RacsModell::headerData(oszlop, o, role);
}

QVariant TorzsModell::ertek(int sor, const QString& mezo) const
{
    // By a table of the names: QSqlQueryModel::record() copies every field.
    const int f = m_mezok.value(mezo, -1);
    if (sor < 0 || sor >= rowCount() || f < 0)
        return {};
    return QSqlQueryModel::data(createIndex(sor, f), Qt::DisplayRole);
}

int TorzsModell::kulcsOlvas(int sor) const
{
    // toInt of a NULL key gives 0, which is why a NULL key reads as 0 and not -1.
    return m_kulcsOszlop < 0 ? -1 : QSqlQueryModel::data(createIndex(sor, m_kulcsOszlop)).toInt();
}

int TorzsModell::kulcs(int sor) const
{
    if (sor < 0 || sor >= rowCount())
        return -1;
    // A row past the cached prefix is read directly and does not extend the cache; only kulcsSor
    // grows it, so the cache always holds rows 0..n-1 in order.
    return sor < m_kulcsok.size() ? m_kulcsok[sor] : kulcsOlvas(sor);
}

int TorzsModell::kulcsSor(int kulcsErtek) const
{
    const qsizetype i = m_kulcsok.indexOf(kulcsErtek);
    if (i >= 0)
        return int(i);
    // On through the rows not read yet, in row order: the driver moves to
    // the next row cheaply, to an arbitrary one by walking the rows.
    const int n = rowCount();
    // Every key read is kept. For example, with 3 keys cached and the wanted key in row 5, rows 3,
    // 4 and 5 are read, the cache ends with 6 entries and 5 is returned.
    while (m_kulcsok.size() < n) {
        const int k = kulcsOlvas(int(m_kulcsok.size()));
        m_kulcsok << k;
        if (k == kulcsErtek)
            return int(m_kulcsok.size()) - 1;
    }
    return -1;
}

const QStringList& TorzsModell::kisbetus(const QString& mezo) const
{
    auto i = m_keresok.find(mezo);
    if (i != m_keresok.end())
        return *i;
    // Built once per field per read. An unknown field gives one empty string per row, so only an
    // empty search text can match it.
    QStringList l;
    const int f = m_mezok.value(mezo, -1);
    const int n = rowCount();
    l.reserve(n);
    for (int s = 0; s < n; ++s)
        l << (f < 0
                  ? QString()
                  : QSqlQueryModel::data(createIndex(s, f), Qt::DisplayRole).toString().toLower());
    return *m_keresok.insert(mezo, l);
}

int TorzsModell::keres(const QString& mezo, const QString& szoveg) const
{
    // A linear scan in row order that returns the first prefix match. An empty text matches row 0
    // whenever there is a row.
    const QString k = szoveg.toLower();
    const QStringList& l = kisbetus(mezo);
    for (int i = 0; i < l.size(); ++i)
        if (l[i].startsWith(k))
            return i;
    return -1;
}
