// The cash desk window "Kassza" driven headless against the real server:
// what it lists, deposits and withdrawals through their dialog, the remark
// that keeps the first text, the period, sorting, and the printed journal
// in its three forms (wide and narrow report, text list).

#include "AblakSeged.h"
#include "Beall.h"
#include "Cassa.h"
#include "HibaKezeles.h"
#include "Idoszak.h"
#include "Inp2.h"
#include "InpStr.h"
#include "KasszaAdat.h"
#include "KasszaModell.h"
#include "Mappak.h"
#include "NyomtatKep.h"
#include "PosSeged.h"
#include "RiportNyomtat.h"
#include "RiportRajz.h"
#include "Uzenetek.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>

using namespace PosSeged;

namespace
{

// Name of the scratch database: created in initTestCase and dropped in cleanupTestCase.
const QString db = QStringLiteral("teszt_kassza");

// The journal's rows: "kind|service point|amount|text|first text".
QStringList kassza()
{
    // Rows come in the order of the cassa column. A null text becomes empty, and a null first text
    // becomes the word NULL. So init's first entry reads "B|-1|1000|tegnapi|NULL", while a first
    // text stored as an empty string leaves the row ending in "|", as megjegyzes checks at its
    // end.
    return sorok(QStringLiteral("SELECT cassatip, asztal, osszeg, COALESCE(szoveg,''), "
                                "COALESCE(eredetiszoveg,'NULL') FROM cassa ORDER BY cassa"));
}

// A column of the window's rows as shown.
QStringList oszlop(const KasszaModell* m, int o)
{
    QStringList ki;
    // data() is read with the display role, so the values are the formatted strings the grid
    // shows, such as "4 000" rather than 4000.
    for (int i = 0; i < m->rowCount(); ++i)
        ki << m->data(m->index(i, o)).toString();
    return ki;
}

} // namespace

class TestKassza : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void nyitas();
    void penzmozgas_data();
    void penzmozgas();
    void megjegyzes();
    void idoszak();
    void rendezes();
    void nyomtatas_data();
    void nyomtatas();
    void szovegLista();
    void szinek_data();
    void szinek();
    void kepek();

private:
    // Scratch folder holding the empty VexloF.ini; MappakBeallit points the program's folders at
    // it.
    QTemporaryDir m_dir;
    // Every message caught instead of shown. cleanup fails the test if any is left, so a test that
    // expects an error must take it out.
    QList<UzenetAdat> m_uzenetek;
    // Reports caught by RiportCel instead of going to a printer; nyomtatas and kepek read them
    // from here.
    QList<RDokumentum> m_riportok;
    // The day opened in init, which is the base for the "yesterday" dates.
    QDate m_ma;
};

void TestKassza::initTestCase()
{
    // The expected strings use Hungarian formatting: space-grouped thousands such as "4 000" and
    // the decimal comma typed as "1250,5".
    QLocale::setDefault(QLocale(QLocale::Hungarian, QLocale::Hungary));
    QVERIFY(m_dir.isValid());
    QFile ini(m_dir.filePath(QStringLiteral("VexloF.ini")));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.close();
    MappakBeallit(m_dir.path());
    // Each message is appended to m_uzenetek instead of being shown.
    UzenetElfogo([this](const UzenetAdat& u) {
        m_uzenetek << u;
        return true;
    });
    RiportCel([this](const RDokumentum& doc, const QString&) {
        m_riportok << doc;
        return true;
    });
    try {
        TesztAdatbazis::letrehoz(db);
    } catch (const DbHiba& h) {
        QFAIL(qPrintable(h.uzenet()));
    }
}

void TestKassza::cleanupTestCase()
{
    // Both catchers are cleared before the object whose members they capture goes away.
    UzenetElfogo({});
    RiportCel({});
    Kapcsolat::foBezar();
    TesztAdatbazis::torol(db);
}

