/*
 * Shows and edits the commission rates, and starts the printed commission calculation. The window
 * reads the rows of every service point and classification pair into a LekerdezesModell. Each
 * edited rate is written straight back through JutalekMent, using the row's asztal and besorolas.
 * A click on a column title makes that column's field both the sort order and the field the search
 * box looks in, then reads the rows again. The event filter moves focus between the search box and
 * the grid, and it resizes the two name columns. The free functions fill in missing pairs before
 * the window opens, or ask for a period and a service point before printing.
 */
#include "Jutalek.h"

#include "Beall.h"
#include "HibaKezeles.h"
#include "Idoszak.h"
#include "JutalekAdat.h"
#include "KeszletAblak.h"
#include "KozosDB.h"
#include "LekerdezesModell.h"
#include "RiportKiad.h"
#include "Seged.h"
#include "SegedUI.h"
#include "TorzsAsztal.h"
#include "rpt_Jutalek.h"

#include <QAction>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QResizeEvent>
#include <QTableView>
#include <QToolBar>

namespace
{

// Index of the rate column, the third of the model's columns. The cursor is always moved into this
// column.
constexpr int SzazalekOszlop = 2;

} // namespace

Tfrm_Jutalek::Tfrm_Jutalek(QWidget* szulo) : QDialog(szulo)
{
    setObjectName(QStringLiteral("frm_Jutalek"));
    setWindowTitle(QStringLiteral("Jutalékok"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setSizeGripEnabled(true);
    resize(620, 480);

    QAction* aBezaras = AblakAkcio(this, "aBezaras", QStringLiteral("Bezárás"),
                                   QKeySequence(Qt::Key_Escape), QStyle::SP_DialogCloseButton);
    QToolBar* eszkoztar = AblakEszkoztar(this, {aBezaras});

    QLabel* cim = KeresoCimPanel(QStringLiteral("Jutalékok"), m_kereso, this);

    m_modell = new LekerdezesModell(
        {{QStringLiteral("asztal_nev"), QStringLiteral("fodrász"), {}, false, KiemeloSzin()},
         {QStringLiteral("besorolas_nev"), QStringLiteral("besorolás")},
         {QStringLiteral("szazalek"), QStringLiteral("%"), QStringLiteral("##0.##"), true}},
        this);
    // The model is given the allowed range and the message it shows for a rate outside 0 to 100.
    m_modell->minimum = 0;
    m_modell->maximum = 100;
    m_modell->tartomanyHiba = QStringLiteral("A jutalék 0 és 100 százalék között lehet.");
    // The row's asztal and besorolas are read by field name from the model's row. Together they
    // identify the jutalek row the new rate is written to.
    m_modell->ment = [this](int sor, const QVariant& ertek) {
        JutalekMent(m_modell->ertek(sor, QStringLiteral("asztal")).toInt(),
                    m_modell->ertek(sor, QStringLiteral("besorolas")).toInt(), ertek.toDouble());
    };
    m_modell->hiba = [this](const std::exception& e) { ErtekHibaMutat(e, this); };

    m_racs = new QTableView(this);
    m_racs->setObjectName(QStringLiteral("grdJutalek"));
    m_racs->setModel(m_modell);
    m_delegalt = SzerkeszthetoRacs(m_racs);
    m_racs->horizontalHeader()->setHighlightSections(false);
    m_racs->horizontalHeader()->setSectionsClickable(true);
    m_racs->horizontalHeader()->setStretchLastSection(false);
    m_racs->setColumnWidth(SzazalekOszlop, 90);

    m_szamlalo = AblakElrendez(this, eszkoztar, cim, m_racs);

    connect(aBezaras, &QAction::triggered, this, &QDialog::reject);
    connect(m_kereso, &QLineEdit::textEdited, this, &Tfrm_Jutalek::keres);
    // Queued, so the focus moves to the search box only after the delegate's own Enter handling
    // has returned.
    connect(
        m_delegalt, &SzamDelegalt::enter, this, [this] { m_kereso->setFocus(); },
        Qt::QueuedConnection);
    connect(m_racs->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& i) {
                m_szamlalo->setText(allapotSzoveg());
                // The names are not edited: the cursor goes on to the rate.
                if (i.isValid() && i.column() != SzazalekOszlop)
                    QMetaObject::invokeMethod(
                        this, [this, sor = i.row()] { helyez(sor, m_racs->hasFocus()); },
                        Qt::QueuedConnection);
            });
    connect(m_racs->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int o) { HibaKezel(this, [&] { rendez(o); }); });
    m_kereso->installEventFilter(this);
    m_racs->installEventFilter(this);

    AblakBeallit(this, true, false);
}

