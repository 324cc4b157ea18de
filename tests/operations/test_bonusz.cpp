// Customer bonus on the open bill against the real server: what "Bónuszból"
// offers and writes, the limits the database holds on its own, voiding the
// bonus line gives the bonus back, and "Bónuszba" credits the bonus in the
// settlement's own unit: both are stored, or neither.

#include "Beall.h"
#include "Bonusz.h"
#include "KedvezmenyTeszt.h"

using namespace PosSeged;
using namespace KedvezmenyTeszt;

namespace
{

const QString db = QStringLiteral("teszt_bonusz");

double egyenleg(int ugyfel)
{
    return SqlSzam(QStringLiteral("SELECT bonusz FROM ugyfel WHERE ugyfel=") +
                       QString::number(ugyfel) + QLatin1Char(';'),
                   -1);
}

// The ledger: "ugyfel|in|out|balance|line is the bonus line".
QStringList naplo()
{
    return sorok(QStringLiteral(
        "SELECT b.ugyfel, b.osszeg_be, b.osszeg_ki, b.egyenleg, "
        "IF(b.rendelesazon=0, '-', COALESCE(r.cikkazon, '?')) FROM bonusz b "
        "LEFT JOIN rendelma r ON (r.rendelesazon=b.rendelesazon) ORDER BY b.bonusz"));
}

// The line the bonus was spent on.
int bonuszSor()
{
    return SqlEgesz(QStringLiteral("SELECT rendelesazon FROM bonusz WHERE osszeg_ki>0 ORDER BY "
                                   "bonusz DESC LIMIT 1;"),
                    -1);
}

// The void statement of the order lines.
void sztorno(int rendelesazon)
{
    SqlFuttat(QStringLiteral("UPDATE rendelma SET torolve='I',storno=1 WHERE rendelesazon=") +
              QString::number(rendelesazon) + QLatin1Char(';'));
}

// Point 1's bill: 300 open, and a voided line of 1000 that the guest does
// not pay.
void szamla300()
{
    rendel(1, Sampon, 300);
    sztorno(rendel(1, Festes, 1000));
}

} // namespace

class TestBonusz : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void bonuszbol_data();
    void bonuszbol();
    void bonuszbolMegse();
    void hatarokAzAdatbazisban_data();
    void hatarokAzAdatbazisban();
    void sztornoVisszaadja();
    void sorSzamTortenetFelett();
    void regiAdatbazisOszlopa();
    void bonuszba_data();
    void bonuszba();
};

void TestBonusz::initTestCase()
{
    try {
        TesztAdatbazis::letrehoz(db);
    } catch (const DbHiba& h) {
        QFAIL(qPrintable(h.uzenet()));
    }
}

void TestBonusz::cleanupTestCase()
{
    Kapcsolat::foBezar();
    TesztAdatbazis::torol(db);
}

void TestBonusz::init()
{
    POS_OK(alap());
    // A test takes the settlement's cash kind away.
    POS_OK(SqlFuttat(QStringLiteral("INSERT IGNORE INTO cassatip (cassatip, cassatip_nev, szorzo) "
                                    "VALUES ('F','Fizetés',1);")));
    POS_OK(ugyfelUj(1, QStringLiteral("Kiss Anna"), 0, 500));
    POS_OK(ugyfelUj(2, QStringLiteral("Nagy Ödön"), 0, 200));
    POS_OK(ugyfelUj(3, QStringLiteral("Üres Béla"), 0, 0));
}

void TestBonusz::bonuszbol_data()
{
    QTest::addColumn<int>("ugyfel");
    QTest::addColumn<double>("kert"); // what the operator types; -1: the offer
    QTest::addColumn<double>("keret");
    QTest::addColumn<QString>("sor");
    QTest::addColumn<double>("maradt");
    // On szamla300().
    QTest::newRow("balance above the bill")
        << 1 << -1.0 << 300.0 << QStringLiteral("8|-1|300|Bonusz felhasznalas") << 200.0;
    QTest::newRow("bill above the balance")
        << 2 << -1.0 << 200.0 << QStringLiteral("8|-1|200|Bonusz felhasznalas") << 0.0;
    QTest::newRow("less than offered")
        << 1 << 120.5 << 300.0 << QStringLiteral("8|-1|120.5|Bonusz felhasznalas") << 379.5;
}

