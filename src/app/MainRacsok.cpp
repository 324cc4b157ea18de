// The main window's grids: column layout, selecting a service point, the
// refresh rules, the VAT-group panel, the search box, focus moves and the
// font size commands.

#include "Main.h"

#include "AsztalDelegalt.h"
#include "AsztalModell.h"
#include "Beall.h"
#include "EloOszlop.h"
#include "KeresoMezo.h"
#include "KozosDB.h"
#include "PGepDelegalt.h"
#include "PGepModell.h"
#include "RacsSzabalyok.h"
#include "RendelesDelegalt.h"
#include "RendelesModell.h"
#include "Seged.h"
#include "SegedUI.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTableView>

namespace
{

// Builds a pixel-sized font from a Latin-1 family name. The grids' delegates take one of these per
// column.
QFont betu(const char* csalad, int pixel, bool felkover = false)
{
    return PixelBetu(QString::fromLatin1(csalad), pixel, felkover);
}

} // namespace

// --- Grids ---------------------------------------------------------------------

void Tfrm_Main::asztalOszlopok()
{
    // oszlop looks a field up by name. A negative result counts as a missing column, and its font
    // and width are then skipped.
    const int nev = m_asztalModell->oszlop(QStringLiteral("asztal_nev"));
    // The second visible column is leul when Beall.vanbeleptetes is set, and the point's osszar
    // otherwise.
    const int masodik = m_asztalModell->oszlop(Beall.vanbeleptetes ? QStringLiteral("leul")
                                                                   : QStringLiteral("osszar"));
    // Every other column is hidden. A missing column has index -1, which no c equals, so only the
    // column that was found stays visible.
    for (int c = 0; c < m_asztalModell->columnCount(); ++c)
        m_asztalRacs->setColumnHidden(c, c != nev && c != masodik);
    if (nev >= 0) {
        if (auto* d = qobject_cast<AsztalDelegalt*>(m_asztalRacs->itemDelegate()))
            d->oszlopBetu(nev, betu("Segoe UI", 13));
    }
    // The widths come from the left panel's width, not the grid's. That is why eventFilter reruns
    // this method on the panel's resize.
    const auto [w1, w2] = AsztalOszlopSzelesseg(m_balPanel->width());
    if (nev >= 0)
        m_asztalRacs->setColumnWidth(nev, w1);
    if (masodik >= 0)
        m_asztalRacs->setColumnWidth(masodik, w2);
    // The search box follows the panel's width too, but it is never narrower than 40 pixels.
    m_kereso->setFixedWidth(std::max(40, KeresoSzelesseg(m_balPanel->width())));
}

void Tfrm_Main::rendelesOszlopok()
{
    const int nev = m_rendelesModell->oszlop(QStringLiteral("cikkszam_nev"));
    const int osszeg = m_rendelesModell->oszlop(QStringLiteral("osszar"));
    for (int c = 0; c < m_rendelesModell->columnCount(); ++c)
        m_rendelesRacs->setColumnHidden(c, c != nev && c != osszeg);
    if (auto* d = qobject_cast<RendelesDelegalt*>(m_rendelesRacs->itemDelegate())) {
        if (nev >= 0)
            d->oszlopBetu(nev, betu("Segoe UI", 13));
        if (osszeg >= 0)
            d->oszlopBetu(osszeg, betu("Segoe UI", 15, true));
    }
    // These widths follow the grid's own width, with floors of 60 and 40 pixels so that a narrow
    // grid still shows both columns.
    const auto [w1, w2] = RendelesOszlopSzelesseg(m_rendelesRacs->width());
    if (nev >= 0)
        m_rendelesRacs->setColumnWidth(nev, std::max(w1, 60));
    if (osszeg >= 0)
        m_rendelesRacs->setColumnWidth(osszeg, std::max(w2, 40));
}

void Tfrm_Main::pgepOszlopok()
{
    const int gyujto = m_pgepModell->oszlop(QStringLiteral("pgepgyujto"));
    const int osszeg = m_pgepModell->oszlop(QStringLiteral("osszar"));
    for (int c = 0; c < m_pgepModell->columnCount(); ++c)
        m_pgepRacs->setColumnHidden(c, c != gyujto && c != osszeg);
    if (gyujto >= 0) {
        // Both columns get a fixed 120 pixels, and this grid is not resized with the window.
        m_pgepRacs->setColumnWidth(gyujto, 120);
        if (auto* d = qobject_cast<PGepDelegalt*>(m_pgepRacs->itemDelegate()))
            d->oszlopBetu(gyujto, betu("Segoe UI", 21, true));
    }
    if (osszeg >= 0)
        m_pgepRacs->setColumnWidth(osszeg, 120);
}

// A resize of the left panel redoes the service-point columns, and a resize of the bill grid
// redoes the bill columns. The event is always passed on to the base class, so the filter never
// swallows it.
bool Tfrm_Main::eventFilter(QObject* obj, QEvent* e)
{
    if (e->type() == QEvent::Resize) {
        if (obj == m_balPanel)
            asztalOszlopok();
        else if (obj == m_rendelesRacs)
            rendelesOszlopok();
    }
    return QMainWindow::eventFilter(obj, e);
}

// Finds the row whose asztal field equals the number and selects its name cell, or column 0 when
// there is no name column. When the point is not listed, it returns false and leaves the selection
// untouched.
bool Tfrm_Main::asztalValaszt(int asztal)
{
    const int sor = m_asztalModell->keres(QStringLiteral("asztal"), asztal);
    if (sor < 0)
        return false;
    m_asztalRacs->setCurrentIndex(m_asztalModell->index(
        sor, std::max(0, m_asztalModell->oszlop(QStringLiteral("asztal_nev")))));
    return true;
}