// Yesterday a deposit; today a settlement of Kovács Éva's chair, a
// withdrawal and a deposit.
void TestKassza::init()
{
    m_uzenetek.clear();
    m_riportok.clear();
    // Settings go back to their defaults, so flags set by one test (keskenyblokk, csiliviliblokk,
    // SPrint) do not reach the next.
    Beall = TBeall();
    POS_OK(uresit());
    POS_OK(m_ma = ma());
    POS_OK(napNyit(m_ma));
    POS_OK(asztalUj(1, QStringLiteral("Kovács Éva"), 1));
    POS_OK(asztalUj(2, QStringLiteral("Ádám Béla"), 1));
    // The UPDATE below has no WHERE, so it must run before the later entries are recorded. At that
    // point it dates back only this deposit.
    POS_OK(SqlFuttat(QStringLiteral("CALL sp_cassaad('B',-1,1000,'tegnapi');")));
    POS_OK(SqlFuttat(QStringLiteral("UPDATE cassa SET datum=") + SqlDatum(m_ma.addDays(-1)) +
                     QLatin1Char(';')));
    // Settlements (F) carry the service point's number and a positive amount; the withdrawal (K)
    // has -1 and a negative amount.
    POS_OK(SqlFuttat(QStringLiteral("CALL sp_cassaad('F',1,3000,'A: Kovács Éva - R: 1');")));
    POS_OK(SqlFuttat(QStringLiteral("CALL sp_cassaad('K',-1,-500,'bolt');")));
    POS_OK(SqlFuttat(QStringLiteral("CALL sp_cassaad('F',2,2000,'A: Ádám Béla - R: 2');")));
}

void TestKassza::cleanup()
{
    QVERIFY2(m_uzenetek.isEmpty(), qPrintable(m_uzenetek.value(0).szoveg));
}

void TestKassza::nyitas()
{
    Tfrm_Cassa w;
    // Only today's entries, although the title reads "the whole history".
    QCOMPARE(w.cim()->text(), QStringLiteral("Teljes kasszatörténet"));
    // Only today's three entries are listed, but yesterday's 1000 still counts toward the
    // balances.
    QCOMPARE(w.modell()->rowCount(), 3);
    QCOMPARE(oszlop(w.modell(), KasszaModell::Penzmozgas),
             QStringList({QStringLiteral("Fizetés"), QStringLiteral("Kp kivétel"),
                          QStringLiteral("Fizetés")}));
    QCOMPARE(oszlop(w.modell(), KasszaModell::Fodrasz),
             QStringList({QStringLiteral("Kovács Éva"), QString(), QStringLiteral("Ádám Béla")}));
    // Closing balances run on from yesterday's deposit: 1000 + 3000 = 4000, then 4000 - 500 =
    // 3500, then 3500 + 2000 = 5500.
    QCOMPARE(
        oszlop(w.modell(), KasszaModell::Zaro),
        QStringList({QStringLiteral("4 000"), QStringLiteral("3 500"), QStringLiteral("5 500")}));
    QCOMPARE(w.modell()->headerData(KasszaModell::Sorszam, Qt::Horizontal).toString(),
             QStringLiteral("sorszám"));
    QCOMPARE(w.grid()->currentIndex().row(), 0);
    // The first status field shows the record counter at row 1 of 3.
    QCOMPARE(w.statusz(0)->text(), RekordSzamlalo(3, 1));
    QVERIFY(!w.statusz(1)->text().isEmpty());  // recorded at
    QCOMPARE(w.statusz(2)->text(), QString()); // no first text yet
}

void TestKassza::penzmozgas_data()
{
    QTest::addColumn<bool>("kivet");
    QTest::addColumn<QString>("osszeg"); // typed
    QTest::addColumn<QString>("szoveg");
    // An empty expected row means the amount must be refused and the journal left as it was.
    QTest::addColumn<QString>("vart"); // the new row; empty: refused
    QTest::newRow("deposit") << false << QStringLiteral("5000") << QStringLiteral("Reggeli váltó")
                             << QStringLiteral("B|-1|5000|Reggeli váltó|NULL");
    // The amount is typed positive but stored negative for a withdrawal. The backslash and quotes
    // in the text must reach the journal unchanged.
    QTest::newRow("withdrawal sent negative")
        << true << QStringLiteral("5000") << QStringLiteral("C:\\bolt 'A'")
        << QStringLiteral("K|-1|-5000|C:\\bolt 'A'|NULL");
    // The decimal comma is read as 1250.5. An empty remark is stored as an empty text, not NULL,
    // so the row shows "||NULL".
    QTest::newRow("decimal withdrawal")
        << true << QStringLiteral("1250,5") << QString() << QStringLiteral("K|-1|-1250.5||NULL");
    // A negative amount typed into either dialog is refused, not turned around.
    QTest::newRow("negative withdrawal refused")
        << true << QStringLiteral("-5000") << QStringLiteral("x") << QString();
    QTest::newRow("zero deposit refused") << false << QStringLiteral("0") << QString() << QString();
}

