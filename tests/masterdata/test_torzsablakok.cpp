// Every master list window through one table of cases (one row per window):
// new, cancelled new, edit, delete (refused while in use with the window's
// message), pick mode, type-to-search, sort by a column title, and the
// refusals without rights. Then what only some windows have: the recipe
// pane, the repayment and the ledger, the editors' length limits, a new
// service point's defaults and the placement window.

#include "AblakSeged.h"
#include "Beall.h"
#include "DbHiba.h"
#include "Inp.h"
#include "KozosDB.h"
#include "Mappak.h"
#include "Nyomtato.h"
#include "RiportRajz.h"
#include "Seged.h"
#include "SegedUI.h"
#include "TesztAdatbazis.h"
#include "TorzsAsztal.h"
#include "TorzsCikkszam.h"
#include "TorzsGyujto.h"
#include "TorzsLeirasok.h"
#include "TorzsModell.h"
#include "TorzsSzerkeszt.h"
#include "TorzsTablak.h"
#include "TorzsUgyfel.h"
#include "Uzenetek.h"
#include "rpt_Arlista.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <memory>

namespace
{

// Drives every master list window through Qt Test, with each test function run once per row of the
// global table that initTestCase_data builds, and one row per window. initTestCase prepares a
// temporary folder, a test database and a message catcher that records every message in m_uzenetek
// and answers it with true. init then resets the rights, the settings and the fixture rows before
// each function. gyart builds the row's window. Handlers passed to modalban before a call that
// opens a modal dialog drive that dialog, and the test checks the recorded messages and the
// database afterwards.
const QString AB = QStringLiteral("teszt_torzsablakok");

// Maps a row's window name to a fresh window; any name not matched here, "asztal" included, gets
// the service point window. The customer window is built with false, the mode in which torlesztes
// finds the debt actions visible.
std::unique_ptr<TorzsLista> gyart(const QString& ablak)
{
    if (ablak == QLatin1String("mert"))
        return std::make_unique<Tfrm_TorzsMe>();
    if (ablak == QLatin1String("storno"))
        return std::make_unique<Tfrm_TorzsStorno>();
    if (ablak == QLatin1String("kategoria"))
        return std::make_unique<Tfrm_TorzsKategoria>();
    if (ablak == QLatin1String("cikkat"))
        return std::make_unique<Tfrm_TorzsCikkat>();
    if (ablak == QLatin1String("besorolas"))
        return std::make_unique<Tfrm_TorzsBesorolas>();
    if (ablak == QLatin1String("ugyfel"))
        return std::make_unique<Tfrm_TorzsUgyfel>(false);
    if (ablak == QLatin1String("gyujto"))
        return std::make_unique<Tfrm_TorzsGyujto>();
    if (ablak == QLatin1String("cikkszam"))
        return std::make_unique<Tfrm_TorzsCikkszam>();
    return std::make_unique<Tfrm_TorzsAsztal>();
}

// Collects the keys of the model's rows in row order, so tests can check whether a key is still
// listed after a delete or a search.
QList<int> kulcsok(TorzsLista* w)
{
    QList<int> l;
    for (int i = 0; i < w->modell()->rowCount(); ++i)
        l << w->modell()->kulcs(i);
    return l;
}

// Reads one integer with SqlEgesz, passing -99 as the fallback value.
int egesz(const QString& sql)
{
    return SqlEgesz(sql, -99);
}

// Types the values into the editor's fields and presses OK.
void kitolt(TorzsSzerkeszt* d, const QVariantMap& mezok)
{
    // QVariantMap iterates in key order, so the fields are filled alphabetically. A line edit
    // takes the value as text, and a check box is checked only for "I". Any other widget type is
    // left as it is.
    for (auto i = mezok.cbegin(); i != mezok.cend(); ++i) {
        QWidget* w = d->mezoVezerlo(i.key());
        // A field the editor does not have fails the test with the field name. Because this is a
        // void helper, the QVERIFY2 failure returns only from kitolt, and the OK button is then
        // never pressed.
        QVERIFY2(w, qPrintable(i.key()));
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->setText(i.value().toString());
        else if (auto* c = qobject_cast<QCheckBox*>(w))
            c->setChecked(i.value().toString() == QLatin1String("I"));
    }
    d->okGomb()->click();
}

} // namespace

// Qt Test runs each private slot once per global data row. valasztoUtaniFokusz also has its own
// data function. Tests that apply to one window only skip every other row.
class TestTorzsAblakok : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void initTestCase_data();
    void cleanupTestCase();
    void init();

    void megjelenes();
    void uj();
    void ujMegsem();
    void szerkeszt();
    void torles();
    void valasztas();
    void kereses();
    void rendezes();
    void jogok();
    void toroltTortenetbenMarad();

    void recept();
    void cikkMasolat();
    void cikkSzerkesztoKotelezo();
    void nyomtatasCsoportok();
    void valasztoUtaniFokusz_data();
    void valasztoUtaniFokusz();
    void torlesztes();
    void adossagLista();
    void hosszKorlat();
    void ujFodrasz();
    void elhelyezes();
    void nevesValasztok();
    void keszletLista();
    void riportok();

private:
    // The temporary folder holds the ini file and whatever MappakBeallit points at; it is removed
    // with the test object.
    QTemporaryDir m_mappa;
    // Every message caught since the last init, in the order it was raised. Tests compare its
    // count, type, text and caption.
    QList<UzenetAdat> m_uzenetek;
};

void TestTorzsAblakok::initTestCase()
{
    // The empty ini file must exist in the folder before MappakBeallit points the program at it.
    QVERIFY(m_mappa.isValid());
    QFile ini(m_mappa.filePath(QStringLiteral("VexloF.ini")));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.close();
    MappakBeallit(m_mappa.path());
    AlkalmazasStilus(*qApp);
    // A database that cannot be created stops the whole run with the server's message, before any
    // window is built.
    try {
        TesztAdatbazis::letrehoz(AB);
    } catch (const DbHiba& h) {
        QFAIL(qPrintable(h.uzenet()));
    }
    // Returning true answers each question, the delete confirmation included, with yes. That is
    // why torles sees the row go after a Kerdes message.
    UzenetElfogo([this](const UzenetAdat& u) {
        m_uzenetek << u;
        return true;
    });
}

void TestTorzsAblakok::cleanupTestCase()
{
    // The catcher is removed and the main connection closed before the test database is dropped.
    UzenetElfogo({});
    Kapcsolat::foBezar();
    TesztAdatbazis::torol(AB);
}

