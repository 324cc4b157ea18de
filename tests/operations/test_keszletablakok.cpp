// The windows of the stock operations on the real server: the stock
// document window (new documents and their partner, lines, posting and
// reversal with the states of the commands, the rights of each kind, a
// document another workstation posted meanwhile, the month shown, printing),
// the stock count typed with the keyboard, the commission rates and the
// questions before the commission calculation. Pictures of the windows are
// left in VEXLOF_KEPEK.

#include "AblakSeged.h"
#include "Beall.h"
#include "Bevet.h"
#include "DbHiba.h"
#include "Idoszak.h"
#include "Jutalek.h"
#include "KeszletModosit.h"
#include "KozosDB.h"
#include "LekerdezesModell.h"
#include "Mappak.h"
#include "RiportNyomtat.h"
#include "Seged.h"
#include "SegedUI.h"
#include "TesztAdatbazis.h"
#include "TorzsAsztal.h"
#include "TorzsModell.h"
#include "Uzenetek.h"

#include <QAction>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>

namespace
{

// Name of the test database, created once in initTestCase and dropped in cleanupTestCase.
const QString AB = QStringLiteral("teszt_keszletablakok");
// The refusal text that bevetJogok expects as the only message whenever a command is not allowed.
const QString NincsJog = QStringLiteral("Nincs jogosultság a művelethez.");

// Reads one number from the main connection, passing -999 as the fallback where the other calls in
// these tests pass 0.
double szam(const QString& sql)
{
    return SqlSzam(sql, -999);
}

// Builds the rights of the test user "recepcio" with the three stock rights as given and
// rendszergazda always set. Documents and count corrections later carry this user name.
TJog jogok(bool bevet, bool kiadas, bool selejtezes)
{
    TJog j;
    j.felhasznalo = QStringLiteral("recepcio");
    j.bevetelezes = bevet;
    j.kiadas = kiadas;
    j.selejtezes = selejtezes;
    j.rendszergazda = true;
    return j;
}

// Which of the document commands are shown and enabled, as "Könyvelés+
// Nyomtat- ..." (+ shown and enabled, - hidden, / shown but disabled).
QString akciok(const Tfrm_Bevet& w)
{
    // Encodes each of the six document commands as its name without the leading "a" plus one sign.
    // For example a hidden aKonyveles gives "Konyveles-", and a shown but disabled aUjSor gives
    // "UjSor/".
    QStringList l;
    for (const char* n :
         {"aKonyveles", "aNyomtat", "aSztorno", "aSzerkesztes", "aUjSor", "aSorTorles"}) {
        const QAction* a = w.akcio(QLatin1String(n));
        // Visibility is checked first, so a hidden action reads "-" whether or not it is enabled.
        const char jel = !a->isVisible() ? '-' : a->isEnabled() ? '+' : '/';
        l << QLatin1String(n).mid(1) + QLatin1Char(jel);
    }
    return l.join(QLatin1Char(' '));
}

} // namespace

// Drives the stock windows through their own methods and actions, answering their questions from
// queues filled by each test. It then checks the rows the server holds afterwards.
class TestKeszletAblakok : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    // Runs before every test function, so each one starts from the same rights, settings, business
    // day and stock holders.
    void init();

    void bevetUjBizonylat();
    void bevetSorokKonyvelesSztorno();
    void bevetJogok_data();
    void bevetJogok();
    void bevetMasikMunkaallomas();
    void bevetElutasitottSor();
    void bevetLista();
    void bevetNyomtat();
    void leltar();
    void jutalekAblak();
    void jutalekSzamitas_data();
    void jutalekSzamitas();

private:
    // Answers the questions of the document window.
    BevetHorgok horgok();

    // Holds the empty VexloF.ini that initTestCase makes the program's folder.
    QTemporaryDir m_mappa;
    // Every message the windows raised since the last init, in order. Tests compare its size to
    // count questions and refusals.
    QList<UzenetAdat> m_uzenetek;
    // The answer given to every intercepted message. False stands for "no" on a confirmation
    // question.
    bool m_valasz = true;
    // Each partner question pops the front answer. A null or blank answer means no partner is
    // given.
    QStringList m_ugyfelValaszok; // taken from the front; empty: cancelled
    QList<int> m_gyujtok;         // taken from the front; empty: cancelled
    QList<double> m_szamok;       // taken from the front; empty: cancelled
    // Counts only the partner questions. The holder and number hooks do not touch it.
    int m_kerdesek = 0;
};

void TestKeszletAblakok::initTestCase()
{
    // The ini file and the folder setting both need a usable temporary directory.
    QVERIFY(m_mappa.isValid());
    // An empty ini file is written so the settings are read from this folder and not from any
    // other.
    QFile ini(m_mappa.filePath(QStringLiteral("VexloF.ini")));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.close();
    MappakBeallit(m_mappa.path());
    AlkalmazasStilus(*qApp);
    try {
        TesztAdatbazis::letrehoz(AB);
    } catch (const DbHiba& h) {
        QFAIL(qPrintable(h.uzenet()));
    }
    // From here on no message box is shown. Each one is recorded and answered at once with
    // m_valasz, which the tests switch per case.
    UzenetElfogo([this](const UzenetAdat& u) {
        m_uzenetek << u;
        return m_valasz;
    });
}

