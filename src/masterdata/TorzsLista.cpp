/*
 * Provides a dialog base for master-data lists: a toolbar of actions, a title panel holding a
 * search edit, a grid over a TorzsModell filled from the TablaLeiras's list SQL, and a status bar
 * with a row counter and an optional summary. frissit is the central reload: it builds the sort
 * and search SQL, reopens the model, sizes the columns and reselects a row. uj, szerkeszt and
 * torol call the virtual szerkeszto or torlesVegrehajt, then frissit and the virtual valtozott.
 * The event filter routes keys between grid and search box and resizes columns. ListaValaszt sets
 * picker mode, opens the list, runs it modally and returns the current key.
 */
#include "TorzsLista.h"

#include "DbHiba.h"
#include "HibaKezeles.h"
#include "JelzoDelegate.h"
#include "KozosDB.h"
#include "SegedUI.h"
#include "TorzsModell.h"
#include "Uzenetek.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

namespace
{

// The characters that, typed in the grid, start a search.
bool keresoBetu(QChar c)
{
    // Only lowercase is tested, because the event filter lowercases the typed text first.
    if (c.isDigit() || (c >= QLatin1Char('a') && c <= QLatin1Char('z')))
        return true;
    return QStringLiteral("áéíóöőúüű").contains(c);
}

// The style's icons, each decoded once: QStyle::standardIcon reads its PNG
// files anew on every call, a good part of opening a list window.
QIcon stilusIkon(const QStyle* stilus, QStyle::StandardPixmap k)
{
    // Keyed by the pixmap alone, so the icon from whichever style asked first is reused for every
    // later style.
    static QHash<int, QIcon> tar;
    auto i = tar.find(int(k));
    if (i == tar.end())
        i = tar.insert(int(k), stilus->standardIcon(k));
    return *i;
}

// Navigation keys: pressed in the search box they move focus to the grid instead of being handled
// there.
bool racsraVivo(int k)
{
    return k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Up || k == Qt::Key_Down ||
           k == Qt::Key_PageUp || k == Qt::Key_PageDown;
}

} // namespace