void TestTorzsAblakok::initTestCase_data()
{
    // Every test function reads these columns with QFETCH_GLOBAL. Keys of -1 mean the window has
    // no such case.
    QTest::addColumn<QString>("ablak");
    QTest::addColumn<QString>("felirat");
    QTest::addColumn<QVariantMap>("ujMezok");
    QTest::addColumn<int>("foglaltKulcs"); // in use: refused
    QTest::addColumn<QString>("foglaltUzenet");
    QTest::addColumn<int>("szabadKulcs");   // may be deleted
    QTest::addColumn<QString>("keresBetu"); // typed in the grid; empty: no search
    QTest::addColumn<int>("keresKulcs");
    QTest::addColumn<int>("rendezOszlop"); // -1: titles do not sort
    QTest::addColumn<int>("rendezElso");
    QTest::addColumn<QStringList>("jogUzenetek"); // new, edit, delete

    // The two refusal texts differ only in their final full stop or exclamation mark; each row
    // lists which one each of its three actions shows.
    const QString p = QStringLiteral("Nincs jogosultság a művelethez.");
    const QString f = QStringLiteral("Nincs jogosultság a művelethez!");
    // Builds a one-field map for the windows whose new row needs only a name.
    auto m = [](const char* mezo, const QString& nev) {
        return QVariantMap{{QLatin1String(mezo), nev}};
    };

    // Unit 1 is used by holder F01 and so refuses deletion, while unit 3 is free. Typing "Ó"
    // should land on key 3, and the titles do not sort.
    QTest::newRow("units") << "mert"
                           << "Mértékegységek" << m("mert_nev", "csomag") << 1
                           << "A mértékegység használatban van.\nF01: Hajfesték barna" << 3 << "Ó"
                           << 3 << -1 << 0 << QStringList{p, p, p};
    // Void reasons have no in-use check and no type-to-search.
    QTest::newRow("void reasons") << "storno"
                                  << "Sztornó okok" << m("storno_nev", "Árváltozás") << -1 << ""
                                  << 2 << "" << -1 << -1 << 0 << QStringList{f, f, f};
    QTest::newRow("stock holder categories")
        << "kategoria"
        << "Kategóriák" << m("kategoria_nev", "Ápolók") << 1
        << "A kategória használatban van.\nF01: Hajfesték barna" << 3 << "s" << 2 << -1 << 0
        << QStringList{p, f, p};
    QTest::newRow("item categories") << "cikkat"
                                     << "Rendelhető tétel kategóriák" << m("cikkat_nev", "Dauer")
                                     << 1 << "A kategória használatban van.\nV1: Hajvágás rövid"
                                     << 3 << "f" << 2 << 1 << 2 << QStringList{f, f, f};
    QTest::newRow("classifications") << "besorolas"
                                     << "Besorolások" << m("besorolas_nev", "Bérlet") << 1
                                     << "A besorolás használatban van.\nV1: Hajvágás rövid" << 3
                                     << "t" << 2 << -1 << 0 << QStringList{f, f, f};
    // Customer 2 owes 5000 in the fixture, so deleting it is refused. Customer 1 owes nothing and
    // may go.
    QTest::newRow("customers") << "ugyfel"
                               << "Ügyfelek" << m("ugyfel_nev", "Új Ügyfél") << 2
                               << "Az ügyfélnek tartozása van, nem törölhető." << 1 << "3" << 3 << 3
                               << 2 << QStringList{f, f, p};
    // A new stock holder needs both a code and a name. Holder 2 (S01) is the free one, and holder
    // 1 (F01) is used by the recipe of item 2.
    QTest::newRow("stock holders") << "gyujto"
                                   << "Alapanyagok - Raktári készletek"
                                   << QVariantMap{{"gyujto_kod", "S02"}, {"gyujto_nev", "Balzsam"}}
                                   << -1 << "" << 2 << "s" << 2 << 5 << 2 << QStringList{p, p, p};
    // The lower-case code "f9" is typed on purpose: uj expects it stored as "F9".
    QTest::newRow("sale items") << "cikkszam"
                                << "Árlista"
                                << QVariantMap{{"cikkszam", "f9"},
                                               {"cikkszam_nev", "Festés hosszú"}}
                                << -1 << "" << 2 << "f" << 2 << 3 << 1 << QStringList{p, p, p};
    // Service point 1 has an open row in rendelma, so its delete is refused with the consumption
    // message.
    QTest::newRow("service points") << "asztal"
                                    << "Fodrászok" << m("asztal_nev", "Új fodrász") << 1
                                    << "Ezen az asztalon van fogyasztás, csak zárás után törölhető."
                                    << 3 << "é" << 2 << 1 << 2 << QStringList{p, p, p};
}

void TestTorzsAblakok::init()
{
    // Each function starts with no recorded messages and with both the edit and the administrator
    // right set. jogok clears them itself.
    m_uzenetek.clear();
    Jog = TJog{};
    Jog.torzsszerkeszt = true;
    Jog.rendszergazda = true;
    Jog.felhasznalo = QStringLiteral("rendszergazda");
    // The default unit and VAT rate that a new item takes. uj expects them back as "1,27" in the
    // new cikkszam row.
    Beall.mert = 1;
    Beall.afa1 = 27;
    // Clears the tables in this order before refilling them. jutalek is emptied but not refilled,
    // so the commission rows that uj and ujFodrasz count are only the ones the windows create.
    for (const char* t :
         {"mert", "storno", "kategoria", "cikkat", "besorolas", "ugyfel", "ugyfel_ados", "gyujto",
          "cikkszam", "cikkgyujto", "asztal", "jutalek", "rendelma"})
        SQL_OK(QStringLiteral("DELETE FROM ") + QLatin1String(t) + QLatin1Char(';'));
    SQL_OK(QStringLiteral("INSERT INTO mert VALUES (1,'db'),(2,'liter'),(3,'óra');"));
    SQL_OK(QStringLiteral(
        "INSERT INTO storno VALUES (1,'Téves rögzítés'),(2,'Vendég visszaküldte');"));
    SQL_OK(QStringLiteral(
        "INSERT INTO kategoria VALUES (1,'Festékek'),(2,'Samponok'),(3,'Eszközök');"));
    SQL_OK(QStringLiteral("INSERT INTO cikkat VALUES "
                          "(1,'Vágás','N',0,0),(2,'Festés','I',3,10),(3,'Ápolás','N',0,0);"));
    SQL_OK(QStringLiteral(
        "INSERT INTO besorolas VALUES (1,'Szolgáltatás'),(2,'Termék'),(3,'Egyéb');"));
    SQL_OK(QStringLiteral("INSERT INTO ugyfel (ugyfel,ugyfel_nev,telefon,osszeg,kedv) VALUES "
                          "(1,'Kovács Anna','301',0,5),(2,'Ötvös Béla','302',5000,0),(3,'Zsigmond "
                          "Éva','303',0.4,10);"));
    SQL_OK(QStringLiteral(
        "INSERT INTO gyujto (gyujto,gyujto_kod,gyujto_nev,kategoria,mert,db,ar,kelldb,minkeszlet) "
        "VALUES (1,'F01','Hajfesték barna',1,1,5,1000,'I',1),(2,'S01','Sampon',2,2,-2,500,'I',1),"
        "(3,'K01','Kesztyű',0,1,0.5,20,'N',1);"));
    SQL_OK(QStringLiteral(
        "INSERT INTO cikkszam (cikkazon,cikkszam,cikkszam_nev,ar,cikkat,besorolas,vankedv) VALUES "
        "(1,'V1','Hajvágás rövid',3000,1,1,'I'),(2,'F1','Festés',8000,2,2,'N'),"
        "(3,'A1','Arcmasszázs',4500,0,0,'I');"));
    // The recipe of item 2 takes 0.5 of holder 1 and 1 of holder 2. At 1000 and 500 that gives
    // recept its cost of 1 000.
    SQL_OK(QStringLiteral("INSERT INTO cikkgyujto VALUES (2,1,0.5),(2,2,1);"));
    SQL_OK(QStringLiteral("INSERT INTO asztal (asztal,asztal_nev,arkat) VALUES "
                          "(1,'Anna',2),(2,'Éva',1),(3,'Zsófi',2);"));
    SQL_OK(QStringLiteral(
        "INSERT INTO rendelma (asztal,cikkazon,db,ar,fizetve) VALUES (1,1,1,3000,'I');"));
}

void TestTorzsAblakok::megjelenes()
{
    QFETCH_GLOBAL(QString, ablak);
    QFETCH_GLOBAL(QString, felirat);
    auto w = gyart(ablak);
    QCOMPARE(w->windowTitle(), felirat);
    // Opening with -1 leaves the first row current. The record counter is therefore expected to
    // read the row count with position 1.
    w->megnyit(-1);
    QCOMPARE(w->szamlalo(), RekordSzamlalo(w->modell()->rowCount(), 1));
    // The common actions with their captions and shortcuts.
    QCOMPARE(w->akcio(QStringLiteral("aUj"))->text(), QStringLiteral("Új sor"));
    QCOMPARE(w->akcio(QStringLiteral("aUj"))->shortcut(), QKeySequence(Qt::Key_Insert));
    QCOMPARE(w->akcio(QStringLiteral("aSzerkeszt"))->shortcut(), QKeySequence(Qt::Key_F2));
    QCOMPARE(w->akcio(QStringLiteral("aTorol"))->shortcut(),
             QKeySequence(Qt::CTRL | Qt::Key_Delete));
    QCOMPARE(w->akcio(QStringLiteral("aFrissit"))->shortcut(), QKeySequence(Qt::Key_F5));
    // The accept action shows only in pick mode, which valasztas checks from the other side.
    QVERIFY(!w->akcio(QStringLiteral("aElfogad"))->isVisible());
    // Every column has its title.
    for (int i = 0; i < w->modell()->columnCount(); ++i)
        QVERIFY(!w->modell()->headerData(i, Qt::Horizontal).toString().isEmpty());
}