void TestKeszletAblakok::cleanupTestCase()
{
    // The interceptor and report target are removed before the connection closes and the database
    // is dropped.
    UzenetElfogo({});
    RiportCel({});
    Kapcsolat::foBezar();
    TesztAdatbazis::torol(AB);
}

void TestKeszletAblakok::init()
{
    // Beall, Jog and AktNap are globals that a test may change. They are reset so no test sees
    // another's settings, rights or business day.
    Beall = TBeall();
    Jog = jogok(true, true, true);
    AktNap = QDate::currentDate();
    m_uzenetek.clear();
    m_valasz = true;
    m_ugyfelValaszok.clear();
    m_gyujtok.clear();
    m_szamok.clear();
    m_kerdesek = 0;
    // Every table the tests fill is emptied, so document numbers restart and every count below
    // starts from zero.
    for (const char* t : {"mozgas", "mozgas_sorok", "gyujto", "karton", "arvaltozas", "mert",
                          "asztal", "besorolas", "jutalek", "cikkszam", "rendeles"})
        SQL_OK(QStringLiteral("DELETE FROM ") + QLatin1String(t) + QLatin1Char(';'));
    SQL_OK(QStringLiteral("INSERT INTO mert VALUES (1, 'ml'), (2, 'db');"));
    // The three stock holders whose figures the tests trace. Holder 1 has 500 ml at 3, holder 2
    // has 1000 ml at 1.5, and holder 3 has 20 pieces at 120.
    SQL_OK(QStringLiteral(
        "INSERT INTO gyujto (gyujto, gyujto_kod, gyujto_nev, mert, db, ar) VALUES "
        "(1, 'FES60', 'Hajfesték 6/0', 1, 500, 3), (2, 'OXI6', 'Oxidáló 6%', 1, 1000, 1.5), "
        "(3, 'FOL', 'Alufólia', 2, 20, 120);"));
}

// Builds the window's question hooks from the queues. The partner hook returns a null string once
// its queue is empty. The holder hook returns -1, meaning cancelled. The number hook returns
// false, also cancelled.
BevetHorgok TestKeszletAblakok::horgok()
{
    BevetHorgok h;
    h.ugyfel = [this](const QStringList&) {
        ++m_kerdesek;
        return m_ugyfelValaszok.isEmpty() ? QString() : m_ugyfelValaszok.takeFirst();
    };
    // The holder's own price is written into ar, so the price question that follows starts from
    // the stored price.
    h.gyujto = [this](double& ar) {
        if (m_gyujtok.isEmpty())
            return -1;
        const int g = m_gyujtok.takeFirst();
        ar = szam(QStringLiteral("SELECT ar FROM gyujto WHERE gyujto=") + QString::number(g));
        return g;
    };
    // Each number question pops one value. A negative value leaves the preset in sz untouched but
    // still answers.
    h.szam = [this](const QString&, const QString&, double& sz) {
        if (m_szamok.isEmpty())
            return false;
        const double v = m_szamok.takeFirst();
        if (v >= 0) // a negative answer keeps the preset
            sz = v;
        return true;
    };
    return h;
}

void TestKeszletAblakok::bevetUjBizonylat()
{
    Tfrm_Bevet w(nullptr, horgok());
    w.nyit();
    // With no document yet, nothing is current. Only the two line commands are shown, and they are
    // disabled.
    QCOMPARE(w.aktualis(), -1);
    QCOMPARE(akciok(w),
             QStringLiteral("Konyveles- Nyomtat- Sztorno- Szerkesztes- UjSor/ SorTorles/"));

    // Cancelled or empty partner: no document.
    m_ugyfelValaszok = {QString(), QStringLiteral("   ")};
    // The first partner answer is null and the second is blank. Each command asks once and creates
    // nothing, so the question count is 2 and the table is still empty.
    w.ujBevet();
    w.ujKiadas();
    QCOMPARE(m_kerdesek, 2);
    QCOMPARE(szam(QStringLiteral("SELECT COUNT(*) FROM mozgas;")), 0.0);

    m_ugyfelValaszok = {QStringLiteral("Színes Kft.")};
    w.ujBevet();
    const int b = int(szam(QStringLiteral("SELECT mozgas FROM mozgas WHERE prntip='B';")));
    QCOMPARE(w.aktualis(), b);
    QCOMPARE(w.sorok()->rowCount(), 0);
    QCOMPARE(akciok(w),
             QStringLiteral("Konyveles+ Nyomtat- Sztorno- Szerkesztes+ UjSor+ SorTorles+"));
    // The title shows the first intake's number and its zero total.
    QCOMPARE(w.cimSzoveg(), QStringLiteral("bizonylat: B0000001     ár összesen: 0"));

    // Scrapping asks no partner.
    w.ujSelejtezes();
    QCOMPARE(m_kerdesek, 3);
    QCOMPARE(SqlSzoveg(QStringLiteral("SELECT CONCAT('[',ugyfel,']',felhasznalo) FROM mozgas "
                                      "WHERE prntip='S';"),
                       QString()),
             QStringLiteral("[]recepcio"));
    QVERIFY(w.aktualis() > b);
    QCOMPARE(w.allapotSzoveg(), QStringLiteral("2: 1"));

    // The partner of an unposted document changes.
    w.mozgasra(b);
    m_ugyfelValaszok = {QStringLiteral("Hajas Bt.")};
    w.szerkesztes();
    QCOMPARE(
        SqlSzoveg(QStringLiteral("SELECT ugyfel FROM mozgas WHERE mozgas=") + QString::number(b),
                  QString()),
        QStringLiteral("Hajas Bt."));
    QCOMPARE(w.aktualis(), b);
    QVERIFY(m_uzenetek.isEmpty());
}

