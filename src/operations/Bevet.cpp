/*
 * Runs the stock document window: the upper grid lists the documents of BevetListaSql, and the
 * lower grid lists the lines of the current one. Each change of the current document goes through
 * aktualisValtozott, which reloads the lines, switches the actions by the document's state, and
 * updates the title and the counter. Commands run inside HibaKezel, so their errors are shown
 * rather than thrown. Changes go through frissitve, which reloads the list and returns to the same
 * document whether the change succeeded or was refused. The questions to the operator come from
 * m_horgok, which the constructor fills with the program's dialogs wherever the caller left one
 * empty.
 */
#include "Bevet.h"

#include "Beall.h"
#include "BevetAdat.h"
#include "Combo.h"
#include "HibaKezeles.h"
#include "Inp.h"
#include "KeszletAblak.h"
#include "KozosDB.h"
#include "LekerdezesModell.h"
#include "RiportKiad.h"
#include "Seged.h"
#include "SegedUI.h"
#include "SzovegNyomtat.h"
#include "TorzsGyujto.h"
#include "Uzenetek.h"
#include "rpt_BevSzall.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QSplitter>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

namespace
{

const QString NincsJog = QStringLiteral("Nincs jogosultság a művelethez.");

// The number dialog preset with the number's shortest form, so a price with
// decimals is offered as it is and not rounded to the money format.
bool szamKer(const QString& felirat, const QString& kerdes, double& szam, QWidget* szulo)
{
    Tfrm_Inp d(szulo);
    d.beallit(felirat, kerdes, SzamSzoveg(szam));
    // On cancel `szam` keeps its incoming value and false tells the caller to stop; only an
    // accepted dialog overwrites it.
    if (d.exec() != QDialog::Accepted)
        return false;
    szam = d.ertek();
    return true;
}

// Both grids share this setup: the given object name, the model, the common list look of
// ListaRacsBeallit, and no highlighted header sections.
QTableView* racs(const char* nev, LekerdezesModell* modell, QWidget* szulo)
{
    auto* r = new QTableView(szulo);
    r->setObjectName(QLatin1String(nev));
    r->setModel(modell);
    ListaRacsBeallit(r);
    r->horizontalHeader()->setHighlightSections(false);
    return r;
}

} // namespace