void TestTorzsAblakok::uj()
{
    QFETCH_GLOBAL(QString, ablak);
    QFETCH_GLOBAL(QVariantMap, ujMezok);
    auto w = gyart(ablak);
    w->megnyit(-1);
    const int elotte = w->modell()->rowCount();
    // The editor opened by uj is filled and confirmed from the handler. No message may appear, and
    // the list must gain exactly one row.
    modalban<TorzsSzerkeszt>([ujMezok](TorzsSzerkeszt* d) { kitolt(d, ujMezok); });
    w->uj();
    QCOMPARE(m_uzenetek.size(), 0);
    QCOMPARE(w->modell()->rowCount(), elotte + 1);
    // The list moved to the new row.
    const TablaLeiras& l = w->leiras();
    // The map's first key is the code for items and stock holders ("cikkszam" sorts before
    // "cikkszam_nev", "gyujto_kod" before "gyujto_nev"), so the name is the last key there.
    // Otherwise it is the only key.
    const QString nevMezo = ujMezok.firstKey() == QLatin1String("cikkszam") ||
                                    ujMezok.firstKey() == QLatin1String("gyujto_kod")
                                ? ujMezok.lastKey()
                                : ujMezok.firstKey();
    QCOMPARE(w->aktualis(nevMezo).toString(), ujMezok.value(nevMezo).toString());
    // The key looked up by name in the table must equal the list's current key, which proves the
    // list moved to the row just saved.
    QCOMPARE(egesz(QStringLiteral("SELECT %1 FROM %2 WHERE %3=%4;")
                       .arg(l.kulcs, l.tabla, nevMezo, SqlIdez(ujMezok.value(nevMezo)))),
             w->aktualisKulcs());
    if (ablak == QLatin1String("cikkszam")) {
        // Code in upper case; the defaults of a new item.
        QCOMPARE(w->aktualis(QStringLiteral("cikkszam")).toString(), QStringLiteral("F9"));
        QCOMPARE(w->aktualis(QStringLiteral("vankedv")).toString(), QStringLiteral("I"));
        QCOMPARE(w->aktualis(QStringLiteral("aktiv")).toString(), QStringLiteral("I"));
        // The unit and VAT come from Beall.mert and Beall.afa1 set in init. The ticket slot and
        // colour both start at 0. The new key is 4 after the three fixture items.
        QCOMPARE(SqlSzoveg(QStringLiteral("SELECT CONCAT_WS(',',mert,afakulcs,port1,szin) FROM "
                                          "cikkszam WHERE cikkazon=4;"),
                           {}),
                 QStringLiteral("1,27,0,0"));
        QCOMPARE(w->aktualisKulcs(), 4);
    } else if (ablak == QLatin1String("gyujto")) {
        QCOMPARE(w->aktualis(QStringLiteral("kelldb")).toString(), QStringLiteral("I"));
        QCOMPARE(w->aktualis(QStringLiteral("minkeszlet")).toDouble(), 1.0);
        // Four holders: the three fixture rows plus the new one.
        QVERIFY(w->osszesito().startsWith(QStringLiteral("Összesen 4 tétel.")));
    } else if (ablak == QLatin1String("ugyfel")) {
        QCOMPARE(w->aktualisKulcs(), 4);
        // The customer's first column shows the key padded to eight digits, 4 as "00000004".
        QCOMPARE(w->modell()->index(w->grid()->currentIndex().row(), 0).data().toString(),
                 QStringLiteral("00000004"));
    } else if (ablak == QLatin1String("besorolas")) {
        // A 0 % commission row for every service point.
        QCOMPARE(
            egesz(QStringLiteral("SELECT COUNT(*) FROM jutalek WHERE besorolas=%1 AND szazalek=0;")
                      .arg(w->aktualisKulcs())),
            3);
    }
}

void TestTorzsAblakok::ujMegsem()
{
    QFETCH_GLOBAL(QString, ablak);
    auto w = gyart(ablak);
    w->megnyit(-1);
    const int elotte = w->modell()->rowCount();
    // Escape closes the editor without saving. Neither the list nor the table row count may
    // change.
    modalban<TorzsSzerkeszt>([](TorzsSzerkeszt* d) { QTest::keyClick(d, Qt::Key_Escape); });
    w->uj();
    QCOMPARE(w->modell()->rowCount(), elotte);
    QCOMPARE(egesz(QStringLiteral("SELECT COUNT(*) FROM ") + w->leiras().tabla + QLatin1Char(';')),
             elotte);
}

void TestTorzsAblakok::szerkeszt()
{
    QFETCH_GLOBAL(QString, ablak);
    QFETCH_GLOBAL(int, szabadKulcs);
    auto w = gyart(ablak);
    const TablaLeiras& l = w->leiras();
    // Opening at a key makes that row current, which the editor then reads.
    w->megnyit(szabadKulcs);
    QCOMPARE(w->aktualisKulcs(), szabadKulcs);
    const QString mezo = l.nevMezo;
    // The handler first checks that the name field already holds the stored value, and only then
    // overwrites it and confirms.
    modalban<TorzsSzerkeszt>([mezo](TorzsSzerkeszt* d) {
        auto* e = qobject_cast<QLineEdit*>(d->mezoVezerlo(mezo));
        QVERIFY(e);
        QVERIFY(!e->text().isEmpty()); // the row was read
        kitolt(d, {{mezo, QStringLiteral("Módosított")}});
    });
    w->szerkeszt();
    QCOMPARE(m_uzenetek.size(), 0);
    // The new name must be in the database, and the list must stay on the same row.
    QCOMPARE(SqlSzoveg(QStringLiteral("SELECT %1 FROM %2 WHERE %3=%4;")
                           .arg(mezo, l.tabla, l.kulcs)
                           .arg(szabadKulcs),
                       {}),
             QStringLiteral("Módosított"));
    QCOMPARE(w->aktualisKulcs(), szabadKulcs);
}

void TestTorzsAblakok::torles()
{
    QFETCH_GLOBAL(QString, ablak);
    QFETCH_GLOBAL(int, foglaltKulcs);
    QFETCH_GLOBAL(QString, foglaltUzenet);
    QFETCH_GLOBAL(int, szabadKulcs);
    auto w = gyart(ablak);
    const TablaLeiras& l = w->leiras();
    // With soft deletion a deleted row stays in the table marked torolve='Y'-style, so only rows
    // with torolve='N' are counted as live.
    const QString darabSql =
        QStringLiteral("SELECT COUNT(*) FROM ") + l.tabla +
        (l.puhaTorles ? QStringLiteral(" WHERE torolve='N';") : QStringLiteral(";"));
    // A refused delete raises exactly one error with the row's message and changes no count. The
    // messages are cleared so that the free key's confirmation is message 0.
    if (foglaltKulcs != -1) {
        w->megnyit(foglaltKulcs);
        const int elotte = egesz(darabSql);
        w->torol();
        QCOMPARE(m_uzenetek.size(), 1);
        QCOMPARE(m_uzenetek[0].tipus, UzenetAdat::Hiba);
        QCOMPARE(m_uzenetek[0].szoveg, foglaltUzenet);
        QCOMPARE(egesz(darabSql), elotte);
        m_uzenetek.clear();
    }
    w->megnyit(szabadKulcs);
    const int elotte = w->modell()->rowCount();
    w->torol();
    // The one message is the confirmation question. The catcher's true answer lets the delete go
    // on.
    QCOMPARE(m_uzenetek.size(), 1);
    QCOMPARE(m_uzenetek[0].tipus, UzenetAdat::Kerdes);
    QCOMPARE(m_uzenetek[0].szoveg, QStringLiteral("Valóban töröljem a sort?"));
    QCOMPARE(m_uzenetek[0].felirat, QStringLiteral("Megerősítés"));
    QCOMPARE(w->modell()->rowCount(), elotte - 1);
    QVERIFY(!kulcsok(w.get()).contains(szabadKulcs));
    const int marad = egesz(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2=%3;")
                                .arg(l.tabla, l.kulcs)
                                .arg(szabadKulcs));
    // Soft deletion keeps the row in the table (1), and physical deletion removes it (0).
    QCOMPARE(marad, l.puhaTorles ? 1 : 0);
    if (l.puhaTorles) {
        // Gone from every picker, kept for the history.
        auto p = gyart(ablak);
        p->valasztasBeallit(true);
        p->megnyit(szabadKulcs);
        QVERIFY(p->aktualisKulcs() != szabadKulcs);
        if (ablak == QLatin1String("cikkszam")) {
            bool listazva = false;
            // The cost calculation data still lists the deleted item F1.
            for (const BekerulesSor& s : BekerulesAdatok())
                listazva |= s.kod == QLatin1String("F1");
            QVERIFY(listazva);
        }
    }
    if (ablak == QLatin1String("gyujto")) {
        // The unit the soft-deleted holder used may now go... once its other
        // holder is gone too; the category of the deleted holder is free.
        Tfrm_TorzsKategoria k;
        k.megnyit(2);
        m_uzenetek.clear();
        k.torol();
        QCOMPARE(m_uzenetek.last().tipus, UzenetAdat::Kerdes);
        QCOMPARE(egesz(QStringLiteral("SELECT COUNT(*) FROM kategoria WHERE kategoria=2;")), 0);
    }
}