// With no current row, sor is -1 and the field is null. m_asztal then becomes 0, and the method
// stops after hiding the panel and refreshing the seat fields, without opening a bill or
// reservations.
void Tfrm_Main::AsztalValtas()
{
    const QModelIndex i = m_asztalRacs->currentIndex();
    const int sor = i.isValid() ? i.row() : -1;
    const QVariant szam = m_asztalModell->mezo(sor, QStringLiteral("asztal"));
    m_asztal = szam.isNull() ? 0 : szam.toInt();
    PGepElrejt();
    ulesPanelFrissit();
    if (szam.isNull())
        return;
    m_rendelesModell->nyit(m_asztal);
    rendelesOszlopok();
    // The reservation book keeps its shown day when it has one, and uses today otherwise.
    m_eloOszlop->EloToltes(m_asztal, m_eloOszlop->EloNap().isValid() ? m_eloOszlop->EloNap()
                                                                     : QDate::currentDate());
}

void Tfrm_Main::ulesPanelFrissit()
{
    const QModelIndex i = m_asztalRacs->currentIndex();
    const int sor = i.isValid() ? i.row() : -1;
    const QVariant leul = m_asztalModell->mezo(sor, QStringLiteral("leul"));
    // The arrival field stays empty while leul is null. Otherwise it shows hours and minutes.
    m_erkezes->setText(leul.isNull() ? QString()
                                     : DatumFormat(leul.toDateTime(), QStringLiteral("hh:nn")));
    m_felnott->setText(Szoveg(m_asztalModell->mezo(sor, QStringLiteral("fo"))));
    m_gyermek->setText(Szoveg(m_asztalModell->mezo(sor, QStringLiteral("fo1"))));
}

void Tfrm_Main::AsztalFrissit()
{
    // The point number is saved before the list is re-read, so the same point can be selected
    // again afterwards.
    const int volt = m_asztal;
    {
        // Reading the list again is no move to another point: while the
        // same point stays selected, its bill, its reservations and the
        // VAT-group totals shown after a settlement stay as they are.
        const QSignalBlocker csend(m_asztalRacs->selectionModel());
        m_asztalModell->nyit();
        asztalOszlopok();
        if (asztalValaszt(volt)) {
            m_asztalRacs->viewport()->update();
            ulesPanelFrissit();
            return;
        }
    }
    // This runs outside the blocker's scope. When the earlier point is gone, selecting the first
    // row emits currentRowChanged, so AsztalValtas loads that point's bill and book. An empty list
    // selects nothing.
    if (m_asztalModell->rowCount() > 0)
        m_asztalRacs->setCurrentIndex(m_asztalModell->index(
            0, std::max(0, m_asztalModell->oszlop(QStringLiteral("asztal_nev")))));
}

void Tfrm_Main::RendelesFrissit()
{
    m_rendelesModell->nyit(m_asztal);
    rendelesOszlopok();
}

void Tfrm_Main::RendelesRendezve(int asztal)
{
    m_rendelesModell->rendezve(asztal);
    rendelesOszlopok();
}

// The order matters. AsztalFrissit can move the selection and so change m_asztal, and the bill is
// then read for the point now selected.
void Tfrm_Main::Frissites()
{
    AsztalFrissit();
    RendelesFrissit();
}

void Tfrm_Main::FoglaltFrissit()
{
    // The stored procedure runs first, so the re-read list already shows its result.
    SqlFuttat(QStringLiteral("CALL sp_setfoglalt();"));
    AsztalFrissit();
}

void Tfrm_Main::PGepMutat(int asztal)
{
    m_pgepModell->nyit(asztal);
    pgepOszlopok();
    m_pgepPanel->show();
}

void Tfrm_Main::PGepElrejt()
{
    // The panel is hidden before its model is closed, so it never shows a closed model.
    m_pgepPanel->hide();
    m_pgepModell->bezar();
}

void Tfrm_Main::keresoValtozott(const QString& szoveg)
{
    // KeresoTalalat matches the typed text against the names in row order. No match (a negative
    // row) leaves the current selection as it is.
    const int sor = KeresoTalalat(m_asztalModell->nevek(), szoveg);
    if (sor >= 0)
        m_asztalRacs->setCurrentIndex(m_asztalModell->index(
            sor, std::max(0, m_asztalModell->oszlop(QStringLiteral("asztal_nev")))));
}

// Focus moves in a cycle: the points grid goes to the search box (with its text selected), the
// search box to the bill grid, and the bill grid back to the points grid. Focus anywhere else goes
// to the search box.
void Tfrm_Main::KovAblak()
{
    QWidget* f = QApplication::focusWidget();
    if (f == m_asztalRacs) {
        m_kereso->setFocus();
        m_kereso->lineEdit()->selectAll();
    } else if (f == m_rendelesRacs) {
        m_asztalRacs->setFocus();
    } else if (f && (f == m_kereso || m_kereso->isAncestorOf(f))) {
        m_rendelesRacs->setFocus();
    } else {
        m_kereso->setFocus();
    }
}

void Tfrm_Main::BetumeretNovel()
{
    // The size grows to at most 10 here and shrinks to at least 8 in BetuCsokkent. At either limit
    // the font is still set again at the current size.
    if (Beall.BetuMeret < 10)
        ++Beall.BetuMeret;
    QFont f = font();
    f.setPointSize(Beall.BetuMeret);
    setFont(f);
}

void Tfrm_Main::BetuCsokkent()
{
    if (Beall.BetuMeret > 8)
        --Beall.BetuMeret;
    QFont f = font();
    f.setPointSize(Beall.BetuMeret);
    setFont(f);
}
