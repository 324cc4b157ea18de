/*
 * Fills the read-only grid model from a query, turning any driver error into DbHiba after closing
 * the model, and reads fields of the loaded rows by column name. The text overload of betolt runs
 * the statement on the main connection and passes the executed query to the other overload. m_ures
 * lets urit report no rows while the columns of the last query stay; bezar drops the query itself
 * and clears the open flag.
 */
#include "RacsModell.h"

#include "DbHiba.h"
#include "Kapcsolat.h"

#include <QSqlError>
#include <QSqlRecord>

QVariant RacsModell::mezo(int sor, const QString& nev) const
{
    const int o = oszlop(nev);
    if (sor < 0 || sor >= rowCount() || o < 0)
        return QVariant();
    return record(sor).value(o);
}

int RacsModell::oszlop(const QString& nev) const
{
    return record().indexOf(nev);
}

int RacsModell::keres(const QString& nev, qlonglong ertek) const
{
    const int o = oszlop(nev);
    if (o < 0)
        return -1;
    for (int i = 0; i < rowCount(); ++i) {
        const QVariant v = record(i).value(o);
        // A NULL field never matches, not even when ertek is 0.
        if (!v.isNull() && v.toLongLong() == ertek)
            return i;
    }
    return -1;
}

void RacsModell::bezar()
{
    beginResetModel();
    m_ures = false;
    clear();
    m_nyitva = false;
    endResetModel();
}

void RacsModell::urit()
{
    beginResetModel();
    m_ures = true;
    endResetModel();
}

int RacsModell::rowCount(const QModelIndex& parent) const
{
    return m_ures ? 0 : QSqlQueryModel::rowCount(parent);
}

void RacsModell::betolt(QSqlQuery&& q, const QString& sql)
{
    if (q.lastError().isValid()) {
        // The error is copied before bezar clears the model.
        const DbHiba h = DbHiba::driverbol(q.lastError(), sql);
        bezar();
        throw h;
    }
    // The rows appear with the new query, in one reset.
    beginResetModel();
    m_ures = false;
    setQuery(std::move(q));
    if (lastError().isValid()) {
        const DbHiba h = DbHiba::driverbol(lastError(), sql);
        bezar();
        endResetModel();
        throw h;
    }
    // The grids are small: every row is fetched at once, so row lookups
    // and the drawing see the whole list.
    while (canFetchMore())
        fetchMore();
    m_nyitva = true;
    endResetModel();
}

void RacsModell::betolt(const QString& sql)
{
    QSqlDatabase db = Kapcsolat::fo();
    if (!db.isValid() || !db.isOpen()) {
        bezar();
        throw DbHiba(QStringLiteral("Nincs nyitott adatbázis-kapcsolat."), sql);
    }
    QSqlQuery q(db);
    q.exec(sql);
    betolt(std::move(q), sql);
}
