/*
 * Builds the widgets the turnover browser and the archive share: column descriptions, a list grid
 * bound to a model, a title panel that holds two labels, and a splitter that puts two grids into a
 * window. Each builder creates its widgets as children of the given window or panel, so Qt's
 * parent ownership frees them. The caller connects the returned grids, labels and record counter
 * itself.
 */
#include "ForgalomUI.h"

#include "SegedUI.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSplitter>
#include <QTableView>

// Converts the UTF-8 literals to QString. The share stays a double here and is cut to whole per
// cents only when AranyosOszlopok applies it.
OszlopLeiras ForgOszlop(const char* mezo, const char* cim, double arany, const QString& kep,
                        bool jobbra)
{
    OszlopLeiras o;
    o.mezo = QString::fromUtf8(mezo);
    o.cim = QString::fromUtf8(cim);
    o.arany = arany;
    o.kep = kep;
    o.jobbra = jobbra;
    return o;
}

QTableView* ListaRacs(QWidget* ablak, const char* nev, QAbstractItemModel* modell, int kulcsOszlop)
{
    auto* r = new QTableView(ablak);
    r->setObjectName(QLatin1String(nev));
    r->setModel(modell);
    ListaRacsBeallit(r);
    r->horizontalHeader()->setHighlightSections(false);
    r->horizontalHeader()->setStretchLastSection(true);
    OszlopKiemel(r, kulcsOszlop);
    return r;
}

// The int cast truncates each share: 33.7 becomes 33, so shares that add up to 100 as doubles can
// add up to a little less.
void AranyosOszlopok(QTableView* racs, const QList<OszlopLeiras>& oszlopok)
{
    QList<int> szazalekok;
    for (const OszlopLeiras& o : oszlopok)
        szazalekok << int(o.arany);
    // What the grid's frame and vertical scroll bar take from its width.
    const int levonas = racs->width() - racs->viewport()->width() + 2;
    OszlopAranyok(racs, szazalekok, levonas);
}

QLabel* KetCimkesPanel(QWidget* ablak, const QString& cim, Qt::Alignment igazitas,
                       const char* elsoNev, QLabel** elso, const char* masodikNev, QLabel** masodik)
{
    QLabel* panel = CimPanel(cim, igazitas, ablak);
    *elso = new QLabel(panel);
    (*elso)->setObjectName(QLatin1String(elsoNev));
    *masodik = new QLabel(panel);
    (*masodik)->setObjectName(QLatin1String(masodikNev));
    auto* sor = new QHBoxLayout(panel);
    sor->setContentsMargins(8, 2, 8, 2);
    sor->addWidget(*elso);
    sor->addSpacing(20);
    sor->addWidget(*masodik);
    sor->addStretch(1);
    panel->setMinimumHeight(34);
    return panel;
}

QLabel* KetRacsElrendezes(QWidget* ablak, QToolBar* eszkoztar, QWidget* panel, QTableView* elso,
                          QTableView* masodik, Qt::Orientation irany, int elsoArany,
                          int masodikArany)
{
    auto* oszto = new QSplitter(irany, ablak);
    oszto->setObjectName(QStringLiteral("Oszto"));
    // Neither pane can be dragged down to zero, so the splitter can never hide a grid.
    oszto->setChildrenCollapsible(false);
    oszto->addWidget(elso);
    oszto->addWidget(masodik);
    // The stretch factors share out extra space in their ratio: 3 and 1 give the first grid three
    // quarters of any growth.
    oszto->setStretchFactor(0, elsoArany);
    oszto->setStretchFactor(1, masodikArany);

    // The counter is wider than the stock windows' one.
    return AblakElrendez(ablak, eszkoztar, panel, oszto, 110);
}