void TestTorzsAblakok::valasztas()
{
    QFETCH_GLOBAL(QString, ablak);
    QFETCH_GLOBAL(int, szabadKulcs);
    {
        auto w = gyart(ablak);
        // Pick mode shows the accept action, and Enter on the grid accepts the current row, so the
        // key that was passed in comes back.
        modalban<TorzsLista>([](TorzsLista* d) {
            QVERIFY(d->akcio(QStringLiteral("aElfogad"))->isVisible());
            QTest::keyClick(d->grid(), Qt::Key_Return);
        });
        QCOMPARE(ListaValaszt(*w, szabadKulcs, true), szabadKulcs);
    }
    {
        auto w = gyart(ablak);
        // Escape in pick mode returns -1.
        modalban<TorzsLista>([](TorzsLista* d) { QTest::keyClick(d->grid(), Qt::Key_Escape); });
        QCOMPARE(ListaValaszt(*w, -1, true), -1);
    }
    {
        // -1 leaves the first row current; a double click picks it.
        auto w = gyart(ablak);
        // -2 only marks that the handler ran. The double click must return the key that was
        // current when the window opened, and that key must be real.
        int elso = -2;
        modalban<TorzsLista>([&elso](TorzsLista* d) {
            elso = d->aktualisKulcs();
            const QPoint p = d->grid()->visualRect(d->grid()->model()->index(0, 0)).center();
            QTest::mouseClick(d->grid()->viewport(), Qt::LeftButton, {}, p);
            QTest::mouseDClick(d->grid()->viewport(), Qt::LeftButton, {}, p);
        });
        const int k = ListaValaszt(*w, -1, true);
        QCOMPARE(k, elso);
        QVERIFY(k >= 0);
    }
    {
        // Not picking: Enter does not close the window.
        auto w = gyart(ablak);
        // Outside pick mode Enter leaves the dialog open, so the handler rejects it itself.
        // ListaValaszt then returns -1 even though a key was passed in.
        modalban<TorzsLista>([](TorzsLista* d) {
            QTest::keyClick(d->grid(), Qt::Key_Return);
            QVERIFY(d->isVisible());
            d->reject();
        });
        QCOMPARE(ListaValaszt(*w, szabadKulcs, false), -1);
    }
}

void TestTorzsAblakok::kereses()
{
    QFETCH_GLOBAL(QString, ablak);
    QFETCH_GLOBAL(QString, keresBetu);
    QFETCH_GLOBAL(int, keresKulcs);
    auto w = gyart(ablak);
    // The window must be active for the typed keys to reach the grid and for the focus checks to
    // hold.
    QVERIFY(aktival(w.get()));
    w->megnyit(-1);
    w->grid()->setFocus();
    gepel(w->grid(), keresBetu);
    // Rows with no search letter, and windows whose search box stays hidden, must leave the box
    // empty.
    if (keresBetu.isEmpty() || !w->kereso()->isVisible()) {
        QCOMPARE(w->kereso()->text(), QString());
        return;
    }
    // The typed letter moves to the search box in lower case and takes the focus there, and the
    // match becomes current, for example "Ó" as "ó" landing on unit 3.
    QCOMPARE(w->kereso()->text(), keresBetu.toLower());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->kereso()));
    QCOMPARE(w->aktualisKulcs(), keresKulcs);
    // A text that matches nothing leaves the row (or, searching on the
    // server, shows no rows).
    gepel(w->kereso(), QStringLiteral("qqq"));
    // An empty keresoMezok means the search runs over the loaded rows and stays put on a miss.
    // Otherwise the search goes to the server and a miss empties the model.
    if (w->leiras().keresoMezok.isEmpty())
        QCOMPARE(w->aktualisKulcs(), keresKulcs);
    else
        QCOMPARE(w->modell()->rowCount(), 0);
    // Enter takes the focus to the grid without picking.
    QTest::keyClick(w->kereso(), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->grid()));
    QVERIFY(w->isVisible());
}

void TestTorzsAblakok::rendezes()
{
    QFETCH_GLOBAL(int, rendezOszlop);
    QFETCH_GLOBAL(int, rendezElso);
    QFETCH_GLOBAL(QString, ablak);
    // Rows with -1 have column titles that do not sort, so there is nothing to check.
    if (rendezOszlop < 0)
        return;
    auto w = gyart(ablak);
    w->megnyit(-1);
    // The second row is made current first, so that keeping the current row across the sort is
    // actually tested.
    w->frissit(w->modell()->kulcs(1));
    const int aktualis = w->aktualisKulcs();
    w->rendez(rendezOszlop);
    // Sorting also makes the clicked column the search column and marks it on the grid through the
    // kiemeltOszlop property.
    QCOMPARE(w->keresoOszlop(), rendezOszlop);
    QCOMPARE(w->modell()->kulcs(0), rendezElso);
    // The row that was current stays current; the column is marked.
    QCOMPARE(w->aktualisKulcs(), aktualis);
    QCOMPARE(w->grid()->property("kiemeltOszlop").toInt(), rendezOszlop);
}

