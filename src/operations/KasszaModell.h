#pragma once

// The cash desk's grid: the journal's rows for a period in the window's
// sort order, one column per field of KasszaRendezoMezok (the sort fields
// are the columns), amounts in the money format; and the colours a row is
// painted in.

#include <QAbstractTableModel>
#include <QColor>
#include <QDate>
#include <QList>
#include <QSqlRecord>

class KasszaModell : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Oszlop { Sorszam, Tipus, Penzmozgas, Datum, Ido, Fodrasz, Nyito, Osszeg, Zaro, Szoveg };

    using QAbstractTableModel::QAbstractTableModel;

    // Reads the period in the field's order. Throws DbHiba; the rows stay
    // as they were then.
    void nyit(const QString& rendezo, const QDate& tol, const QDate& ig);

    // Any field of a row by name (szorzo, rogzitve, eredetiszoveg too); an
    // invalid variant outside the rows.
    QVariant mezo(int sor, const QString& nev) const;
    // The row of an entry number; -1 when not listed.
    int sorAzon(int cassa) const;

    int rowCount(const QModelIndex& szulo = {}) const override;
    int columnCount(const QModelIndex& szulo = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int oszlop, Qt::Orientation irany,
                        int role = Qt::DisplayRole) const override;

private:
    QList<QSqlRecord> m_sorok;
};

// The colours of a cell: a row of a kind that takes money out of the drawer
// (szorzo -1) has red text (yellow while selected) on light red; otherwise
// a deposit ("B") is light blue and a withdrawal ("K") light red. Selected
// rows and the key column keep their own background (invalid colour).
struct KasszaSzin {
    QColor szoveg;
    QColor hatter;
};
KasszaSzin KasszaSorSzin(int szorzo, const QString& tipus, bool kijelolt, bool kulcsOszlop);
