/*
 * A query-backed grid model whose visible columns come from a list of column descriptions rather
 * than from the query's own columns. nyit runs the statement through betolt, then maps each
 * description's field to a query column index in m_forras. data reads display values straight from
 * those query columns and formats them with Megjelenit, while the edit role passes through
 * unchanged. Row colours and strike-out come from the optional kinezet callback. RendelesSzuro is
 * a proxy that keeps only the rows whose rendeles field equals the chosen order.
 */
#include "ForgalomModell.h"

#include "Seged.h"

#include <QBrush>
#include <QFont>

ForgalomModell::ForgalomModell(QList<OszlopLeiras> oszlopok, QObject* szulo)
    : RacsModell(szulo), m_oszlopok(std::move(oszlopok))
{
}

void ForgalomModell::nyit(const QString& sql)
{
    beginResetModel();
    try {
        betolt(sql);
    } catch (...) {
        m_forras.clear();
        endResetModel();
        throw;
    }
    // Field indexes are resolved only after a successful load, since they depend on the result's
    // columns. A negative index leaves that column's cells empty.
    m_forras.clear();
    for (const OszlopLeiras& o : m_oszlopok)
        m_forras << oszlop(o.mezo);
    endResetModel();
}

int ForgalomModell::columnCount(const QModelIndex& szulo) const
{
    return szulo.isValid() ? 0 : int(m_oszlopok.size());
}

QString ForgalomModell::Megjelenit(const QVariant& ertek, const QString& kep)
{
    if (ertek.isNull())
        return QString();
    // Dates and date-times are formatted whatever kep says. Other values use kep as a number
    // picture, or show as plain text when it is empty.
    switch (ertek.metaType().id()) {
    case QMetaType::QDate:
        return DatumFormat(ertek.toDate(), QStringLiteral("yyyy.mm.dd"));
    case QMetaType::QDateTime:
        return DatumFormat(ertek.toDateTime(), QStringLiteral("yyyy.mm.dd hh:nn:ss"));
    default:
        break;
    }
    if (!kep.isEmpty())
        return SzamFormat(Szam(ertek), kep);
    return ertek.toString();
}

QVariant ForgalomModell::data(const QModelIndex& index, int szerep) const
{
    // The edit role keeps the query model's own columns: record(row), and so
    // mezo(), read a row through it.
    if (szerep == Qt::EditRole)
        return RacsModell::data(index, szerep);
    if (!index.isValid() || index.column() >= m_oszlopok.size())
        return QVariant();
    const OszlopLeiras& o = m_oszlopok.at(index.column());
    switch (szerep) {
    case Qt::DisplayRole: {
        const int f = index.column() < m_forras.size() ? m_forras.at(index.column()) : -1;
        if (f < 0)
            return QVariant();
        // The one field: record(row) would copy the whole row for every cell.
        // createIndex, as the field may lie beyond this model's columns.
        return Megjelenit(QSqlQueryModel::data(createIndex(index.row(), f), Qt::EditRole), o.kep);
    }
    case Qt::TextAlignmentRole:
        return int((o.jobbra ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    case Qt::BackgroundRole:
    case Qt::ForegroundRole:
    case Qt::FontRole: {
        if (!kinezet)
            return QVariant();
        // kinezet is called separately for the background, foreground and font roles, so it runs
        // up to three times per painted cell.
        const SorKinezet k = kinezet(*this, index.row());
        if (szerep == Qt::BackgroundRole)
            return k.hatter.isValid() ? QVariant(QBrush(k.hatter)) : QVariant();
        if (szerep == Qt::ForegroundRole)
            return k.betu.isValid() ? QVariant(QBrush(k.betu)) : QVariant();
        if (!k.athuzott)
            return QVariant();
        QFont f;
        f.setStrikeOut(true);
        return f;
    }
    default:
        return QVariant();
    }
}

QVariant ForgalomModell::headerData(int oszlop, Qt::Orientation irany, int szerep) const
{
    if (irany == Qt::Horizontal && szerep == Qt::DisplayRole && oszlop >= 0 &&
        oszlop < m_oszlopok.size())
        return m_oszlopok.at(oszlop).cim;
    return RacsModell::headerData(oszlop, irany, szerep);
}

void RendelesSzuro::rendelesBeallit(const QVariant& rendeles)
{
    m_rendeles = rendeles;
    // Re-runs filterAcceptsRow over all source rows.
    invalidateRowsFilter();
}

bool RendelesSzuro::filterAcceptsRow(int sor, const QModelIndex&) const
{
    const auto* m = qobject_cast<const RacsModell*>(sourceModel());
    // With no order chosen, or a source that is not a RacsModell, every row is hidden.
    if (!m || m_rendeles.isNull())
        return false;
    const QVariant v = m->mezo(sor, QStringLiteral("rendeles"));
    // Both sides are compared as 64-bit integers, so an order number held as text or as an int
    // matches the same number.
    return !v.isNull() && v.toLongLong() == m_rendeles.toLongLong();
}