void TestTorzsAblakok::jogok()
{
    QFETCH_GLOBAL(QString, ablak);
    QFETCH_GLOBAL(QStringList, jogUzenetek);
    QFETCH_GLOBAL(int, szabadKulcs);
    // With neither right, new, edit and delete are each refused with one error, in that order, and
    // the table's row count is unchanged.
    Jog.torzsszerkeszt = false;
    Jog.rendszergazda = false;
    auto w = gyart(ablak);
    w->megnyit(szabadKulcs);
    const QString darab =
        QStringLiteral("SELECT COUNT(*) FROM ") + w->leiras().tabla + QLatin1Char(';');
    const int sorok = egesz(darab);
    w->uj();
    w->szerkeszt();
    w->torol();
    QCOMPARE(m_uzenetek.size(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(m_uzenetek[i].tipus, UzenetAdat::Hiba);
        QCOMPARE(m_uzenetek[i].szoveg, jogUzenetek[i]);
    }
    QCOMPARE(egesz(darab), sorok);
    // Item categories and classifications want the administrator right;
    // the others are open to a user who may edit master data.
    m_uzenetek.clear();
    Jog.torzsszerkeszt = true;
    // Windows that want the administrator right still refuse with the edit right alone. For the
    // others the editor opens and is rejected, so no message comes.
    if (w->leiras().jog == JogFajta::Rendszergazda) {
        w->uj();
        QCOMPARE(m_uzenetek.size(), 1);
    } else {
        modalban<TorzsSzerkeszt>([](TorzsSzerkeszt* d) { d->reject(); });
        w->uj();
        QCOMPARE(m_uzenetek.size(), 0);
    }
    // Picking needs no right.
    Jog.torzsszerkeszt = false;
    modalban<TorzsLista>([](TorzsLista* d) { QTest::keyClick(d->grid(), Qt::Key_Return); });
    auto p = gyart(ablak);
    QCOMPARE(ListaValaszt(*p, szabadKulcs, true), szabadKulcs);
}

void TestTorzsAblakok::toroltTortenetbenMarad()
{
    // A deleted item, stock holder or customer leaves every list, picker and
    // printed list of live data, and stays where the past refers to it.
    QFETCH_GLOBAL(QString, ablak);
    QFETCH_GLOBAL(int, szabadKulcs);
    auto w = gyart(ablak);
    // Only windows with soft deletion keep deleted rows for the history.
    if (!w->leiras().puhaTorles)
        QSKIP("deleted physically");
    const bool cikk = ablak == QLatin1String("cikkszam"), gyujto = ablak == QLatin1String("gyujto");
    // An order row that names the item, so that the past turnover has something to show after the
    // delete.
    if (cikk)
        SQL_OK(QStringLiteral("INSERT INTO rendeles (rendelesazon,rendeles,datum,cikkazon,db,ar,"
                              "fizetve,torolve) VALUES (1,7,'2024-05-02',%1,1,8000,'I','N');")
                   .arg(szabadKulcs));
    if (ablak == QLatin1String("ugyfel")) {
        // A bill on credit, repaid: the customer owes nothing.
        SQL_OK(QStringLiteral("CALL sp_hitelad(7,'P',%1,'Számla 7',3000);").arg(szabadKulcs));
        UgyfelTorleszt(szabadKulcs, 3000);
    }
    // Builds the printed price list and returns its texts, so it can be checked before and after
    // the delete.
    const auto arlista = [] {
        const RiportDef d = TqrArlista(false);
        return RiportKeszit(d, RAdatBetolt(d.forras)).szovegek();
    };
    QVERIFY(!cikk || arlista().contains(QStringLiteral("F1")));
    QVERIFY(!gyujto ||
            KeszletListaSorok(false).join(QLatin1Char('\n')).contains(QStringLiteral("S01")));

    w->megnyit(szabadKulcs);
    w->torol();
    QCOMPARE(m_uzenetek.last().tipus, UzenetAdat::Kerdes);
    QVERIFY(!kulcsok(w.get()).contains(szabadKulcs));
    // The pickers (the named ones too) do not offer it.
    modalban<TorzsLista>([&](TorzsLista* p) {
        QVERIFY(!kulcsok(p).contains(szabadKulcs));
        QVERIFY(p->aktualisKulcs() != szabadKulcs);
        p->reject();
    });
    if (cikk)
        ArlistaValaszt(szabadKulcs, true);
    else if (gyujto) {
        double ar = 0;
        GyujtoValasztAr(szabadKulcs, true, ar);
    } else {
        double kedv = 0;
        QString nev;
        UgyfelValasztKedv(szabadKulcs, true, kedv, nev);
    }

    if (cikk) {
        QVERIFY(!arlista().contains(QStringLiteral("F1")));
        // The turnover of past days still names it.
        QCOMPARE(
            SqlSzoveg(QStringLiteral("SELECT cikkszam_nev FROM vw_forglista2 WHERE rendeles=7;"),
                      {}),
            QStringLiteral("Festés"));
    } else if (gyujto) {
        QVERIFY(!KeszletListaSorok(false).join(QLatin1Char('\n')).contains(QStringLiteral("S01")));
        // The recipe that uses it still shows it.
        Tfrm_TorzsCikkszam c;
        c.megnyit(2);
        QVERIFY(kulcsok(&c).contains(2));
        // The recipe of item 2 still finds the soft-deleted holder by its key.
        QVERIFY(c.receptModell()->kulcsSor(szabadKulcs) >= 0);
    } else {
        // The ledger keeps the customer's bill and repayment.
        Tfrm_AdossagLista l(szabadKulcs);
        // The ledger still shows two rows for the deleted customer: the bill and the repayment.
        QCOMPARE(l.grid()->model()->rowCount(), 2);
        QVERIFY(l.fejlec().startsWith(QStringLiteral("ügyfél: Kovács Anna")));
    }
}

void TestTorzsAblakok::recept()
{
    QFETCH_GLOBAL(QString, ablak);
    // Only the item window has a recipe pane; the other rows skip.
    if (ablak != QLatin1String("cikkszam"))
        QSKIP("item list only");
    Tfrm_TorzsCikkszam w;
    w.megnyit(2);
    // Festés: 0.5 of F01 at 1000 and 1 of S01 at 500.
    QCOMPARE(w.receptModell()->rowCount(), 2);
    QCOMPARE(w.receptTetelek(), QStringLiteral("2"));
    // The cost is 0.5 × 1000 + 1 × 500 = 1000, shown with a space as the thousands separator.
    QCOMPARE(w.receptBekerules(), QStringLiteral("1 000"));
    // Items without discount are painted light red.
    const QModelIndex i = w.modell()->index(w.grid()->currentIndex().row(), 1);
    QCOMPARE(i.data(Qt::BackgroundRole).value<QColor>(), QColor(255, 221, 221));

    // A new recipe line: the stock holder picker, then the quantity.
    modalban<Tfrm_TorzsGyujto>([](Tfrm_TorzsGyujto* g) {
        QVERIFY(g->akcio(QStringLiteral("aElfogad"))->isVisible());
        g->frissit(3);
        QTest::keyClick(g->grid(), Qt::Key_Return);
    });
    modalban<Tfrm_Inp>([](Tfrm_Inp* d) {
        d->szamSzerkeszto()->setText(QStringLiteral("4"));
        QTest::keyClick(d->szamSzerkeszto(), Qt::Key_Return);
    });
    w.receptUj();
    QCOMPARE(w.receptTetelek(), QStringLiteral("3"));
    // The added line costs 4 × 20 = 80, so the total becomes 1000 + 80 = 1 080 and there are three
    // lines.
    QCOMPARE(w.receptBekerules(), QStringLiteral("1 080"));
    // The same holder again keeps its first quantity.
    modalban<Tfrm_TorzsGyujto>([](Tfrm_TorzsGyujto* g) {
        g->frissit(3);
        QTest::keyClick(g->grid(), Qt::Key_Return);
    });
    modalban<Tfrm_Inp>([](Tfrm_Inp* d) {
        d->szamSzerkeszto()->setText(QStringLiteral("9"));
        QTest::keyClick(d->szamSzerkeszto(), Qt::Key_Return);
    });
    w.receptUj();
    // Picking the same holder again with 9 adds no line and keeps the stored quantity at 4.
    QCOMPARE(
        SqlSzam(QStringLiteral("SELECT db FROM cikkgyujto WHERE cikkazon=2 AND gyujto=3;"), -1),
        4.0);
    // Deleting the current recipe line after the confirmation.
    w.receptGrid()->setCurrentIndex(w.receptModell()->index(0, 0));
    // The key is read before the delete, so the test can check that this holder's line is gone
    // from the table.
    const int gy = w.receptModell()->kulcs(0);
    w.receptTorol();
    QCOMPARE(egesz(QStringLiteral("SELECT COUNT(*) FROM cikkgyujto WHERE cikkazon=2 AND gyujto=%1;")
                       .arg(gy)),
             0);
    QCOMPARE(w.receptTetelek(), QStringLiteral("2"));
    // A soft-deleted holder stays in the recipes that use it.
    SQL_OK(QStringLiteral("UPDATE gyujto SET torolve='I';"));
    w.frissit();
    QCOMPARE(w.receptTetelek(), QStringLiteral("2"));

    // The cost calculation document.
    const QStringList b = BekerulesLista(false);
    QVERIFY(b.contains(QStringLiteral("kód   név               bekerülés eladás")));
    bool arcmasszazs = false;
    for (const QString& s : b)
        arcmasszazs |= s == QStringLiteral("A1    Arcmasszázs             0.0 4500.0");
    QVERIFY2(arcmasszazs, qPrintable(b.join(QLatin1Char('\n'))));

    w.resize(980, 620);
    w.show();
    QTest::qWait(20);
    // Saves a picture of the window for looking at the layout.
    kepMent(&w, QStringLiteral("frm_TorzsCikkszam"));
}

void TestTorzsAblakok::cikkMasolat()
{
    QFETCH_GLOBAL(QString, ablak);
    if (ablak != QLatin1String("cikkszam"))
        QSKIP("item list only");
    Tfrm_TorzsCikkszam w;
    w.megnyit(2);
    // masol first asks for a new code in a dialog proposing the current one (F1, at most 15
    // characters). The editor then opens with the new code, and only the name is changed.
    modalban<QDialog>([](QDialog* d) {
        auto* e = d->findChild<QLineEdit*>();
        QVERIFY(e);
        QCOMPARE(e->text(), QStringLiteral("F1"));
        QCOMPARE(e->maxLength(), 15);
        e->setText(QStringLiteral("F1K"));
        QTest::keyClick(e, Qt::Key_Return);
        modalban<TorzsSzerkeszt>([](TorzsSzerkeszt* s) {
            QCOMPARE(qobject_cast<QLineEdit*>(s->mezoVezerlo(QStringLiteral("cikkszam")))->text(),
                     QStringLiteral("F1K"));
            kitolt(s, {{QStringLiteral("cikkszam_nev"), QStringLiteral("Festés kis adag")}});
        });
    });
    w.masol();
    // The copy becomes item 4, carries the two recipe lines over, and ends with a reminder to set
    // the quantities.
    QCOMPARE(w.aktualisKulcs(), 4);
    QCOMPARE(w.aktualis(QStringLiteral("cikkszam_nev")).toString(),
             QStringLiteral("Festés kis adag"));
    QCOMPARE(w.receptTetelek(), QStringLiteral("2"));
    QCOMPARE(m_uzenetek.last().szoveg, QStringLiteral("Állítsa be a gyűjtők mennyiségeit!"));
}

void TestTorzsAblakok::cikkSzerkesztoKotelezo()
{
    QFETCH_GLOBAL(QString, ablak);
    if (ablak != QLatin1String("cikkszam"))
        QSKIP("item list only");
    // Missing code, then missing name: the dialog stays open each time.
    modalban<TorzsSzerkeszt>([this](TorzsSzerkeszt* d) {
        // Each missing required field raises its own message while the editor stays open. Code is
        // checked before name.
        d->okGomb()->click();
        QVERIFY(d->isVisible());
        QCOMPARE(m_uzenetek.last().szoveg, QStringLiteral("Termék kódjának megadása kötelező."));
        qobject_cast<QLineEdit*>(d->mezoVezerlo(QStringLiteral("cikkszam")))
            ->setText(QStringLiteral("X"));
        d->okGomb()->click();
        QVERIFY(d->isVisible());
        QCOMPARE(m_uzenetek.last().szoveg, QStringLiteral("Termék nevének megadása kötelező."));
        // The ticket slots: "Nincs nyomtatás" only, stored as "0".
        kitolt(d, {{QStringLiteral("cikkszam_nev"), QStringLiteral("Próba")}});
    });
    const int k = CikkszamSzerkeszt(-1);
    // A new item with no printer profiles stores "0" in each of the four slots.
    QCOMPARE(
        SqlSzoveg(QStringLiteral(
                      "SELECT CONCAT(port1,port2,port3,port4) FROM cikkszam WHERE cikkazon=%1;")
                      .arg(k),
                  {}),
        QStringLiteral("0000"));
}

void TestTorzsAblakok::nyomtatasCsoportok()
{
    QFETCH_GLOBAL(QString, ablak);
    if (ablak != QLatin1String("cikkszam"))
        QSKIP("item editor only");
    // Two printer profiles: each of the four ticket slots offers them.
    TNyomtato a, b;
    a.nyomtato = 1;
    a.nyomtato_nev = QStringLiteral("Konyha");
    b.nyomtato = 2;
    b.nyomtato_nev = QStringLiteral("Pult");
    NyomtatoListaIr(NyomtatoFajl(), {a, b});
    modalban<TorzsSzerkeszt>([](TorzsSzerkeszt* d) {
        QList<QButtonGroup*> csoportok;
        for (int i = 1; i <= 4; ++i) {
            QWidget* w = d->mezoVezerlo(QStringLiteral("port%1").arg(i));
            QVERIFY2(w, qPrintable(QStringLiteral("port%1").arg(i)));
            auto* g = w->findChild<QButtonGroup*>();
            QVERIFY(g);
            QCOMPARE(g->buttons().size(), 3);
            QCOMPARE(g->button(2)->text(), QStringLiteral("Pult"));
            QVERIFY(g->button(0)->isChecked());
            csoportok << g;
        }
        // Enter in a group moves to the next control, not to the group's
        // next button: from slot 1 to slot 2 ... and from slot 4 on.
        csoportok[0]->button(0)->setFocus();
        // Enter moves from each group's checked button to the next slot's checked button, and from
        // slot 4 to the tip field, without closing the editor.
        for (int i = 1; i < 4; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(),
                     static_cast<QWidget*>(csoportok[i]->checkedButton()));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), d->mezoVezerlo(QStringLiteral("borravalo")));
        QVERIFY(d->isVisible());
        // Slot 4 gets profile 2 and slot 1 gets profile 1. The others stay at 0, so the saved code
        // is "1002".
        csoportok[3]->button(2)->click();
        csoportok[0]->button(1)->click();
        kitolt(d, {{QStringLiteral("cikkszam"), QStringLiteral("P4")},
                   {QStringLiteral("cikkszam_nev"), QStringLiteral("Negyedik nyomtató")}});
    });
    const int k = CikkszamSzerkeszt(-1);
    // A slot naming a profile that is gone checks no button; Enter still
    // leaves the group.
    SQL_OK(QStringLiteral("UPDATE cikkszam SET port1='7' WHERE cikkazon=1;"));
    modalban<TorzsSzerkeszt>([](TorzsSzerkeszt* d) {
        auto* g = d->mezoVezerlo(QStringLiteral("port1"))->findChild<QButtonGroup*>();
        QVERIFY(!g->checkedButton());
        g->button(0)->setFocus();
        QTest::keyClick(g->button(0), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget()->parentWidget(),
                 d->mezoVezerlo(QStringLiteral("port2")));
        d->reject();
    });
    CikkszamSzerkeszt(1);
    // The printer file is removed so that later tests see no profiles again.
    QFile::remove(NyomtatoFajl());
    QCOMPARE(
        SqlSzoveg(QStringLiteral(
                      "SELECT CONCAT(port1,port2,port3,port4) FROM cikkszam WHERE cikkazon=%1;")
                      .arg(k),
                  {}),
        QStringLiteral("1002"));
}