void TestKassza::penzmozgas()
{
    QFETCH(bool, kivet);
    QFETCH(QString, osszeg);
    QFETCH(QString, szoveg);
    QFETCH(QString, vart);
    Tfrm_Cassa w;
    const QStringList elotte = kassza();
    QString felirat;
    int maxHossz = 0;
    // The handler is set up before the call that opens the modal dialog, because kivetel and
    // berakas block until the dialog closes.
    modalban<Tfrm_Inp2>([&](Tfrm_Inp2* d) {
        felirat = d->windowTitle() + QLatin1Char('/') + d->kerdesCimke()->text();
        maxHossz = d->megjegyzesSzerkeszto()->maxLength();
        d->szamSzerkeszto()->setText(osszeg);
        d->megjegyzesSzerkeszto()->setText(szoveg);
        d->okGomb()->click();
    });
    // HibaKezel reports whether the action went through. In the refused rows it returns false and
    // the error arrives as one caught message.
    const bool rendben = HibaKezel(nullptr, [&] { kivet ? w.kivetel() : w.berakas(); });
    QCOMPARE(felirat, kivet ? QStringLiteral("Kp kivét/Mekkora összeget veszel ki?")
                            : QStringLiteral("Kp berakás/Mekkora összeget raksz be?"));
    QCOMPARE(maxHossz, 50);
    if (vart.isEmpty()) {
        QVERIFY(!rendben);
        QCOMPARE(m_uzenetek.size(), 1);
        // takeFirst removes the expected error, so cleanup finds no message left.
        QCOMPARE(m_uzenetek.takeFirst().tipus, UzenetAdat::Hiba);
        QCOMPARE(kassza(), elotte);
        return;
    }
    QVERIFY(rendben);
    // The earlier rows are unchanged and the new entry is added last.
    QCOMPARE(kassza().mid(0, elotte.size()), elotte);
    QCOMPARE(kassza().last(), vart);
    // The window read the journal again and stands on its first row.
    QCOMPARE(w.modell()->rowCount(), 4);
    QCOMPARE(w.grid()->currentIndex().row(), 0);

    // Cancelled: nothing written.
    modalban<Tfrm_Inp2>([](Tfrm_Inp2* d) { d->megsemGomb()->click(); });
    // After the cancel, the journal still has only the one entry accepted above.
    POS_OK(w.berakas());
    QCOMPARE(kassza().size(), elotte.size() + 1);
}

void TestKassza::megjegyzes()
{
    Tfrm_Cassa w;
    // Row 0 of the window is Kovács Éva's settlement. In kassza() the same entry is at index 1,
    // because yesterday's deposit comes first.
    w.grid()->setCurrentIndex(w.modell()->index(0, 0)); // the settlement
    const QStringList szovegek{QStringLiteral("Javítva"), QStringLiteral("Javítva \\ újra 'x'")};
    QStringList elottuk;
    for (const QString& uj : szovegek) {
        modalban<Tfrm_InpStr>([&](Tfrm_InpStr* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("Megjegyzés"));
            QCOMPARE(d->kerdesCimke()->text(), QStringLiteral("Add meg a megjegyzést!"));
            QCOMPARE(d->szovegSzerkeszto()->maxLength(), 50);
            // The dialog is preset with the current text: the original one in the first round,
            // then the text saved in the first round.
            elottuk << d->szovegSzerkeszto()->text();
            d->szovegSzerkeszto()->setText(uj);
            d->okGomb()->click();
        });
        POS_OK(w.megjegyzes());
    }
    QCOMPARE(elottuk, QStringList({QStringLiteral("A: Kovács Éva - R: 1"), szovegek[0]}));
    // The first text is kept once, however often the text changes.
    QCOMPARE(kassza().at(1),
             QStringLiteral("F|1|3000|") + szovegek[1] + QStringLiteral("|A: Kovács Éva - R: 1"));
    QCOMPARE(w.grid()->currentIndex().row(), 0);
    // The third status field now shows the first text of the current row.
    QCOMPARE(w.statusz(2)->text(), QStringLiteral("A: Kovács Éva - R: 1"));
    // A cancelled dialog changes nothing.
    const QStringList elotte = kassza();
    modalban<Tfrm_InpStr>([](Tfrm_InpStr* d) { d->megsemGomb()->click(); });
    POS_OK(w.megjegyzes());
    QCOMPARE(kassza(), elotte);
    // An entry recorded without a text keeps that empty first text.
    POS_OK(SqlFuttat(QStringLiteral("CALL sp_cassaad('B',-1,10,'');")));
    // The highest key is taken as the entry just recorded with an empty text.
    const int ures = SqlEgesz(QStringLiteral("SELECT MAX(cassa) FROM cassa;"), -1);
    POS_OK(KasszaMegjegyzes(ures, QStringLiteral("x")));
    POS_OK(KasszaMegjegyzes(ures, QStringLiteral("y")));
    // The first text stays the empty string recorded with the entry, so the row ends in "|" rather
    // than "|NULL".
    QCOMPARE(kassza().last(), QStringLiteral("B|-1|10|y|"));
}