TorzsLista::TorzsLista(TablaLeiras leiras, const QString& nev, const QString& felirat,
                       Qt::Alignment cimIgazitas, QWidget* szulo)
    : QDialog(szulo), m_leiras(std::move(leiras))
{
    setObjectName(nev);
    setWindowTitle(felirat);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setSizeGripEnabled(true);
    resize(640, 440);

    auto ikon = [this](QStyle::StandardPixmap k) { return stilusIkon(style(), k); };
    auto akcio = [this](const char* n, const QString& f, const QList<QKeySequence>& b,
                        const QIcon& i) {
        auto* a = new QAction(i, f, this);
        a->setObjectName(QLatin1String(n));
        a->setShortcuts(b);
        // WindowShortcut lets the key work from any widget in the dialog. addAction puts the
        // action in actions(), where akcio finds it by name.
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
        return a;
    };
    QAction* aFrissit = akcio("aFrissit", QStringLiteral("Frissít"), {QKeySequence(Qt::Key_F5)},
                              ikon(QStyle::SP_BrowserReload));
    QAction* aUj = akcio("aUj", QStringLiteral("Új sor"), {QKeySequence(Qt::Key_Insert)},
                         ikon(QStyle::SP_FileIcon));
    QAction* aSzerkeszt =
        akcio("aSzerkeszt", QStringLiteral("Szerkeszt"), {QKeySequence(Qt::Key_F2)},
              ikon(QStyle::SP_FileDialogDetailedView));
    QAction* aTorol = akcio("aTorol", QStringLiteral("Sor törlése"),
                            {QKeySequence(Qt::CTRL | Qt::Key_Delete)}, ikon(QStyle::SP_TrashIcon));
    QAction* aElfogad = akcio("aElfogad", QStringLiteral("Elfogad"),
                              {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)},
                              ikon(QStyle::SP_DialogApplyButton));
    QAction* aBezar = akcio("aBezar", QStringLiteral("Bezár"), {QKeySequence(Qt::Key_Escape)},
                            ikon(QStyle::SP_DialogCloseButton));

    m_eszkoztar = new QToolBar(this);
    m_eszkoztar->setObjectName(QStringLiteral("Eszkoztar"));
    m_eszkoztar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_eszkoztar->setIconSize(QSize(36, 36));
    m_eszkoztar->addAction(aFrissit);
    m_eszkoztar->addSeparator();
    m_eszkoztar->addAction(aUj);
    m_eszkoztar->addAction(aSzerkeszt);
    m_eszkoztar->addAction(aTorol);
    // ujAkcio inserts toolbar actions before this separator, so they appear between "Sor törlése"
    // and "Elfogad".
    m_extraHatar = m_eszkoztar->addSeparator();
    m_eszkoztar->addAction(aElfogad);
    m_eszkoztar->addAction(aBezar);

    const bool jobbra = cimIgazitas & Qt::AlignRight;
    m_cim = CimPanel(jobbra ? felirat + QStringLiteral("  ") : felirat, cimIgazitas, this);
    m_kereso = new QLineEdit(m_cim);
    m_kereso->setObjectName(QStringLiteral("edtKereso"));
    m_kereso->setFixedWidth(180);
    auto* cimSor = new QHBoxLayout(m_cim);
    cimSor->setContentsMargins(4, 2, 4, 2);
    cimSor->addWidget(m_kereso);
    cimSor->addStretch(1);
    m_cim->setMinimumHeight(34);

    m_modell = new TorzsModell(&m_leiras, this);
    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("grdLista"));
    m_grid->setModel(m_modell);
    ListaRacsBeallit(m_grid);
    m_grid->horizontalHeader()->setSectionsClickable(true);
    m_grid->horizontalHeader()->setHighlightSections(false);
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    // The filters on grid and search box drive column sizing on resize and key routing.
    m_grid->installEventFilter(this);
    m_kereso->installEventFilter(this);
    // Default flag delegate; subclasses may call jelzoBeallit again to replace it.
    jelzoBeallit(32);

    m_allapot = new QStatusBar(this);
    m_allapot->setSizeGripEnabled(false);
    m_szamlalo = new QLabel(this);
    m_szamlalo->setObjectName(QStringLiteral("lblSzamlalo"));
    m_szamlalo->setFixedWidth(77);
    m_szamlalo->setAlignment(Qt::AlignCenter);
    m_allapot->addWidget(m_szamlalo);
    m_osszesito = new QLabel(this);
    m_osszesito->setObjectName(QStringLiteral("lblOsszesito"));
    // Hidden until osszesitoBeallit gets non-empty text.
    m_osszesito->hide();
    m_allapot->addWidget(m_osszesito);

    // A splitter, so that alsoPanel can add a second pane under the grid.
    m_oszto = new QSplitter(Qt::Vertical, this);
    m_oszto->setChildrenCollapsible(false);
    m_oszto->addWidget(m_grid);

    auto* fo = new QVBoxLayout(this);
    fo->setContentsMargins(0, 0, 0, 0);
    fo->setSpacing(0);
    fo->addWidget(m_eszkoztar);
    fo->addWidget(m_cim);
    fo->addWidget(m_oszto, 1);
    fo->addWidget(m_allapot);

    connect(aFrissit, &QAction::triggered, this, [this] {
        try {
            frissit();
            valtozott();
        } catch (const std::exception& e) {
            hibaMutat(e);
        }
    });
    connect(aUj, &QAction::triggered, this, &TorzsLista::uj);
    connect(aSzerkeszt, &QAction::triggered, this, &TorzsLista::szerkeszt);
    connect(aTorol, &QAction::triggered, this, &TorzsLista::torol);
    connect(aElfogad, &QAction::triggered, this, &TorzsLista::elfogad);
    connect(aBezar, &QAction::triggered, this, &QDialog::reject);
    connect(m_kereso, &QLineEdit::textEdited, this, &TorzsLista::keres);
    // Keeps the "n / total" counter and the aktualisValtozott hook in step with the current row.
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        szamlaloFrissit();
        aktualisValtozott();
    });
    connect(m_grid, &QAbstractItemView::doubleClicked, this, [this] {
        if (m_valasztas)
            elfogad();
        else
            szerkeszt();
    });
    // Semmi ignores the click, KeresoFokusz only focuses, Rendez sorts and focuses, and
    // RendezFokuszNelkul only sorts. Focus is skipped when keresoNelkul has hidden the search box.
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int o) {
        switch (m_cimKattintas) {
        case CimKattintas::Semmi:
            return;
        case CimKattintas::KeresoFokusz:
            break;
        case CimKattintas::Rendez:
        case CimKattintas::RendezFokuszNelkul:
            rendez(o);
            if (m_cimKattintas == CimKattintas::RendezFokuszNelkul)
                return;
            break;
        }
        if (m_kereso->isVisible())
            m_kereso->setFocus();
    });
    connect(m_grid, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        QMenu m(this);
        m.setObjectName(QStringLiteral("FelugroMenu"));
        m.addAction(this->akcio(QStringLiteral("aUj")));
        m.addAction(this->akcio(QStringLiteral("aSzerkeszt")));
        m.addAction(this->akcio(QStringLiteral("aTorol")));
        m.addSeparator();
        // Only toolbar extras are listed, and hidden ones are skipped.
        for (QAction* a : m_extraAkciok)
            if (a->isVisible())
                m.addAction(a);
        m.addSeparator();
        m.addAction(this->akcio(QStringLiteral("aElfogad")));
        m.addAction(this->akcio(QStringLiteral("aBezar")));
        m.exec(m_grid->viewport()->mapToGlobal(p));
    });

    // Hides "Elfogad" until picker mode is turned on.
    valasztasBeallit(false);
    AblakBeallit(this, true, false);
}