void TestTorzsAblakok::valasztoUtaniFokusz_data()
{
    // Each row names an editor, the picker button in it, and the control that should get the focus
    // after picking.
    QTest::addColumn<QString>("szerkeszto");
    QTest::addColumn<QString>("gomb");
    QTest::addColumn<QString>("kovetkezo");
    QTest::newRow("item, unit") << "cikkszam"
                                << "mert"
                                << "pgepgyujto";
    QTest::newRow("item, category") << "cikkszam"
                                    << "cikkat"
                                    << "besorolas";
    QTest::newRow("item, classification") << "cikkszam"
                                          << "besorolas"
                                          << "ar";
    QTest::newRow("stock holder, category") << "gyujto"
                                            << "kategoria"
                                            << "mert";
    QTest::newRow("stock holder, unit") << "gyujto"
                                        << "mert"
                                        << "minkeszlet";
}

void TestTorzsAblakok::valasztoUtaniFokusz()
{
    QFETCH_GLOBAL(QString, ablak);
    // The data table of this function is independent of the window rows, so it runs on the first
    // row only.
    if (ablak != QLatin1String("mert"))
        QSKIP("once");
    QFETCH(QString, szerkeszto);
    QFETCH(QString, gomb);
    QFETCH(QString, kovetkezo);
    // The picker's button clicked with the mouse (it takes no focus): after
    // the pick the focus goes on to the control the editor names.
    bool kesz = false;
    // The name field takes the focus first. The button is then clicked with the mouse, so the
    // focus after the pick comes from the editor, not from the button.
    modalban<TorzsSzerkeszt>([&](TorzsSzerkeszt* d) {
        auto* b = qobject_cast<QAbstractButton*>(d->mezoVezerlo(gomb));
        QVERIFY(b);
        d->mezoVezerlo(QString::fromLatin1(szerkeszto == QLatin1String("cikkszam") ? "cikkszam_nev"
                                                                                   : "gyujto_nev"))
            ->setFocus();
        // Registered inside the editor's handler, so it handles the picker that the button click
        // opens.
        modalban<TorzsLista>([](TorzsLista* p) { QTest::keyClick(p->grid(), Qt::Key_Return); });
        QTest::mouseClick(b, Qt::LeftButton);
        // The control that gets the focus when the editor is active again.
        QWidget* f = d->focusWidget();
        QWidget* cel = d->mezoVezerlo(kovetkezo);
        // The target may be a container, such as a radio group, so a focused child of it also
        // counts.
        QVERIFY2(f && (f == cel || cel->isAncestorOf(f)),
                 qPrintable(f ? f->objectName() : QStringLiteral("nincs fókusz")));
        kesz = true;
        d->reject();
    });
    if (szerkeszto == QLatin1String("cikkszam"))
        CikkszamSzerkeszt(-1);
    else
        GyujtoSzerkeszt(-1);
    QVERIFY(kesz);
}

