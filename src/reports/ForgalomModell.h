#pragma once

// The small grids of the turnover browser and the archive: the rows of a
// query, the columns a list of column descriptions names (titles, number
// pictures, alignment; dates as "yyyy.mm.dd", times as "yyyy.mm.dd
// hh:nn:ss"), and a look per row the window gives (background, font
// colour, struck-out text). RendelesSzuro shows the rows of one order.

#include "RacsModell.h"
#include "TablaLeiras.h"

#include <QColor>
#include <QList>
#include <QSortFilterProxyModel>
#include <functional>

struct SorKinezet {
    QColor hatter; // invalid: the grid's own
    QColor betu;   // invalid: the grid's own
    bool athuzott = false;
};

class ForgalomModell : public RacsModell
{
    Q_OBJECT

public:
    explicit ForgalomModell(QList<OszlopLeiras> oszlopok, QObject* szulo = nullptr);

    // Runs the statement and loads every row. Throws DbHiba.
    void nyit(const QString& sql);

    const QList<OszlopLeiras>& oszlopok() const { return m_oszlopok; }
    int columnCount(const QModelIndex& szulo = {}) const override;
    QVariant data(const QModelIndex& index, int szerep = Qt::DisplayRole) const override;
    QVariant headerData(int oszlop, Qt::Orientation irany,
                        int szerep = Qt::DisplayRole) const override;

    // The display text of a value by a column's picture.
    static QString Megjelenit(const QVariant& ertek, const QString& kep);

    std::function<SorKinezet(const ForgalomModell&, int sor)> kinezet;

private:
    QList<OszlopLeiras> m_oszlopok;
    QList<int> m_forras;
};

// Lets through the rows whose `rendeles` equals the chosen order (none
// before one is chosen).
class RendelesSzuro : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    void rendelesBeallit(const QVariant& rendeles);
    QVariant rendeles() const { return m_rendeles; }

protected:
    bool filterAcceptsRow(int sor, const QModelIndex& szulo) const override;

private:
    QVariant m_rendeles;
};