void TestBonusz::bonuszbol()
{
    QFETCH(int, ugyfel);
    QFETCH(double, kert);
    QFETCH(double, keret);
    QFETCH(QString, sor);
    QFETCH(double, maradt);
    POS_OK(szamla300());
    double ajanlott = -1, korlat = -1;
    BonuszKerdesek k;
    k.ugyfel = [ugyfel] { return ugyfel; };
    k.osszeg = [&](double& ertek, double max) {
        ajanlott = ertek;
        korlat = max;
        if (kert >= 0)
            ertek = kert;
        return true;
    };
    BonuszEredmeny e{};
    POS_OK(e = Bonuszbol(1, BonuszCikk, k));
    QCOMPARE(e, BonuszEredmeny::Irva);
    QCOMPARE(ajanlott, keret);
    QCOMPARE(korlat, keret);
    QCOMPARE(nyitott(1), QStringList({QStringLiteral("3|1|300|"), sor}));
    QCOMPARE(egyenleg(ugyfel), maradt);
    // The ledger row names the bonus line.
    QCOMPARE(naplo().last(), QString::number(ugyfel) + QStringLiteral("|0|") +
                                 sor.section(QLatin1Char('|'), 2, 2) + QLatin1Char('|') +
                                 QString::number(maradt) + QStringLiteral("|8"));
}

void TestBonusz::bonuszbolMegse()
{
    POS_OK(rendel(1, Sampon, 300));
    const QString elotte = ujjlenyomat(QStringLiteral("rendelma, ugyfel, bonusz"));
    bool kerdezte = false;
    BonuszKerdesek k;
    k.osszeg = [&](double&, double) {
        kerdezte = true;
        return false;
    };
    // The customer list cancelled.
    k.ugyfel = [] { return -1; };
    QCOMPARE(Bonuszbol(1, BonuszCikk, k), BonuszEredmeny::Megszakitva);
    QVERIFY(!kerdezte);
    // The amount cancelled.
    k.ugyfel = [] { return 1; };
    QCOMPARE(Bonuszbol(1, BonuszCikk, k), BonuszEredmeny::Megszakitva);
    QVERIFY(kerdezte);
    // No balance, or nothing open on the bill: nothing to offer.
    kerdezte = false;
    k.ugyfel = [] { return 3; };
    QCOMPARE(Bonuszbol(1, BonuszCikk, k), BonuszEredmeny::NincsKeret);
    k.ugyfel = [] { return 1; };
    QCOMPARE(Bonuszbol(2, BonuszCikk, k), BonuszEredmeny::NincsKeret);
    QVERIFY(!kerdezte);
    QCOMPARE(ujjlenyomat(QStringLiteral("rendelma, ugyfel, bonusz")), elotte);
}

// What the dialog's limit keeps out is refused by the database too (another
// workstation may have spent or voided meanwhile), and nothing is written.
void TestBonusz::hatarokAzAdatbazisban_data()
{
    QTest::addColumn<int>("ugyfel");
    QTest::addColumn<double>("osszeg");
    QTest::addColumn<QString>("uzenet");
    QTest::newRow("above the open bill")
        << 1 << 300.01 << QStringLiteral("nem lehet több a számla összegénél");
    QTest::newRow("above the balance") << 2 << 200.5 << QStringLiteral("Nincs elég bónusz");
    QTest::newRow("unknown customer") << 9 << 10.0 << QStringLiteral("Nincs ilyen ügyfél");
    QTest::newRow("negative") << 1 << -10.0 << QStringLiteral("negatív");
}