void Tfrm_Jutalek::nyit()
{
    // Reads the rows in the current order and puts the cursor on row 0 without editing. On an
    // empty result helyez does nothing.
    m_modell->nyit(JutalekListaSql(m_rendezes));
    helyez(0, false);
    m_szamlalo->setText(allapotSzoveg());
}

QString Tfrm_Jutalek::allapotSzoveg() const
{
    // A grid with no current row gives row -1, so the counter shows 0 as the position.
    return RekordSzamlalo(m_modell->rowCount(), m_racs->currentIndex().row() + 1);
}

void Tfrm_Jutalek::helyez(int sor, bool szerkeszt)
{
    // Rows out of range are ignored, for example row 0 of an empty list.
    if (sor >= 0 && sor < m_modell->rowCount())
        RacsHelyez(m_racs, m_modell->index(sor, SzazalekOszlop), szerkeszt);
}

void Tfrm_Jutalek::keres(const QString& szoveg)
{
    const int sor = m_modell->keres(m_keresoMezo, szoveg, false);
    // -1 means nothing matched, and the cursor stays where it was.
    if (sor >= 0)
        helyez(sor, false);
}

void Tfrm_Jutalek::rendez(int oszlop)
{
    if (oszlop < 0 || oszlop >= m_modell->oszlopok().size())
        return;
    // The clicked column's field becomes the search field and the sort field. For example, column
    // 1 sorts by besorolas_nev and makes the search box look in it. The indicator always shows
    // ascending order.
    m_keresoMezo = m_modell->oszlopok().at(oszlop).mezo;
    m_rendezes = m_keresoMezo;
    nyit();
    m_racs->horizontalHeader()->setSortIndicatorShown(true);
    m_racs->horizontalHeader()->setSortIndicator(oszlop, Qt::AscendingOrder);
    m_kereso->setFocus();
}

void Tfrm_Jutalek::done(int r)
{
    // A rate typed but not yet stored is not lost by closing.
    SzerkesztoMentes(m_racs, m_delegalt);
    QDialog::done(r);
}

bool Tfrm_Jutalek::eventFilter(QObject* o, QEvent* e)
{
    switch (KeresoBillentyu(o, e, m_kereso, m_racs)) {
    case KeresoLepes::Racsba:
        m_racs->setFocus();
        // With no current row (-1) the cursor goes to row 0 and editing starts on its rate.
        helyez(std::max(0, m_racs->currentIndex().row()), true);
        return true;
    case KeresoLepes::Keresobe:
        m_kereso->setFocus();
        return true;
    case KeresoLepes::Nincs:
        break;
    }
    if (e->type() == QEvent::FocusIn && o == m_kereso) {
        // Posted, so the select-all runs after the focus change has finished.
        QMetaObject::invokeMethod(m_kereso, &QLineEdit::selectAll, Qt::QueuedConnection);
    } else if (e->type() == QEvent::Resize && o == m_racs) {
        // Whatever is left after 121 pixels is split 67/33 between the two name columns. For a
        // 620-pixel grid, w is 499, so the widths are 334 and 165.
        const int w = static_cast<QResizeEvent*>(e)->size().width() - 121;
        m_racs->setColumnWidth(0, qRound(w * 0.67));
        m_racs->setColumnWidth(1, qRound(w * 0.33));
    }
    return QDialog::eventFilter(o, e);
}

void Jutalekok(QWidget* szulo)
{
    // Pairs missing from jutalek are added first, so every pair shows up in the grid, with new
    // ones at 0.
    JutalekPotol();
    Tfrm_Jutalek w(szulo);
    w.nyit();
    w.exec();
}

void JutalekSzamitas(int asztal, const QDate& tol, const QDate& ig, QWidget* szulo)
{
    // The report gets the money format and the narrow-receipt setting from Beall.
    RiportFuttat(TqrJutalek(asztal, tol, ig, Beall.PenzFormatum, Beall.keskenyblokk), szulo);
}

bool JutalekKerdes(bool egyFodrasz, int& asztal, QDate& tol, QDate& ig, QWidget* szulo)
{
    // The period ends on the business day, or on today when no business day is set. It starts one
    // month before that.
    ig = AktNap.isValid() ? AktNap : QDate::currentDate();
    tol = EgyHonappalKorabban(ig);
    if (!IdoszakKer(tol, ig, {}, szulo))
        return false;
    // The service point is asked only after the period was accepted. For all service points,
    // asztal stays -1.
    asztal = egyFodrasz ? AsztalValaszt(-1, true, szulo) : -1;
    return true;
}

void JutalekSzamitasKer(bool egyFodrasz, QWidget* szulo)
{
    int asztal = -1;
    QDate tol, ig;
    if (JutalekKerdes(egyFodrasz, asztal, tol, ig, szulo))
        JutalekSzamitas(asztal, tol, ig, szulo);
}