TorzsLista::~TorzsLista() = default;

// Linear search by objectName; it returns nullptr for an unknown name, and callers dereference the
// result directly.
QAction* TorzsLista::akcio(const QString& nev) const
{
    for (QAction* a : actions())
        if (a->objectName() == nev)
            return a;
    return nullptr;
}

QAction* TorzsLista::ujAkcio(const QString& nev, const QString& felirat,
                             const QKeySequence& billentyu, const QString& sugo, bool eszkoztaron)
{
    // Every added action gets the same arrow icon.
    auto* a = new QAction(stilusIkon(style(), QStyle::SP_ArrowRight), felirat, this);
    a->setObjectName(nev);
    if (!billentyu.isEmpty())
        a->setShortcut(billentyu);
    a->setShortcutContext(Qt::WindowShortcut);
    if (!sugo.isEmpty())
        a->setToolTip(sugo);
    addAction(a);
    if (eszkoztaron) {
        m_eszkoztar->insertAction(m_extraHatar, a);
        m_extraAkciok << a;
    }
    return a;
}

void TorzsLista::keresoNelkul()
{
    m_kereso->hide();
    // Also stops typing in the grid from starting a search.
    m_gepelesKereso = false;
}

// Typing in w then starts a search just as typing in the grid does.
void TorzsLista::gepelesForras(QWidget* w)
{
    m_gepeloForrasok << w;
    w->installEventFilter(this);
}

void TorzsLista::jelzoBeallit(int bal)
{
    QSet<int> jelzok;
    // Every column the description marks as a flag is drawn by the delegate; bal is passed to it
    // unchanged.
    for (int i = 0; i < m_leiras.oszlopok.size(); ++i)
        if (m_leiras.oszlopok[i].jelzo)
            jelzok.insert(i);
    m_grid->setItemDelegate(new JelzoDelegate(jelzok, bal, m_grid));
}

