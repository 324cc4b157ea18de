#pragma once

// The item picker of order entry ("Tétel választás"): the live, active
// items with the price of the service point's price category, a search box
// over code and name, a quantity box with minus and plus buttons, and the
// keys an operator types without the mouse: letters and digits typed in the
// grid start a search, the arrow and page keys in the search box go to the
// grid, "+" in the search box starts a quantity, Enter picks, Esc cancels.

#include "RacsModell.h"

#include <QDialog>
#include <QString>

class QAction;
class QLabel;
class QLineEdit;
class QTableView;
class QToolButton;

// The picker's rows: every column of cikkszam and the category name; the
// four prices shown in the money format, titles "kód", "termék", "ár".
class CikkValasztModell : public RacsModell
{
    Q_OBJECT

public:
    CikkValasztModell(const QString& arOszlop, QObject* szulo);
    // Runs the statement and loads its rows. Throws DbHiba.
    void nyit(const QString& sql) { betolt(sql); }

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation o, int role = Qt::DisplayRole) const override;

private:
    QString m_arOszlop;
};

// What the picker gives back.
struct TetelValasztas {
    int cikkazon = -1; // -1: cancelled
    double ar = 0;     // the price of the price category's column
    bool kellar = false;
    double db = 0; // the quantity box's number, 0 when it holds none
    QString nev;
    QString kod;
    bool vankedv = false;
};

class Tfrm_CikkszamValaszt : public QDialog
{
    Q_OBJECT

public:
    // arkat: the service point's price category (2..4 pick ar2..ar4, any
    // other value ar).
    explicit Tfrm_CikkszamValaszt(int arkat, QWidget* szulo = nullptr);

    // Opens the list sorted by code and moves to the item (-1: the first
    // row). Throws DbHiba.
    void megnyit(int elozo);
    // The current row and the quantity; cikkazon -1 when no row is current.
    TetelValasztas valasztas() const;

    // Reads the list again for a search text (as each change of the search
    // box does). Throws DbHiba.
    void keres(const QString& szoveg);
    // Sorts by a model column, as a click on its title does.
    void rendez(int oszlop);
    // The minus and plus buttons.
    void csokkent();
    void novel();

    QLineEdit* kereso() const { return m_kereso; }
    QLineEdit* mennyiseg() const { return m_mennyiseg; }
    QTableView* racs() const { return m_racs; }
    QToolButton* minuszGomb() const { return m_minusz; }
    QToolButton* pluszGomb() const { return m_plusz; }
    QAction* kivalasztAkcio() const { return m_kivalaszt; }
    QAction* megsemAkcio() const { return m_megsem; }
    QLabel* statusz(int i) const;
    CikkValasztModell* modell() const { return m_modell; }
    // The column of the sort and the price column's name.
    QString rendezes() const { return m_rendezes; }
    QString arOszlop() const { return m_arOszlop; }

protected:
    bool eventFilter(QObject* obj, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void olvas(const QString& sql);
    void oszlopok();
    void szelessegek();
    void szamlaloFrissit();
    void kivalaszt();

    QString m_arOszlop;
    QString m_rendezes;
    QLineEdit* m_kereso = nullptr;
    QLineEdit* m_mennyiseg = nullptr;
    QToolButton* m_minusz = nullptr;
    QToolButton* m_plusz = nullptr;
    QTableView* m_racs = nullptr;
    CikkValasztModell* m_modell = nullptr;
    QAction* m_kivalaszt = nullptr;
    QAction* m_megsem = nullptr;
    QLabel* m_statusz[3] = {};
};

// Shows the picker modally (the entry routine of order entry): elozo
// positions it on that item (-1: none), arkat selects the price column.
// Returns the pick, or cikkazon -1 with price 0 and kellar false when
// cancelled. A database error is shown in the error box and counts as a
// cancel.
TetelValasztas TetelValaszt(int elozo, int arkat, QWidget* szulo = nullptr);
