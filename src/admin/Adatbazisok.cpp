/*
 * Runs the dialog that lists the stored database connections, read from the INI file into a
 * TarhelyModel shown in a grid. From it the operator adds, edits, deletes and tests entries, makes
 * or restores a backup, and starts a full backup with an external dump tool. Each operation works
 * on the grid's current row, read through aktualisSor, and long runs report through haladasMutat
 * and haladasVege to the header's progress bar. On closing, done writes the entries and the dump
 * tool's path back once. AdatbazisLista shows the dialog modally and returns the entry chosen with
 * Választ.
 */
#include "Adatbazisok.h"

#include "Adatbazisok_Szerkeszt.h"
#include "DbHiba.h"
#include "FajlKerdes.h"
#include "KapcsolatTar.h"
#include "KozosDB.h"
#include "Mappak.h"
#include "Mentes.h"
#include "SegedUI.h"
#include "TarhelyModel.h"
#include "TeljesMentes.h"
#include "Uzenetek.h"
#include "Visszaallitas.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <stdexcept>

namespace
{

// INI section that holds the dump tool's path between sessions.
const QString iniSzakasz = QStringLiteral("frm_Adatbazis");
const QString sqlSzuro = QStringLiteral("SQL fájl (*.sql)");
const QString zipSzuro = QStringLiteral("Tömörített SQL fájl (*.zip)");
// Opening a backup shows both kinds at once: the operator need not know
// which kind the backup was written as.
const QString mentesSzuro = QStringLiteral("Biztonsági mentés (*.sql *.zip)");
// Used both as the caption above the path field and as the title of its browse dialog.
const QString eszkozFelirat = QStringLiteral("mariadb-dump program helye");

// One function shared by every window of this class. It stays empty until fajlKerdesBeallit sets
// it, and while it is empty fajlKerdes asks with the standard file question.
Tfrm_Adatbazis::FajlKerdes& fajlKerdesFv()
{
    static Tfrm_Adatbazis::FajlKerdes f;
    return f;
}

} // namespace

// Takes effect for the next question in any window, open now or later. An empty function brings
// back the standard question.
void Tfrm_Adatbazis::fajlKerdesBeallit(FajlKerdes kerdes)
{
    fajlKerdesFv() = std::move(kerdes);
}

// mentes chooses a save question rather than an open one. The standard question gets the same
// title, filter and suggested path, plus MentesMappa() as the starting folder.
QString Tfrm_Adatbazis::fajlKerdes(bool mentes, const QString& cim, const QString& szuro,
                                   const QString& javasolt)
{
    if (fajlKerdesFv())
        return fajlKerdesFv()(this, mentes, cim, szuro, javasolt);
    return ::FajlKerdes(this, mentes, cim, szuro, javasolt, MentesMappa());
}

