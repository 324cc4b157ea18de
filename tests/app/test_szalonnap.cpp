// A salon's whole day through the real program on a fresh copy of the demo
// salon: the main window with its real start-up (no hooks), driven by keys
// and clicks like a receptionist would: log in (the administrator changes
// the initial password), open the day, book an appointment, take orders at
// two hairdressers, void a line with a reason, give a discount, settle one
// bill in cash and one on credit, print the day's reports to PDF, close the
// day, back up and restore.
//
// The steps share one program and run in their order. Every modal window
// met is the one expected (ParbeszedSor). The figures of the printed
// reports are compared with the bills as the screen showed them.
//
// VEXLOF_KEPEK=folder keeps a picture of every window met (scripts/szalonnap.sh
// runs the test under Xvfb for that).

#include "AblakSeged.h"
#include "AkcioTar.h"
#include "AppTeszt.h"
#include "AsztalModell.h"
#include "DbHiba.h"
#include "EloModell.h"
#include "EloOszlop.h"
#include "Kapcsolat.h"
#include "KeresoMezo.h"
#include "KozosDB.h"
#include "Main.h"
#include "Parancs.h"
#include "ParbeszedSor.h"
#include "RendelesModell.h"
#include "Seged.h"
#include "SegedUI.h"
#include "TesztAdatbazis.h"

#include "Adatbazisok.h"
#include "CikkszamValaszt.h"
#include "Elojegyzes.h"
#include "Inp.h"
#include "InpStr.h"
#include "Login.h"
#include "Muszak.h"
#include "TorzsLista.h"
#include "TorzsModell.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

using namespace AppTeszt;

