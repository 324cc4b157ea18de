/*
 * The order-entry item picker dialog, with a model that formats the price columns and titles the
 * shown ones, a delegate that draws the cells, and the dialog that ties them together.
 * TetelValaszt builds the dialog, and megnyit reads the list sorted by code. After that, each
 * change of the search text re-reads it through keres, and each title click re-reads it through
 * rendez. Every read goes through olvas, which reloads the model, hides all but the code, name and
 * price columns, puts the cursor on the first row and refreshes the status bar. The event filter
 * moves the operator between the search box, the grid and the quantity box. On accept, valasztas
 * copies the current row and the quantity.
 */
#include "CikkszamValaszt.h"

#include "Beall.h"
#include "HibaKezeles.h"
#include "KiemeltOszlopDelegate.h"
#include "KozosDB.h"
#include "Rendeles.h"
#include "Seged.h"
#include "SegedUI.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QSqlRecord>
#include <QStatusBar>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{

// True for any of the four price fields, so the model formats all of them, not only the one picked
// by the price category.
bool arMezo(const QString& nev)
{
    return nev == QLatin1String("ar") || nev == QLatin1String("ar2") ||
           nev == QLatin1String("ar3") || nev == QLatin1String("ar4");
}

// The letters that start a search from the grid (after lower-casing).
bool keresoBetu(const QString& s)
{
    // An empty key text (arrows, function keys) or a text of two or more characters never starts a
    // search.
    if (s.size() != 1)
        return false;
    const QChar c = s.at(0);
    // Digits, ASCII lower-case letters and the accented vowels; the caller has already lower-cased
    // the text, so upper-case typing is matched too.
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
           (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           QStringLiteral("áéíóőöúűü").contains(c);
}

// The picker's cells: the key (highlighted) column keeps its colour, the
// selected row is drawn on the selection colour, the item cell shows the
// name in bold and the category below it.
class CikkDelegalt : public KiemeltOszlopDelegate
{
public:
    // The grid is kept so that paint can ask which column is currently highlighted.
    CikkDelegalt(QTableView* racs) : KiemeltOszlopDelegate(racs), m_racs(racs) {}

    // Set by oszlopok after each read, because a new result may move the columns; -1 matches no
    // column, so that layout is then never used.
    int nevOszlop = -1;
    int kodOszlop = -1;
    int katOszlop = -1;

    void paint(QPainter* p, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        const bool kijelolt = option.state & QStyle::State_Selected;
        const bool kulcs = index.column() == kiemeltOszlop(m_racs);
        // The highlighted column keeps its colour even on the selected row. Only selected cells
        // outside it get white text, so a selected row shows black text on the highlight in the
        // key column and white elsewhere.
        const QColor hatter =
            kulcs ? KiemeloSzin()
                  : (kijelolt ? KijeloltSzin() : option.palette.color(QPalette::Base));
        const QColor toll = kijelolt && !kulcs ? QColor(Qt::white) : QColor(Qt::black);
        // The font, pen and clip are changed below; restore leaves the painter as it was for the
        // next cell.
        p->save();
        p->fillRect(option.rect, hatter);
        p->setPen(toll);
        p->setClipRect(option.rect);
        // Two lines in one cell: the 12 pt bold name at top+2 and the 9 pt category at top+22,
        // which fits in the fixed 44 px row height set in the constructor.
        if (index.column() == nevOszlop) {
            QFont f = option.font;
            f.setPointSize(12);
            f.setBold(true);
            p->setFont(f);
            const QRect r = option.rect;
            p->drawText(QRect(r.left() + 2, r.top() + 2, r.width() - 2, r.height() - 2),
                        Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, index.data().toString());
            f.setPointSize(9);
            f.setBold(false);
            p->setFont(f);
            const QString kat =
                katOszlop < 0 ? QString() : index.sibling(index.row(), katOszlop).data().toString();
            p->drawText(QRect(r.left() + 2, r.top() + 22, r.width() - 2, r.height() - 22),
                        Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, kat);
        } else {
            QFont f = option.font;
            // Only the code column changes font; the price and other cells keep the grid's font.
            if (index.column() == kodOszlop)
                f = PixelBetu(QStringLiteral("Segoe UI"), 16);
            p->setFont(f);
            // The model answers this role for the price fields (right-aligned); any other column
            // falls back to left, vertically centred.
            const QVariant igazitas = index.data(Qt::TextAlignmentRole);
            const int a =
                igazitas.isValid() ? igazitas.toInt() : int(Qt::AlignLeft | Qt::AlignVCenter);
            p->drawText(option.rect.adjusted(2, 0, -2, 0), a | Qt::TextSingleLine,
                        index.data().toString());
        }
        p->restore();
    }

private:
    QTableView* m_racs;
};

} // namespace