void TestKeszletAblakok::bevetSorokKonyvelesSztorno()
{
    Tfrm_Bevet w(nullptr, horgok());
    w.nyit();
    m_ugyfelValaszok = {QStringLiteral("Színes Kft.")};
    w.ujBevet();
    const int m = w.aktualis();

    // Two lines (the second at the holder's own price), then the loop ends
    // at the price question of the third: that line is not added.
    m_gyujtok = {1, 3, 2};
    m_szamok = {100, 3.25, 2, -1, 5};
    w.ujSor();
    QCOMPARE(w.sorok()->rowCount(), 2);
    // After adding, the cursor stays on the last added line, row 1. That is the line sorTorles
    // removes next.
    QCOMPARE(w.sorRacs()->currentIndex().row(), 1);
    QCOMPARE(szam(QStringLiteral("SELECT ar FROM mozgas WHERE mozgas=") + QString::number(m)),
             565.0);
    QVERIFY(w.cimSzoveg().endsWith(QStringLiteral("ár összesen: 565")));
    QVERIFY(m_gyujtok.isEmpty() && m_szamok.isEmpty());
    // Removing the current line.
    w.sorTorles();
    QCOMPARE(w.sorok()->rowCount(), 1);
    QCOMPARE(w.sorok()->ertek(0, QStringLiteral("gyujto_nev")).toString(),
             QStringLiteral("Hajfesték 6/0"));
    // Lines alone do not change stock. Holder 1 keeps its 500 until the document is posted.
    QCOMPARE(szam(QStringLiteral("SELECT db FROM gyujto WHERE gyujto=1;")), 500.0);

    w.konyveles();
    // Posting adds the remaining line's 100 to holder 1, giving 600. Only print and reversal stay
    // available.
    QCOMPARE(szam(QStringLiteral("SELECT db FROM gyujto WHERE gyujto=1;")), 600.0);
    QCOMPARE(akciok(w),
             QStringLiteral("Konyveles- Nyomtat+ Sztorno+ Szerkesztes- UjSor/ SorTorles/"));
    const int sor = w.bizonylatRacs()->currentIndex().row();
    // Column 3 of the document list carries the intake's light blue background.
    QCOMPARE(w.bizonylatok()->index(sor, 3).data(Qt::BackgroundRole).value<QColor>(),
             QColor(0xC4, 0xE0, 0xFF));

    // Reversal asks first; "no" changes nothing.
    m_valasz = false;
    w.sztorno();
    // The confirmation question is asked and answered "no". The stock stays at 600.
    QCOMPARE(m_uzenetek.size(), 1);
    QCOMPARE(m_uzenetek.last().szoveg, QStringLiteral("Valóban sztornózzam a bevétet?"));
    QCOMPARE(szam(QStringLiteral("SELECT db FROM gyujto WHERE gyujto=1;")), 600.0);
    m_valasz = true;
    w.sztorno();
    // The accepted reversal takes the 100 back off, and holder 1's price reads 3 again.
    QCOMPARE(szam(QStringLiteral("SELECT db FROM gyujto WHERE gyujto=1;")), 500.0);
    QCOMPARE(szam(QStringLiteral("SELECT ar FROM gyujto WHERE gyujto=1;")), 3.0);
    QCOMPARE(akciok(w),
             QStringLiteral("Konyveles- Nyomtat+ Sztorno- Szerkesztes- UjSor/ SorTorles/"));
    // A reversed intake: red text on the intake's light blue.
    QCOMPARE(w.bizonylatok()->index(sor, 3).data(Qt::ForegroundRole).value<QColor>(),
             QColor(0xFF, 0x00, 0x00));
    QCOMPARE(w.bizonylatok()->index(sor, 3).data(Qt::BackgroundRole).value<QColor>(),
             QColor(0xC4, 0xE0, 0xFF));
    // Column 0 of the current document row has the highlight colour. The message count of 2 means
    // the two reversal questions.
    QCOMPARE(w.bizonylatok()->index(sor, 0).data(Qt::BackgroundRole).value<QColor>(),
             KiemeloSzin());
    QCOMPARE(m_uzenetek.size(), 2);
}

