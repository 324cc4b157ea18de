/*
 * Builds the cash journal dialog and runs its commands. Each command is a window-wide action that
 * runs its step inside HibaKezel, and the toolbar and the grid's pop-up menu share these actions.
 * The grid shows KasszaModell through a delegate that colours rows by entry kind. The sort field
 * and the period in m_rendezo, m_tol and m_ig drive every reload through ujraNyit, which reopens
 * the model, puts the cursor back on an entry by its key, refits the columns and refreshes the
 * status bar. Period and sort changes keep their old values when the reload throws.
 */
#include "Cassa.h"

#include "Beall.h"
#include "HibaKezeles.h"
#include "Idoszak.h"
#include "Inp2.h"
#include "InpStr.h"
#include "KasszaAdat.h"
#include "KasszaModell.h"
#include "KiemeltOszlopDelegate.h"
#include "KozosDB.h"
#include "RiportKiad.h"
#include "Seged.h"
#include "SegedUI.h"
#include "SzovegNyomtat.h"
#include "rpt_Cassa.h"

#include <QAction>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

namespace
{

// Column shares of the grid width less 40 pixels, in column order.
const QList<int> Aranyok{7, 7, 16, 11, 7, 11, 9, 9, 9, 14};

// The key column in the key colour, the sorted column marked, and the
// colours of the entry's kind.
class KasszaDelegalt : public KiemeltOszlopDelegate
{
public:
    KasszaDelegalt(KasszaModell* modell, QObject* szulo)
        : KiemeltOszlopDelegate(szulo), m_modell(modell)
    {
    }

protected:
    // The base options come first; the key colour then covers the key column only when the row is
    // not selected, and a valid kind colour from KasszaSorSzin overrides both.
    void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& index) const override
    {
        KiemeltOszlopDelegate::initStyleOption(o, index);
        const bool kijelolt = o->state & QStyle::State_Selected;
        const bool kulcs = index.column() == KasszaModell::Sorszam;
        if (kulcs && !kijelolt)
            o->backgroundBrush = KiemeloSzin();
        const KasszaSzin sz = KasszaSorSzin(
            m_modell->mezo(index.row(), QStringLiteral("szorzo")).toInt(),
            m_modell->mezo(index.row(), QStringLiteral("cassatip")).toString(), kijelolt, kulcs);
        if (sz.hatter.isValid())
            o->backgroundBrush = sz.hatter;
        if (sz.szoveg.isValid()) {
            // Setting the highlighted text colour too keeps the kind's text colour on a selected
            // row.
            o->palette.setColor(QPalette::Text, sz.szoveg);
            o->palette.setColor(QPalette::HighlightedText, sz.szoveg);
        }
    }

private:
    KasszaModell* m_modell;
};

} // namespace