// --- Model -------------------------------------------------------------------

CikkValasztModell::CikkValasztModell(const QString& arOszlop, QObject* szulo)
    : RacsModell(szulo), m_arOszlop(arOszlop)
{
}

// For price fields, the raw value is read straight from QSqlQueryModel, not through
// RacsModell::data, and then formatted with the money format. A NULL price shows as an empty cell,
// not as a formatted zero.
QVariant CikkValasztModell::data(const QModelIndex& index, int role) const
{
    if (index.isValid() && (role == Qt::DisplayRole || role == Qt::TextAlignmentRole)) {
        const QString nev = record().fieldName(index.column());
        if (arMezo(nev)) {
            if (role == Qt::TextAlignmentRole)
                return int(Qt::AlignRight | Qt::AlignVCenter);
            const QVariant v = QSqlQueryModel::data(index, Qt::EditRole);
            return v.isNull() ? QString() : SzamFormat(v.toDouble(), Beall.PenzFormatum);
        }
    }
    return RacsModell::data(index, role);
}

// Titles go by field name, so they follow the columns wherever a read puts them; only the
// category's price column is titled "ár".
QVariant CikkValasztModell::headerData(int section, Qt::Orientation o, int role) const
{
    if (o == Qt::Horizontal && role == Qt::DisplayRole) {
        const QString nev = record().fieldName(section);
        if (nev == QLatin1String("cikkszam"))
            return QStringLiteral("kód");
        if (nev == QLatin1String("cikkszam_nev"))
            return QStringLiteral("termék");
        if (nev == m_arOszlop)
            return QStringLiteral("ár");
    }
    return RacsModell::headerData(section, o, role);
}

// --- Window ------------------------------------------------------------------