void TestKeszletAblakok::bevetJogok_data()
{
    QTest::addColumn<QString>("tip");     // the document the command works on
    QTest::addColumn<QString>("parancs"); // the command
    // Bit mask of the rights given. For example 2 grants only kiadas, and 5 would grant
    // bevetelezes and selejtezes.
    QTest::addColumn<int>("jog");         // 1 bevetelezes, 2 kiadas, 4 selejtezes
    QTest::addColumn<bool>("szabad");
    QTest::newRow("new intake, intake right") << ""
                                              << "ujBevet" << 1 << true;
    QTest::newRow("new intake, issue right only") << ""
                                                  << "ujBevet" << 2 << false;
    QTest::newRow("new issue, scrapping right only") << ""
                                                     << "ujKiadas" << 4 << false;
    QTest::newRow("new scrapping, scrapping right") << ""
                                                    << "ujSelejtezes" << 4 << true;
    QTest::newRow("new scrapping, intake right only") << ""
                                                      << "ujSelejtezes" << 1 << false;
    QTest::newRow("posting an issue, intake right only") << "K"
                                                         << "konyveles" << 1 << false;
    QTest::newRow("posting an issue, issue right") << "K"
                                                   << "konyveles" << 2 << true;
    QTest::newRow("line of a scrapping, intake right only") << "S"
                                                            << "ujSor" << 1 << false;
    QTest::newRow("partner of an intake, issue right only") << "B"
                                                            << "szerkesztes" << 2 << false;
}

void TestKeszletAblakok::bevetJogok()
{
    QFETCH(QString, tip);
    QFETCH(QString, parancs);
    QFETCH(int, jog);
    QFETCH(bool, szabad);
    // For the commands that work on an existing document, an unposted document of that type with
    // one line is made first. It is the newest, so the window opens on it.
    if (!tip.isEmpty()) {
        SQL_OK(QStringLiteral("CALL sp_ujmozgas('") + tip + QStringLiteral("','Kft','admin');"));
        SQL_OK(QStringLiteral("CALL sp_ujmozgassor((SELECT MAX(mozgas) FROM mozgas),1,2,0);"));
    }
    // Each bit of the mask turns into one of the three rights.
    Jog = jogok(jog & 1, jog & 2, jog & 4);
    Tfrm_Bevet w(nullptr, horgok());
    w.nyit();
    // Answers are queued so an allowed command can run to its end. They give a partner, holder 2,
    // and 1 for both quantity and price.
    m_ugyfelValaszok = {QStringLiteral("Új partner")};
    m_gyujtok = {2};
    m_szamok = {1, 1};
    // A fingerprint of the documents: their count, the highest posted flag, the highest partner
    // name and the number of lines. Each allowed command changes one part of it.
    const QString elotte =
        SqlSzoveg(QStringLiteral("SELECT CONCAT(COUNT(*),':',MAX(konyvelve),':',MAX(ugyfel),':',"
                                 "(SELECT COUNT(*) FROM mozgas_sorok)) FROM mozgas;"),
                  QString());
    // Command names map to member pointers, so one data row picks the method to run.
    const QMap<QString, void (Tfrm_Bevet::*)()> parancsok = {
        {QStringLiteral("ujBevet"), &Tfrm_Bevet::ujBevet},
        {QStringLiteral("ujKiadas"), &Tfrm_Bevet::ujKiadas},
        {QStringLiteral("ujSelejtezes"), &Tfrm_Bevet::ujSelejtezes},
        {QStringLiteral("konyveles"), &Tfrm_Bevet::konyveles},
        {QStringLiteral("ujSor"), &Tfrm_Bevet::ujSor},
        {QStringLiteral("szerkesztes"), &Tfrm_Bevet::szerkesztes}};
    QVERIFY(parancsok.contains(parancs));
    (w.*parancsok.value(parancs))();
    const QString utana =
        SqlSzoveg(QStringLiteral("SELECT CONCAT(COUNT(*),':',MAX(konyvelve),':',MAX(ugyfel),':',"
                                 "(SELECT COUNT(*) FROM mozgas_sorok)) FROM mozgas;"),
                  QString());
    // The fingerprint must change exactly when the command is allowed.
    QCOMPARE(utana != elotte, szabad);
    QCOMPARE(m_uzenetek.size(), szabad ? 0 : 1);
    if (!szabad) {
        QCOMPARE(m_uzenetek.first().szoveg, NincsJog);
        // A refused command raises only the rights message, and no partner question was asked.
        QCOMPARE(m_kerdesek, 0); // refused before asking anything
    }
}

void TestKeszletAblakok::bevetMasikMunkaallomas()
{
    Tfrm_Bevet w(nullptr, horgok());
    m_ugyfelValaszok = {QStringLiteral("Kft")};
    w.nyit();
    w.ujKiadas();
    m_gyujtok = {3};
    // A single issue line takes 4 pieces of holder 3 at price 0.
    m_szamok = {4, 0};
    w.ujSor();
    const int m = w.aktualis();
    // Another workstation posts it while this window still shows it open.
    SQL_OK(QStringLiteral("CALL sp_mozgkonyvel(") + QString::number(m) +
           QStringLiteral(",'masik');"));
    QVERIFY(w.akcio(QStringLiteral("aKonyveles"))->isEnabled());
    w.konyveles();
    QCOMPARE(m_uzenetek.size(), 1);
    QCOMPARE(m_uzenetek.first().szoveg, QStringLiteral("A bizonylat már könyvelve lett!"));
    // Posting here is refused with a message, and the stock stays 16. It is not taken down a
    // second time.
    QCOMPARE(szam(QStringLiteral("SELECT db FROM gyujto WHERE gyujto=3;")), 16.0);
    // The window now shows it posted.
    QVERIFY(!w.akcio(QStringLiteral("aKonyveles"))->isVisible());

    // Reversed elsewhere, then here.
    SQL_OK(QStringLiteral("CALL sp_mozgkonyvelstorno(") + QString::number(m) +
           QStringLiteral(");"));
    w.sztorno();
    // Only one new message was raised, the refusal.
    QCOMPARE(m_uzenetek.size(), 2);
    QCOMPARE(m_uzenetek.last().szoveg, QStringLiteral("A bizonylat már sztornózva lett!"));
    QCOMPARE(szam(QStringLiteral("SELECT db FROM gyujto WHERE gyujto=3;")), 20.0);
    QVERIFY(!w.akcio(QStringLiteral("aSztorno"))->isVisible());
}

