// Settling against the real server: cash and credit settlements as one
// unit, the failures that must leave nothing behind, the empty bill, the
// bill changed at another workstation, lines voided or moved away, texts
// with backslashes, and the cash-desk writer KasszaTetel.

#include "Beall.h"
#include "EladasTeszt.h"
#include "Fizetes.h"
#include "Kassza.h"
#include "Rendeles.h"
#include "Tranzakcio.h"

using namespace EladasTeszt;

class TestEladasFizetes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void keszpenz();
    void hitelre();
    void hibanSemmiSemMarad_data();
    void hibanSemmiSemMarad();
    void eljarasOnalloan_data();
    void eljarasOnalloan();
    void uresSzamla();
    void hosszuSzamla();
    void valtozottSzamla_data();
    void valtozottSzamla();
    void lezartMuszak();
    void sztornozottEsAtultSorKeszlete();
    void kasszaTetel_data();
    void kasszaTetel();
    void kasszaTetelTranzakcioban();
};

void TestEladasFizetes::initTestCase()
{
    try {
        TesztAdatbazis::letrehoz(QStringLiteral("teszt_eladas_fizetes"));
    } catch (const DbHiba& h) {
        QFAIL(qPrintable(h.uzenet()));
    }
}

void TestEladasFizetes::cleanupTestCase()
{
    Kapcsolat::foBezar();
    TesztAdatbazis::torol(QStringLiteral("teszt_eladas_fizetes"));
}

void TestEladasFizetes::init()
{
    Beall = TBeall();
    AktNap = QDate();
    AktMuszak = 0;
    POS_OK(SqlFuttat(QStringLiteral("DROP TRIGGER IF EXISTS teszt_hiba;")));
    POS_OK(szalon());
}

void TestEladasFizetes::keszpenz()
{
    POS_OK(Rendelsor(1, 1, 3000, 2));
    POS_OK(Rendelsor(1, 2, 8000, 1));
    POS_OK(Rendelsor(2, 3, 2000, 1));
    SzamlaAdat e;
    POS_OK(e = SzamlaRendez(1, -1));
    QVERIFY(e.rendeles > 0);
    QCOMPARE(e.osszar, 14000.0);
    QCOMPARE(e.asztalNev, QStringLiteral("Kovács Éva"));
    QVERIFY(e.blokk.isEmpty());
    const QString r = QString::number(e.rendeles);
    // Both lines under the one number, posted; the other point's bill open.
    QCOMPARE(sorok(QStringLiteral("SELECT asztal, rendeles, fizetve, konyvelve FROM rendelma "
                                  "ORDER BY rendelesazon")),
             QStringList({QStringLiteral("1|") + r + QStringLiteral("|I|I"),
                          QStringLiteral("1|") + r + QStringLiteral("|I|I"),
                          QStringLiteral("2|0|N|N")}));
    // 2 cuts (20 ml, 1 untracked towel each) and a colouring (0.5, 30 ml).
    QCOMPARE(keszlet(), QStringLiteral("99.5|930|50"));
    QCOMPARE(sorok(QStringLiteral("SELECT cassatip, asztal, osszeg, szoveg FROM cassa")),
             QStringList(QStringLiteral("F|1|14000|A: Kovács Éva - R: ") + r));
    QCOMPARE(SqlEgesz(QStringLiteral("SELECT COUNT(*) FROM ugyfel_ados;"), -1), 0);
}

void TestEladasFizetes::hitelre()
{
    // With the currency line the list holds "€", which a latin2 column
    // cannot store: the debt keeps "EUR", the list is returned as composed.
    Beall.vanvaluta = true;
    Beall.Szorzo = 400;
    POS_OK(SqlFuttat(QStringLiteral("UPDATE ugyfel SET ugyfel_nev=") +
                     SqlIdez(QStringLiteral("O'Hara\\Kft")) + QStringLiteral(" WHERE ugyfel=1;")));
    POS_OK(Rendelsor(1, 2, 8000, 1));
    SzamlaAdat e;
    POS_OK(e = SzamlaRendez(1, 1));
    QVERIFY(e.rendeles > 0);
    QVERIFY(e.blokk.contains(QStringLiteral("Euro (€)")));
    QVERIFY(e.blokk.contains(QStringLiteral("Hitelre: O'Hara\\Kft")));
    QVERIFY(e.blokk.contains(QStringLiteral("\r\n")));
    QCOMPARE(sorok(QStringLiteral("SELECT ugyfel, hiteltip, osszeg, rendeles FROM ugyfel_ados")),
             QStringList(QStringLiteral("1|P|8000|") + QString::number(e.rendeles)));
    const QString tarolt = SqlSzoveg(QStringLiteral("SELECT blokk FROM ugyfel_ados;"), QString());
    QCOMPARE(tarolt, QString(e.blokk).replace(QStringLiteral("€"), QStringLiteral("EUR")));
    QCOMPARE(SqlSzam(QStringLiteral("SELECT osszeg FROM ugyfel WHERE ugyfel=1;"), -1), 8000.0);
    QCOMPARE(SqlEgesz(QStringLiteral("SELECT COUNT(*) FROM cassa;"), -1), 0);
    QCOMPARE(keszlet(), QStringLiteral("99.5|970|50"));
}

