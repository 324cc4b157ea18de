#include "ForgalomUI.h"

#include "SegedUI.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QStatusBar>
#include <QTableView>
#include <QToolBar>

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

QAction* AblakAkcio(QWidget* ablak, const char* nev, const QString& felirat,
                    const QKeySequence& billentyu, QStyle::StandardPixmap ikon, const QString& sugo)
{
    auto* a = new QAction(ablak->style()->standardIcon(ikon), felirat, ablak);
    a->setObjectName(QLatin1String(nev));
    a->setShortcut(billentyu);
    a->setShortcutContext(Qt::WindowShortcut);
    a->setToolTip(sugo.isEmpty() ? felirat : sugo);
    a->setStatusTip(sugo.isEmpty() ? felirat : sugo);
    ablak->addAction(a);
    return a;
}

QToolBar* AblakEszkoztar(QWidget* ablak, const QList<QAction*>& akciok)
{
    auto* t = new QToolBar(ablak);
    t->setObjectName(QStringLiteral("Eszkoztar"));
    t->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    t->setIconSize(QSize(32, 32));
    for (QAction* a : akciok) {
        if (a)
            t->addAction(a);
        else
            t->addSeparator();
    }
    return t;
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

void AranyosOszlopok(QTableView* racs, const QList<OszlopLeiras>& oszlopok)
{
    QList<int> szazalekok;
    for (const OszlopLeiras& o : oszlopok)
        szazalekok << int(o.arany);
    // What the grid's frame and vertical scroll bar take from its width.
    const int levonas = racs->width() - racs->viewport()->width() + 2;
    OszlopAranyok(racs, szazalekok, levonas);
}

QLabel* SzamlaloSor(QWidget* ablak, QStatusBar** sor)
{
    auto* s = new QStatusBar(ablak);
    s->setSizeGripEnabled(false);
    auto* l = new QLabel(ablak);
    l->setObjectName(QStringLiteral("lblSzamlalo"));
    l->setMinimumWidth(110);
    l->setAlignment(Qt::AlignCenter);
    s->addWidget(l);
    *sor = s;
    return l;
}