void TestKeszletAblakok::bevetElutasitottSor()
{
    Tfrm_Bevet w(nullptr, horgok());
    m_ugyfelValaszok = {QStringLiteral("Kft")};
    w.nyit();
    w.ujBevet();
    m_gyujtok = {1, 2};
    // Holder 1 gets 10 at price 4, and holder 2 gets 5 at price 2.
    m_szamok = {10, 4, 5, 2};
    w.ujSor();
    // The second line's holder is deleted on another workstation.
    SQL_OK(QStringLiteral("UPDATE gyujto SET torolve='I' WHERE gyujto=2;"));
    w.konyveles();
    QCOMPARE(m_uzenetek.size(), 1);
    QVERIFY2(m_uzenetek.first().szoveg.contains(QStringLiteral("2. sorának gyűjtője")),
             qPrintable(m_uzenetek.first().szoveg));
    QCOMPARE(szam(QStringLiteral("SELECT db FROM gyujto WHERE gyujto=1;")), 500.0);
    QCOMPARE(akciok(w),
             QStringLiteral("Konyveles+ Nyomtat- Sztorno- Szerkesztes+ UjSor+ SorTorles+"));
    // With that line removed it posts.
    w.sorRacs()->setCurrentIndex(w.sorok()->index(1, 0));
    w.sorTorles();
    w.konyveles();
    // With row 1 removed, posting adds holder 1's 10, giving 510. No further message is raised.
    QCOMPARE(szam(QStringLiteral("SELECT db FROM gyujto WHERE gyujto=1;")), 510.0);
    QCOMPARE(m_uzenetek.size(), 1);
}

void TestKeszletAblakok::bevetLista()
{
    // Documents of every state; two are older than a month.
    for (int i = 0; i < 5; ++i)
        SQL_OK(QStringLiteral("CALL sp_ujmozgas('B','Kft','admin');"));
    // Document 1 is dated exactly one month back, document 2 is dated 40 days back and posted, and
    // document 3 one day less than a month back. Only 3, 4 and 5 are expected in the list.
    SQL_OK(
        QStringLiteral("UPDATE mozgas SET datum = CURDATE() - INTERVAL 1 MONTH WHERE mozgaz=1;"));
    SQL_OK(QStringLiteral(
        "UPDATE mozgas SET datum = CURDATE() - INTERVAL 40 DAY, konyvelve='I' WHERE mozgaz=2;"));
    SQL_OK(QStringLiteral("UPDATE mozgas SET datum = CURDATE() - INTERVAL 1 MONTH - INTERVAL -1 "
                          "DAY WHERE mozgaz=3;"));
    Tfrm_Bevet w(nullptr, horgok());
    w.nyit();
    QStringList szamok;
    for (int i = 0; i < w.bizonylatok()->rowCount(); ++i)
        szamok << w.bizonylatok()->index(i, 1).data().toString();
    // The list shows the newest document first, and that newest one becomes the current document.
    QCOMPARE(szamok, QStringList({"B0000005", "B0000004", "B0000003"}));
    QCOMPARE(w.aktualis(), int(szam(QStringLiteral("SELECT MAX(mozgas) FROM mozgas;"))));
    QCOMPARE(w.allapotSzoveg(), QStringLiteral("3: 1"));
    // An unposted document: grey on light grey.
    QCOMPARE(w.bizonylatok()->index(0, 2).data(Qt::ForegroundRole).value<QColor>(),
             QColor(0x80, 0x80, 0x80));
    QCOMPARE(w.bizonylatok()->index(0, 2).data(Qt::BackgroundRole).value<QColor>(),
             QColor(0xE9, 0xE9, 0xE9));
}

