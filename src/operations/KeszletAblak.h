#pragma once

// What the windows of the stock operations share besides the list-window
// pieces of SegedUI (actions, tool bar, layout): the title panel with a
// search box at its left, the message of a refused value, and the editor of
// the editable number column of a grid (digits, a decimal comma or point
// and a sign only; Enter stores the value and reports it with `enter`, or
// keeps the editor open when the value was refused).

#include <QStyledItemDelegate>
#include <exception>

class QLabel;
class QLineEdit;
class QModelIndex;
class QTableView;

// Shows a refused value: a database error as every error is shown ("Hiba: "
// and the server's text), a rule of the program (a range) with its own text.
void ErtekHibaMutat(const std::exception& e, QWidget* szulo);
// The bold, right-aligned title panel with a search box at its left.
QLabel* KeresoCimPanel(const QString& cim, QLineEdit*& kereso, QWidget* ablak);
// What a key press means in a window with a search box over a grid:
// Enter, Up, Down, Page Up and Page Down in the search box go into the
// grid, Enter in the grid goes back to the search box.
enum class KeresoLepes { Nincs, Racsba, Keresobe };
KeresoLepes KeresoBillentyu(const QObject* o, const QEvent* e, const QObject* kereso,
                            const QObject* racs);

class SzamDelegalt : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* szulo, const QStyleOptionViewItem& opcio,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* modell,
                      const QModelIndex& index) const override;

signals:
    // Enter was pressed in the editor, after the value went to the model.
    void enter();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // Whether the model took the last value; a refused one keeps the editor
    // open on Enter.
    mutable bool m_elfogadva = true;
    // While Enter stores the value: the message box of a refusal takes the
    // focus, which must not store (and refuse) the value a second time.
    bool m_enterben = false;
};

// An editable grid: the editor is open in the current cell, one cell is
// current at a time, with the number editor on every column.
SzamDelegalt* SzerkeszthetoRacs(QTableView* racs);
// Makes the cell current; its editor opens only with `szerkeszt` (an
// editor takes the focus, which may be in the search box).
void RacsHelyez(QTableView* racs, const QModelIndex& cella, bool szerkeszt);
// Stores a value still open in the current cell's editor.
void SzerkesztoMentes(QTableView* racs, SzamDelegalt* delegalt);
