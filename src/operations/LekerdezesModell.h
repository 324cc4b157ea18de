#pragma once

// The model of a grid over the rows of a query: the stock documents and
// their lines (read-only), the stock count's counted quantities and the
// commission rates (one editable number column). Every row of the query is
// kept with all its fields; the columns shown are listed with their titles
// and display pictures. A value typed into an editable column is parsed (a decimal comma or point,
// spaces between digit groups) and written at once through `ment`; text that is no number is
// refused, and so is a value `ment` refuses, with its error handed to
// `hiba`; the cell then keeps its old value.

#include <QAbstractTableModel>
#include <QColor>
#include <QList>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <exception>
#include <functional>

struct LekerdezesOszlop {
    QString mezo;
    QString cim;
    QString kep; // display picture of a number; empty: as text
    bool szerkesztheto = false;
    QColor hatter; // invalid: the grid's own

    LekerdezesOszlop(QString m, QString c, QString k = {}, bool sz = false, QColor h = {})
        : mezo(std::move(m)), cim(std::move(c)), kep(std::move(k)), szerkesztheto(sz),
          hatter(std::move(h))
    {
    }
};

class LekerdezesModell : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit LekerdezesModell(QList<LekerdezesOszlop> oszlopok, QObject* szulo = nullptr);

    // Runs the statement and loads every row. Throws DbHiba.
    void nyit(const QString& sql);
    // No rows (the field names of the last statement stay).
    void urit();

    int rowCount(const QModelIndex& szulo = {}) const override;
    int columnCount(const QModelIndex& szulo = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int oszlop, Qt::Orientation o, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& ertek, int role = Qt::EditRole) override;

    const QList<LekerdezesOszlop>& oszlopok() const { return m_oszlopok; }
    int oszlopIndex(const QString& mezo) const;
    int szerkesztettOszlop() const;
    // A field of a row by its name in the query; invalid for none.
    QVariant ertek(int sor, const QString& mezo) const;
    // The first row whose field equals the text (pontos) or starts with it,
    // ignoring case; -1 when none or the text is empty.
    int keres(const QString& mezo, const QString& szoveg, bool pontos) const;

    // The first row whose field holds the integer; -1 when none.
    int keresKulcs(const QString& mezo, qlonglong kulcs) const;

    // Parses typed text: a number (NULL for an empty text when uresNull);
    // an invalid variant when the text is no number.
    static QVariant Ertelmez(const QString& szoveg, bool uresNull);

    // Writes a row's new value (NULL when cleared); throws to refuse it.
    std::function<void(int sor, const QVariant& ertek)> ment;
    // Colours of a cell (Qt::ForegroundRole, Qt::BackgroundRole) before the
    // column's own background; an invalid variant: none of its own.
    std::function<QVariant(int sor, int oszlop, int role)> megjelenes;
    // Shows a refusal of `ment`.
    std::function<void(const std::exception&)> hiba;
    // Whether an empty cell is allowed (stored as NULL).
    bool uresNull = false;
    // The accepted range of the editable column, and the message `hiba`
    // gets for a value outside it.
    double minimum = -1e15;
    double maximum = 1e15;
    QString tartomanyHiba;

private:
    QList<LekerdezesOszlop> m_oszlopok;
    QStringList m_mezok;
    QVector<int> m_forras;
    QVector<QVariantList> m_sorok;
};