void TorzsLista::osszesitoBeallit(const QString& szoveg)
{
    m_osszesito->setText(szoveg);
    m_osszesito->setVisible(!szoveg.isEmpty());
}

void TorzsLista::osszesitoSzeles(int szeles)
{
    m_osszesito->setMinimumWidth(szeles);
}

void TorzsLista::alsoPanel(QWidget* panel)
{
    m_oszto->addWidget(panel);
    // Extra height is split 3:2 between grid and panel.
    m_oszto->setStretchFactor(0, 3);
    m_oszto->setStretchFactor(1, 2);
}

void TorzsLista::valasztasBeallit(bool valasztas)
{
    m_valasztas = valasztas;
    QAction* a = akcio(QStringLiteral("aElfogad"));
    a->setEnabled(valasztas);
    a->setVisible(valasztas);
}

void TorzsLista::megnyit(int kezdoKulcs)
{
    // Exceptions from the reload reach the caller; ListaValaszt catches them.
    frissit(kezdoKulcs);
    valtozott();
}

int TorzsLista::aktualisKulcs() const
{
    const QModelIndex i = m_grid->currentIndex();
    // -1 when there is no current row, since keys are never negative.
    return i.isValid() ? m_modell->kulcs(i.row()) : -1;
}

QVariant TorzsLista::aktualis(const QString& mezo) const
{
    const QModelIndex i = m_grid->currentIndex();
    return i.isValid() ? m_modell->ertek(i.row(), mezo) : QVariant();
}

// kulcs -2 means the current key, -1 the first row and -3 the same row position; a non-negative
// key is looked up. An unknown key falls back to the old position, clamped. For example, deleting
// the last of 5 rows gives elozoSor 4 and new rowCount 4, so qBound(0, 4, 3) selects row 3. On an
// empty result the bound gives 0, which helyez ignores.
void TorzsLista::frissit(int kulcs)
{
    const int elozoSor = m_grid->currentIndex().row();
    if (kulcs == -2)
        kulcs = aktualisKulcs();
    QString rendezes;
    if (m_rendezoOszlop >= 0) {
        const OszlopLeiras& o = m_leiras.oszlopok[m_rendezoOszlop];
        // A column's own sort expression is preferred over its field name.
        rendezes = o.rendezes.isEmpty() ? o.mezo : o.rendezes;
    }
    // The search text goes into the SQL as well, so the list is filtered by the description's
    // search fields.
    m_modell->nyit(m_leiras.listaSql(rendezes, m_kereso->text()));
    OszlopKiemel(m_grid, m_rendezoOszlop >= 0 ? m_rendezoOszlop : 0);
    oszlopSzelessegek();
    // Keys are never negative: -1 (the first row) and -3 (the row of the
    // same place) need no search through the rows.
    int sor = kulcs >= 0 ? m_modell->kulcsSor(kulcs) : -1;
    if (sor < 0)
        sor = kulcs == -1 ? 0 : qBound(0, elozoSor, m_modell->rowCount() - 1);
    helyez(sor);
    szamlaloFrissit();
    aktualisValtozott();
}

void TorzsLista::helyez(int sor)
{
    // Out-of-range rows, including any row of an empty list, leave the selection as it is.
    if (sor < 0 || sor >= m_modell->rowCount())
        return;
    const QModelIndex i = m_modell->index(sor, 0);
    m_grid->setCurrentIndex(i);
    m_grid->scrollTo(i);
}

void TorzsLista::keres(const QString& szoveg)
{
    try {
        // Descriptions with search fields filter in SQL, so the text is applied by reloading;
        // empty text reloads the full list. The match is then located in the loaded rows by the
        // search column.
        if (!m_leiras.keresoMezok.isEmpty())
            frissit();
        if (szoveg.isEmpty())
            return;
        const int o = qBound(0, m_keresoOszlop, int(m_leiras.oszlopok.size()) - 1);
        const int sor = m_modell->keres(m_leiras.oszlopok[o].mezo, szoveg);
        if (sor >= 0)
            helyez(sor);
    } catch (const std::exception& e) {
        hibaMutat(e);
    }
}