void TestBonusz::hatarokAzAdatbazisban()
{
    QFETCH(int, ugyfel);
    QFETCH(double, osszeg);
    QFETCH(QString, uzenet);
    POS_OK(szamla300());
    const QString elotte = ujjlenyomat(QStringLiteral("rendelma, ugyfel, bonusz"));
    try {
        BonuszFelhasznal(1, ugyfel, BonuszCikk, osszeg);
        QFAIL("refused spending was written");
    } catch (const DbHiba& h) {
        QVERIFY2(h.uzenet().contains(uzenet), qPrintable(h.uzenet()));
    }
    QCOMPARE(ujjlenyomat(QStringLiteral("rendelma, ugyfel, bonusz")), elotte);
}

void TestBonusz::sztornoVisszaadja()
{
    int vagas = 0;
    POS_OK(vagas = rendel(1, Vagas, 3000));
    POS_OK(BonuszFelhasznal(1, 1, BonuszCikk, 300));
    const int sor = bonuszSor();
    QVERIFY(sor > 0);
    QCOMPARE(egyenleg(1), 200.0);
    // Other updates of the line (printed, moved) give nothing back.
    POS_OK(SqlFuttat(QStringLiteral("CALL sp_rnyomupd(1);")));
    POS_OK(SqlFuttat(QStringLiteral("CALL sp_atul(0,1,2);")));
    POS_OK(sztorno(vagas));
    QCOMPARE(egyenleg(1), 200.0);
    // Voiding the bonus line, wherever the bill is now, gives it back once.
    POS_OK(sztorno(sor));
    QCOMPARE(egyenleg(1), 500.0);
    POS_OK(
        SqlFuttat(QStringLiteral("UPDATE rendelma SET torolve='I',storno=2 WHERE rendelesazon=") +
                  QString::number(sor) + QLatin1Char(';')));
    QCOMPARE(egyenleg(1), 500.0);
    QCOMPARE(naplo(),
             QStringList({QStringLiteral("1|0|300|200|8"), QStringLiteral("1|300|0|500|8")}));
    // A void that fails as a whole gives nothing back either.
    POS_OK(rendel(2, Sampon, 1550));
    POS_OK(BonuszFelhasznal(2, 2, BonuszCikk, 100));
    const int masik = bonuszSor();
    POS_OK(SqlFuttat(QStringLiteral("CREATE TRIGGER teszt_hiba BEFORE UPDATE ON rendelma FOR EACH "
                                    "ROW SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT='teszt';")));
    QVERIFY(!hibaUzenet(QStringLiteral("UPDATE rendelma SET torolve='I',storno=1 WHERE "
                                       "rendelesazon=") +
                        QString::number(masik))
                 .isEmpty());
    POS_OK(SqlFuttat(QStringLiteral("DROP TRIGGER teszt_hiba;")));
    QCOMPARE(egyenleg(2), 100.0);
}

// Line numbers continue above the history after the table was emptied (a
// restore): the bonus line takes its number past the history's, and the
// ledger still names that line, not another row.
void TestBonusz::sorSzamTortenetFelett()
{
    auto tortenet = [](int rendelesazon) {
        SqlFuttat(QStringLiteral("INSERT INTO rendeles (rendelesazon, rendeles, datum, asztal, "
                                 "cikkazon, db, ar, fizetve) VALUES (") +
                  QString::number(rendelesazon) +
                  QStringLiteral(", 1, '2020-01-01', 1, 1, 1, 3000, 'I');"));
    };
    POS_OK(tortenet(100000));
    POS_OK(rendel(1, Sampon, 300));
    QCOMPARE(SqlEgesz(QStringLiteral("SELECT MAX(rendelesazon) FROM rendelma;"), -1), 100001);
    POS_OK(tortenet(200000));
    POS_OK(BonuszFelhasznal(1, 1, BonuszCikk, 300));
    QCOMPARE(bonuszSor(), 200001);
    QCOMPARE(
        SqlEgesz(QStringLiteral("SELECT cikkazon FROM rendelma WHERE rendelesazon=200001;"), -1),
        BonuszCikk);
    POS_OK(sztorno(200001));
    QCOMPARE(egyenleg(1), 500.0);
}