Tfrm_Adatbazis::Tfrm_Adatbazis(bool szerkesztheto, bool valaszthato, QWidget* szulo)
    : QDialog(szulo), m_szerkesztheto(szerkesztheto), m_valaszthato(valaszthato)
{
    setObjectName(QStringLiteral("frm_Adatbazis"));
    setWindowTitle(QStringLiteral("Tárhelyek"));
    setSizeGripEnabled(true);
    resize(760, 420);

    // Each action is added to the dialog with window-wide shortcuts, so its keys work whichever
    // child has focus, including actions shown in no toolbar.
    auto akcio = [this](const QString& szoveg, const char* nev, QList<QKeySequence> billentyuk,
                        void (Tfrm_Adatbazis::*fv)()) {
        auto* a = new QAction(szoveg, this);
        a->setObjectName(QString::fromLatin1(nev));
        a->setShortcuts(billentyuk);
        a->setShortcutContext(Qt::WindowShortcut);
        connect(a, &QAction::triggered, this, fv);
        addAction(a);
        return a;
    };
    // Both the main Return key and the keypad Enter key.
    const QList<QKeySequence> ctrlEnter{QKeySequence(Qt::CTRL | Qt::Key_Return),
                                        QKeySequence(Qt::CTRL | Qt::Key_Enter)};
    aUj = akcio(QStringLiteral("Új"), "aUj", {QKeySequence(Qt::Key_Insert)}, &Tfrm_Adatbazis::uj);
    aSzerkeszt = akcio(QStringLiteral("Szerkeszt"), "aSzerkeszt", {QKeySequence(Qt::Key_F2)},
                       &Tfrm_Adatbazis::szerkeszt);
    aTorol = akcio(QStringLiteral("Töröl"), "aTorol", {QKeySequence(Qt::CTRL | Qt::Key_Delete)},
                   &Tfrm_Adatbazis::torol);
    aTeszt = akcio(QStringLiteral("Teszt"), "aTeszt", {QKeySequence(Qt::CTRL | Qt::Key_T)},
                   &Tfrm_Adatbazis::teszt);
    aBackup = akcio(QStringLiteral("Biztonsági mentés készítés"), "aBackup",
                    {QKeySequence(Qt::Key_F3)}, &Tfrm_Adatbazis::mentes);
    aRestore = akcio(QStringLiteral("Visszaállítás mentésből"), "aRestore",
                     {QKeySequence(Qt::Key_F4)}, &Tfrm_Adatbazis::visszaallitas);
    aMySQLDump = akcio(QStringLiteral("Teljes biztonsági mentés készítés"), "aMySQLDump",
                       {QKeySequence(Qt::Key_F6)}, &Tfrm_Adatbazis::teljesPanel);
    aTeljesMentes = akcio(QStringLiteral("Teljes mentés futtatása"), "aTeljesMentes", {},
                          &Tfrm_Adatbazis::teljesMentes);
    // Ctrl+Enter picks the entry only in a picking window; otherwise it is given to Bezár below.
    aValaszt = akcio(QStringLiteral("Választ"), "aValaszt",
                     valaszthato ? ctrlEnter : QList<QKeySequence>{}, &Tfrm_Adatbazis::valaszt);
    // Without a choice Ctrl+Enter closes the window as "Bezár" does.
    QList<QKeySequence> bezarBill{QKeySequence(Qt::Key_Escape)};
    if (!valaszthato)
        bezarBill += ctrlEnter;
    aBezar = akcio(QStringLiteral("Bezár"), "aBezar", bezarBill, &Tfrm_Adatbazis::reject);
    // Hidden actions still leave the slots reachable (double-click calls szerkeszt directly), so
    // szerkeszt, torol and valaszt check the flags again.
    aSzerkeszt->setVisible(szerkesztheto);
    aTorol->setVisible(szerkesztheto);
    aValaszt->setVisible(valaszthato);

    // Header panel with the progress bar of backups and restores.
    auto* fejlec = new QFrame(this);
    fejlec->setFrameShape(QFrame::StyledPanel);
    auto* fejlecSor = new QHBoxLayout(fejlec);
    auto* cim = new QLabel(QStringLiteral("Tárhelyek  "), fejlec);
    QFont cf = cim->font();
    cf.setBold(true);
    cf.setPointSize(cf.pointSize() + 3);
    cim->setFont(cf);
    // Hidden until haladasMutat first runs, and hidden again by haladasVege.
    haladas = new QProgressBar(fejlec);
    haladas->setObjectName(QStringLiteral("ProgressBar1"));
    haladas->setVisible(false);
    fejlecSor->addWidget(cim);
    fejlecSor->addWidget(haladas, 1);

    auto* eszkoztar = new QToolBar(this);
    eszkoztar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    eszkoztar->addAction(aUj);
    eszkoztar->addAction(aSzerkeszt);
    eszkoztar->addAction(aTorol);
    eszkoztar->addSeparator();
    eszkoztar->addAction(aTeszt);
    // Backup, restore and the full-backup panel share one button whose menu opens on a single
    // click.
    auto* mentesGomb = new QToolButton(eszkoztar);
    mentesGomb->setObjectName(QStringLiteral("btnMentes"));
    mentesGomb->setText(QStringLiteral("Mentés"));
    mentesGomb->setPopupMode(QToolButton::InstantPopup);
    auto* mentesMenu = new QMenu(mentesGomb);
    mentesMenu->addAction(aBackup);
    mentesMenu->addAction(aRestore);
    mentesMenu->addAction(aMySQLDump);
    mentesGomb->setMenu(mentesMenu);
    eszkoztar->addWidget(mentesGomb);
    eszkoztar->addSeparator();
    eszkoztar->addAction(aValaszt);
    eszkoztar->addAction(aBezar);

    // The full-backup panel.
    pnlTeljes = new QFrame(this);
    pnlTeljes->setObjectName(QStringLiteral("pnlTeljes"));
    pnlTeljes->setFrameShape(QFrame::StyledPanel);
    auto* panelFej = new QHBoxLayout;
    auto* panelCim = new QLabel(QStringLiteral("Biztonsági mentés készítés"), pnlTeljes);
    QFont pf = panelCim->font();
    pf.setBold(true);
    panelCim->setFont(pf);
    auto* panelBezar = new QToolButton(pnlTeljes);
    panelBezar->setText(QStringLiteral("X"));
    panelBezar->setToolTip(QStringLiteral("Bezár"));
    // The X only hides the panel; the path typed in it is kept and saved on closing.
    connect(panelBezar, &QToolButton::clicked, pnlTeljes, &QWidget::hide);
    panelFej->addWidget(panelCim, 1);
    panelFej->addWidget(panelBezar);
    eMysqlDump = new QLineEdit(pnlTeljes);
    eMysqlDump->setObjectName(QStringLiteral("eMysqlDump"));
    auto* tallozo = new QToolButton(pnlTeljes);
    tallozo->setObjectName(QStringLiteral("btnTallozas"));
    tallozo->setText(QStringLiteral("..."));
    // The current path is offered as the suggestion. A chosen file is shown with native
    // separators, and a cancelled dialog leaves the field unchanged.
    connect(tallozo, &QToolButton::clicked, this, [this] {
        const QString f = fajlKerdes(
            false, eszkozFelirat,
            QStringLiteral("mysqldump (mysqldump mariadb-dump mysqldump.exe mariadb-dump.exe)"),
            eMysqlDump->text());
        if (!f.isEmpty())
            eMysqlDump->setText(QDir::toNativeSeparators(f));
    });
    auto* utSor = new QHBoxLayout;
    utSor->addWidget(eMysqlDump, 1);
    utSor->addWidget(tallozo);
    // The button triggers aTeljesMentes, so button and action run one slot. It is not
    // auto-default, so Enter pressed in the dialog does not start a full backup through it.
    auto* futtat = new QPushButton(aTeljesMentes->text(), pnlTeljes);
    futtat->setObjectName(QStringLiteral("btnTeljesMentes"));
    futtat->setAutoDefault(false);
    connect(futtat, &QPushButton::clicked, aTeljesMentes, &QAction::trigger);
    auto* panelLay = new QVBoxLayout(pnlTeljes);
    panelLay->addLayout(panelFej);
    panelLay->addWidget(new QLabel(eszkozFelirat, pnlTeljes));
    panelLay->addLayout(utSor);
    panelLay->addWidget(futtat, 0, Qt::AlignLeft);
    pnlTeljes->setVisible(false);

    // The grid.
    m_model = new TarhelyModel(this);
    m_racs = new QTableView(this);
    m_racs->setObjectName(QStringLiteral("DBGrid1"));
    m_racs->setModel(m_model);
    ListaRacsBeallit(m_racs);
    // This list keeps the record indicator column.
    m_racs->verticalHeader()->show();
    m_racs->verticalHeader()->setFixedWidth(20);
    m_racs->horizontalHeader()->setSectionsClickable(true);
    m_racs->horizontalHeader()->setHighlightSections(false);
    m_racs->setContextMenuPolicy(Qt::ActionsContextMenu);
    // The context menu repeats the actions, except running the full backup, which needs the
    // panel's path field.
    for (QAction* a :
         {aUj, aSzerkeszt, aTorol, aTeszt, aBackup, aRestore, aMySQLDump, aValaszt, aBezar})
        m_racs->addAction(a);
    // Sorting keeps the operator's entry current. Its text is taken before the sort, and
    // afterwards the first row with an equal text is made current; with duplicate texts the first
    // one wins.
    connect(m_racs->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int oszlop) {
        const int sor = aktualisSor();
        const QString elozo = sor >= 0 ? m_model->sor(sor).adat.szoveg(true) : QString();
        m_model->sort(oszlop);
        OszlopKiemel(m_racs, oszlop);
        for (int i = 0; i < m_model->rowCount(); ++i)
            if (m_model->sor(i).adat.szoveg(true) == elozo) {
                aktualisBeallit(i);
                break;
            }
    });
    // szerkeszt itself refuses when the list is not editable, so a double-click then does nothing.
    connect(m_racs, &QTableView::doubleClicked, this, [this] { szerkeszt(); });

    auto* fo = new QVBoxLayout(this);
    fo->setContentsMargins(4, 4, 4, 4);
    fo->addWidget(fejlec);
    fo->addWidget(eszkoztar);
    fo->addWidget(pnlTeljes);
    fo->addWidget(m_racs, 1);

    // Opening: the entries of the INI file, the dump tool's path.
    QStringList szovegek;
    // The grid starts with the INI entries in file order and the first row current.
    for (const KapcsolatBejegyzes& b : KapcsolatokOlvas(IniFajl()))
        szovegek.append(b.szoveg);
    m_model->betolt(szovegek);
    OszlopKiemel(m_racs, TarhelyModel::Nev);
    aktualisBeallit(0);
    // A stored path wins; with none, the default path of TeljesMentes is shown.
    QString eszkoz = IniOlvas(iniSzakasz, QStringLiteral("MysqlDump"));
    if (eszkoz.isEmpty())
        eszkoz = TeljesMentes::alapEszkoz();
    eMysqlDump->setText(eszkoz);

    AblakBeallit(this, true, true);
    QFont f = font();
    f.setPointSize(9);
    setFont(f);
    m_racs->setFocus();
}