void TestKassza::idoszak()
{
    Tfrm_Cassa w;
    modalban<Tfrm_Idoszak>([this](Tfrm_Idoszak* d) {
        QCOMPARE(d->tol(), QDate::currentDate()); // preset with the window's period
        d->eAlso()->setDate(m_ma.addDays(-1));
        d->eFelso()->setDate(m_ma);
        d->btnOK()->click();
    });
    POS_OK(w.idoszak());
    // With yesterday included, the list grows to four entries.
    QCOMPARE(w.modell()->rowCount(), 4);
    const QString kep = QStringLiteral("yyyy.mmmm.dd");
    // Once filtered, the title shows both ends of the period in the yyyy.mmmm.dd form.
    QCOMPARE(w.cim()->text(), QStringLiteral("Dátum szűrés: ") +
                                  DatumFormat(m_ma.addDays(-1), kep) + QStringLiteral(" - ") +
                                  DatumFormat(m_ma, kep));
    QCOMPARE(w.tol(), m_ma.addDays(-1));
    // Cancelled: the period stays.
    modalban<Tfrm_Idoszak>([](Tfrm_Idoszak* d) { d->btnMegsem()->click(); });
    POS_OK(w.idoszak());
    QCOMPARE(w.tol(), m_ma.addDays(-1));
    QCOMPARE(w.modell()->rowCount(), 4);
}

void TestKassza::rendezes()
{
    Tfrm_Cassa w;
    // rendezo() reports the sort field by its column name in the journal. The amounts then run
    // upward: -500, 2 000, 3 000.
    POS_OK(w.rendez(KasszaModell::Osszeg));
    QCOMPARE(w.rendezo(), QStringLiteral("osszeg"));
    QCOMPARE(
        oszlop(w.modell(), KasszaModell::Osszeg),
        QStringList({QStringLiteral("-500"), QStringLiteral("2 000"), QStringLiteral("3 000")}));
    // The grid marks the sorted column through this property.
    QCOMPARE(w.grid()->property("kiemeltOszlop").toInt(), int(KasszaModell::Osszeg));
    POS_OK(w.rendez(KasszaModell::Fodrasz));
    // The withdrawal has no service point, so its empty name sorts first.
    QCOMPARE(oszlop(w.modell(), KasszaModell::Fodrasz),
             QStringList({QString(), QStringLiteral("Ádám Béla"), QStringLiteral("Kovács Éva")}));
    // After a deposit a window sorted by another column stands on its last
    // row.
    modalban<Tfrm_Inp2>([](Tfrm_Inp2* d) {
        d->szamSzerkeszto()->setText(QStringLiteral("100"));
        d->okGomb()->click();
    });
    POS_OK(w.berakas());
    // Sorted by name, the new deposit lands on row 3 and the window follows it. In the default
    // order, as in penzmozgas, the window stays on row 0.
    QCOMPARE(w.grid()->currentIndex().row(), 3);
    // Every column sorts.
    for (int o = 0; o < w.modell()->columnCount(); ++o)
        POS_OK(w.rendez(o));
}