Tfrm_Bevet::Tfrm_Bevet(QWidget* szulo, BevetHorgok horgok)
    : QDialog(szulo), m_horgok(std::move(horgok))
{
    setObjectName(QStringLiteral("frm_Bevet"));
    setWindowTitle(QStringLiteral("Bevételezések"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setSizeGripEnabled(true);
    resize(760, 560);
    // A hook the caller supplied is kept as it is; each empty one gets the program's own dialog,
    // parented on this window.
    if (!m_horgok.ugyfel)
        m_horgok.ugyfel = [this](const QStringList& l) {
            return InpCombo(QStringLiteral("Ügyfél megadás"), l, this);
        };
    if (!m_horgok.gyujto)
        m_horgok.gyujto = [this](double& ar) { return GyujtoValasztAr(-1, true, ar, this); };
    if (!m_horgok.szam)
        m_horgok.szam = [this](const QString& f, const QString& k, double& sz) {
            return szamKer(f, k, sz, this);
        };

    using SP = QStyle::StandardPixmap;
    // aktualisValtozott looks these actions up again through akcio by the names given here, so the
    // two sets of strings must stay identical.
    QAction* aUjBevet = AblakAkcio(this, "aUjBevet", QStringLiteral("Új bevét"),
                                   QKeySequence(Qt::Key_F3), SP::SP_FileIcon);
    QAction* aUjSelejtezes =
        AblakAkcio(this, "aUjSelejtezes", QStringLiteral("Új selejtezés"),
                   QKeySequence(Qt::SHIFT | Qt::Key_F3), SP::SP_DialogDiscardButton);
    QAction* aUjKiadas =
        AblakAkcio(this, "aUjKiadas", QStringLiteral("Új kiadás"), {}, SP::SP_ArrowForward);
    QAction* aSzerkesztes =
        AblakAkcio(this, "aSzerkesztes", QStringLiteral("Szerkesztés"), QKeySequence(Qt::Key_F4),
                   SP::SP_FileDialogDetailedView, QStringLiteral("Mozgás szerkesztése"));
    QAction* aSztorno =
        AblakAkcio(this, "aSztorno", QStringLiteral("Sztornó"), QKeySequence(Qt::Key_F6),
                   SP::SP_DialogCancelButton, QStringLiteral("Mozgás stornó"));
    QAction* aKonyveles =
        AblakAkcio(this, "aKonyveles", QStringLiteral("Könyvelés"), QKeySequence(Qt::Key_F5),
                   SP::SP_DialogApplyButton, QStringLiteral("Mozgás könyvelése"));
    QAction* aNyomtat =
        AblakAkcio(this, "aNyomtat", QStringLiteral("Nyomtat"), QKeySequence(Qt::CTRL | Qt::Key_P),
                   SP::SP_FileDialogContentsView);
    QAction* aBezar = AblakAkcio(this, "aBezar", QStringLiteral("Bezár"),
                                 QKeySequence(Qt::Key_Escape), SP::SP_DialogCloseButton);
    QAction* aUjSor = AblakAkcio(this, "aUjSor", QStringLiteral("Új sor"),
                                 QKeySequence(Qt::Key_Insert), SP::SP_FileDialogNewFolder);
    QAction* aSorTorles = AblakAkcio(this, "aSorTorles", QStringLiteral("Sor törlése"),
                                     QKeySequence(Qt::CTRL | Qt::Key_Delete), SP::SP_TrashIcon);

    QToolBar* felso =
        AblakEszkoztar(this, {aUjBevet, aUjSelejtezes, aUjKiadas, aSzerkesztes, aSztorno, nullptr,
                              aKonyveles, nullptr, aNyomtat, nullptr, aBezar});

    QLabel* cim = CimPanel(QStringLiteral("Bevételezések  "), Qt::AlignRight, this);
    // The document label sits inside the title panel through its own layout; the stretch keeps it
    // on the left while the panel's own text is right-aligned.
    m_bizonylatCimke = new QLabel(cim);
    m_bizonylatCimke->setObjectName(QStringLiteral("lblBizonylat"));
    m_bizonylatCimke->setFont(font());
    auto* cimSor = new QHBoxLayout(cim);
    cimSor->setContentsMargins(6, 2, 6, 2);
    cimSor->addWidget(m_bizonylatCimke);
    cimSor->addStretch(1);
    cim->setMinimumHeight(34);

    const QColor kiemelo = KiemeloSzin();
    m_bizonylatok =
        new LekerdezesModell({{QStringLiteral("mozgas"), QStringLiteral("gépi kód")},
                              {QStringLiteral("mozgazstr"), QStringLiteral("bizonylat")},
                              {QStringLiteral("datum"), QStringLiteral("dátum")},
                              {QStringLiteral("ugyfel"), QStringLiteral("ügyfél")},
                              {QStringLiteral("ar"), QStringLiteral("ár"), Beall.PenzFormatum}},
                             this);
    // The colours follow the row's kind, posted flag and reversal flag, which the list query
    // brings along with mozgas.*. The foreground role gets the kind's text colour. Any other role
    // gets the highlight colour in the first two columns (machine code, document number) and the
    // kind's background elsewhere. An invalid colour returns an empty variant, so the grid's
    // default is used; a posted issue document "K" therefore keeps the default colours.
    m_bizonylatok->megjelenes = [this, kiemelo](int sor, int oszlop, int role) -> QVariant {
        const BizonylatSzinek sz =
            BizonylatSzin(Szoveg(m_bizonylatok->ertek(sor, QStringLiteral("prntip"))),
                          Szoveg(m_bizonylatok->ertek(sor, QStringLiteral("konyvelve"))),
                          Szoveg(m_bizonylatok->ertek(sor, QStringLiteral("storno"))));
        const QColor c = role == Qt::ForegroundRole ? sz.szoveg : oszlop < 2 ? kiemelo : sz.hatter;
        return c.isValid() ? QVariant(c) : QVariant();
    };
    m_bizonylatRacs = racs("grdBizonylatok", m_bizonylatok, this);
    // The menu itself is built on each request by the handler connected below.
    m_bizonylatRacs->setContextMenuPolicy(Qt::CustomContextMenu);

    QToolBar* also = AblakEszkoztar(this);
    also->setObjectName(QStringLiteral("EszkoztarSorok"));
    also->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    also->setIconSize(QSize(20, 20));
    also->addActions({aUjSor, aSorTorles});
    auto* sorCim = new QLabel(QStringLiteral("  Bizonylat sorok"), also);
    sorCim->setObjectName(QStringLiteral("lblSorok"));
    sorCim->setFont(PixelBetu(QStringLiteral("Arial"), 15, true));
    also->addWidget(sorCim);

    m_sorok = new LekerdezesModell(
        {{QStringLiteral("gyujto_nev"), QStringLiteral("tétel"), {}, false, kiemelo},
         {QStringLiteral("db"), QStringLiteral("mennyiség"), Beall.DbFormatum},
         {QStringLiteral("ar"), QStringLiteral("egységár"), Beall.PenzFormatum},
         {QStringLiteral("osszar"), QStringLiteral("ár"), Beall.PenzFormatum}},
        this);
    m_sorRacs = racs("grdSorok", m_sorok, this);

    auto* alsoResz = new QWidget(this);
    auto* alsoSor = new QVBoxLayout(alsoResz);
    alsoSor->setContentsMargins(0, 0, 0, 0);
    alsoSor->setSpacing(0);
    alsoSor->addWidget(also);
    alsoSor->addWidget(m_sorRacs, 1);

    // Neither grid can be collapsed by dragging the divider; the documents get three parts of the
    // height and the lines two.
    auto* oszto = new QSplitter(Qt::Vertical, this);
    oszto->setObjectName(QStringLiteral("Oszto"));
    oszto->setChildrenCollapsible(false);
    oszto->addWidget(m_bizonylatRacs);
    oszto->addWidget(alsoResz);
    oszto->setStretchFactor(0, 3);
    oszto->setStretchFactor(1, 2);

    // The returned label is the record counter that allapotSzoveg fills.
    m_szamlalo = AblakElrendez(this, felso, cim, oszto);

    connect(aUjBevet, &QAction::triggered, this, &Tfrm_Bevet::ujBevet);
    connect(aUjSelejtezes, &QAction::triggered, this, &Tfrm_Bevet::ujSelejtezes);
    connect(aUjKiadas, &QAction::triggered, this, &Tfrm_Bevet::ujKiadas);
    connect(aSzerkesztes, &QAction::triggered, this, &Tfrm_Bevet::szerkesztes);
    connect(aSztorno, &QAction::triggered, this, &Tfrm_Bevet::sztorno);
    connect(aKonyveles, &QAction::triggered, this, &Tfrm_Bevet::konyveles);
    connect(aNyomtat, &QAction::triggered, this, &Tfrm_Bevet::nyomtat);
    connect(aUjSor, &QAction::triggered, this, &Tfrm_Bevet::ujSor);
    connect(aSorTorles, &QAction::triggered, this, &Tfrm_Bevet::sorTorles);
    connect(aBezar, &QAction::triggered, this, &QDialog::reject);
    // Reloading the lines reads the database, so errors raised inside this signal handler are
    // shown here because there is no caller to throw them to.
    connect(m_bizonylatRacs->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { HibaKezel(this, [this] { aktualisValtozott(); }); });
    connect(m_sorRacs->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { m_szamlalo->setText(allapotSzoveg()); });
    connect(m_bizonylatRacs, &QWidget::customContextMenuRequested, this,
            [=, this](const QPoint& p) {
                QMenu m(this);
                m.setObjectName(QStringLiteral("FelugroMenu"));
                for (QAction* a :
                     {aUjBevet, aUjSelejtezes, aSzerkesztes, aSztorno, aKonyveles, aNyomtat})
                    if (a->isVisible())
                        m.addAction(a);
                m.exec(m_bizonylatRacs->viewport()->mapToGlobal(p));
            });
    // Both grids report their resizes to eventFilter, which spreads their columns again.
    m_bizonylatRacs->installEventFilter(this);
    m_sorRacs->installEventFilter(this);

    // With the list still empty there is no current row, so this empties the lines and puts the
    // actions into the no-document state until nyit reads the list.
    aktualisValtozott();
    AblakBeallit(this, true, false);
}

QAction* Tfrm_Bevet::akcio(const QString& nev) const
{
    // Only actions whose parent is this window itself are found; the result is null for an unknown
    // name.
    return findChild<QAction*>(nev, Qt::FindDirectChildrenOnly);
}

void Tfrm_Bevet::nyit()
{
    frissit(-1);
}

int Tfrm_Bevet::aktualis() const
{
    // The key is the "mozgas" column of the current row; with no valid current index the result is
    // -1.
    const QModelIndex i = m_bizonylatRacs->currentIndex();
    if (!i.isValid())
        return -1;
    return m_bizonylatok->ertek(i.row(), QStringLiteral("mozgas")).toInt();
}

QString Tfrm_Bevet::aktualisMezo(const char* mezo) const
{
    // An empty string when no row is current.
    const QModelIndex i = m_bizonylatRacs->currentIndex();
    return i.isValid() ? Szoveg(m_bizonylatok->ertek(i.row(), QLatin1String(mezo))) : QString();
}

void Tfrm_Bevet::mozgasra(int mozgas)
{
    // A key that is not listed falls back to the first row. nyit passes -1, so it lands on row 0,
    // which is the top of the list in its descending order.
    int sor = m_bizonylatok->keresKulcs(QStringLiteral("mozgas"), mozgas);
    if (sor < 0 && m_bizonylatok->rowCount() > 0)
        sor = 0;
    // An empty list has no row to select; the direct call empties the lines and switches the
    // actions off.
    if (sor < 0) {
        aktualisValtozott();
        return;
    }
    const QModelIndex i = m_bizonylatok->index(sor, 0);
    // Setting the row that is already current emits no currentRowChanged, so after a reload the
    // lines would stay stale without this direct call.
    if (m_bizonylatRacs->currentIndex().row() == sor)
        aktualisValtozott();
    else
        m_bizonylatRacs->setCurrentIndex(i);
    m_bizonylatRacs->scrollTo(i);
}

void Tfrm_Bevet::frissit(int mozgas)
{
    // The key is read before the reload, because the reload may lose the current row.
    if (mozgas == -2)
        mozgas = aktualis();
    m_bizonylatok->nyit(BevetListaSql());
    mozgasra(mozgas);
}

void Tfrm_Bevet::aktualisValtozott()
{
    const int m = aktualis();
    if (m < 0)
        m_sorok->urit();
    else
        m_sorok->nyit(BevetSorokSql(m));
    // From the posted flag and the reversal flag: a posted document that has not been reversed
    // enables printing and reversal and disables posting, editing and the line commands.
    const BevetAllapot a =
        BevetAkcioAllapot(m >= 0, aktualisMezo("konyvelve"), aktualisMezo("storno"));
    // The four document commands are also hidden when disabled; the two line commands stay visible
    // on the lower toolbar and are only greyed out.
    auto allit = [this](const char* nev, bool be, bool rejt) {
        QAction* x = akcio(QLatin1String(nev));
        x->setEnabled(be);
        if (rejt)
            x->setVisible(be);
    };
    allit("aKonyveles", a.konyveles, true);
    allit("aNyomtat", a.nyomtat, true);
    allit("aSztorno", a.sztorno, true);
    allit("aSzerkesztes", a.szerkesztes, true);
    allit("aUjSor", a.sorok, false);
    allit("aSorTorles", a.sorok, false);
    m_bizonylatCimke->setText(cimSzoveg());
    m_szamlalo->setText(allapotSzoveg());
}

QString Tfrm_Bevet::cimSzoveg() const
{
    if (aktualis() < 0)
        return QString();
    const QModelIndex i = m_bizonylatRacs->currentIndex();
    // For example, kind B and sequence 12 show as "bizonylat: B0000012" followed by the document's
    // total in money format.
    return QStringLiteral("bizonylat: ") + aktualisMezo("mozgazstr") +
           QStringLiteral("     ár összesen: ") +
           SzamFormat(m_bizonylatok->ertek(i.row(), QStringLiteral("ar")).toDouble(),
                      Beall.PenzFormatum);
}

QString Tfrm_Bevet::allapotSzoveg() const
{
    // The counter belongs to the document grid: the total rows and the 1-based current position,
    // where a missing current row (-1) shows as 0.
    return RekordSzamlalo(m_bizonylatok->rowCount(), m_bizonylatRacs->currentIndex().row() + 1);
}

bool Tfrm_Bevet::jogos(const QString& tip)
{
    // Any kind letter other than B, K or S has no right, so it is refused with the message.
    if (BizonylatJog(tip, Jog))
        return true;
    HibaUzenet(NincsJog, this);
    return false;
}

void Tfrm_Bevet::uj(const QString& tip)
{
    if (!jogos(tip))
        return;
    QString ugyfel;
    // A scrapping document "S" asks for no partner and is created with an empty one; for the other
    // kinds a blank or cancelled partner creates nothing.
    if (tip != QLatin1String("S")) {
        ugyfel = m_horgok.ugyfel(BevetUgyfelek()).trimmed();
        if (ugyfel.isEmpty())
            return;
    }
    // BizonylatUj throws DbHiba when no key comes back; otherwise the new document becomes current
    // after the reload.
    const int m = BizonylatUj(tip, ugyfel, Jog.felhasznalo);
    frissit(m);
}

void Tfrm_Bevet::ujBevet()
{
    // The three "new" commands differ only in the kind letter passed to uj.
    HibaKezel(this, [&] { uj(QStringLiteral("B")); });
}

void Tfrm_Bevet::ujSelejtezes()
{
    HibaKezel(this, [&] { uj(QStringLiteral("S")); });
}

void Tfrm_Bevet::ujKiadas()
{
    HibaKezel(this, [&] { uj(QStringLiteral("K")); });
}

template <class F> void Tfrm_Bevet::frissitve(int mozgas, F&& valtozas)
{
    // Refused, for example because another workstation posted the document
    // meanwhile: the list then shows it as it is now.
    try {
        valtozas();
    } catch (...) {
        // The reload runs first and the original exception is then rethrown, so HibaKezel shows
        // the refusal over a list that is already current.
        frissit(mozgas);
        throw;
    }
    // On success the reload brings the new totals, state and lines.
    frissit(mozgas);
}

void Tfrm_Bevet::szerkesztes()
{
    HibaKezel(this, [&] {
        const int m = aktualis();
        // Posted documents are skipped silently, since the list already hides this command for
        // them; BizonylatUgyfel checks the posted state again under a lock.
        if (m < 0 || IgenE(aktualisMezo("konyvelve")) || !jogos(aktualisMezo("prntip")))
            return;
        const QString ugyfel = m_horgok.ugyfel(BevetUgyfelek()).trimmed();
        if (ugyfel.isEmpty())
            return;
        // Only the partner can be edited; the same partner question as for a new document is
        // asked, for every kind.
        frissitve(m, [&] { BizonylatUgyfel(m, ugyfel); });
    });
}

void Tfrm_Bevet::konyveles()
{
    HibaKezel(this, [&] {
        const int m = aktualis();
        if (m < 0 || !jogos(aktualisMezo("prntip")))
            return;
        // The list may be older than the document: another workstation may
        // have posted it since.
        if (IgenE(BizonylatAllapotOlvas(m).konyvelve)) {
            HibaUzenet(QStringLiteral("A bizonylat már könyvelve lett!"), this);
            frissit(m);
            return;
        }
        frissitve(m, [&] { BizonylatKonyvel(m, Jog.felhasznalo); });
    });
}

void Tfrm_Bevet::sztorno()
{
    HibaKezel(this, [&] {
        const int m = aktualis();
        if (m < 0 || !jogos(aktualisMezo("prntip")))
            return;
        // The reversal flag is also read fresh, so a document reversed from elsewhere is reported
        // and the list is refreshed instead of reversing it twice.
        if (IgenE(BizonylatAllapotOlvas(m).storno)) {
            HibaUzenet(QStringLiteral("A bizonylat már sztornózva lett!"), this);
            frissit(m);
            return;
        }
        if (!Megerosites(QStringLiteral("Valóban sztornózzam a bevétet?"),
                         QStringLiteral("Megerősítés"), this))
            return;
        frissitve(m, [&] { BizonylatSztorno(m); });
    });
}

void Tfrm_Bevet::nyomtat()
{
    HibaKezel(this, [&] {
        const int m = aktualis();
        // Printing needs no rights check, only a current document.
        if (m >= 0)
            SzallitoNyomtat(m, this);
    });
}

void Tfrm_Bevet::ujSor()
{
    HibaKezel(this, [&] {
        const int m = aktualis();
        if (m < 0 || IgenE(aktualisMezo("konyvelve")) || !jogos(aktualisMezo("prntip")))
            return;
        // Lines are added one after another until the operator cancels any of the three questions.
        // A cancel at quantity or price drops the stock holder just picked, while lines saved in
        // earlier rounds stay.
        for (;;) {
            // The price starts at 0 and is filled by the holder pick with its purchase price,
            // which the price question then offers for change; the quantity question offers 1.
            double ar = 0;
            const int gyujto = m_horgok.gyujto(ar);
            if (gyujto == -1)
                break;
            double db = 1;
            if (!m_horgok.szam(QStringLiteral("Mennyiség"),
                               QStringLiteral("Add meg a mennyiséget!"), db))
                break;
            if (!m_horgok.szam(QStringLiteral("Ár"), QStringLiteral("Add meg az árat"), ar))
                break;
            // The new total in the list, then the new line current.
            frissitve(m, [&] { BizonylatSorUj(m, gyujto, db, ar); });
            if (m_sorok->rowCount() > 0)
                m_sorRacs->setCurrentIndex(m_sorok->index(m_sorok->rowCount() - 1, 0));
        }
    });
}

void Tfrm_Bevet::sorTorles()
{
    HibaKezel(this, [&] {
        const int m = aktualis();
        const QModelIndex i = m_sorRacs->currentIndex();
        if (m < 0 || !i.isValid() || !jogos(aktualisMezo("prntip")))
            return;
        // The line is identified by its "sor" column, not by its grid position; aktualisValtozott
        // disables this command for posted documents.
        const int sor = m_sorok->ertek(i.row(), QStringLiteral("sor")).toInt();
        frissitve(m, [&] { BizonylatSorTorol(m, sor); });
    });
}

void Tfrm_Bevet::oszlopok()
{
    // Each list of proportions sums to 100.
    OszlopAranyok(m_bizonylatRacs, {15, 15, 25, 30, 15}, 65);
    OszlopAranyok(m_sorRacs, {40, 20, 20, 20}, 40);
}

bool Tfrm_Bevet::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::Resize && (o == m_bizonylatRacs || o == m_sorRacs))
        oszlopok();
    // The filter only watches resizes; every event goes on to the base class.
    return QDialog::eventFilter(o, e);
}

void Bevetelezesek(QWidget* szulo)
{
    // An error from nyit leaves this function before the window is shown.
    Tfrm_Bevet w(szulo);
    w.nyit();
    w.exec();
}

void SzallitoNyomtat(int mozgas, QWidget* szulo)
{
    // The setting picks the laid-out report, made narrow by keskenyblokk; otherwise the report
    // data is turned into text lines stamped with the current time and shown in the text preview.
    if (Beall.csiliviliblokk) {
        RiportFuttat(TqrBevSzall(mozgas, Beall.keskenyblokk), szulo);
        return;
    }
    const RAdat adat = RAdatBetolt(BevSzallForras(mozgas));
    SzovegNyomtatMutat(1, SzallitoSorok(adat, QDateTime::currentDateTime()), false, szulo);
}