void TestEladasFizetes::hibanSemmiSemMarad_data()
{
    QTest::addColumn<QString>("rontas"); // what makes the last step fail
    QTest::addColumn<int>("ugyfel");
    QTest::newRow("cash entry refused") << "DELETE FROM cassatip WHERE cassatip='F';" << -1;
    QTest::newRow("customer gone") << "DELETE FROM ugyfel;" << 1;
    QTest::newRow("no customer 0") << "" << 0;
}

void TestEladasFizetes::hibanSemmiSemMarad()
{
    // Stock posting, numbering and the cash entry or debt are one unit: a
    // failure at the end leaves the bill open, the stock untouched, no
    // entry and no debt.
    QFETCH(QString, rontas);
    QFETCH(int, ugyfel);
    POS_OK(Rendelsor(1, 1, 3000, 1));
    POS_OK(Rendelsor(1, 2, 8000, 1));
    if (!rontas.isEmpty())
        POS_OK(SqlFuttat(rontas));
    const QString volt = allapot();
    bool hiba = false;
    try {
        SzamlaRendez(1, ugyfel);
    } catch (const DbHiba&) {
        hiba = true;
    }
    QVERIFY(hiba);
    QCOMPARE(allapot(), volt);
    QCOMPARE(NyitottSorok(1).size(), 2);
    QCOMPARE(keszlet(), QStringLiteral("100|1000|50"));
    // Nothing of the failed unit lingers on the connection: once the cause
    // is gone the same bill settles.
    POS_OK(szalon());
    POS_OK(Rendelsor(1, 1, 3000, 1));
    POS_OK(SzamlaRendez(1, -1));
}

void TestEladasFizetes::eljarasOnalloan_data()
{
    // A step of the settlement procedure fails, called on its own (no
    // guard around it): the stock posting, the numbering or the cash entry.
    QTest::addColumn<QString>("trigger");
    const QString hiba =
        QStringLiteral(" FOR EACH ROW SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'teszt hiba'");
    QTest::newRow("stock") << QStringLiteral("BEFORE UPDATE ON gyujto") + hiba;
    QTest::newRow("numbering: the occupied flag")
        << QStringLiteral("BEFORE UPDATE ON asztal") + hiba;
    QTest::newRow("cash entry") << QStringLiteral("BEFORE INSERT ON cassa") + hiba;
}

void TestEladasFizetes::eljarasOnalloan()
{
    QFETCH(QString, trigger);
    POS_OK(Rendelsor(1, 1, 3000, 1));
    POS_OK(Rendelsor(1, 2, 8000, 1));
    const QString volt = allapot();
    POS_OK(SqlFuttat(QStringLiteral("CREATE TRIGGER teszt_hiba ") + trigger));
    QCOMPARE(hibaUzenet(QStringLiteral("CALL sp_szamlarendez(1,NULL,NULL,NULL,'I');")),
             QStringLiteral("teszt hiba"));
    POS_OK(SqlFuttat(QStringLiteral("DROP TRIGGER teszt_hiba;")));
    QCOMPARE(allapot(), volt);
    // The connection is left as it was: no transaction, autocommit on.
    QCOMPARE(SqlEgesz(QStringLiteral("SELECT @@in_transaction + 10 * @@autocommit;"), -1), 10);
    POS_OK(SqlFuttat(QStringLiteral("CALL sp_szamlarendez(1,NULL,NULL,NULL,'I');")));
    QCOMPARE(SqlEgesz(QStringLiteral("SELECT @@in_transaction + 10 * @@autocommit;"), -1), 10);
    QCOMPARE(keszlet(), QStringLiteral("99.5|950|50"));
    QCOMPARE(NyitottSorok(1), QList<qint64>());
}