// The journal is read at the end of construction, so a database error leaves the constructor
// instead of opening an empty window.
Tfrm_Cassa::Tfrm_Cassa(QWidget* szulo)
    : QDialog(szulo), m_rendezo(KasszaAlapRendezes), m_tol(QDate::currentDate()),
      m_ig(QDate::currentDate())
{
    setObjectName(QStringLiteral("frm_Cassa"));
    setWindowTitle(QStringLiteral("Kassza"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setSizeGripEnabled(true);
    resize(980, 520);

    QAction* frissitA = ujAkcio(QStringLiteral("aFrissit"), QStringLiteral("Frissít"), Qt::Key_F5,
                                &Tfrm_Cassa::frissit);
    QAction* berakasA = ujAkcio(QStringLiteral("aBerakas"), QStringLiteral("Kp berakás"),
                                QKeySequence(Qt::CTRL | Qt::Key_B), &Tfrm_Cassa::berakas);
    QAction* kivetelA = ujAkcio(QStringLiteral("aKivetel"), QStringLiteral("Kp kivétel"),
                                QKeySequence(Qt::CTRL | Qt::Key_K), &Tfrm_Cassa::kivetel);
    QAction* megjA = ujAkcio(QStringLiteral("aMegjegyzes"), QStringLiteral("Megjegyzés"),
                             Qt::Key_F2, &Tfrm_Cassa::megjegyzes);
    QAction* idoszakA = ujAkcio(QStringLiteral("aIdoszak"), QStringLiteral("Időszak"), Qt::Key_F3,
                                &Tfrm_Cassa::idoszak);
    QAction* nyomtatA = ujAkcio(QStringLiteral("aNyomtat"), QStringLiteral("Nyomtat"),
                                QKeySequence(Qt::CTRL | Qt::Key_P), &Tfrm_Cassa::nyomtat);
    // Close is built apart from ujAkcio: it rejects the dialog directly, on Escape, without going
    // through HibaKezel.
    auto* bezarA = new QAction(style()->standardIcon(QStyle::SP_DialogCloseButton),
                               QStringLiteral("Bezár"), this);
    bezarA->setObjectName(QStringLiteral("aBezar"));
    bezarA->setShortcut(Qt::Key_Escape);
    addAction(bezarA);
    connect(bezarA, &QAction::triggered, this, &QDialog::reject);

    const QStyle* s = style();
    frissitA->setIcon(s->standardIcon(QStyle::SP_BrowserReload));
    berakasA->setIcon(s->standardIcon(QStyle::SP_ArrowDown));
    kivetelA->setIcon(s->standardIcon(QStyle::SP_ArrowUp));
    megjA->setIcon(s->standardIcon(QStyle::SP_FileDialogDetailedView));
    idoszakA->setIcon(s->standardIcon(QStyle::SP_FileDialogContentsView));
    nyomtatA->setIcon(s->standardIcon(QStyle::SP_DialogSaveButton));

    auto* eszkoztar = new QToolBar(this);
    eszkoztar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    eszkoztar->setIconSize(QSize(32, 32));
    const QList<QList<QAction*>> csoportok{{frissitA}, {berakasA, kivetelA}, {megjA},
                                           {idoszakA}, {nyomtatA},           {bezarA}};
    // A separator goes before every group but the first.
    for (int i = 0; i < csoportok.size(); ++i) {
        if (i)
            eszkoztar->addSeparator();
        eszkoztar->addActions(csoportok[i]);
    }

    m_cim = CimPanel(QStringLiteral("Teljes kasszatörténet"), Qt::AlignCenter, this);
    m_cim->setObjectName(QStringLiteral("pnlCim"));

    m_modell = new KasszaModell(this);
    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("grdCassa"));
    m_grid->setModel(m_modell);
    ListaRacsBeallit(m_grid);
    m_grid->setItemDelegate(new KasszaDelegalt(m_modell, m_grid));
    m_grid->horizontalHeader()->setSectionsClickable(true);
    m_grid->horizontalHeader()->setHighlightSections(false);
    // The pop-up menu: deposit and withdrawal, remark, period, print,
    // refresh.
    m_grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    const QList<QList<QAction*>> menu{
        {berakasA, kivetelA}, {megjA}, {idoszakA}, {nyomtatA}, {frissitA}};
    for (int i = 0; i < menu.size(); ++i) {
        if (i) {
            // A separator in an actions context menu has to be an action of its own.
            auto* el = new QAction(m_grid);
            el->setSeparator(true);
            m_grid->addAction(el);
        }
        m_grid->addActions(menu[i]);
    }

    auto* allapot = new QStatusBar(this);
    allapot->setSizeGripEnabled(false);
    // Minimum widths of the record counter, the recording time and the original text; the fourth
    // label has no minimum and, with stretch 1, takes the rest of the bar.
    const int szelek[] = {100, 160, 300, 0};
    for (std::size_t i = 0; i < m_statusz.size(); ++i) {
        m_statusz[i] = new QLabel(this);
        m_statusz[i]->setObjectName(QStringLiteral("lblStatusz%1").arg(i));
        m_statusz[i]->setMinimumWidth(szelek[i]);
        allapot->addWidget(m_statusz[i], i + 1 == m_statusz.size() ? 1 : 0);
    }
    m_statusz[0]->setAlignment(Qt::AlignCenter);

    auto* fo = new QVBoxLayout(this);
    fo->setContentsMargins(0, 0, 0, 0);
    fo->setSpacing(0);
    fo->addWidget(eszkoztar);
    fo->addWidget(m_cim);
    fo->addWidget(m_grid, 1);
    fo->addWidget(allapot);

    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &Tfrm_Cassa::statuszFrissit);
    // Header clicks are not actions, so the sort step gets its own HibaKezel boundary here.
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int o) { HibaKezel(this, [&] { rendez(o); }); });

    // Column widths follow the grid's size through eventFilter.
    m_grid->installEventFilter(this);
    AblakBeallit(this, true, false);
    OszlopKiemel(m_grid, KasszaModell::Sorszam);
    ujraNyit(-1);
}