Tfrm_Adatbazis::~Tfrm_Adatbazis() = default;

TeljesMentes* Tfrm_Adatbazis::teljes() const
{
    return m_teljes.data();
}

// -1 when the grid has no current index, which every action slot treats as nothing to do.
int Tfrm_Adatbazis::aktualisSor() const
{
    const QModelIndex i = m_racs->currentIndex();
    return i.isValid() ? i.row() : -1;
}

// An out-of-range row is ignored. For example, deleting the only row asks for row qMin(0, -1) =
// -1, and nothing is selected.
void Tfrm_Adatbazis::aktualisBeallit(int sor)
{
    if (sor < 0 || sor >= m_model->rowCount())
        return;
    m_racs->setCurrentIndex(m_model->index(sor, 0));
    m_racs->selectRow(sor);
}

void Tfrm_Adatbazis::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    oszlopSzelessegek();
}

void Tfrm_Adatbazis::oszlopSzelessegek()
{
    // Shares of the width, but never narrower than a column's title.
    OszlopAranyok(m_racs, {30, 15, 15, 10, 15, 15}, 44);
}

// A new entry starts with no server and port 3306. hozzaad returns the row where the entry landed,
// which becomes current.
void Tfrm_Adatbazis::uj()
{
    KapcsolatAdat adat;
    adat.kiszolgalo.clear();
    adat.port = 3306;
    if (!AdatbazisSzerkeszt(adat, this))
        return;
    aktualisBeallit(m_model->hozzaad(adat));
}