namespace
{

const QString db = QStringLiteral("teszt_app_szalonnap");
const QString ujJelszo = QStringLiteral("Tündér2024");

// First values of queries on the program's connection.
QString ertek(const QString& sql)
{
    return SqlSzoveg(sql, QString());
}
double osszegSql(const QString& sql)
{
    return SqlSzam(sql, -1);
}
int darab(const QString& sql)
{
    return SqlEgesz(sql, -1);
}

// The day's cash-desk payments of a hairdresser's bills.
double napiKassza(const QString& fodrasz)
{
    return osszegSql(QStringLiteral("SELECT COALESCE(SUM(osszeg),0) FROM cassa WHERE "
                                    "datum=CURDATE() AND cassatip='F' AND szoveg LIKE ") +
                     SqlIdez(QStringLiteral("A: ") + fodrasz + QStringLiteral(" - R: %")) +
                     QLatin1Char(';'));
}

// Clicks a command through the menu bar: the menu, its submenus, the entry.
bool menubol(QMainWindow* w, const QStringList& ut)
{
    QMenuBar* mb = w->menuBar();
    QList<QAction*> akciok = mb->actions();
    QWidget* hol = mb;
    for (const QString& nev : ut) {
        QAction* talalt = nullptr;
        for (QAction* a : akciok)
            if (a->text() == nev && a->isVisible())
                talalt = a;
        if (!talalt)
            return false;
        const QRect r = hol == mb ? mb->actionGeometry(talalt)
                                  : static_cast<QMenu*>(hol)->actionGeometry(talalt);
        if (!talalt->menu()) {
            // The entry is chosen with Enter: a second click so soon after the
            // one that opened the menu would count as a double click on the
            // window the entry opens.
            auto* m = static_cast<QMenu*>(hol);
            m->setActiveAction(talalt);
            QTest::keyClick(m, Qt::Key_Return);
            return true;
        }
        QTest::mouseClick(hol, Qt::LeftButton, {}, r.center());
        QMenu* m = talalt->menu();
        if (!QTest::qWaitFor([m] { return m->isVisible(); }, 2000))
            return false;
        hol = m;
        akciok = m->actions();
    }
    return false;
}

// Clicks the tool-bar button of an action.
void gombra(QToolBar* t, QAction* a)
{
    QWidget* b = t->widgetForAction(a);
    QVERIFY2(b && b->isVisible(), qPrintable(a->text()));
    QTest::mouseClick(b, Qt::LeftButton);
}

// Clicks a row of a grid.
void sorra(QTableView* racs, int sor, int oszlop = 0)
{
    const QModelIndex i = racs->model()->index(sor, oszlop);
    racs->scrollTo(i);
    // The rows are laid out and scrolled when the events have run.
    QTest::qWait(50);
    racs->scrollTo(i);
    QTest::mouseClick(racs->viewport(), Qt::LeftButton, {}, racs->visualRect(i).center());
}

// Moves a grid's current row with the arrow keys.
void sorraNyillal(QTableView* racs, int sor)
{
    racs->setFocus();
    if (!racs->currentIndex().isValid())
        sorra(racs, 0);
    for (int i = 0; i < racs->model()->rowCount() && racs->currentIndex().row() < sor; ++i)
        QTest::keyClick(racs, Qt::Key_Down);
    for (int i = 0; i < racs->model()->rowCount() && racs->currentIndex().row() > sor; ++i)
        QTest::keyClick(racs, Qt::Key_Up);
}

// A master list used as a picker: down the grid to the row that shows the
// text, then Enter.
void listabol(QWidget* w, const QString& keresett)
{
    auto* l = qobject_cast<TorzsLista*>(w);
    QVERIFY(l);
    QTableView* g = l->grid();
    g->setFocus();
    const QAbstractItemModel* m = g->model();
    auto sorban = [m](int sor, const QString& szoveg) {
        for (int o = 0; o < m->columnCount(); ++o)
            if (m->index(sor, o).data().toString() == szoveg)
                return true;
        return false;
    };
    if (!g->currentIndex().isValid())
        sorra(g, 0);
    for (int i = 0; i < m->rowCount() && !sorban(g->currentIndex().row(), keresett); ++i)
        QTest::keyClick(g, Qt::Key_Down);
    QVERIFY2(sorban(g->currentIndex().row(), keresett), qPrintable(keresett));
    QTest::keyClick(g, Qt::Key_Return);
}

// Answers the file dialog: the file type of the name's extension, the name
// typed into "Fájl neve", Enter.
void fajlnev(QWidget* w, const QString& ut)
{
    auto* d = qobject_cast<QFileDialog*>(w);
    QVERIFY(d);
    const QString kiterjesztes = QStringLiteral("*.") + QFileInfo(ut).suffix();
    for (const QString& szuro : d->nameFilters())
        if (szuro.contains(kiterjesztes))
            d->selectNameFilter(szuro);
    auto* nev = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(nev);
    nev->setFocus();
    nev->selectAll();
    QTest::keyClick(nev, Qt::Key_Backspace);
    gepel(nev, ut);
    QTest::keyClick(nev, Qt::Key_Return);
}

// The report preview: "PDF", the file name, then the preview closed.
void pdfbe(ParbeszedSor& s, const QString& kep, const QString& pdf)
{
    auto elonezet = std::make_shared<QPointer<QDialog>>();
    s.var(QStringLiteral("QPrintPreviewDialog"), kep, [elonezet](QWidget* w) {
        *elonezet = static_cast<QDialog*>(w);
        QAction* a = nullptr;
        for (QAction* x : w->findChildren<QAction*>())
            if (x->text() == QLatin1String("PDF"))
                a = x;
        QVERIFY2(a, "the preview has no PDF button");
        QTimer::singleShot(0, a, &QAction::trigger);
    });
    s.var(QStringLiteral("QFileDialog"), QString(), [elonezet, pdf](QWidget* w) {
        fajlnev(w, pdf);
        QTimer::singleShot(100, [elonezet] {
            if (*elonezet)
                (*elonezet)->reject();
        });
    });
}

// The text of a PDF file with its layout (pdftotext); empty when the tool
// is missing.
QString pdfSzoveg(const QString& fajl)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), fajl, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Money as the reports print it ("### ### ##0"): digits grouped by any
// space.
QRegularExpression penzMinta(double osszeg)
{
    const QString s = QString::number(qRound64(osszeg));
    QString minta;
    for (int i = 0; i < s.size(); ++i) {
        if (i > 0 && (s.size() - i) % 3 == 0)
            minta += QStringLiteral("[\\s\\x{00a0}\\x{202f}.]?");
        minta += s.at(i);
    }
    return QRegularExpression(QStringLiteral("(^|[^\\d])") + minta + QStringLiteral("($|[^\\d])"));
}

// The lines of a text that name the hairdresser.
QStringList sorai(const QString& szoveg, const QString& nev)
{
    QStringList l;
    for (const QString& s : szoveg.split(QLatin1Char('\n')))
        if (s.contains(nev))
            l << s;
    return l;
}

} // namespace

class TestSzalonnap : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void indulas();
    void elojegyzes();
    void rendelesek();
    void sztorno();
    void kedvezmeny();
    void keszpenz();
    void hitel();
    void napiRiportok();
    void napZaras();
    void mentesVisszaallitas();