Tfrm_CikkszamValaszt::Tfrm_CikkszamValaszt(int arkat, QWidget* szulo)
    : QDialog(szulo), m_arOszlop(ArOszlop(arkat)), m_rendezes(QStringLiteral("cikkszam"))
{
    setObjectName(QStringLiteral("frm_CikkszamValaszt"));
    setWindowTitle(QStringLiteral("Tétel választás"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    resize(560, 600);

    auto* fo = new QVBoxLayout(this);
    fo->setContentsMargins(0, 0, 0, 0);
    fo->setSpacing(0);

    auto* eszkoztar = new QToolBar(this);
    eszkoztar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Return and Enter both pick. Adding the actions to the dialog makes these shortcuts and
    // Escape work from any of its controls.
    m_kivalaszt = new QAction(QStringLiteral("Kiválasztás"), this);
    m_kivalaszt->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    m_kivalaszt->setToolTip(QStringLiteral("OK"));
    m_megsem = new QAction(QStringLiteral("Mégsem"), this);
    m_megsem->setShortcut(QKeySequence(Qt::Key_Escape));
    addAction(m_kivalaszt);
    addAction(m_megsem);
    eszkoztar->addAction(m_kivalaszt);
    eszkoztar->addAction(m_megsem);
    fo->addWidget(eszkoztar);
    connect(m_kivalaszt, &QAction::triggered, this, &Tfrm_CikkszamValaszt::kivalaszt);
    connect(m_megsem, &QAction::triggered, this, &QDialog::reject);

    auto* fej = new QFrame(this);
    fej->setFrameShape(QFrame::StyledPanel);
    auto* fejSor = new QHBoxLayout(fej);
    fejSor->setContentsMargins(6, 4, 6, 4);
    m_kereso = new QLineEdit(fej);
    m_kereso->setObjectName(QStringLiteral("kereso"));
    // The minus and plus buttons take no focus, so a click leaves the typing in the search box;
    // csokkent and novel also give the focus back to it.
    m_minusz = new QToolButton(fej);
    m_minusz->setText(QStringLiteral("−"));
    m_minusz->setFocusPolicy(Qt::NoFocus);
    m_mennyiseg = new QLineEdit(QStringLiteral("1"), fej);
    m_mennyiseg->setObjectName(QStringLiteral("mennyiseg"));
    m_mennyiseg->setAlignment(Qt::AlignCenter);
    m_mennyiseg->setFixedWidth(60);
    m_plusz = new QToolButton(fej);
    m_plusz->setText(QStringLiteral("+"));
    m_plusz->setFocusPolicy(Qt::NoFocus);
    auto* cim = new QLabel(QStringLiteral("Tétel választás  "), fej);
    cim->setFont(PixelBetu(QStringLiteral("Arial"), 15, true));
    cim->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    fejSor->addWidget(m_kereso, 1);
    fejSor->addWidget(m_minusz);
    fejSor->addWidget(m_mennyiseg);
    fejSor->addWidget(m_plusz);
    fejSor->addWidget(cim);
    fo->addWidget(fej);
    connect(m_minusz, &QToolButton::clicked, this, &Tfrm_CikkszamValaszt::csokkent);
    connect(m_plusz, &QToolButton::clicked, this, &Tfrm_CikkszamValaszt::novel);

    m_racs = new QTableView(this);
    m_racs->setObjectName(QStringLiteral("racs"));
    m_racs->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_racs->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_racs->setSelectionMode(QAbstractItemView::SingleSelection);
    m_racs->setFont(PixelBetu(QStringLiteral("Segoe UI"), 27));
    m_racs->verticalHeader()->setDefaultSectionSize(44);
    m_racs->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_racs->verticalHeader()->hide();
    // The titles in the window's own font, not the grid's large one.
    QFont cimBetu = font();
    cimBetu.setBold(true);
    cimBetu.setPointSize(Beall.BetuMeret);
    m_racs->horizontalHeader()->setFont(cimBetu);
    m_racs->horizontalHeader()->setSectionsClickable(true);
    // A right click on the grid lists its actions: Kiválasztás and Mégsem.
    m_racs->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_racs->addAction(m_kivalaszt);
    m_racs->addAction(m_megsem);
    m_modell = new CikkValasztModell(m_arOszlop, this);
    m_racs->setModel(m_modell);
    m_racs->setItemDelegate(new CikkDelegalt(m_racs));
    fo->addWidget(m_racs, 1);
    // A double click goes through kivalaszt, so an empty list never accepts.
    connect(m_racs, &QTableView::doubleClicked, this, &Tfrm_CikkszamValaszt::kivalaszt);
    // rendez can throw DbHiba from the read, so it runs inside HibaKezel rather than letting the
    // exception leave the slot.
    connect(m_racs->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int o) { HibaKezel(this, [&] { rendez(o); }); });
    // Connected after setModel, because setModel replaces the selection model, and an earlier
    // connection would listen to the old one.
    connect(m_racs->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &Tfrm_CikkszamValaszt::szamlaloFrissit);

    auto* sor = new QStatusBar(this);
    // Fixed widths of the three status fields: 0 is the centred record counter, 1 the item count.
    const int szelessegek[3] = {77, 150, 50};
    for (int i = 0; i < 3; ++i) {
        m_statusz[i] = new QLabel(sor);
        m_statusz[i]->setFixedWidth(szelessegek[i]);
        if (i == 0)
            m_statusz[i]->setAlignment(Qt::AlignCenter);
        sor->addWidget(m_statusz[i]);
    }
    fo->addWidget(sor);

    // Both filters are handled in eventFilter, which tells the two apart by the object.
    m_racs->installEventFilter(this);
    m_kereso->installEventFilter(this);
    // Every edit of the search box reads the list again with the current sort.
    connect(m_kereso, &QLineEdit::textChanged, this,
            [this](const QString& s) { HibaKezel(this, [&] { keres(s); }); });

    AblakBeallit(this, true, false);
    m_kereso->setFont(font());
}

QLabel* Tfrm_CikkszamValaszt::statusz(int i) const
{
    // i must be 0, 1 or 2; there is no range check.
    return m_statusz[i];
}

// The steps run in this order: load, fix the columns and the delegate's indexes, then set the
// cursor on the first row's code column (column 0 if there is none), then update the count and the
// counter. An empty result leaves no current row, and the counter shows 0.
void Tfrm_CikkszamValaszt::olvas(const QString& sql)
{
    m_modell->nyit(sql);
    oszlopok();
    if (m_modell->rowCount() > 0)
        m_racs->setCurrentIndex(
            m_modell->index(0, std::max(0, m_modell->oszlop(QStringLiteral("cikkszam")))));
    m_statusz[1]->setText(QStringLiteral("Tételek száma: ") +
                          QString::number(m_modell->rowCount()));
    szamlaloFrissit();
}

void Tfrm_CikkszamValaszt::megnyit(int elozo)
{
    // The search text is empty, and m_rendezes starts as "cikkszam".
    olvas(CikkValasztSql(QString(), m_rendezes));
    OszlopKiemel(m_racs, m_modell->oszlop(QStringLiteral("cikkszam")));
    // When elozo is not in the list, the cursor stays on the first row; when it is found, the
    // column of the cursor is kept.
    if (elozo != -1) {
        const int sor = m_modell->keres(QStringLiteral("cikkazon"), elozo);
        if (sor >= 0)
            m_racs->setCurrentIndex(m_modell->index(sor, m_racs->currentIndex().column()));
    }
}

void Tfrm_CikkszamValaszt::keres(const QString& szoveg)
{
    olvas(CikkValasztSql(szoveg, m_rendezes));
}

void Tfrm_CikkszamValaszt::rendez(int oszlop)
{
    // A section outside the record gives an empty name, and the click is then ignored.
    const QString mezo = m_modell->record().fieldName(oszlop);
    if (mezo.isEmpty())
        return;
    m_rendezes = mezo;
    // The new sort keeps the search text already typed.
    olvas(CikkValasztSql(m_kereso->text(), m_rendezes));
    OszlopKiemel(m_racs, oszlop);
    m_kereso->setFocus();
}

void Tfrm_CikkszamValaszt::oszlopok()
{
    // The category column stays hidden, but the delegate still reads it through katOszlop.
    const int kod = m_modell->oszlop(QStringLiteral("cikkszam"));
    const int nev = m_modell->oszlop(QStringLiteral("cikkszam_nev"));
    const int ar = m_modell->oszlop(m_arOszlop);
    for (int c = 0; c < m_modell->columnCount(); ++c)
        m_racs->setColumnHidden(c, c != kod && c != nev && c != ar);
    if (auto* d = dynamic_cast<CikkDelegalt*>(m_racs->itemDelegate())) {
        d->kodOszlop = kod;
        d->nevOszlop = nev;
        d->katOszlop = m_modell->oszlop(QStringLiteral("cikkat_nev"));
    }
    szelessegek();
}

void Tfrm_CikkszamValaszt::szelessegek()
{
    // The width is split 25/50/25 after 40 px are taken off, each share with a minimum. For
    // example, a 560 px grid gives w = 520, so code 130, name 260, price 130.
    const int w = m_racs->width() - 40;
    const int kod = m_modell->oszlop(QStringLiteral("cikkszam"));
    const int nev = m_modell->oszlop(QStringLiteral("cikkszam_nev"));
    const int ar = m_modell->oszlop(m_arOszlop);
    if (kod >= 0)
        m_racs->setColumnWidth(kod, std::max(20, int(w * 0.25)));
    if (nev >= 0)
        m_racs->setColumnWidth(nev, std::max(40, int(w * 0.5)));
    if (ar >= 0)
        m_racs->setColumnWidth(ar, std::max(20, int(w * 0.25)));
}

void Tfrm_CikkszamValaszt::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    // The shares are recomputed on every resize, so the three columns keep filling the grid.
    szelessegek();
}