void TestTorzsAblakok::torlesztes()
{
    QFETCH_GLOBAL(QString, ablak);
    if (ablak != QLatin1String("ugyfel"))
        QSKIP("customer list only");
    // Customer 2 owes 5000 in the fixture.
    Tfrm_TorzsUgyfel w(false);
    w.megnyit(2);
    QVERIFY(w.akcio(QStringLiteral("aKifizet"))->isVisible());
    // A repayment of 0 is refused; the debt stays.
    modalban<Tfrm_Inp>([](Tfrm_Inp* d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("Törlesztés"));
        d->szamSzerkeszto()->setText(QStringLiteral("0"));
        QTest::keyClick(d->szamSzerkeszto(), Qt::Key_Return);
    });
    // A repayment of 0 is refused with one error and leaves the debt unchanged.
    w.torleszt();
    QCOMPARE(m_uzenetek.size(), 1);
    QCOMPARE(m_uzenetek[0].szoveg,
             QStringLiteral("Hiba: A törlesztés összege nullánál nagyobb kell legyen."));
    modalban<Tfrm_Inp>([](Tfrm_Inp* d) {
        d->szamSzerkeszto()->setText(QStringLiteral("3000"));
        QTest::keyClick(d->szamSzerkeszto(), Qt::Key_Return);
    });
    w.torleszt();
    // 5000 − 3000 = 2000, and the same customer stays current.
    QCOMPARE(w.aktualis(QStringLiteral("osszeg")).toDouble(), 2000.0);
    QCOMPARE(w.aktualisKulcs(), 2);
    // Opened for bonus, the debt actions are hidden.
    Tfrm_TorzsUgyfel b(true);
    QVERIFY(!b.akcio(QStringLiteral("aKifizet"))->isVisible());
    QVERIFY(!b.akcio(QStringLiteral("aLista"))->isEnabled());
}