private:
    // The total of the selected hairdresser's bill as the screen shows it.
    double szamlaOsszeg() const;
    QStringList szamlaTetelek() const;
    bool tetelValaszt(const QString& nev);
    void asztalra(int asztal);
    void vege(ParbeszedSor& s);
    // A report of the menu "Nyomtatások" to a PDF file; its text.
    void riportPdf(const QStringList& ut, const QString& fajl, QString& szoveg,
                   const std::function<void(ParbeszedSor&)>& elotte = {});

    std::unique_ptr<ProgramMappa> m_mappa;
    std::unique_ptr<Tfrm_Main> m_ablak;
    QTemporaryDir m_kimenet;
    // What the bills came to, per hairdresser.
    QMap<QString, double> m_szamlak;
    double m_kedvezmeny = 0;
};

void TestSzalonnap::initTestCase()
{
    MagyarFelulet(*qApp);
    AlkalmazasStilus(*qApp);
    QLocale::setDefault(QLocale(QLocale::Hungarian, QLocale::Hungary));
    try {
        TesztAdatbazis::letrehoz(db, true);
        // The salon prints its reports laid out; no printer is installed, so
        // they open in the preview, from where they go to PDF.
        SqlFuttat(QStringLiteral("UPDATE beallit SET csiliviliblokk='I';"));
    } catch (const DbHiba& h) {
        QFAIL(qPrintable(h.uzenet()));
    }
    Kapcsolat::foBezar();
    allapotTorles();
    m_mappa = std::make_unique<ProgramMappa>(
        QMap<int, QString>{{1, kapcsolat(db, QStringLiteral("Tündérhaj Szépségszalon"))}});
}

void TestSzalonnap::cleanupTestCase()
{
    if (m_ablak) {
        ParbeszedSor s;
        m_ablak->close();
        QTest::qWait(100);
    }
    m_ablak.reset();
    m_mappa.reset();
    Kapcsolat::foBezar();
    try {
        Kapcsolat::foNyit(TesztAdatbazis::root());
        TesztAdatbazis::torol(db);
    } catch (const DbHiba&) {
    }
    Kapcsolat::foBezar();
}

void TestSzalonnap::vege(ParbeszedSor& s)
{
    // The check below names what is left when the wait runs out.
    (void)QTest::qWaitFor([&s] { return s.hatralevo() == 0; }, 5000);
    QTest::qWait(50);
    QVERIFY2(s.hatralevo() == 0 && s.hibak.isEmpty(),
             qPrintable(QStringLiteral("%1 lépés maradt; hibák: %2; ablakok: %3")
                            .arg(s.hatralevo())
                            .arg(s.hibak.join(QStringLiteral(" | ")),
                                 s.naplo.join(QStringLiteral(" | ")))));
}

double TestSzalonnap::szamlaOsszeg() const
{
    const RendelesModell* m = m_ablak->rendelesModell();
    double osszeg = 0;
    for (int s = 0; s < m->rowCount(); ++s)
        if (m->mezo(s, QStringLiteral("sor")).toString() == QLatin1String("a"))
            osszeg += m->mezo(s, QStringLiteral("osszar")).toDouble();
    return osszeg;
}

QStringList TestSzalonnap::szamlaTetelek() const
{
    const RendelesModell* m = m_ablak->rendelesModell();
    QStringList l;
    for (int s = 0; s < m->rowCount(); ++s)
        if (m->mezo(s, QStringLiteral("sor")).toString() == QLatin1String("a"))
            l << m->mezo(s, QStringLiteral("cikkszam_nev")).toString();
    return l;
}

bool TestSzalonnap::tetelValaszt(const QString& nev)
{
    const RendelesModell* m = m_ablak->rendelesModell();
    for (int s = 0; s < m->rowCount(); ++s)
        if (m->mezo(s, QStringLiteral("cikkszam_nev")).toString() == nev) {
            sorra(m_ablak->rendelesRacs(), s,
                  std::max(0, m->oszlop(QStringLiteral("cikkszam_nev"))));
            return m_ablak->rendelesRacs()->currentIndex().row() == s;
        }
    return false;
}

void TestSzalonnap::asztalra(int asztal)
{
    const AsztalModell* m = m_ablak->asztalModell();
    const int sor = m->keres(QStringLiteral("asztal"), asztal);
    QVERIFY(sor >= 0);
    sorra(m_ablak->asztalRacs(), sor, std::max(0, m->oszlop(QStringLiteral("asztal_nev"))));
    QCOMPARE(m_ablak->asztal(), asztal);
}