// The member pointer is captured by value, so each action's lambda calls its own step on this
// window.
QAction* Tfrm_Cassa::ujAkcio(const QString& nev, const QString& felirat,
                             const QKeySequence& billentyu, void (Tfrm_Cassa::*fv)())
{
    auto* a = new QAction(felirat, this);
    a->setObjectName(nev);
    a->setShortcut(billentyu);
    a->setShortcutContext(Qt::WindowShortcut);
    addAction(a);
    // The window's boundary: an error of the step ends in the error box.
    connect(a, &QAction::triggered, this, [this, fv] { HibaKezel(this, [&] { (this->*fv)(); }); });
    return a;
}

QAction* Tfrm_Cassa::akcio(const QString& nev) const
{
    // Looks the action up by object name; an unknown name gives null.
    return findChild<QAction*>(nev);
}

void Tfrm_Cassa::ujraNyit(int cassa)
{
    m_modell->nyit(m_rendezo, m_tol, m_ig);
    // sorAzon maps an entry key to its row in the new result; a key no longer there, like -1,
    // falls back to the default row. Example: under the default sort the cursor goes to row 0,
    // under any other sort to the last row; an empty journal leaves no current row.
    int sor = cassa >= 0 ? m_modell->sorAzon(cassa) : -1;
    if (sor < 0 && m_modell->rowCount() > 0)
        sor = m_rendezo == KasszaAlapRendezes ? 0 : m_modell->rowCount() - 1;
    if (sor >= 0)
        m_grid->setCurrentIndex(m_modell->index(sor, 0));
    oszlopok();
    statuszFrissit();
}

void Tfrm_Cassa::frissit()
{
    // The current entry is kept by its cassa key rather than its row, as the reread may move it.
    const int sor = m_grid->currentIndex().row();
    ujraNyit(sor >= 0 ? m_modell->mezo(sor, QStringLiteral("cassa")).toInt() : -1);
}

void Tfrm_Cassa::berakas()
{
    penzmozgas(QStringLiteral("Kp berakás"), QStringLiteral("Mekkora összeget raksz be?"),
               &KasszaBerakas);
}

void Tfrm_Cassa::kivetel()
{
    penzmozgas(QStringLiteral("Kp kivét"), QStringLiteral("Mekkora összeget veszel ki?"),
               &KasszaKivetel);
}

void Tfrm_Cassa::penzmozgas(const QString& felirat, const QString& kerdes,
                            void (*rogzit)(double, const QString&))
{
    // The amount-and-text dialog, its text as long as an entry's may be.
    Tfrm_Inp2 d(this);
    d.beallit(felirat, kerdes, 0, {});
    d.megjegyzesSzerkeszto()->setMaxLength(50);
    // Cancelling writes nothing; after a write the journal is reread and the cursor goes to the
    // default row.
    if (d.exec() != QDialog::Accepted)
        return;
    rogzit(d.ertek(), d.megjegyzes());
    ujraNyit(-1);
}

void Tfrm_Cassa::megjegyzes()
{
    const int sor = m_grid->currentIndex().row();
    if (sor < 0)
        return;
    const int cassa = m_modell->mezo(sor, QStringLiteral("cassa")).toInt();
    QString szoveg = m_modell->mezo(sor, QStringLiteral("szoveg")).toString();
    if (!InpSzoveg(QStringLiteral("Megjegyzés"), QStringLiteral("Add meg a megjegyzést!"), szoveg,
                   50, true, this))
        return;
    KasszaMegjegyzes(cassa, szoveg);
    // The edited entry stays current after the reread.
    ujraNyit(cassa);
}