void TestEladasFizetes::uresSzamla()
{
    // Nothing on the bill (here: a voided line only): nothing is settled,
    // no number is taken and no zero cash entry is written.
    POS_OK(Rendelsor(1, 1, 3000, 1));
    POS_OK(SorStorno(1, NyitottSorok(1).value(0), 1));
    const QString volt = allapot();
    SzamlaAdat e;
    POS_OK(e = SzamlaRendez(1, -1));
    QCOMPARE(e.rendeles, 0);
    POS_OK(e = SzamlaRendez(2, 1, QList<qint64>{}));
    QCOMPARE(e.rendeles, 0);
    QCOMPARE(allapot(), volt);
}

void TestEladasFizetes::hosszuSzamla()
{
    // A bill longer than MySQL's default GROUP_CONCAT limit (1024 bytes)
    // is still compared whole with the screen, and settles.
    POS_OK(SqlFuttat(QStringLiteral("SET SESSION group_concat_max_len = 1024;")));
    POS_OK(SqlFuttat(QStringLiteral("INSERT INTO rendelma (rendelesazon, datum, muszak, asztal, "
                                    "pincer, cikkazon, db, ar, rogzitve) SELECT 100000 + seq, "
                                    "CURDATE(), 1, 1, 0, 3, 1, 100, NOW() FROM seq_1_to_300;")));
    QList<qint64> latott;
    POS_OK(latott = NyitottSorok(1));
    QCOMPARE(latott.size(), 300);
    SzamlaAdat e;
    POS_OK(e = SzamlaRendez(1, -1, latott));
    QVERIFY(e.rendeles > 0);
    QCOMPARE(e.osszar, 30000.0);
    QCOMPARE(NyitottSorok(1), QList<qint64>());
}

void TestEladasFizetes::valtozottSzamla_data()
{
    // What another workstation did after the operator's screen was read.
    QTest::addColumn<QString>("kozben");
    QTest::newRow("line added") << "CALL sp_rendelsor(1,0,3,2000,1,'');";
    QTest::newRow("line voided") << "UPDATE rendelma SET torolve='I' WHERE cikkazon=1;";
    QTest::newRow("bill settled") << "CALL sp_fizet(1,'N');";
    QTest::newRow("bill moved away") << "CALL sp_atul(0,1,2);";
}

void TestEladasFizetes::valtozottSzamla()
{
    QFETCH(QString, kozben);
    POS_OK(Rendelsor(1, 1, 3000, 1));
    POS_OK(Rendelsor(1, 2, 8000, 1));
    QList<qint64> latott;
    POS_OK(latott = NyitottSorok(1));
    POS_OK(SqlFuttat(kozben));
    const QString volt = allapot();
    bool valtozott = false;
    try {
        SzamlaRendez(1, -1, latott);
    } catch (const SzamlaValtozott& h) {
        valtozott = true;
        QCOMPARE(h.hibaSzoveg(), SzamlaValtozottSzoveg());
    }
    QVERIFY(valtozott);
    QCOMPARE(allapot(), volt);
}

void TestEladasFizetes::lezartMuszak()
{
    // The workstation's shift, closed at another workstation after the
    // screen was read, is noticed inside the settlement; no business day at
    // all counts as closed.
    POS_OK(Rendelsor(1, 1, 3000, 1));
    const QString volt = allapot();
    QVERIFY_THROWS_EXCEPTION(MuszakLezart, SzamlaRendez(1, -1, std::nullopt, true));
    AktNap = ma();
    AktMuszak = 1;
    POS_OK(SqlFuttat(QStringLiteral("UPDATE naplezar SET lezarva='I';")));
    QVERIFY_THROWS_EXCEPTION(MuszakLezart, SzamlaRendez(1, -1, NyitottSorok(1), true));
    QCOMPARE(allapot(), volt);
    POS_OK(SqlFuttat(QStringLiteral("UPDATE naplezar SET lezarva='N';")));
    SzamlaAdat e;
    POS_OK(e = SzamlaRendez(1, -1, NyitottSorok(1), true));
    QVERIFY(e.rendeles > 0);
}