// Start-up: the login with the documented initial password asks for a new
// one first; then today's first shift.
void TestSzalonnap::indulas()
{
    ParbeszedSor s;
    s.var(QStringLiteral("Tfrm_Login"), QStringLiteral("belepes"), [](QWidget* w) {
        auto* d = static_cast<Tfrm_Login*>(w);
        d->edtFelhasznalo()->setFocus();
        gepel(d->edtFelhasznalo(), QStringLiteral("rendszergazda"));
        d->edtJelszo()->setFocus();
        gepel(d->edtJelszo(), QStringLiteral("kobzeti"));
        QTest::mouseClick(d->btnOK(), Qt::LeftButton);
    });
    s.uzenet(QStringLiteral("kezdeti"), QStringLiteral("kezdeti_jelszo"));
    for (const char* kep : {"uj_jelszo", ""})
        s.var(QStringLiteral("Tfrm_InpStr"), QString::fromLatin1(kep), [](QWidget* w) {
            auto* d = static_cast<Tfrm_InpStr*>(w);
            gepel(d->szovegSzerkeszto(), ujJelszo);
            QTest::mouseClick(d->okGomb(), Qt::LeftButton);
        });
    s.uzenet(QStringLiteral("Jelszó változtatás kész."));
    s.var(QStringLiteral("Tfrm_Muszak"), QStringLiteral("nap_muszak"), [](QWidget* w) {
        auto* d = static_cast<Tfrm_Muszak*>(w);
        QCOMPARE(d->datum(), QDate::currentDate());
        QCOMPARE(d->muszak(), 1);
        QTest::mouseClick(d->okGomb(), Qt::LeftButton);
    });

    m_ablak = std::make_unique<Tfrm_Main>();
    QVERIFY(m_ablak->indit());
    vege(s);
    m_ablak->resize(1180, 700);
    QVERIFY(aktival(m_ablak.get()));

    QCOMPARE(Jog.felhasznalo, QStringLiteral("rendszergazda"));
    QCOMPARE(AktNap, QDate::currentDate());
    QCOMPARE(AktMuszak, 1);
    QVERIFY(m_ablak->akcio(Parancs::RendelUj)->isEnabled());
    QVERIFY(m_ablak->nyitottKep()->isVisible());
    // The initial password is gone.
    const QString tarolt =
        ertek(QStringLiteral("SELECT jelszo FROM felhasznalo WHERE felhasznalo='rendszergazda';"));
    QVERIFY(tarolt.startsWith(QStringLiteral("pbkdf2$")));
    QVERIFY(!tarolt.contains(QStringLiteral("kobzeti")));
    QVERIFY(m_ablak->windowTitle().contains(QStringLiteral("Tündérhaj")));
    ParbeszedSor::kep(m_ablak.get(), QStringLiteral("foablak"));
}

// A booking at Tóth Réka for 15:00, one hour.
void TestSzalonnap::elojegyzes()
{
    asztalra(3);
    EloOszlop* o = m_ablak->eloOszlop();
    QCOMPARE(o->EloNap(), QDate::currentDate());
    int sor = -1;
    for (int i = 0; i < o->modell()->rowCount(); ++i)
        if (o->modell()->ora(i) == 30)
            sor = i;
    QVERIFY(sor >= 0);
    QCOMPARE(o->modell()->azon(sor), 0);
    sorraNyillal(o->racs(), sor);
    QCOMPARE(o->aktualisSor(), sor);

    ParbeszedSor s;
    s.var(QStringLiteral("Tfrm_Elojegyzes"), QStringLiteral("elojegyzes"), [](QWidget* w) {
        auto* d = static_cast<Tfrm_Elojegyzes*>(w);
        QCOMPARE(d->idoMezo()->text(), QStringLiteral("15:00"));
        d->szovegCombo()->setFocus();
        gepel(d->szovegCombo()->lineEdit(), QStringLiteral("Melír és szárítás"));
        d->nevCombo()->setFocus();
        gepel(d->nevCombo()->lineEdit(), QStringLiteral("Győri Zsófia"));
        QTest::mouseClick(d->pluszGomb(), Qt::LeftButton);
        ParbeszedSor::kep(d, QStringLiteral("elojegyzes_kitoltve"));
        QTest::mouseClick(d->okGomb(), Qt::LeftButton);
    });
    gombra(o->eszkoztar(), m_ablak->akcio(Parancs::UjElo));
    vege(s);
    QVERIFY(aktival(m_ablak.get()));

    QCOMPARE(ertek(QStringLiteral("SELECT GROUP_CONCAT(ora ORDER BY ora) FROM elojegyzes "
                                  "WHERE asztal=3 AND datum=CURDATE() AND nev='Győri Zsófia' "
                                  "AND szoveg='Melír és szárítás';")),
             QStringLiteral("30,31,32"));
    QVERIFY(o->modell()->azon(sor) != 0);
    ParbeszedSor::kep(m_ablak.get(), QStringLiteral("foablak_elojegyzes"));
}