void Tfrm_CikkszamValaszt::szamlaloFrissit()
{
    const QModelIndex i = m_racs->currentIndex();
    // The row is passed 1-based, or 0 when there is no current row.
    m_statusz[0]->setText(RekordSzamlalo(m_modell->rowCount(), i.isValid() ? i.row() + 1 : 0));
}

void Tfrm_CikkszamValaszt::csokkent()
{
    // At 0 or below, the text is left as it is, so minus never makes the quantity negative.
    const int db = EgeszErtek(m_mennyiseg->text());
    if (db > 0)
        m_mennyiseg->setText(QString::number(db - 1));
    m_kereso->setFocus();
}

void Tfrm_CikkszamValaszt::novel()
{
    m_mennyiseg->setText(QString::number(EgeszErtek(m_mennyiseg->text()) + 1));
    m_kereso->setFocus();
}

void Tfrm_CikkszamValaszt::kivalaszt()
{
    // Nothing to pick in an empty list: the window stays open.
    if (m_racs->currentIndex().isValid())
        accept();
}

TetelValasztas Tfrm_CikkszamValaszt::valasztas() const
{
    // The defaults are the cancel answer: cikkazon -1, price 0, kellar false.
    TetelValasztas v;
    const QModelIndex i = m_racs->currentIndex();
    if (!i.isValid())
        return v;
    const int sor = i.row();
    v.cikkazon = Egesz(m_modell->mezo(sor, QStringLiteral("cikkazon")));
    v.ar = Szam(m_modell->mezo(sor, m_arOszlop));
    v.kellar = IgenE(m_modell->mezo(sor, QStringLiteral("kellar")));
    // The quantity box is parsed with 0 as the default value.
    v.db = SzamErtek(m_mennyiseg->text(), 0);
    v.nev = Szoveg(m_modell->mezo(sor, QStringLiteral("cikkszam_nev")));
    v.kod = Szoveg(m_modell->mezo(sor, QStringLiteral("cikkszam")));
    v.vankedv = IgenE(m_modell->mezo(sor, QStringLiteral("vankedv")));
    return v;
}