// A copy is edited, so a cancelled edit leaves the model unchanged. The row returned by csere is
// made current, since it may differ from sor.
void Tfrm_Adatbazis::szerkeszt()
{
    const int sor = aktualisSor();
    if (!m_szerkesztheto || sor < 0)
        return;
    KapcsolatAdat adat = m_model->sor(sor).adat;
    if (!AdatbazisSzerkeszt(adat, this))
        return;
    aktualisBeallit(m_model->csere(sor, adat));
}

// After the delete the same index stays current, or the new last row when the last one was
// removed. With 3 rows, deleting row 2 selects row 1.
void Tfrm_Adatbazis::torol()
{
    const int sor = aktualisSor();
    if (!m_szerkesztheto || sor < 0)
        return;
    if (!Megerosites(QStringLiteral("Valóban töröljem az adatbázist a listából?"),
                     QStringLiteral("Megerősítés"), this))
        return;
    m_model->torol(sor);
    aktualisBeallit(qMin(sor, m_model->rowCount() - 1));
}

// The wait cursor is restored on both paths. The version is stored only when the test returns a
// non-empty one, but success is reported either way.
void Tfrm_Adatbazis::teszt()
{
    const int sor = aktualisSor();
    if (sor < 0)
        return;
    QString verzio;
    try {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        verzio = KapcsolatTesztel(m_model->sor(sor).adat, true);
        QApplication::restoreOverrideCursor();
    } catch (const DbHiba& h) {
        QApplication::restoreOverrideCursor();
        HibaUzenet(QStringLiteral("Hiba: ") + Forditas(h.uzenet()), this);
        return;
    }
    if (!verzio.isEmpty())
        m_model->verzioBeallit(sor, verzio);
    Uzenet(QStringLiteral("Kapcsolat vizsgálata sikeres"), this);
}