// A database made before the bonus line was linked gets the column when the
// schema script is loaded again; its rows stay.
void TestBonusz::regiAdatbazisOszlopa()
{
    POS_OK(SqlFuttat(QStringLiteral("CALL sp_bonuszba(1,50);")));
    POS_OK(SqlFuttat(QStringLiteral("ALTER TABLE bonusz DROP KEY rendelesazon, DROP COLUMN "
                                    "rendelesazon;")));
    POS_OK(TesztAdatbazis::betolt(TesztAdatbazis::schemaFajl()));
    QCOMPARE(naplo(), QStringList(QStringLiteral("1|50|0|550|-")));
    POS_OK(rendel(1, Sampon, 300));
    POS_OK(BonuszFelhasznal(1, 1, BonuszCikk, 300));
    POS_OK(sztorno(bonuszSor()));
    QCOMPARE(egyenleg(1), 550.0);
}

void TestBonusz::bonuszba_data()
{
    // What happens at another workstation (or to the data) while the
    // operator's screen shows the bill, and what the settlement with the
    // credit then leaves: all of it, or nothing of either.
    QTest::addColumn<QString>("kozben");
    QTest::addColumn<int>("ugyfel");
    QTest::addColumn<QString>("hiba"); // the error raised; empty: settled
    // Customer 2 (kedv 5) on a bill whose bonus amount is 2000.
    QTest::newRow("settled and credited") << QString() << 2 << QString();
    QTest::newRow("the cash entry fails")
        << QStringLiteral("DELETE FROM cassatip WHERE cassatip='F';") << 2
        << QStringLiteral("DbHiba");
    QTest::newRow("the credit fails")
        << QStringLiteral("DELETE FROM ugyfel WHERE ugyfel=2;") << 2 << QStringLiteral("DbHiba");
    QTest::newRow("the bill changed") << QStringLiteral("CALL sp_rendelsor(1,0,3,1550,1,'');") << 2
                                      << QStringLiteral("SzamlaValtozott");
    QTest::newRow("the shift closed") << QStringLiteral("UPDATE naplezar SET lezarva='I';") << 2
                                      << QStringLiteral("MuszakLezart");
}

void TestBonusz::bonuszba()
{
    QFETCH(QString, kozben);
    QFETCH(int, ugyfel);
    QFETCH(QString, hiba);
    POS_OK(SqlFuttat(QStringLiteral("UPDATE ugyfel SET kedv=5 WHERE ugyfel=2;")));
    POS_OK(rendel(1, Vagas, 1500));
    POS_OK(rendel(1, Sampon, 500));
    POS_OK(rendel(1, KedvCikk, 0, 1, QStringLiteral("Kedv: 0%")));
    const QList<qint64> kepernyo = NyitottSorok(1);
    if (!kozben.isEmpty())
        POS_OK(SqlFuttat(kozben));
    const QString elotte = ujjlenyomat(QStringLiteral("rendelma, cassa, ugyfel, bonusz"));
    AktNap = ma();
    AktMuszak = 1;
    QString dobott;
    SzamlaAdat e;
    try {
        e = SzamlaRendez(1, -1, kepernyo, true, BonuszJovairas(ugyfel));
    } catch (const SzamlaValtozott&) {
        dobott = QStringLiteral("SzamlaValtozott");
    } catch (const MuszakLezart&) {
        dobott = QStringLiteral("MuszakLezart");
    } catch (const DbHiba&) {
        dobott = QStringLiteral("DbHiba");
    }
    QCOMPARE(dobott, hiba);
    if (!hiba.isEmpty()) {
        QCOMPARE(ujjlenyomat(QStringLiteral("rendelma, cassa, ugyfel, bonusz")), elotte);
        return;
    }
    QVERIFY(e.rendeles > 0);
    QCOMPARE(egyenleg(2), 300.0);
    QCOMPARE(naplo(), QStringList(QStringLiteral("2|100|0|300|-")));
    QCOMPARE(sorok(QStringLiteral("SELECT osszeg FROM cassa")),
             QStringList(QStringLiteral("2000")));
    QCOMPARE(NyitottSorok(1), QList<qint64>());
}

QTEST_GUILESS_MAIN(TestBonusz)
#include "test_bonusz.moc"