void TestKassza::nyomtatas_data()
{
    QTest::addColumn<bool>("keskeny");
    QTest::addColumn<bool>("csilivili");
    QTest::addColumn<int>("rendezo");
    QTest::addColumn<QString>("nev");
    QTest::addColumn<QStringList>("sorrend"); // the entries' texts as printed
    const QString tegnap = QStringLiteral("tegnapi"),
                  kovacs = QStringLiteral("A: Kovács Éva - R: 1"), bolt = QStringLiteral("bolt"),
                  adam = QStringLiteral("A: Ádám Béla - R: 2");
    // The wide report lists entries by key, so yesterday's deposit comes first.
    QTest::newRow("wide") << false << true << int(KasszaModell::Sorszam)
                          << QStringLiteral("qrCassa") << QStringList({tegnap, kovacs, bolt, adam});
    // By day, then by the window's sort field, the service point's name too.
    QTest::newRow("wide by amount")
        << false << true << int(KasszaModell::Osszeg) << QStringLiteral("qrCassa")
        << QStringList({tegnap, bolt, adam, kovacs});
    // Sorted by name, yesterday's deposit still leads, then the withdrawal with its empty name,
    // then Ádám, then Kovács.
    QTest::newRow("wide by hairdresser")
        << false << true << int(KasszaModell::Fodrasz) << QStringLiteral("qrCassa")
        << QStringList({tegnap, bolt, adam, kovacs});
    // The narrow report is in recording order, with or without graphics.
    QTest::newRow("narrow") << true << true << int(KasszaModell::Osszeg)
                            << QStringLiteral("qrCassa60")
                            << QStringList({tegnap, kovacs, bolt, adam});
    QTest::newRow("narrow without graphics")
        << true << false << int(KasszaModell::Fodrasz) << QStringLiteral("qrCassa60")
        << QStringList({tegnap, kovacs, bolt, adam});
}

void TestKassza::nyomtatas()
{
    QFETCH(bool, keskeny);
    QFETCH(bool, csilivili);
    QFETCH(int, rendezo);
    QFETCH(QString, nev);
    QFETCH(QStringList, sorrend);
    // These two settings choose between the wide report, the narrow report and the text list.
    Beall.keskenyblokk = keskeny;
    Beall.csiliviliblokk = csilivili;
    Tfrm_Cassa w;
    // Only the lower date is moved to yesterday and the upper date keeps its preset, so the report
    // holds four entries ("Összesen: 4 tétel").
    modalban<Tfrm_Idoszak>([this](Tfrm_Idoszak* d) {
        d->eAlso()->setDate(m_ma.addDays(-1));
        d->btnOK()->click();
    });
    POS_OK(w.idoszak());
    POS_OK(w.rendez(rendezo));
    POS_OK(w.nyomtat());
    QCOMPARE(m_riportok.size(), 1);
    const RDokumentum& doc = m_riportok.first();
    QCOMPARE(doc.cim, QStringLiteral("Kassza"));
    const QStringList szovegek = doc.szovegek();
    QVERIFY(szovegek.contains(nev));
    QVERIFY2(szovegek.contains(QStringLiteral("Összesen: 4 tétel")),
             qPrintable(szovegek.join(QLatin1Char('|'))));
    QStringList tetelek;
    // Only the entries' texts are kept, in print order, so titles and totals do not affect the
    // order check.
    for (const QString& s : szovegek)
        if (sorrend.contains(s))
            tetelek << s;
    QCOMPARE(tetelek, sorrend);
}

void TestKassza::szovegLista()
{
    // Neither report: the text list in the receipt preview.
    Tfrm_Cassa w;
    QString szoveg;
    // The preview is closed with reject after its text is read, so no printing follows.
    modalban<Tfrm_NyomtatKep>([&szoveg](Tfrm_NyomtatKep* p) {
        szoveg = p->szoveg();
        p->reject();
    });
    POS_OK(w.nyomtat());
    // No report is produced when neither report setting is on.
    QVERIFY(m_riportok.isEmpty());
    const QString nap = DatumFormat(m_ma, QStringLiteral("mm.dd"));
    QVERIFY(szoveg.contains(QStringLiteral("# dátum idő   pin  nyitó  összeg    záró")));
    const QStringList sorok = szoveg.split(QLatin1Char('\n'));
    QStringList tetelek;
    for (const QString& s : sorok)
        if (s.startsWith(QStringLiteral("F ")) || s.startsWith(QStringLiteral("K ")))
            tetelek << s.mid(14); // after kind, day and time
    // The opening balance starts from yesterday's 1000. Each settlement shows Rec, and the
    // withdrawal has blanks in that column.
    QCOMPARE(tetelek, QStringList({QStringLiteral("Rec   1000    3000    4000"),
                                   QStringLiteral("      4000    -500    3500"),
                                   QStringLiteral("Rec   3500    2000    5500")}));
    // Both of today's settlements start with kind and day, here as month.dot.day.
    QVERIFY(sorok.filter(QStringLiteral("F ") + nap).size() == 2);

    // With SPrint two lines an entry and no column line.
    Beall.SPrint = true;
    // The list is built directly for today with SPrint on, without the window.
    const QStringList lista = KasszaSzovegLista(KasszaAlapRendezes, m_ma, m_ma);
    QVERIFY(!lista.contains(KasszaListaFej()));
    // indexOf wants the whole line to match
    const int i = int(lista.indexOf(QRegularExpression(QStringLiteral("F .*"))));
    // The entry cannot be the list's first line, because heading lines come before it.
    QVERIFY(i > 0);
    // With SPrint, the first line of an entry ends after its label ("Recepció "), and the balances
    // move to the next line.
    QCOMPARE(lista.at(i).mid(14), QStringLiteral("Recepció "));
    // The same 1000 / 3000 / 4000 balances as above, now on a line of their own.
    QCOMPARE(lista.at(i + 1), QStringLiteral("    1000    3000    4000"));
}