bool Tfrm_CikkszamValaszt::eventFilter(QObject* obj, QEvent* e)
{
    if (e->type() != QEvent::KeyPress)
        return QDialog::eventFilter(obj, e);
    auto* k = static_cast<QKeyEvent*>(e);
    // Ctrl and Alt combinations pass on, so shortcuts still work from the grid. Setting the text
    // fires textChanged, which runs the search with that letter, and returning true keeps the
    // letter from reaching the grid.
    if (obj == m_racs) {
        // Typing in the grid starts a search with that letter.
        const QString betu = k->text().toLower();
        if (!(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && keresoBetu(betu)) {
            m_kereso->setFocus();
            m_kereso->setText(betu);
            m_kereso->setCursorPosition(int(betu.size()));
            return true;
        }
    } else if (obj == m_kereso) {
        // The key is consumed, so the first press only moves the focus to the grid and does not
        // move the cursor.
        switch (k->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            m_racs->setFocus();
            return true;
        default:
            break;
        }
        // "+" starts the quantity: the next digits go to the quantity box.
        if (k->text() == QLatin1String("+")) {
            m_mennyiseg->setText(QStringLiteral("+"));
            m_mennyiseg->setFocus();
            m_mennyiseg->setCursorPosition(1);
            return true;
        }
    }
    return QDialog::eventFilter(obj, e);
}

TetelValasztas TetelValaszt(int elozo, int arkat, QWidget* szulo)
{
    // The dialog lives on the stack, and a failed megnyit returns the cancel answer without
    // showing the window.
    Tfrm_CikkszamValaszt w(arkat, szulo);
    if (!HibaKezel(szulo, [&] { w.megnyit(elozo); }))
        return {};
    w.kereso()->setFocus();
    // A reject, from Mégsem or Escape, also returns the default, cancelled TetelValasztas.
    if (w.exec() != QDialog::Accepted)
        return {};
    return w.valasztas();
}