void TestKeszletAblakok::bevetNyomtat()
{
    QList<RDokumentum> dokumentumok;
    // Printed documents are captured here instead of being printed. The target is cleared right
    // after nyomtat, before the local list goes out of scope.
    RiportCel([&](const RDokumentum& d, const QString&) {
        dokumentumok << d;
        return true;
    });
    // The expected texts below include qrBevSzall with this setting on.
    Beall.csiliviliblokk = true;
    Tfrm_Bevet w(nullptr, horgok());
    w.nyit();
    w.ujSelejtezes();
    m_gyujtok = {2};
    // Scrapping takes 12.5 of holder 2 at its stored price 1.5, which is 18.75. The printout's
    // total reads 19.
    m_szamok = {12.5, -1};
    w.ujSor();
    w.konyveles();
    m_valasz = true;
    w.sztorno();
    // A reversed document still prints, and says so.
    QVERIFY(w.akcio(QStringLiteral("aNyomtat"))->isEnabled());
    w.nyomtat();
    RiportCel({});
    QCOMPARE(dokumentumok.size(), 1);
    const QStringList t = dokumentumok.first().szovegek();
    for (const char* v : {"Selejtezés", "*** SZTORNÓZVA ***", "S0000001", "Oxidáló 6%", "12.5",
                          "Összesen: 19", "qrBevSzall"})
        QVERIFY2(t.contains(QString::fromUtf8(v)), qPrintable(t.join(QLatin1Char('|'))));
    // Scrapping has no partner line.
    QVERIFY(!t.contains(QStringLiteral("ügyfél:")));
    // The only message was the reversal question.
    QCOMPARE(m_uzenetek.size(), 1);
}

void TestKeszletAblakok::leltar()
{
    // Earlier counts are planted in every holder so the test can see the window clear them on
    // opening.
    SQL_OK(QStringLiteral("UPDATE gyujto SET ujdb=5;"));
    bool lefutott = false;
    // The callback drives the window while Leltarozas shows it. lefutott proves it ran.
    modalban<Tfrm_KeszletModosit>([&](Tfrm_KeszletModosit* w) {
        // Earlier counts are gone when the window opens.
        QCOMPARE(szam(QStringLiteral("SELECT COUNT(*) FROM gyujto WHERE ujdb IS NOT NULL;")), 0.0);
        QCOMPARE(w->modell()->rowCount(), 3);
        QLineEdit* k = w->kereso();
        k->setFocus();
        // Searching by code puts the cursor on the count column of FOL. FOL is row 1 among the
        // three holders.
        gepel(k, QStringLiteral("FOL"));
        QCOMPARE(w->racs()->currentIndex().row(), 1);
        QCOMPARE(w->racs()->currentIndex().column(), 4);
        // A code of no holder leaves the row.
        gepel(k, QStringLiteral("X"));
        QCOMPARE(w->racs()->currentIndex().row(), 1);
        k->clear();
        // Lower case "fol" finds the same row, and Return opens the number editor.
        gepel(k, QStringLiteral("fol"));
        QTest::keyClick(k, Qt::Key_Return);
        QWidget* e = QApplication::focusWidget();
        QCOMPARE(e ? e->objectName() : QString(), QStringLiteral("edtSzam"));
        // The comma is taken as the decimal sign, so 7.5 is stored as holder 3's count.
        gepel(e, QStringLiteral("7,5"));
        QTest::keyClick(e, Qt::Key_Return);
        QTest::qWait(50);
        QCOMPARE(szam(QStringLiteral("SELECT ujdb FROM gyujto WHERE gyujto=3;")), 7.5);
        // After a stored count the cursor moves to the next row. Focus goes back to the search box
        // with its text selected, ready to be typed over.
        QCOMPARE(w->racs()->currentIndex().row(), 2);
        QCOMPARE(QApplication::focusWidget(), k);
        QCOMPARE(k->selectedText(), QStringLiteral("fol"));

        // A negative count is refused and stays in the editor.
        gepel(k, QStringLiteral("OXI6"));
        QTest::keyClick(k, Qt::Key_Return);
        e = QApplication::focusWidget();
        gepel(e, QStringLiteral("-2"));
        QTest::keyClick(e, Qt::Key_Return);
        QTest::qWait(50);
        // The negative count raises one message, keeps the editor focused, and leaves holder 2's
        // count empty.
        QCOMPARE(m_uzenetek.size(), 1);
        QCOMPARE(m_uzenetek.last().szoveg,
                 QStringLiteral("A megszámolt mennyiség nem lehet negatív."));
        QCOMPARE(QApplication::focusWidget(), e);
        QCOMPARE(szam(QStringLiteral("SELECT COALESCE(ujdb,-1) FROM gyujto WHERE gyujto=2;")),
                 -1.0);
        // Two backspaces remove "-2" before the valid count is typed.
        QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClick(e, Qt::Key_Backspace);
        gepel(e, QStringLiteral("1000"));
        QTest::keyClick(e, Qt::Key_Return);
        QTest::qWait(50);

        // "Végrehajt" declined, then done: only the counted holders change,
        // each real change leaves a correction row.
        m_valasz = false;
        w->akcio(QStringLiteral("aVegrehajt"))->trigger();
        QCOMPARE(szam(QStringLiteral("SELECT db FROM gyujto WHERE gyujto=3;")), 20.0);
        m_valasz = true;
        w->akcio(QStringLiteral("aVegrehajt"))->trigger();
        // Holder 1 had no count and keeps 500. Holder 2 was counted at its 1000, which is no
        // change and leaves no correction row. Holder 3 goes to 7.5 with one correction of 7.5 -
        // 20 = -12.5 by the test user.
        QCOMPARE(SqlSzoveg(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(gyujto,':',db) ORDER BY "
                                          "gyujto) FROM gyujto;"),
                           QString()),
                 QStringLiteral("1:500,2:1000,3:7.5"));
        QCOMPARE(SqlSzoveg(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(gyujto,':',db,':',"
                                          "felhasznalo)) FROM karton;"),
                           QString()),
                 QStringLiteral("3:-12.5:recepcio"));
        QCOMPARE(w->modell()->ertek(1, QStringLiteral("db")).toDouble(), 7.5);

        // A count typed and left in the editor is stored when the window
        // closes, but the stock is not changed.
        k->setFocus();
        k->clear();
        gepel(k, QStringLiteral("FES60"));
        QTest::keyClick(k, Qt::Key_Return);
        gepel(QApplication::focusWidget(), QStringLiteral("499"));
        lefutott = true;
        // The typed 499 is still in the editor when the window is rejected.
        w->reject();
    });
    Leltarozas(nullptr);
    QVERIFY(lefutott);
    // The open count was saved as the count but did not touch the stock. The three messages are
    // the refusal and the two run questions.
    QCOMPARE(SqlSzoveg(QStringLiteral("SELECT CONCAT(db,':',ujdb) FROM gyujto WHERE gyujto=1;"),
                       QString()),
             QStringLiteral("500:499"));
    QCOMPARE(m_uzenetek.size(), 3);
}