void TorzsLista::kereseTorol()
{
    // clear() does not emit textEdited, so no reload happens here; callers reload right after.
    m_kereso->clear();
}

void TorzsLista::rendez(int oszlop)
{
    if (oszlop < 0 || oszlop >= m_leiras.oszlopok.size())
        return;
    // One click sets both the search column and the sort column.
    m_keresoOszlop = oszlop;
    m_rendezoOszlop = oszlop;
    try {
        frissit();
    } catch (const std::exception& e) {
        hibaMutat(e);
    }
}

void TorzsLista::szamlaloFrissit()
{
    const QModelIndex i = m_grid->currentIndex();
    m_szamlalo->setText(RekordSzamlalo(m_modell->rowCount(), i.isValid() ? i.row() + 1 : 0));
}

QString TorzsLista::szamlalo() const
{
    return m_szamlalo->text();
}

QString TorzsLista::osszesito() const
{
    return m_osszesito->text();
}

bool TorzsLista::jogProba(const QString& uzenet)
{
    // Only the description's right is checked; the message is shown only when it is missing.
    if (JogVan(m_leiras.jog, Jog))
        return true;
    HibaUzenet(uzenet, this);
    return false;
}

void TorzsLista::hibaMutat(const std::exception& e)
{
    HibaMutat(e, this);
}

void TorzsLista::uj()
{
    if (!jogProba(m_leiras.jogUzenetUj))
        return;
    try {
        // -1 asks the editor for a new row; it returns the saved key or -1 on cancel.
        const int k = szerkeszto(-1);
        if (k != -1) {
            // The search text is cleared so that the SQL filter cannot hide the saved row that
            // frissit(k) then selects.
            if (!m_leiras.keresoMezok.isEmpty())
                kereseTorol();
            frissit(k);
            valtozott();
        }
    } catch (const std::exception& e) {
        hibaMutat(e);
    }
}

void TorzsLista::szerkeszt()
{
    if (!m_grid->currentIndex().isValid())
        return;
    if (!jogProba(m_leiras.jogUzenetSzerkeszt))
        return;
    try {
        const int k = szerkeszto(aktualisKulcs());
        if (k != -1) {
            if (!m_leiras.keresoMezok.isEmpty())
                kereseTorol();
            frissit(k);
            valtozott();
        }
    } catch (const std::exception& e) {
        hibaMutat(e);
    }
}

bool TorzsLista::torolheto(int kulcs)
{
    // A non-empty message means the row is still referenced and must not be deleted.
    const QString hiba = HasznalatHiba(m_leiras, kulcs);
    if (hiba.isEmpty())
        return true;
    HibaUzenet(hiba, this);
    return false;
}

void TorzsLista::torlesVegrehajt(int kulcs)
{
    SqlFuttat(m_leiras.torlesSql(kulcs));
}

void TorzsLista::torol()
{
    if (!m_grid->currentIndex().isValid())
        return;
    if (!jogProba(m_leiras.jogUzenetTorol))
        return;
    // The steps run in order: usage check, confirmation, delete, and then a reload that keeps the
    // row position, because the deleted key no longer exists.
    try {
        const int k = aktualisKulcs();
        if (!torolheto(k))
            return;
        if (!Megerosites(QStringLiteral("Valóban töröljem a sort?"), QStringLiteral("Megerősítés"),
                         this))
            return;
        torlesVegrehajt(k);
        frissit(-3);
        valtozott();
    } catch (const std::exception& e) {
        hibaMutat(e);
    }
}

void TorzsLista::elfogad()
{
    // Accepts only in picker mode and with a current row, so ListaValaszt never returns an empty
    // selection as accepted.
    if (m_valasztas && m_grid->currentIndex().isValid())
        accept();
}