void TestKassza::szinek_data()
{
    QTest::addColumn<int>("szorzo");
    QTest::addColumn<QString>("tipus");
    QTest::addColumn<bool>("kijelolt");
    QTest::addColumn<bool>("kulcs");
    QTest::addColumn<QString>("szoveg");
    QTest::addColumn<QString>("hatter");
    // An empty expected colour means none is set: an invalid QColor. A withdrawal gets red text on
    // a pale red background; selection turns the text yellow and drops the background.
    QTest::newRow("withdrawal") << -1 << "K" << false << false << "#ff0000"
                                << "#ffdddd";
    QTest::newRow("withdrawal selected") << -1 << "K" << true << false << "#ffff00"
                                         << "";
    // In the key column a withdrawal keeps its red text but loses the background.
    QTest::newRow("withdrawal key column") << -1 << "K" << false << true << "#ff0000"
                                           << "";
    // A deposit gets only a blue background, which selection removes. A settlement gets no colours
    // at all.
    QTest::newRow("deposit") << 1 << "B" << false << false << ""
                             << "#c4e0ff";
    QTest::newRow("deposit selected") << 1 << "B" << true << false << ""
                                      << "";
    QTest::newRow("settlement") << 1 << "F" << false << false << ""
                                << "";
}

void TestKassza::szinek()
{
    QFETCH(int, szorzo);
    QFETCH(QString, tipus);
    QFETCH(bool, kijelolt);
    QFETCH(bool, kulcs);
    QFETCH(QString, szoveg);
    QFETCH(QString, hatter);
    const KasszaSzin sz = KasszaSorSzin(szorzo, tipus, kijelolt, kulcs);
    // An invalid colour is compared as an empty string, to match the empty cells in the data
    // table.
    QCOMPARE(sz.szoveg.isValid() ? sz.szoveg.name() : QString(), szoveg);
    QCOMPARE(sz.hatter.isValid() ? sz.hatter.name() : QString(), hatter);
}

// Pictures of the window and of both reports, to look at: written only when
// VEXLOF_KEPEK names a folder.
void TestKassza::kepek()
{
    // Pictures are written only when VEXLOF_KEPEK names a folder, so normal runs skip this test.
    const QString mappa = qEnvironmentVariable("VEXLOF_KEPEK");
    if (mappa.isEmpty())
        QSKIP("VEXLOF_KEPEK is not set");
    // A larger deposit is added so the pictures show an entry of that size among the others.
    POS_OK(SqlFuttat(QStringLiteral("CALL sp_cassaad('B',-1,20000,'Reggeli váltópénz');")));
    Tfrm_Cassa w;
    modalban<Tfrm_Idoszak>([this](Tfrm_Idoszak* d) {
        d->eAlso()->setDate(m_ma.addDays(-1));
        d->btnOK()->click();
    });
    POS_OK(w.idoszak());
    // Row 2 is selected so the picture shows the selection colours.
    w.grid()->setCurrentIndex(w.modell()->index(2, 0));
    // The window must be active before kepMent captures it.
    QVERIFY(aktival(&w));
    kepMent(&w, QStringLiteral("kassza"));
    for (bool keskeny : {false, true}) {
        Beall.keskenyblokk = keskeny;
        Beall.csiliviliblokk = true;
        POS_OK(w.nyomtat());
        // The narrow report is saved as kassza57.pdf and the wide one as kassza80.pdf, each from
        // the report just caught.
        QVERIFY(RiportPdf(m_riportok.last(), mappa + (keskeny ? QStringLiteral("/kassza57.pdf")
                                                              : QStringLiteral("/kassza80.pdf"))));
    }
}

QTEST_MAIN(TestKassza)
#include "test_kassza.moc"