// Orders at two hairdressers through the item picker: Ins, a few letters,
// Enter, and Esc at the end.
void TestSzalonnap::rendelesek()
{
    auto valaszt = [](ParbeszedSor& s, const QString& keresett, const QString& kep) {
        s.var(QStringLiteral("Tfrm_CikkszamValaszt"), kep, [keresett](QWidget* w) {
            auto* d = static_cast<Tfrm_CikkszamValaszt*>(w);
            gepel(d->kereso(), keresett);
            QTRY_COMPARE(d->racs()->model()->rowCount(), 1);
            QTest::keyClick(d->kereso(), Qt::Key_Return);
        });
    };
    auto kilep = [](ParbeszedSor& s) {
        s.var(QStringLiteral("Tfrm_CikkszamValaszt"), QString(), [](QWidget* w) {
            QTest::keyClick(static_cast<Tfrm_CikkszamValaszt*>(w)->kereso(), Qt::Key_Escape);
        });
    };

    // Kovács Anna's open bill (dyeing, a hair pack) gets a fringe trim.
    asztalra(1);
    QCOMPARE(szamlaTetelek().size(), 2);
    {
        ParbeszedSor s;
        valaszt(s, QStringLiteral("frufru"), QStringLiteral("tetelvalaszto"));
        kilep(s);
        m_ablak->kereso()->setFocus();
        billentyu(m_ablak.get(), Qt::Key_Insert);
        vege(s);
    }
    QVERIFY(aktival(m_ablak.get()));
    QCOMPARE(szamlaTetelek().size(), 3);
    QVERIFY(szamlaTetelek().contains(QStringLiteral("Frufru igazítás")));

    // Szabó Eszter: a men's cut and a beard trim.
    asztalra(2);
    QCOMPARE(szamlaTetelek(), QStringList());
    {
        ParbeszedSor s;
        valaszt(s, QStringLiteral("Férfi hajvágás"), QString());
        valaszt(s, QStringLiteral("Szakáll igazítás"), QString());
        kilep(s);
        m_ablak->kereso()->setFocus();
        billentyu(m_ablak.get(), Qt::Key_Insert);
        vege(s);
    }
    QVERIFY(aktival(m_ablak.get()));
    QCOMPARE(szamlaTetelek(),
             QStringList({QStringLiteral("Férfi hajvágás"), QStringLiteral("Szakáll igazítás")}));
    const AsztalModell* m = m_ablak->asztalModell();
    QCOMPARE(m->mezo(m->keres(QStringLiteral("asztal"), 2), QStringLiteral("foglalt")).toString(),
             QStringLiteral("I"));
    ParbeszedSor::kep(m_ablak.get(), QStringLiteral("foablak_rendelesek"));
}

// The beard trim is voided: Ctrl+Del, the void password (empty in the demo
// salon), the reason.
void TestSzalonnap::sztorno()
{
    QVERIFY(tetelValaszt(QStringLiteral("Szakáll igazítás")));
    ParbeszedSor s;
    s.var(QStringLiteral("Tfrm_InpStr"), QStringLiteral("sztorno_jelszo"), [](QWidget* w) {
        QTest::mouseClick(static_cast<Tfrm_InpStr*>(w)->okGomb(), Qt::LeftButton);
    });
    s.var(QStringLiteral("TorzsLista"), QStringLiteral("sztorno_ok"),
          [](QWidget* w) { listabol(w, QStringLiteral("Vendég lemondta")); });
    billentyu(m_ablak.get(), Qt::Key_Delete, Qt::ControlModifier);
    vege(s);
    QVERIFY(aktival(m_ablak.get()));
    QCOMPARE(szamlaTetelek(), QStringList(QStringLiteral("Férfi hajvágás")));
    QCOMPARE(ertek(QStringLiteral("SELECT CONCAT(r.torolve,'|',s.storno_nev) FROM rendelma r "
                                  "JOIN storno s ON s.storno=r.storno "
                                  "WHERE r.asztal=2 AND r.cikkazon=13;")),
             QStringLiteral("I|Vendég lemondta"));
}