void TestTorzsAblakok::adossagLista()
{
    QFETCH_GLOBAL(QString, ablak);
    if (ablak != QLatin1String("ugyfel"))
        QSKIP("customer list only");
    // The bill text holds an escaped line break, which the memo below shows as a real new line.
    SQL_OK(QStringLiteral("CALL sp_hitelad(5,'P',2,'Számla 5\\r\\nFestés       8 000',3000);"));
    UgyfelTorleszt(2, 3000);
    Tfrm_AdossagLista w(2);
    QCOMPARE(w.windowTitle(), QStringLiteral("Hitelek"));
    // The header expects the fixture's 5000 unchanged once both the 3000 bill and the 3000
    // repayment are in, together with the customer's name and phone.
    QCOMPARE(w.fejlec(), QStringLiteral("ügyfél: Ötvös Béla (302)|tartozás: 5 000"));
    QAbstractItemModel* m = w.grid()->model();
    QCOMPARE(m->rowCount(), 2);
    // Newest first: the repayment, green, 3000 under "csökkent".
    QCOMPARE(m->index(0, 1).data().toString(), QStringLiteral("M"));
    QCOMPARE(m->index(0, 3).data().toString(), QStringLiteral("3 000"));
    QCOMPARE(m->index(0, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(193, 255, 224));
    QVERIFY(!m->index(1, 0).data(Qt::BackgroundRole).isValid());
    // Making the bill row current fills the memo with its text.
    w.grid()->setCurrentIndex(m->index(1, 0));
    QCOMPARE(w.findChild<QPlainTextEdit*>(QStringLiteral("memBlokk"))->toPlainText(),
             QStringLiteral("Számla 5\nFestés       8 000"));
    w.resize(820, 480);
    w.show();
    QTest::qWait(20);
    kepMent(&w, QStringLiteral("frm_AdossagLista"));
}

void TestTorzsAblakok::hosszKorlat()
{
    QFETCH_GLOBAL(QString, ablak);
    if (ablak != QLatin1String("ugyfel"))
        QSKIP("customer editor only");
    modalban<TorzsSzerkeszt>([this](TorzsSzerkeszt* d) {
        auto* nev = qobject_cast<QLineEdit*>(d->mezoVezerlo(QStringLiteral("ugyfel_nev")));
        // The name is limited to 25 characters. A new customer is offered 4 as the card number,
        // after the three fixture customers.
        QCOMPARE(nev->maxLength(), 25);
        // The card number proposed before saving.
        QCOMPARE(qobject_cast<QLineEdit*>(d->mezoVezerlo(QStringLiteral("ugyfel")))->text(),
                 QStringLiteral("4"));
        nev->setText(QStringLiteral("Kis Péter"));
        // A remark longer than its 512 characters keeps the dialog open.
        qobject_cast<QPlainTextEdit*>(d->mezoVezerlo(QStringLiteral("megjegyzes")))
            ->setPlainText(QString(513, QLatin1Char('x')));
        // 513 characters exceed the 512 limit, so the editor stays open and the message names the
        // field and the actual length.
        d->okGomb()->click();
        QVERIFY(d->isVisible());
        QCOMPARE(m_uzenetek.last().szoveg,
                 QStringLiteral("Hiányos, vagy hibás adatmegadás\nA(z) \"megjegyzés\" mező "
                                "legfeljebb 512 karakter lehet (most 513)."));
        // A character the table cannot hold: the server's refusal, dialog open.
        qobject_cast<QPlainTextEdit*>(d->mezoVezerlo(QStringLiteral("megjegyzes")))
            ->setPlainText(QStringLiteral("€"));
        // The database refuses "€". The editor stays open with the same message prefix, and the
        // server's text follows it.
        d->okGomb()->click();
        QVERIFY(d->isVisible());
        QVERIFY(m_uzenetek.last().szoveg.startsWith(
            QStringLiteral("Hiányos, vagy hibás adatmegadás\n")));
        qobject_cast<QPlainTextEdit*>(d->mezoVezerlo(QStringLiteral("megjegyzes")))
            ->setPlainText(QStringLiteral("Törzsvendég"));
        d->okGomb()->click();
    });
    // The third try is saved, and the new customer is number 4.
    QCOMPARE(UgyfelSzerkeszt(-1), 4);
    QCOMPARE(SqlSzoveg(QStringLiteral("SELECT megjegyzes FROM ugyfel WHERE ugyfel=4;"), {}),
             QStringLiteral("Törzsvendég"));
}

void TestTorzsAblakok::ujFodrasz()
{
    QFETCH_GLOBAL(QString, ablak);
    if (ablak != QLatin1String("asztal"))
        QSKIP("service points only");
    Tfrm_TorzsAsztal w;
    w.megnyit(-1);
    modalban<TorzsSzerkeszt>([](TorzsSzerkeszt* d) {
        kitolt(d, {{QStringLiteral("asztal_nev"), QStringLiteral("Dóra")}});
    });
    w.uj();
    QCOMPARE(w.aktualisKulcs(), 4);
    // A new service point gets a default position and size of 20,12,200,100, price category 1 and
    // 'N'. It also gets one 0 % commission row per classification, three in the fixture.
    QCOMPARE(
        SqlSzoveg(QStringLiteral(
                      "SELECT CONCAT_WS(',',l,t,w,h,arkat,mostfizet) FROM asztal WHERE asztal=4;"),
                  {}),
        QStringLiteral("20,12,200,100,1,N"));
    QCOMPARE(egesz(QStringLiteral("SELECT COUNT(*) FROM jutalek WHERE asztal=4 AND szazalek=0;")),
             3);
    // Price category through the radio group.
    modalban<TorzsSzerkeszt>([](TorzsSzerkeszt* d) {
        // The price category's radio buttons map id 0 to category 1, so checking id 2 stores 3.
        auto* g = d->findChild<QButtonGroup*>();
        QVERIFY(g);
        QVERIFY(g->button(0)->isChecked());
        g->button(2)->setChecked(true);
        d->okGomb()->click();
    });
    w.szerkeszt();
    QCOMPARE(egesz(QStringLiteral("SELECT arkat FROM asztal WHERE asztal=4;")), 3);
}

void TestTorzsAblakok::elhelyezes()
{
    QFETCH_GLOBAL(QString, ablak);
    if (ablak != QLatin1String("asztal"))
        QSKIP("service points only");
    // Service point 2 is placed at 10,10 with size 200 × 100. Its handle therefore sits at the
    // panel's local point 190,90, that is width − 10 and height − 10.
    SQL_OK(QStringLiteral("UPDATE asztal SET l=10,t=10,w=200,h=100 WHERE asztal=2;"));
    modalban<Tfrm_Elhelyez>([](Tfrm_Elhelyez* d) {
        QLabel* p = d->panel(2);
        QVERIFY(p);
        QCOMPARE(p->text(), QStringLiteral("Éva"));
        QCOMPARE(d->fogantyu(2)->geometry(), QRect(190, 90, 10, 10));
        // Dragging the panel by 37 pixels: it lands on the grid of 10.
        QTest::mousePress(p, Qt::LeftButton, {}, QPoint(50, 50));
        QMouseEvent mozog(QEvent::MouseMove, QPointF(87, 52), p->mapToGlobal(QPointF(87, 52)),
                          Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(p, &mozog);
        QTest::mouseRelease(p, Qt::LeftButton, {}, QPoint(87, 52));
        QCOMPARE(p->pos(), QPoint(50, 10));
        // Sizing with the handle to 233 wide: 230, handle in the new corner.
        QLabel* f = d->fogantyu(2);
        // Dragging the handle by 33 makes the width 200 + 33 = 233, which snaps to 230. The handle
        // follows to 230 − 10 = 220.
        QTest::mousePress(f, Qt::LeftButton, {}, QPoint(5, 5));
        QMouseEvent meret(QEvent::MouseMove, QPointF(38, 5), f->mapToGlobal(QPointF(38, 5)),
                          Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(f, &meret);
        QTest::mouseRelease(f, Qt::LeftButton, {}, QPoint(38, 5));
        QCOMPARE(p->size(), QSize(230, 100));
        QCOMPARE(f->pos(), QPoint(220, 90));
        d->close(); // the close box saves as well
    });
    // Elhelyezes opens the placement dialog that the handler drives. The saved values are checked
    // after it closes.
    Elhelyezes();
    QCOMPARE(
        SqlSzoveg(QStringLiteral("SELECT CONCAT_WS(',',l,t,w,h) FROM asztal WHERE asztal=2;"), {}),
        QStringLiteral("50,10,230,100"));
}

void TestTorzsAblakok::nevesValasztok()
{
    QFETCH_GLOBAL(QString, ablak);
    if (ablak != QLatin1String("mert"))
        QSKIP("once");
    // Escape must return -1 and leave the passed-in name untouched. Enter returns key 2 and writes
    // the unit's name into it.
    QString nev = QStringLiteral("változatlan");
    modalban<Tfrm_TorzsMe>([](Tfrm_TorzsMe* d) { QTest::keyClick(d->grid(), Qt::Key_Escape); });
    QCOMPARE(MertValasztNev(2, true, nev), -1);
    QCOMPARE(nev, QStringLiteral("változatlan"));
    modalban<Tfrm_TorzsMe>([](Tfrm_TorzsMe* d) { QTest::keyClick(d->grid(), Qt::Key_Return); });
    QCOMPARE(MertValasztNev(2, true, nev), 2);
    QCOMPARE(nev, QStringLiteral("liter"));
    double kedv = -1;
    modalban<Tfrm_TorzsUgyfel>([](Tfrm_TorzsUgyfel* d) {
        QVERIFY(!d->akcio(QStringLiteral("aKifizet"))->isVisible());
        QTest::keyClick(d->grid(), Qt::Key_Return);
    });
    // Picking customer 3 also hands back the discount of 10 and the name. Picking holder 2 hands
    // back its price of 500.
    QCOMPARE(UgyfelValasztKedv(3, true, kedv, nev), 3);
    QCOMPARE(kedv, 10.0);
    QCOMPARE(nev, QStringLiteral("Zsigmond Éva"));
    double ar = -1;
    modalban<Tfrm_TorzsGyujto>(
        [](Tfrm_TorzsGyujto* d) { QTest::keyClick(d->grid(), Qt::Key_Return); });
    QCOMPARE(GyujtoValasztAr(2, true, ar), 2);
    QCOMPARE(ar, 500.0);
}

void TestTorzsAblakok::keszletLista()
{
    QFETCH_GLOBAL(QString, ablak);
    if (ablak != QLatin1String("gyujto"))
        QSKIP("stock holders only");
    // The stock list comes from the holders loaded in init. Their values add up to 5000 − 1000 +
    // 10 = 4010, right-aligned in 26 characters.
    QStringList l = KeszletListaSorok(false);
    QVERIFY(l.contains(QStringLiteral("kód  név                    db   érték")));
    // By category name, then code: the uncategorised glove first.
    const int k = int(l.indexOf(QStringLiteral("K01  Kesztyű                 0.50    10.0")));
    const int f = int(l.indexOf(QStringLiteral("F01  Hajfesték barna         5.00  5000.0")));
    QVERIFY2(k >= 0 && f > k, qPrintable(l.join(QLatin1Char('\n'))));
    QVERIFY(l.contains(QStringLiteral("Össz érték: ") + JobbraIgazit(QStringLiteral("4010"), 26)));
    // An empty table: header, column line, a total of 0, footer.
    SQL_OK(QStringLiteral("DELETE FROM gyujto;"));
    l = KeszletListaSorok(false);
    QVERIFY(l.contains(QStringLiteral("Össz érték: ") + JobbraIgazit(QStringLiteral("0"), 26)));
    // The status bar totals ignore the search filter.
    SQL_OK(QStringLiteral("INSERT INTO gyujto (gyujto_kod,gyujto_nev,db,ar) VALUES "
                          "('A','Alma',2,100),('B','Körte',1,50);"));
    Tfrm_TorzsGyujto w;
    w.megnyit(-1);
    w.kereso()->setText(QStringLiteral("alma"));
    w.keres(QStringLiteral("alma"));
    QCOMPARE(w.modell()->rowCount(), 1);
    QCOMPARE(w.osszesito(), QStringLiteral("Összesen 2 tétel. Teljes érték: 250"));
    // Row colours: untracked blue, below the minimum green, below zero red.
    QCOMPARE(GyujtoSzin(QStringLiteral("N"), -5, 1), QColor(196, 224, 255));
    QCOMPARE(GyujtoSzin(QStringLiteral("I"), 0.5, 1), QColor(193, 255, 224));
    QCOMPARE(GyujtoSzin(QStringLiteral("I"), -2, 1), QColor(255, 221, 221));
    QVERIFY(!GyujtoSzin(QStringLiteral("I"), 3, 1).isValid());
}

void TestTorzsAblakok::riportok()
{
    QFETCH_GLOBAL(QString, ablak);
    // The reports do not depend on the window row, so they are checked on the item row only.
    if (ablak != QLatin1String("cikkszam"))
        QSKIP("once");
    // Both layouts of the price list, wide and narrow, must carry the same texts. Only the report
    // name differs.
    for (bool keskeny : {false, true}) {
        const RiportDef d = TqrArlista(keskeny);
        const RDokumentum doc = RiportKeszit(d, RAdatBetolt(d.forras));
        const QStringList t = doc.szovegek();
        // Grouped by category (none first), live items with their prices.
        for (const char* v : {"Árlista", "kód", "tétel", "ár", "Festés", "F1", "8 000", "Vágás",
                              "Hajvágás rövid", "3 000", "A1", "Arcmasszázs"})
            QVERIFY2(t.contains(QString::fromUtf8(v)), v);
        // Category Festés comes before Vágás in the document.
        QVERIFY(t.indexOf(QStringLiteral("Festés")) < t.indexOf(QStringLiteral("Vágás")));
        QVERIFY(t.contains(keskeny ? QStringLiteral("qrArlista60") : QStringLiteral("qrArlista")));
        QVERIFY(t.contains(QStringLiteral("Vexlo V18.0.0.333")));
        // A PDF for looking at the layout, beside the window pictures.
        const QString kepek = qEnvironmentVariable("VEXLOF_KEPEK");
        // A PDF is written only when VEXLOF_KEPEK names a folder, and writing it must succeed.
        if (!kepek.isEmpty())
            QVERIFY(RiportPdf(doc, kepek + QLatin1Char('/') + d.nev + QStringLiteral(".pdf")));
    }
    const RiportDef g = TqrGyujto();
    const RDokumentum gdoc = RiportKeszit(g, RAdatBetolt(g.forras));
    const QStringList t = gdoc.szovegek();
    if (!qEnvironmentVariableIsEmpty("VEXLOF_KEPEK"))
        QVERIFY(RiportPdf(gdoc,
                          qEnvironmentVariable("VEXLOF_KEPEK") + QStringLiteral("/qrGyujto.pdf")));
    // Per category totals of the stock report are 5000 for Festékek and −1000 for Samponok. The
    // grand total is 3 items worth 4 010.00.
    for (const char* v :
         {"Pillanatnyi készletek", "Festékek", "Hajfesték barna",
          "Összesen: 1 tétel, érték: 5 000.00", "Összesen: 1 tétel, érték: -1 000.00",
          "Mindösszesen: 3 tétel, érték: 4 010.00", "qrGyujto"})
        QVERIFY2(t.contains(QString::fromUtf8(v)), qPrintable(t.join(QLatin1Char('|'))));
}

QTEST_MAIN(TestTorzsAblakok)
#include "test_torzsablakok.moc"