void TestEladasFizetes::sztornozottEsAtultSorKeszlete()
{
    // A failed settlement posts nothing; the line voided afterwards and the
    // line moved to another point never leave stock debited on this bill.
    POS_OK(Rendelsor(1, 2, 8000, 2)); // voided later
    POS_OK(Rendelsor(1, 1, 3000, 1)); // moved later
    POS_OK(Rendelsor(1, 3, 2000, 1)); // stays
    POS_OK(SqlFuttat(QStringLiteral("DELETE FROM cassatip WHERE cassatip='F';")));
    QVERIFY_THROWS_EXCEPTION(DbHiba, SzamlaRendez(1, -1));
    QCOMPARE(keszlet(), QStringLiteral("100|1000|50"));
    POS_OK(SqlFuttat(QStringLiteral("INSERT INTO cassatip (cassatip, cassatip_nev, szorzo) "
                                    "VALUES ('F','Fizetés',1);")));

    const QList<qint64> s = NyitottSorok(1);
    POS_OK(SorStorno(1, s.at(0), 1));
    POS_OK(SqlFuttat(QStringLiteral("UPDATE rendelma SET asztal=2 WHERE rendelesazon=") +
                     QString::number(s.at(1)) + QLatin1Char(';')));
    SzamlaAdat e;
    POS_OK(e = SzamlaRendez(1, -1, QList<qint64>{s.at(2)}));
    QCOMPARE(e.osszar, 2000.0);
    QCOMPARE(keszlet(), QStringLiteral("100|1000|50"));
    // The moved line is posted once, with its new bill.
    POS_OK(e = SzamlaRendez(2, -1));
    QCOMPARE(e.osszar, 3000.0);
    QCOMPARE(keszlet(), QStringLiteral("100|980|50"));
    QCOMPARE(SqlEgesz(QStringLiteral("SELECT COUNT(*) FROM rendelma WHERE torolve='I' AND "
                                     "(konyvelve='I' OR fizetve='I');"),
                      -1),
             0);
}

void TestEladasFizetes::kasszaTetel_data()
{
    QTest::addColumn<QString>("tipus");
    QTest::addColumn<int>("asztal");
    QTest::addColumn<QString>("szoveg");
    QTest::addColumn<double>("osszeg");
    QTest::addColumn<QString>("sor"); // the stored row; empty: refused
    QTest::newRow("settlement") << "F" << 1 << "A: Kovács Éva - R: 12" << 14000.0
                                << "F|1|14000|A: Kovács Éva - R: 12";
    QTest::newRow("withdrawal is negative")
        << "K" << -1 << "Bevásárlás" << -5000.0 << "K|-1|-5000|Bevásárlás";
    QTest::newRow("apostrophe and backslash kept") << "B" << -1 << "O'Hara \\ 'x'\\n"
                                                   << 100.0 << "B|-1|100|O'Hara \\ 'x'\\n";
    QTest::newRow("50 letters fit")
        << "B" << -1 << QString(50, QChar(0x151)) << 1.0 << "B|-1|1|" + QString(50, QChar(0x151));
    QTest::newRow("51 letters refused") << "B" << -1 << QString(51, QLatin1Char('a')) << 1.0 << "";
    QTest::newRow("unknown kind refused") << "X" << -1 << "x" << 1.0 << "";
}

void TestEladasFizetes::kasszaTetel()
{
    QFETCH(QString, tipus);
    QFETCH(int, asztal);
    QFETCH(QString, szoveg);
    QFETCH(double, osszeg);
    QFETCH(QString, sor);
    bool hiba = false;
    try {
        KasszaTetel(tipus.at(0).toLatin1(), asztal, szoveg, osszeg);
    } catch (const DbHiba&) {
        hiba = true;
    }
    QCOMPARE(hiba, sor.isEmpty());
    QCOMPARE(sorok(QStringLiteral("SELECT cassatip, asztal, osszeg, szoveg FROM cassa")),
             sor.isEmpty() ? QStringList() : QStringList(sor));
}

void TestEladasFizetes::kasszaTetelTranzakcioban()
{
    // Inside a guard the entry belongs to the caller's transaction.
    try {
        Tranzakcio t;
        KasszaTetel(KasszaTipus::Berakas, -1, QStringLiteral("Váltópénz"), 10000);
        throw DbHiba(QStringLiteral("later step failed"));
    } catch (const DbHiba&) {
    }
    QCOMPARE(SqlEgesz(QStringLiteral("SELECT COUNT(*) FROM cassa;"), -1), 0);
}

QTEST_GUILESS_MAIN(TestEladasFizetes)
#include "test_eladas_fizetes.moc"