// Ten per cent off Szabó Eszter's bill (F9, the proposed 10).
void TestSzalonnap::kedvezmeny()
{
    const double elotte = szamlaOsszeg();
    ParbeszedSor s;
    s.var(QStringLiteral("Tfrm_Inp"), QStringLiteral("kedvezmeny"), [](QWidget* w) {
        auto* d = static_cast<Tfrm_Inp*>(w);
        QCOMPARE(d->ertek(), 10.0);
        QTest::mouseClick(d->okGomb(), Qt::LeftButton);
    });
    m_ablak->kereso()->setFocus();
    billentyu(m_ablak.get(), Qt::Key_F9);
    vege(s);
    QVERIFY(aktival(m_ablak.get()));
    QCOMPARE(szamlaTetelek().size(), 2);
    m_kedvezmeny = elotte - szamlaOsszeg();
    QCOMPARE(m_kedvezmeny, elotte * 0.1);
    // The hairdresser's total in the list is the discounted one.
    const AsztalModell* m = m_ablak->asztalModell();
    const int sor = m->keres(QStringLiteral("asztal"), 2);
    QCOMPARE(m->mezo(sor, QStringLiteral("osszar")).toDouble(), szamlaOsszeg());
    ParbeszedSor::kep(m_ablak.get(), QStringLiteral("foablak_kedvezmeny"));
}

// F4 settles Szabó Eszter's bill in cash; its receipt is laid out and goes
// to PDF from the preview.
void TestSzalonnap::keszpenz()
{
    const double osszeg = szamlaOsszeg();
    m_szamlak[QStringLiteral("Szabó Eszter")] = osszeg;
    const double kassza = osszegSql(QStringLiteral("SELECT COALESCE(SUM(osszeg),0) FROM cassa;"));
    const QString pdf = m_kimenet.filePath(QStringLiteral("blokk.pdf"));
    ParbeszedSor s;
    pdfbe(s, QStringLiteral("blokk_elonezet"), pdf);
    m_ablak->kereso()->setFocus();
    billentyu(m_ablak.get(), Qt::Key_F4);
    vege(s);
    QVERIFY(aktival(m_ablak.get()));
    QCOMPARE(szamlaTetelek(), QStringList());
    QCOMPARE(osszegSql(QStringLiteral("SELECT COALESCE(SUM(osszeg),0) FROM cassa;")) - kassza,
             osszeg);
    QVERIFY2(QFile::exists(pdf), qPrintable(pdf));
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is missing: the receipt's text is not compared");
    const QString szoveg = pdfSzoveg(pdf);
    QVERIFY2(szoveg.contains(penzMinta(osszeg)), qPrintable(szoveg));
}