void TestKeszletAblakok::jutalekAblak()
{
    SQL_OK(QStringLiteral(
        "INSERT INTO asztal (asztal, asztal_nev) VALUES (1, 'Kovács Anna'), (2, 'Szabó Éva');"));
    SQL_OK(QStringLiteral("INSERT INTO besorolas VALUES (1, 'Festés');"));
    SQL_OK(QStringLiteral("INSERT INTO jutalek VALUES (1, 1, 10), (2, 1, 12.5);"));
    // A classification added since has no rates yet.
    SQL_OK(QStringLiteral("INSERT INTO besorolas VALUES (2, 'Bérlet');"));
    bool lefutott = false;
    modalban<Tfrm_Jutalek>([&](Tfrm_Jutalek* w) {
        LekerdezesModell* m = w->modell();
        QStringList sorok;
        for (int i = 0; i < m->rowCount(); ++i)
            sorok << m->index(i, 0).data().toString() + QLatin1Char('/') +
                         m->index(i, 1).data().toString() + QLatin1Char('/') +
                         m->index(i, 2).data().toString();
        // Rows are ordered by name, then by classification. The cursor starts on the rate column.
        QCOMPARE(sorok, QStringList({"Kovács Anna/Bérlet/0", "Kovács Anna/Festés/10",
                                     "Szabó Éva/Bérlet/0", "Szabó Éva/Festés/12.5"}));
        QCOMPARE(w->racs()->currentIndex().column(), 2);
        QCOMPARE(w->allapotSzoveg(), QStringLiteral("4: 1"));

        QLineEdit* k = w->kereso();
        k->setFocus();
        gepel(k, QStringLiteral("szab"));
        // Searching "szab" lands on Szabó Éva's first row. Down from the search box opens the
        // editor.
        QCOMPARE(w->racs()->currentIndex().row(), 2);
        QTest::keyClick(k, Qt::Key_Down);
        QWidget* e = QApplication::focusWidget();
        QCOMPARE(e ? e->objectName() : QString(), QStringLiteral("edtSzam"));
        gepel(e, QStringLiteral("7,5"));
        QTest::keyClick(e, Qt::Key_Return);
        QTest::qWait(50);
        // The pair that had no row now stores 7.5, and focus returns to the search box.
        QCOMPARE(
            szam(QStringLiteral("SELECT szazalek FROM jutalek WHERE asztal=2 AND besorolas=2;")),
            7.5);
        QCOMPARE(QApplication::focusWidget(), k);

        // Above 100 % is refused; the rate stays.
        QTest::keyClick(k, Qt::Key_Return);
        e = QApplication::focusWidget();
        gepel(e, QStringLiteral("150"));
        QTest::keyClick(e, Qt::Key_Return);
        QTest::qWait(50);
        QCOMPARE(m_uzenetek.size(), 1);
        QCOMPARE(m_uzenetek.last().szoveg,
                 QStringLiteral("A jutalék 0 és 100 százalék között lehet."));
        QCOMPARE(
            szam(QStringLiteral("SELECT szazalek FROM jutalek WHERE asztal=2 AND besorolas=2;")),
            7.5);
        // Escape leaves the refused value in the editor unsaved.
        QTest::keyClick(e, Qt::Key_Escape);

        // A title click sorts and searches by that column.
        w->racs()->horizontalHeader()->sectionClicked(1);
        QCOMPARE(w->keresoMezo(), QStringLiteral("besorolas_nev"));
        QCOMPARE(m->index(0, 1).data().toString(), QStringLiteral("Bérlet"));
        QCOMPARE(m->index(2, 1).data().toString(), QStringLiteral("Festés"));
        QCOMPARE(QApplication::focusWidget(), k);
        k->clear();
        gepel(k, QStringLiteral("fe"));
        QCOMPARE(w->racs()->currentIndex().row(), 2);
        // Clicking a name puts the cursor on the rate.
        w->racs()->setFocus();
        // Moving to the name column of a row moves the cursor on to that row's rate column.
        w->racs()->setCurrentIndex(m->index(1, 0));
        QTest::qWait(50);
        QCOMPARE(w->racs()->currentIndex(), m->index(1, 2));
        lefutott = true;
        w->reject();
    });
    Jutalekok(nullptr);
    QVERIFY(lefutott);
    // Every pair has a row now; the rates set stay.
    QCOMPARE(SqlSzoveg(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(asztal,besorolas,':',szazalek) "
                                      "ORDER BY asztal, besorolas) FROM jutalek;"),
                       QString()),
             QStringLiteral("11:10,12:0,21:12.5,22:7.5"));
}