namespace
{

void aranyos(QTableView* g, const TablaLeiras& l)
{
    // From the view's own width: its viewport is resized only after it.
    // The vertical scroll bar's room is always kept: whether it shows is
    // decided only after the resize.
    const int w = g->width() - 2 * g->frameWidth() -
                  g->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, g);
    const auto& o = l.oszlopok;
    // A single column takes the grid's width less 40, and at least 40.
    if (o.size() == 1) {
        g->setColumnWidth(0, qMax(40, g->width() - 40));
        return;
    }
    // The fractions share what the fixed columns leave, so that the whole
    // row fits the grid.
    int rogzitett = 0;
    for (const OszlopLeiras& x : o)
        if (x.arany <= 0)
            rogzitett += x.szeles;
    // For example, w 600 with two fixed columns of 100 leaves 400: arany 0.25 gives 99 and 0.75
    // gives 299, each at least 30.
    const int marad = qMax(0, w - rogzitett);
    for (int i = 0; i < o.size(); ++i)
        g->setColumnWidth(i, o[i].arany > 0 ? qMax(30, int(qRound(marad * o[i].arany) - 1))
                                            : o[i].szeles);
}

} // namespace

void TorzsLista::oszlopSzelessegek()
{
    // A subclass's own width callback replaces proportional sizing.
    if (m_szelesseg)
        m_szelesseg(m_grid);
    else
        aranyos(m_grid, m_leiras);
}

void TorzsLista::aranyosRacs(QTableView* racs, const TablaLeiras* leiras)
{
    // Only the pointer is stored, so the description must outlive the grid.
    m_aranyosRacsok.insert(racs, leiras);
    racs->installEventFilter(this);
    aranyos(racs, *leiras);
}

void TorzsLista::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    oszlopSzelessegek();
}

bool TorzsLista::eventFilter(QObject* o, QEvent* e)
{
    // The grid and every registered grid are resized on their own Resize events as well as on the
    // dialog's.
    if (e->type() == QEvent::Resize) {
        if (o == m_grid)
            oszlopSzelessegek();
        else if (const TablaLeiras* l = m_aranyosRacsok.value(o))
            aranyos(static_cast<QTableView*>(o), *l);
    }
    if (o == m_kereso) {
        // Accepting the override makes the key arrive in the search box as a key press instead of
        // firing a dialog shortcut, such as Return for "Elfogad"; the press then only moves focus.
        if (e->type() == QEvent::ShortcutOverride &&
            racsraVivo(static_cast<QKeyEvent*>(e)->key())) {
            e->accept();
            return true;
        }
        if (e->type() == QEvent::KeyPress && racsraVivo(static_cast<QKeyEvent*>(e)->key())) {
            m_grid->setFocus();
            return true;
        }
    } else if ((o == m_grid || m_gepeloForrasok.contains(o)) && e->type() == QEvent::KeyPress &&
               m_gepelesKereso) {
        const auto* k = static_cast<QKeyEvent*>(e);
        const QString t = k->text().toLower();
        // One search character without Ctrl or Alt replaces the search text: typing "k" in the
        // grid gives "k" with the cursor after it and runs keres("k").
        if (t.size() == 1 && keresoBetu(t[0]) &&
            !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            m_kereso->setFocus();
            m_kereso->setText(t);
            m_kereso->setCursorPosition(1);
            keres(t);
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

int ListaValaszt(TorzsLista& w, int kezdoKulcs, bool valasztas)
{
    w.valasztasBeallit(valasztas);
    try {
        w.megnyit(kezdoKulcs);
    } catch (const std::exception& e) {
        // Opening errors are shown on the parent, because the window itself is not yet visible.
        HibaMutat(e, w.parentWidget());
        return -1;
    }
    if (w.exec() != QDialog::Accepted)
        return -1;
    return w.aktualisKulcs();
}
