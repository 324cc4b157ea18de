/*
 * Provides the pieces the stock windows share: the display of a refused value, a title panel with
 * a search box, the key routing between that box and a grid, and an editable number grid.
 * SzerkeszthetoRacs installs SzamDelegalt. Its eventFilter handles Enter by emitting commitData,
 * which reaches setModelData, which records in m_elfogadva whether the model took the value. Only
 * an accepted value closes the editor and emits enter. RacsHelyez and SzerkesztoMentes move the
 * current cell and flush an open editor through the same delegate.
 */
#include "KeszletAblak.h"

#include "DbHiba.h"
#include "HibaKezeles.h"
#include "SegedUI.h"
#include "Uzenetek.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTableView>

void ErtekHibaMutat(const std::exception& e, QWidget* szulo)
{
    // A Hiba that is not a DbHiba is shown with its own text. A DbHiba and any other exception go
    // through HibaMutat.
    const auto* h = dynamic_cast<const Hiba*>(&e);
    if (h && !dynamic_cast<const DbHiba*>(&e))
        HibaUzenet(h->uzenet(), szulo);
    else
        HibaMutat(e, szulo);
}

QLabel* KeresoCimPanel(const QString& cim, QLineEdit*& kereso, QWidget* ablak)
{
    QLabel* panel = CimPanel(cim + QStringLiteral("  "), Qt::AlignRight, ablak);
    // The box is a child of the panel and sits at its left with a stretch after it, so the
    // right-aligned title stays visible.
    kereso = new QLineEdit(panel);
    kereso->setObjectName(QStringLiteral("edtKereso"));
    kereso->setFixedWidth(180);
    auto* sor = new QHBoxLayout(panel);
    sor->setContentsMargins(4, 2, 4, 2);
    sor->addWidget(kereso);
    sor->addStretch(1);
    panel->setMinimumHeight(34);
    return panel;
}

KeresoLepes KeresoBillentyu(const QObject* o, const QEvent* e, const QObject* kereso,
                            const QObject* racs)
{
    if (e->type() != QEvent::KeyPress)
        return KeresoLepes::Nincs;
    // The cast relies on the KeyPress check above.
    const int k = static_cast<const QKeyEvent*>(e)->key();
    const bool enter = k == Qt::Key_Return || k == Qt::Key_Enter;
    if (o == kereso && (enter || k == Qt::Key_Up || k == Qt::Key_Down || k == Qt::Key_PageUp ||
                        k == Qt::Key_PageDown))
        return KeresoLepes::Racsba;
    if (o == racs && enter)
        return KeresoLepes::Keresobe;
    return KeresoLepes::Nincs;
}

QWidget* SzamDelegalt::createEditor(QWidget* szulo, const QStyleOptionViewItem&,
                                    const QModelIndex&) const
{
    auto* e = new QLineEdit(szulo);
    e->setObjectName(QStringLiteral("edtSzam"));
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The validator accepts an optional minus, digits with spaces or no-break spaces as group
    // separators, and an optional comma or point fraction. For example, "-1 234,5" passes; empty
    // text also passes.
    e->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("-?[0-9 \\x00A0]*([,.][0-9]*)?")), e));
    e->setFrame(false);
    return e;
}

void SzamDelegalt::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* e = qobject_cast<QLineEdit*>(editor)) {
        e->setText(index.data(Qt::EditRole).toString());
        // Everything is selected, so the first key typed replaces the shown value.
        e->selectAll();
    }
}

void SzamDelegalt::setModelData(QWidget* editor, QAbstractItemModel* modell,
                                const QModelIndex& index) const
{
    if (auto* e = qobject_cast<QLineEdit*>(editor))
        m_elfogadva = modell->setData(index, e->text(), Qt::EditRole);
}

bool SzamDelegalt::eventFilter(QObject* o, QEvent* e)
{
    // During the commit of an Enter, a FocusOut (for example from a refusal's message box) stops
    // here. It never reaches the base filter, which would commit the value a second time.
    if (m_enterben && e->type() == QEvent::FocusOut)
        return false;
    if (e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        auto* w = qobject_cast<QWidget*>(o);
        if (w && (k == Qt::Key_Return || k == Qt::Key_Enter)) {
            // The flag is reset before the commit; an editor that is not a QLineEdit leaves it
            // true.
            m_elfogadva = true;
            m_enterben = true;
            emit commitData(w);
            m_enterben = false;
            // On a refused value the key is consumed and the editor stays open for correction.
            if (!m_elfogadva)
                return true;
            emit closeEditor(w, QAbstractItemDelegate::NoHint);
            emit enter();
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(o, e);
}

SzamDelegalt* SzerkeszthetoRacs(QTableView* racs)
{
    auto* d = new SzamDelegalt(racs);
    racs->setItemDelegate(d);
    racs->setSelectionBehavior(QAbstractItemView::SelectItems);
    racs->setSelectionMode(QAbstractItemView::SingleSelection);
    // CurrentChanged opens the editor whenever the current cell moves, which RacsHelyez switches
    // off temporarily.
    racs->setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::DoubleClicked |
                          QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed);
    racs->verticalHeader()->hide();
    // The rows are the font height plus 8 pixels tall.
    racs->verticalHeader()->setDefaultSectionSize(racs->fontMetrics().height() + 8);
    return d;
}

void RacsHelyez(QTableView* racs, const QModelIndex& cella, bool szerkeszt)
{
    if (!cella.isValid())
        return;
    const auto kapcsolok = racs->editTriggers();
    // CurrentChanged is dropped only for this setCurrentIndex and restored right after, so moving
    // without szerkeszt opens no editor and leaves the focus where it is.
    if (!szerkeszt)
        racs->setEditTriggers(kapcsolok & ~QAbstractItemView::CurrentChanged);
    racs->setCurrentIndex(cella);
    racs->setEditTriggers(kapcsolok);
    racs->scrollTo(cella);
    // An editor that CurrentChanged already opened is not opened again.
    if (szerkeszt && !racs->indexWidget(cella))
        racs->edit(cella);
}

void SzerkesztoMentes(QTableView* racs, SzamDelegalt* delegalt)
{
    const QModelIndex i = racs->currentIndex();
    // The commit goes through setModelData like an Enter, but it neither closes the editor nor
    // emits enter.
    if (QWidget* e = i.isValid() ? racs->indexWidget(i) : nullptr)
        emit delegalt->commitData(e);
}