void TestKeszletAblakok::jutalekSzamitas_data()
{
    QTest::addColumn<bool>("egy");
    // The hairdresser key to pick, or -1 for cancelling the pick window.
    QTest::addColumn<int>("valasztott"); // -1: the pick is cancelled
    QTest::addColumn<bool>("idoszakOk");
    QTest::addColumn<QStringList>("fodraszok"); // on the report; empty: no report
    // Expected names on the commission report. An empty list means no report at all.
    QTest::newRow("one hairdresser") << true << 2 << true << QStringList{"Szabó Éva"};
    QTest::newRow("one hairdresser, pick cancelled")
        << true << -1 << true << QStringList{"Kovács Anna", "Szabó Éva"};
    QTest::newRow("all") << false << -1 << true << QStringList{"Kovács Anna", "Szabó Éva"};
    QTest::newRow("period cancelled") << false << -1 << false << QStringList{};
}

void TestKeszletAblakok::jutalekSzamitas()
{
    QFETCH(bool, egy);
    QFETCH(int, valasztott);
    QFETCH(bool, idoszakOk);
    QFETCH(QStringList, fodraszok);
    SQL_OK(QStringLiteral("INSERT INTO asztal (asztal, asztal_nev) VALUES (1, 'Kovács Anna'), "
                          "(2, 'Szabó Éva'), (3, 'Tóth Kata');"));
    SQL_OK(QStringLiteral("INSERT INTO besorolas VALUES (1, 'Festés');"));
    SQL_OK(QStringLiteral("INSERT INTO cikkszam (cikkazon, cikkszam, cikkszam_nev, besorolas, "
                          "bekerules) VALUES (1, 'F1', 'Festés', 1, 1000);"));
    SQL_OK(QStringLiteral("INSERT INTO jutalek VALUES (1, 1, 10), (2, 1, 20), (3, 1, 30);"));
    // The business day is a week ago: the period ends there.
    AktNap = QDate::currentDate().addDays(-7);
    SQL_OK(QStringLiteral(
        "INSERT INTO rendeles (rendelesazon, datum, asztal, cikkazon, db, ar, fizetve) VALUES "
        "(1, CURDATE() - INTERVAL 8 DAY, 1, 1, 1, 9000, 'I'), "
        "(2, CURDATE() - INTERVAL 10 DAY, 2, 1, 2, 6000, 'I'), "
        "(3, CURDATE() - INTERVAL 2 DAY, 3, 1, 1, 9000, 'I');"));
    QList<RDokumentum> dokumentumok;
    RiportCel([&](const RDokumentum& d, const QString&) {
        dokumentumok << d;
        return true;
    });
    QDate tol, ig;
    // The pick window is set up inside the period callback, before OK is clicked, so it answers
    // the question that follows an accepted period.
    modalban<Tfrm_Idoszak>([&](Tfrm_Idoszak* d) {
        tol = d->tol();
        ig = d->ig();
        if (!idoszakOk) {
            d->btnMegsem()->click();
            return;
        }
        if (egy)
            modalban<Tfrm_TorzsAsztal>([valasztott](Tfrm_TorzsAsztal* a) {
                if (valasztott < 0) {
                    a->reject();
                    return;
                }
                // The row of the chosen key is made current, then accepted.
                a->grid()->setCurrentIndex(
                    a->modell()->index(a->modell()->kulcsSor(valasztott), 0));
                a->elfogad();
            });
        d->btnOK()->click();
    });
    JutalekSzamitasKer(egy, nullptr);
    RiportCel({});
    // The period is read when the dialog opens, so its preset range is checked even when it is
    // cancelled.
    QCOMPARE(ig, AktNap);
    QCOMPARE(tol, EgyHonappalKorabban(AktNap));
    // A cancelled pick still gives a report, with both hairdressers who had sales in the period. A
    // cancelled period gives none.
    QCOMPARE(dokumentumok.size(), fodraszok.isEmpty() ? 0 : 1);
    if (fodraszok.isEmpty())
        return;
    const QStringList t = dokumentumok.first().szovegek();
    for (const char* n : {"Kovács Anna", "Szabó Éva", "Tóth Kata"})
        QCOMPARE(t.contains(QString::fromUtf8(n)), fodraszok.contains(QString::fromUtf8(n)));
    QVERIFY(t.contains(QStringLiteral("Jutalék számítás")));
}

QTEST_MAIN(TestKeszletAblakok)
#include "test_keszletablakok.moc"