// Shift+F4 puts Kovács Anna's bill on Nagy Katalin's account.
void TestSzalonnap::hitel()
{
    asztalra(1);
    const double osszeg = szamlaOsszeg();
    m_szamlak[QStringLiteral("Kovács Anna")] = osszeg;
    const double adossag = osszegSql(QStringLiteral("SELECT osszeg FROM ugyfel WHERE ugyfel=2;"));
    ParbeszedSor s;
    s.var(QStringLiteral("TorzsLista"), QStringLiteral("hitel_ugyfel"),
          [](QWidget* w) { listabol(w, QStringLiteral("Nagy Katalin")); });
    s.var(QStringLiteral("QPrintPreviewDialog"), QString(),
          [](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
    m_ablak->kereso()->setFocus();
    billentyu(m_ablak.get(), Qt::Key_F4, Qt::ShiftModifier);
    vege(s);
    QVERIFY(aktival(m_ablak.get()));
    QCOMPARE(szamlaTetelek(), QStringList());
    QCOMPARE(osszegSql(QStringLiteral("SELECT osszeg FROM ugyfel WHERE ugyfel=2;")) - adossag,
             osszeg);
    ParbeszedSor::kep(m_ablak.get(), QStringLiteral("foablak_fizetve"));
}

void TestSzalonnap::riportPdf(const QStringList& ut, const QString& fajl, QString& szoveg,
                              const std::function<void(ParbeszedSor&)>& elotte)
{
    const QString pdf = m_kimenet.filePath(fajl);
    ParbeszedSor s;
    if (elotte)
        elotte(s);
    pdfbe(s, fajl.section(QLatin1Char('.'), 0, 0), pdf);
    QVERIFY2(menubol(m_ablak.get(), QStringList{QStringLiteral("Nyomtatások")} + ut),
             qPrintable(ut.join(QStringLiteral(" / "))));
    vege(s);
    QVERIFY(aktival(m_ablak.get()));
    QVERIFY2(QFile::exists(pdf), qPrintable(pdf));
    szoveg = pdfSzoveg(pdf);
    QVERIFY2(!szoveg.isEmpty(), qPrintable(pdf));
}

// The day's turnover per hairdresser and the voided lines, from the menu
// "Nyomtatások", each to PDF; the figures are those of the bills.
void TestSzalonnap::napiRiportok()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is missing");
    QString forgalom;
    riportPdf({QStringLiteral("Aktuális nap kimutatásai"), QStringLiteral("Fodrászok forgalma")},
              QStringLiteral("fodraszok_forgalma.pdf"), forgalom);
    if (QTest::currentTestFailed())
        return;
    // Szabó Eszter had settled a bill of the demo salon before ours today:
    // her cash-desk entries of the day, ours among them (checked at "Fizet").
    const QMap<QString, double> vart{
        {QStringLiteral("Szabó Eszter"), napiKassza(QStringLiteral("Szabó Eszter"))},
        {QStringLiteral("Kovács Anna"), m_szamlak.value(QStringLiteral("Kovács Anna"))}};
    for (auto it = vart.cbegin(); it != vart.cend(); ++it) {
        const QStringList l = sorai(forgalom, it.key());
        QVERIFY2(!l.isEmpty(), qPrintable(forgalom));
        QVERIFY2(l.join(QLatin1Char('\n')).contains(penzMinta(it.value())),
                 qPrintable(it.key() + QStringLiteral(": ") + QString::number(it.value()) +
                            QStringLiteral("\n") + forgalom));
    }
    double osszes = 0;
    for (double v : vart)
        osszes += v;
    QVERIFY2(forgalom.contains(penzMinta(osszes)), qPrintable(forgalom));

    QString sztorno;
    riportPdf({QStringLiteral("Aktuális nap kimutatásai"), QStringLiteral("Sztornózott sorok")},
              QStringLiteral("sztornozott_sorok.pdf"), sztorno);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(sztorno.contains(QStringLiteral("Szakáll igazítás")), qPrintable(sztorno));
    QVERIFY2(sztorno.contains(QStringLiteral("Vendég lemondta")), qPrintable(sztorno));
}

// Ctrl+F8 closes the day; the closed day's turnover per hairdresser says
// what the day's report said.
void TestSzalonnap::napZaras()
{
    {
        ParbeszedSor s;
        s.uzenet(QStringLiteral("Valóban lezárjam a napot?"), QStringLiteral("nap_zaras"));
        s.uzenet(QStringLiteral("A nap lezárása kész."));
        m_ablak->kereso()->setFocus();
        billentyu(m_ablak.get(), Qt::Key_F8, Qt::ControlModifier);
        vege(s);
    }
    QVERIFY(aktival(m_ablak.get()));
    QVERIFY(m_ablak->lezartKep()->isVisible());
    QVERIFY(!m_ablak->akcio(Parancs::RendelUj)->isEnabled());
    QCOMPARE(
        ertek(QStringLiteral("SELECT lezarva FROM naplezar WHERE nap=CURDATE() AND muszak=1;")),
        QStringLiteral("I"));
    QCOMPARE(darab(QStringLiteral("SELECT COUNT(*) FROM rendelma;")), 0);
    ParbeszedSor::kep(m_ablak.get(), QStringLiteral("foablak_lezarva"));

    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is missing");
    QString zart;
    riportPdf({QStringLiteral("Adott dátum"), QStringLiteral("Fodrászok forgalma")},
              QStringLiteral("fodraszok_forgalma_zart.pdf"), zart, [](ParbeszedSor& s) {
                  s.var(QStringLiteral("Tfrm_Muszak"), QString(), [](QWidget* w) {
                      auto* d = static_cast<Tfrm_Muszak*>(w);
                      QCOMPARE(d->datum(), QDate::currentDate());
                      QTest::mouseClick(d->okGomb(), Qt::LeftButton);
                  });
              });
    if (QTest::currentTestFailed())
        return;
    const double szabo = napiKassza(QStringLiteral("Szabó Eszter"));
    QVERIFY2(sorai(zart, QStringLiteral("Szabó Eszter"))
                 .join(QLatin1Char('\n'))
                 .contains(penzMinta(szabo)),
             qPrintable(zart));
    QVERIFY2(sorai(zart, QStringLiteral("Kovács Anna"))
                 .join(QLatin1Char('\n'))
                 .contains(penzMinta(m_szamlak.value(QStringLiteral("Kovács Anna")))),
             qPrintable(zart));
}

// "Rendszer / Adatbázisok": a backup of the day, the booking deleted, the
// backup restored: the day is back as it was.
void TestSzalonnap::mentesVisszaallitas()
{
    const QString tablak =
        QStringLiteral("rendeles, cassa, ugyfel, ugyfel_ados, elojegyzes, naplezar, gyujto");
    auto osszeg = [](const QString& t) {
        QSqlQuery q = SqlNyit(QStringLiteral("CHECKSUM TABLE ") + t + QLatin1Char(';'));
        return q.next() ? q.value(1).toString() : QString();
    };
    QStringList elotte;
    for (const QString& t : tablak.split(QStringLiteral(", ")))
        elotte << t + QLatin1Char('=') + osszeg(t);

    const QString mentes = m_kimenet.filePath(QStringLiteral("szalon-mentes.zip"));
    // The list of databases closes once its work is done.
    auto ablak = std::make_shared<QPointer<QDialog>>();
    auto bezar = [ablak] {
        if (*ablak)
            (*ablak)->reject();
    };
    {
        ParbeszedSor s;
        s.var(QStringLiteral("Tfrm_Adatbazis"), QStringLiteral("adatbazisok"), [ablak](QWidget* w) {
            auto* d = static_cast<Tfrm_Adatbazis*>(w);
            *ablak = d;
            sorra(d->racs(), 0);
            QTimer::singleShot(0, d->aBackup, &QAction::trigger);
        });
        s.var(QStringLiteral("QFileDialog"), QStringLiteral("mentes_fajl"),
              [mentes](QWidget* w) { fajlnev(w, mentes); });
        s.uzenet(QStringLiteral("A biztonsági mentés elkészült"), QStringLiteral("mentes_kesz"),
                 bezar);
        QVERIFY(
            menubol(m_ablak.get(), {QStringLiteral("Rendszer"), QStringLiteral("Adatbázisok")}));
        vege(s);
    }
    QVERIFY(aktival(m_ablak.get()));
    QVERIFY(QFile::exists(mentes));

    // Tóth Réka's booking is deleted by mistake.
    asztalra(3);
    EloOszlop* o = m_ablak->eloOszlop();
    int sor = -1;
    for (int i = 0; i < o->modell()->rowCount(); ++i)
        if (o->modell()->ora(i) == 30)
            sor = i;
    QVERIFY(sor >= 0);
    sorraNyillal(o->racs(), sor);
    QCOMPARE(o->aktualisSor(), sor);
    gombra(o->eszkoztar(), m_ablak->akcio(Parancs::TorolElo));
    QCOMPARE(darab(QStringLiteral("SELECT COUNT(*) FROM elojegyzes WHERE nev='Győri Zsófia';")), 0);

    {
        ParbeszedSor s;
        s.var(QStringLiteral("Tfrm_Adatbazis"), QString(), [ablak](QWidget* w) {
            auto* d = static_cast<Tfrm_Adatbazis*>(w);
            *ablak = d;
            sorra(d->racs(), 0);
            QTimer::singleShot(0, d->aRestore, &QAction::trigger);
        });
        s.var(QStringLiteral("QFileDialog"), QStringLiteral("visszaallitas_fajl"),
              [mentes](QWidget* w) { fajlnev(w, mentes); });
        s.uzenet(QStringLiteral("felülírását?"), QStringLiteral("visszaallitas_kerdes"));
        s.uzenet(QStringLiteral("Az adatbázis visszaállítása befejeződött."), QString(), bezar);
        QVERIFY(
            menubol(m_ablak.get(), {QStringLiteral("Rendszer"), QStringLiteral("Adatbázisok")}));
        QTRY_COMPARE_WITH_TIMEOUT(s.hatralevo(), 0, 60000);
        QTest::qWait(200);
        QCOMPARE(s.hibak, QStringList());
    }
    QVERIFY(aktival(m_ablak.get()));
    QStringList utana;
    for (const QString& t : tablak.split(QStringLiteral(", ")))
        utana << t + QLatin1Char('=') + osszeg(t);
    QCOMPARE(utana, elotte);
    // The screen shows the restored day.
    asztalra(3);
    QVERIFY(o->modell()->azon(sor) != 0);
    ParbeszedSor::kep(m_ablak.get(), QStringLiteral("foablak_visszaallitva"));
}

QTEST_MAIN(TestSzalonnap)
#include "test_szalonnap.moc"