void Tfrm_Adatbazis::haladasMutat(int kesz, int osszes)
{
    // The maximum is at least 1 and the value is clamped to it. For example, kesz 5 with osszes 0
    // shows 1 of 1 instead of an empty range.
    haladas->setMaximum(qMax(osszes, 1));
    haladas->setValue(qMin(kesz, haladas->maximum()));
    haladas->setVisible(true);
    // Repaint without letting the operator start something else meanwhile.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void Tfrm_Adatbazis::haladasVege()
{
    haladas->reset();
    haladas->setVisible(false);
}

void Tfrm_Adatbazis::mentes()
{
    const int sor = aktualisSor();
    if (sor < 0)
        return;
    const KapcsolatAdat adat = m_model->sor(sor).adat;
    const QString fajl =
        fajlKerdes(true, QStringLiteral("Biztonsági mentés készítés"),
                   sqlSzuro + QStringLiteral(";;") + zipSzuro, MentesJavasoltUt(adat.adatbazis));
    if (fajl.isEmpty())
        return;
    // The folder is remembered before the backup runs, so a failed backup still sets the next
    // suggestion.
    MentesMappaMegjegyez(fajl);
    try {
        // Archive errors are shown as they are, while other Hiba messages pass through Forditas
        // first. The progress bar is hidden on every path.
        BiztonsagiMentes(adat, fajl, [this](int k, int o) { haladasMutat(k, o); });
    } catch (const ArchivHiba& h) {
        haladasVege();
        HibaUzenet(QStringLiteral("Hiba az archiválás közben\r\n") + h.uzenet(), this);
        return;
    } catch (const Hiba& h) {
        haladasVege();
        HibaUzenet(QStringLiteral("Hiba: ") + Forditas(h.uzenet()), this);
        return;
    }
    haladasVege();
    Uzenet(QStringLiteral("A biztonsági mentés elkészült:\r\n") + QDir::toNativeSeparators(fajl),
           this);
}

void Tfrm_Adatbazis::visszaallitas()
{
    const int sor = aktualisSor();
    if (sor < 0)
        return;
    const KapcsolatAdat adat = m_model->sor(sor).adat;
    const QString fajl =
        fajlKerdes(false, QStringLiteral("Adatbázis visszaállítás"),
                   mentesSzuro + QStringLiteral(";;") + sqlSzuro + QStringLiteral(";;") + zipSzuro,
                   MentesMappa());
    if (fajl.isEmpty())
        return;
    MentesMappaMegjegyez(fajl);
    // The routine reads and checks the whole file before it asks anything:
    // a damaged backup is refused without touching the database.
    bool futott = false;
    // The routine's questions are answered with confirmation boxes. felulir also records whether
    // the operator agreed, which decides below whether a failure may have changed the data.
    VisszaallitasKerdesek kerdesek;
    kerdesek.ellenorizhetetlen = [this](const QString& szoveg) {
        return Megerosites(szoveg, QStringLiteral("Figyelmeztetés"), this);
    };
    kerdesek.felulir = [this, &futott](const QString& kiszolgalo, const QString& adatbazis) {
        futott = Megerosites(
            QStringLiteral("Az adatok betöltése előtt az eredeti adatok törlésre kerülnek.\r\n") +
                QStringLiteral("Biztosan folytatod a ") + kiszolgalo + QStringLiteral(": ") +
                adatbazis + QStringLiteral(" adatbázis felülírását?"),
            QStringLiteral("Megerősítés"), this);
        return futott;
    };
    bool kesz = false;
    try {
        // false means the operator declined a question: the database was not touched, so no
        // message is shown and no change is signalled.
        kesz = Visszaallitas(adat, fajl, kerdesek, [this](int k, int o) { haladasMutat(k, o); });
    } catch (const Hiba& h) {
        haladasVege();
        HibaUzenet(QStringLiteral("Hiba: ") + Forditas(h.uzenet()), this);
        // A schema script stops at its failing statement with the earlier
        // ones applied: what is shown must be read again.
        if (futott)
            Q_EMIT adatokValtoztak();
        return;
    }
    haladasVege();
    if (!kesz)
        return;
    Q_EMIT adatokValtoztak();
    Uzenet(QStringLiteral("Az adatbázis visszaállítása befejeződött."), this);
}

void Tfrm_Adatbazis::teljesPanel()
{
    pnlTeljes->setVisible(!pnlTeljes->isVisible());
}

void Tfrm_Adatbazis::teljesMentes()
{
    const int sor = aktualisSor();
    if (sor < 0)
        return;
    // A run started from this window that is still going blocks a second one.
    if (m_teljes && m_teljes->fut()) {
        Figyelmeztetes(QStringLiteral("Egy teljes mentés már fut, várd meg a végét."), this);
        return;
    }
    const KapcsolatAdat adat = m_model->sor(sor).adat;
    const QString fajl = fajlKerdes(true, QStringLiteral("Biztonsági mentés készítés"), sqlSzuro,
                                    MentesJavasoltUt(adat.adatbazis));
    if (fajl.isEmpty())
        return;
    MentesMappaMegjegyez(fajl);

    // The tool runs on by itself; it outlives this window and reports when
    // it ends. The application owns it so that closing the program waits
    // for it and removes its option file.
    auto* futas = new TeljesMentes(qApp);
    m_teljes = futas;
    // ablak becomes null if the window closes before the run ends, and the result message is then
    // shown without a parent.
    QPointer<Tfrm_Adatbazis> ablak(this);
    // The connection's context is the run itself, so the connection goes away with it. The run
    // deletes itself after reporting.
    connect(futas, &TeljesMentes::kesz, futas, [futas, ablak](bool sikeres, const QString& uzenet) {
        if (sikeres)
            Uzenet(uzenet, ablak.data());
        else
            HibaUzenet(QStringLiteral("Hiba: ") + uzenet, ablak.data());
        futas->deleteLater();
    });
    // The path is taken trimmed and with forward slashes. When the start fails, the error is
    // shown, m_teljes is cleared so a new run may start, and the object is deleted later.
    if (!futas->indit(QDir::fromNativeSeparators(eMysqlDump->text().trimmed()), adat, fajl,
                      AdatMappa())) {
        HibaUzenet(QStringLiteral("Hiba: ") + futas->hiba(), this);
        m_teljes = nullptr;
        futas->deleteLater();
        return;
    }
}

void Tfrm_Adatbazis::valaszt()
{
    const int sor = aktualisSor();
    if (!m_valaszthato || sor < 0)
        return;
    // The chosen entry's szoveg(false), while the sort above compares szoveg(true).
    m_valasztott = m_model->sor(sor).adat.szoveg(false);
    accept();
}

void Tfrm_Adatbazis::done(int r)
{
    // done can be reached more than once (Választ, Bezár, Escape), so the list and the tool path
    // are written only the first time. They are written whether the dialog is accepted or
    // rejected. A failed write is reported, and the window closes anyway.
    if (!m_mentve) {
        m_mentve = true;
        try {
            IniIr(iniSzakasz, QStringLiteral("MysqlDump"), eMysqlDump->text().trimmed());
            KapcsolatokIr(IniFajl(), m_model->szovegek());
        } catch (const std::exception& h) {
            HibaUzenet(QStringLiteral("Hiba: a tárhelyek listája nem menthető: ") +
                           QString::fromStdString(h.what()),
                       this);
        }
    }
    QDialog::done(r);
}

QString AdatbazisLista(bool szerkesztheto, bool valaszthato, QWidget* szulo,
                       const std::function<void()>& adatokValtoztak)
{
    Tfrm_Adatbazis d(szerkesztheto, valaszthato, szulo);
    // The change callback is connected only when one is given. The return value is the text set by
    // valaszt, so it stays unchanged unless Választ ran.
    if (adatokValtoztak)
        QObject::connect(&d, &Tfrm_Adatbazis::adatokValtoztak, &d, adatokValtoztak);
    d.exec();
    return d.valasztott();
}
