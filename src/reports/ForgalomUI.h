#pragma once

// Pieces the turnover browser and the archive share besides the list-window
// pieces of SegedUI (actions, tool bar, layout): their grid columns, a list
// grid with its model, the title panel with two labels and the layout of
// two grids.

#include "TablaLeiras.h"

#include <QList>
#include <QString>
#include <Qt>

class QAbstractItemModel;
class QLabel;
class QTableView;
class QToolBar;
class QWidget;

// A grid column: field, title, share of the width in per cent, number
// picture, right-aligned.
OszlopLeiras ForgOszlop(const char* mezo, const char* cim, double arany, const QString& kep = {},
                        bool jobbra = false);

// A read-only grid over the model with the key column painted KiemeloSzin.
QTableView* ListaRacs(QWidget* ablak, const char* nev, QAbstractItemModel* modell, int kulcsOszlop);
// The columns' shares (OszlopLeiras::arany, in per cent) of the grid width.
void AranyosOszlopok(QTableView* racs, const QList<OszlopLeiras>& oszlopok);
// The title panel under the tool bar with two labels at its left (their
// object names given), the title itself aligned as asked.
QLabel* KetCimkesPanel(QWidget* ablak, const QString& cim, Qt::Alignment igazitas,
                       const char* elsoNev, QLabel** elso, const char* masodikNev,
                       QLabel** masodik);
// The browser's and the archive's layout: the tool bar, the panel, the two
// grids behind a splitter (their shares of it), the status bar. Returns the
// status bar's first panel, the record counter.
QLabel* KetRacsElrendezes(QWidget* ablak, QToolBar* eszkoztar, QWidget* panel, QTableView* elso,
                          QTableView* masodik, Qt::Orientation irany, int elsoArany,
                          int masodikArany);