void Tfrm_Cassa::idoszak()
{
    // The dialog starts from the current period and works on copies, so cancelling changes
    // nothing.
    QDate tol = m_tol, ig = m_ig;
    if (!IdoszakKer(tol, ig, {}, this))
        return;
    // The window's period changes only when the journal could be read.
    const QDate regiTol = m_tol, regiIg = m_ig;
    m_tol = tol;
    m_ig = ig;
    try {
        ujraNyit(-1);
    } catch (...) {
        m_tol = regiTol;
        m_ig = regiIg;
        throw;
    }
    // The title changes only after a successful read.
    m_cim->setText(KasszaSzuroCim(m_tol, m_ig));
}

void Tfrm_Cassa::nyomtat()
{
    // Prints with the window's own sort field and period.
    KasszaLista(m_rendezo, m_tol, m_ig, this);
}

void Tfrm_Cassa::rendez(int oszlop)
{
    // A column with no sort field in KasszaRendezoMezok is ignored.
    if (oszlop < 0 || oszlop >= KasszaRendezoMezok().size())
        return;
    const QString regi = m_rendezo;
    const int sor = m_grid->currentIndex().row();
    const int cassa = sor >= 0 ? m_modell->mezo(sor, QStringLiteral("cassa")).toInt() : -1;
    m_rendezo = KasszaRendezoMezok().at(oszlop);
    try {
        ujraNyit(cassa);
    } catch (...) {
        m_rendezo = regi;
        throw;
    }
    // The header mark moves only once the reread succeeded; a failure keeps the old sort and the
    // old mark.
    OszlopKiemel(m_grid, oszlop);
}

void Tfrm_Cassa::statuszFrissit()
{
    const int sor = m_grid->currentIndex().row();
    // The position is one-based: row index 4 of 25 shows as record 5; with no current row it shows
    // 0.
    m_statusz[0]->setText(RekordSzamlalo(m_modell->rowCount(), sor + 1));
    const QVariant rogzitve = m_modell->mezo(sor, QStringLiteral("rogzitve"));
    m_statusz[1]->setText(rogzitve.isNull() ? QString()
                                            : DatumFormat(rogzitve.toDateTime(),
                                                          QStringLiteral("yyyy.mm.dd hh:nn:ss")));
    // The entry's first text, kept while the Megjegyzés command corrects the shown one.
    m_statusz[2]->setText(m_modell->mezo(sor, QStringLiteral("eredetiszoveg")).toString());
}

void Tfrm_Cassa::oszlopok()
{
    // The shares add up to 100: a grid 1040 pixels wide leaves 1000, so the first column, with a
    // share of 7, gets about 70 pixels.
    OszlopAranyok(m_grid, Aranyok, 40);
}

bool Tfrm_Cassa::eventFilter(QObject* o, QEvent* e)
{
    // Only the grid's resizes are handled here; the event still goes on to the base filter, whose
    // answer is returned.
    if (o == m_grid && e->type() == QEvent::Resize)
        oszlopok();
    return QDialog::eventFilter(o, e);
}

void KasszaNyit(QWidget* szulo)
{
    // The dialog lives on the stack until exec returns, and a constructor error reaches the
    // caller.
    Tfrm_Cassa w(szulo);
    w.exec();
}

void KasszaLista(const QString& rendezo, const QDate& tol, const QDate& ig, QWidget* szulo)
{
    // keskenyblokk is tested first and wins when both are set; the narrow report takes no sort
    // field.
    if (Beall.keskenyblokk)
        RiportFuttat(TqrCassa60(tol, ig), szulo);
    else if (Beall.csiliviliblokk)
        RiportFuttat(TqrCassa(rendezo, tol, ig), szulo);
    else
        SzovegNyomtatMutat(1, KasszaSzovegLista(rendezo, tol, ig), false, szulo);
}
