/*
 * Builds and drives the stock count dialog over a LekerdezesModell filled by LeltarSql. The
 * model's ment callback stores each edited count through UjDbMent, keyed by the row's gyujto
 * value, and its hiba callback shows a refusal with ErtekHibaMutat. Keyboard counting runs through
 * eventFilter, which maps keys with KeresoBillentyu to racsba and kovetkezo, and through the
 * delegate's enter signal, which also leads to kovetkezo. Execute, print and close all call mentes
 * first, so a count still in the editor is stored before they act.
 */
#include "KeszletModosit.h"

#include "Beall.h"
#include "HibaKezeles.h"
#include "KeszletAblak.h"
#include "KozosDB.h"
#include "LekerdezesModell.h"
#include "LeltarAdat.h"
#include "RiportKiad.h"
#include "SegedUI.h"
#include "SzovegNyomtat.h"
#include "TorzsGyujto.h"
#include "Uzenetek.h"
#include "rpt_Gyujto2.h"

#include <QAction>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QToolBar>

namespace
{

// The display mask for both quantity columns.
const QString Mennyiseg = QStringLiteral("### ### ##0.00");

} // namespace

Tfrm_KeszletModosit::Tfrm_KeszletModosit(QWidget* szulo) : QDialog(szulo)
{
    setObjectName(QStringLiteral("frm_KeszletModosit"));
    setWindowTitle(QStringLiteral("Készletek közvetlen módosítása"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setSizeGripEnabled(true);
    resize(760, 520);

    using SP = QStyle::StandardPixmap;
    QAction* aVegrehajt =
        AblakAkcio(this, "aVegrehajt", QStringLiteral("Végrehajt"), QKeySequence(Qt::Key_F5),
                   SP::SP_DialogApplyButton, QStringLiteral("Frissítés végrehajtása"));
    QAction* aNyomtat =
        AblakAkcio(this, "aNyomtat", QStringLiteral("Nyomtat"), QKeySequence(Qt::CTRL | Qt::Key_P),
                   SP::SP_FileDialogContentsView);
    QAction* aBezar = AblakAkcio(this, "aBezar", QStringLiteral("Bezár"),
                                 QKeySequence(Qt::Key_Escape), SP::SP_DialogCloseButton);
    QToolBar* eszkoztar = AblakEszkoztar(this, {aVegrehajt, nullptr, aNyomtat, nullptr, aBezar});

    QLabel* cim = KeresoCimPanel(QStringLiteral("Leltározás"), m_kereso, this);

    const QColor gombSzin = palette().color(QPalette::Button);
    // Only the ujdb column has the editable flag set; the others are painted in the button colour
    // as read-only.
    m_modell = new LekerdezesModell(
        {{QStringLiteral("gyujto_kod"), QStringLiteral("kód"), {}, false, gombSzin},
         {QStringLiteral("gyujto_nev"), QStringLiteral("megnevezés"), {}, false, gombSzin},
         {QStringLiteral("mert_nev"), QStringLiteral("m.e."), {}, false, gombSzin},
         {QStringLiteral("db"), QStringLiteral("jelenlegi készlet"), Mennyiseg, false, gombSzin},
         {QStringLiteral("ujdb"), QStringLiteral("új készlet"), Mennyiseg, true}},
        this);
    // An empty cell takes the count back; a count is never negative.
    m_modell->uresNull = true;
    m_modell->minimum = 0;
    m_modell->tartomanyHiba = QStringLiteral("A megszámolt mennyiség nem lehet negatív.");
    m_modell->ment = [this](int sor, const QVariant& ertek) {
        // The holder key comes from the row's gyujto value, which is not one of the shown columns.
        UjDbMent(m_modell->ertek(sor, QStringLiteral("gyujto")).toInt(), ertek);
    };
    m_modell->hiba = [this](const std::exception& e) { ErtekHibaMutat(e, this); };

    m_racs = new QTableView(this);
    m_racs->setObjectName(QStringLiteral("grdLeltar"));
    m_racs->setModel(m_modell);
    m_delegalt = SzerkeszthetoRacs(m_racs);
    m_racs->horizontalHeader()->setHighlightSections(false);

    m_szamlalo = AblakElrendez(this, eszkoztar, cim, m_racs);

    connect(aVegrehajt, &QAction::triggered, this, &Tfrm_KeszletModosit::vegrehajt);
    connect(aNyomtat, &QAction::triggered, this, &Tfrm_KeszletModosit::nyomtat);
    connect(aBezar, &QAction::triggered, this, &QDialog::reject);
    connect(m_kereso, &QLineEdit::textEdited, this, &Tfrm_KeszletModosit::keres);
    // The signal is queued, so kovetkezo runs only after the delegate's event filter has closed
    // the editor and returned.
    connect(m_delegalt, &SzamDelegalt::enter, this, &Tfrm_KeszletModosit::kovetkezo,
            Qt::QueuedConnection);
    // The record counter follows every move of the current cell.
    connect(m_racs->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { m_szamlalo->setText(allapotSzoveg()); });
    m_kereso->installEventFilter(this);
    m_racs->installEventFilter(this);

    AblakBeallit(this, true, false);
}

QAction* Tfrm_KeszletModosit::akcio(const QString& nev) const
{
    return findChild<QAction*>(nev, Qt::FindDirectChildrenOnly);
}

void Tfrm_KeszletModosit::nyit()
{
    // The current row survives a reload and is clamped to the new row count. On an empty result
    // the index is -1, and helyez ignores it.
    const int sor = std::max(0, m_racs->currentIndex().row());
    m_modell->nyit(LeltarSql());
    // No editor is opened here, so the focus stays where it was.
    helyez(std::min(sor, m_modell->rowCount() - 1), false);
    m_szamlalo->setText(allapotSzoveg());
}

QString Tfrm_KeszletModosit::allapotSzoveg() const
{
    return RekordSzamlalo(m_modell->rowCount(), m_racs->currentIndex().row() + 1);
}

void Tfrm_KeszletModosit::helyez(int sor, bool szerkeszt)
{
    if (sor >= 0 && sor < m_modell->rowCount())
        RacsHelyez(m_racs, m_modell->index(sor, m_modell->szerkesztettOszlop()), szerkeszt);
}

void Tfrm_KeszletModosit::keres(const QString& kod)
{
    // The cursor moves only when a holder is found and no editor opens, so typing in the search
    // box can continue.
    const int sor = m_modell->keres(QStringLiteral("gyujto_kod"), kod.trimmed(), true);
    if (sor >= 0)
        helyez(sor, false);
}

void Tfrm_KeszletModosit::racsba()
{
    m_racs->setFocus();
    // Without a current row the first row is used; its count editor is opened and takes the focus.
    helyez(std::max(0, m_racs->currentIndex().row()), true);
}

void Tfrm_KeszletModosit::kovetkezo()
{
    // On the last row the next index is out of range, so helyez does nothing and the current row
    // stays.
    helyez(m_racs->currentIndex().row() + 1, false);
    m_kereso->setFocus();
    // The code is selected, so the next code typed replaces it.
    m_kereso->selectAll();
}

void Tfrm_KeszletModosit::mentes()
{
    SzerkesztoMentes(m_racs, m_delegalt);
}

void Tfrm_KeszletModosit::vegrehajt()
{
    // A pending count is stored before the confirmation, so Végrehajt works with it.
    mentes();
    if (!Megerosites(QStringLiteral("A frissítés nem visszavonható. Folytassam?"),
                     QStringLiteral("Megerősítés"), this))
        return;
    HibaKezel(this, [this] {
        LeltarVegrehajt(Jog.felhasznalo);
        // Reloading afterwards shows the new stock.
        nyit();
    });
}

void Tfrm_KeszletModosit::nyomtat()
{
    mentes();
    HibaKezel(this, [this] {
        // The setting picks the report output or the plain-text list.
        if (Beall.csiliviliblokk)
            RiportFuttat(TqrGyujto2(Beall.keskenyblokk), this);
        else
            SzovegNyomtatMutat(1, KeszletListaSorok(Beall.SPrint), false, this);
    });
}

void Tfrm_KeszletModosit::done(int r)
{
    // A count typed but not yet stored is not lost by closing.
    mentes();
    QDialog::done(r);
}

bool Tfrm_KeszletModosit::eventFilter(QObject* o, QEvent* e)
{
    // Keys that move between the search box and the grid are consumed here, before any other
    // handling.
    switch (KeresoBillentyu(o, e, m_kereso, m_racs)) {
    case KeresoLepes::Racsba:
        racsba();
        return true;
    case KeresoLepes::Keresobe:
        kovetkezo();
        return true;
    case KeresoLepes::Nincs:
        break;
    }
    if (e->type() == QEvent::Resize && o == m_racs) {
        // The five columns share the width in the ratio 15:35:10:20:20.
        OszlopAranyok(m_racs, {15, 35, 10, 20, 20}, 40);
    }
    return QDialog::eventFilter(o, e);
}

void Leltarozas(QWidget* szulo)
{
    // Counts are cleared before the window opens, so every session starts with empty counts.
    LeltarTorol();
    Tfrm_KeszletModosit w(szulo);
    w.nyit();
    w.exec();
}
