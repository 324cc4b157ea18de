// The percentage lines (discount, discount of one line, service charge) and
// moving a bill, through the routines the main window runs, against the
// real server: the rounding, one line per bill, the customer's discount,
// cancelling, merging bills on a move, and another workstation changing
// the bill while the operator decides.

#include "Atul.h"
#include "Kedvezmeny.h"
#include "KedvezmenyTeszt.h"
#include "SzamlaAllapot.h"

using namespace PosSeged;
using namespace KedvezmenyTeszt;

namespace
{

const QString db = QStringLiteral("teszt_kedvezmeny");

// The answers of the dialogs, and what they were asked.
struct Valaszok {
    int ugyfel = -1;
    double kedv = 0;
    QString nev;
    bool szazalekOk = true;
    double szazalek = 10;
    QString felirat;              // the percentage dialog's caption
    double ajanlott = -1;         // the percentage it was preset with
    bool kerdezte = false;        // the percentage was asked
    std::function<void()> kozben; // runs while the percentage dialog is open

    SzazalekosKerdesek kerdesek()
    {
        SzazalekosKerdesek k;
        k.ugyfel = [this](double& kd, QString& nv) {
            kd = kedv;
            nv = nev;
            return ugyfel;
        };
        k.szazalek = [this](const QString& f, double& p) {
            kerdezte = true;
            felirat = f;
            ajanlott = p;
            if (kozben)
                kozben();
            if (szazalekOk)
                p = szazalek;
            return szazalekOk;
        };
        return k;
    }
};

QList<qint64> szamla(int asztal)
{
    return NyitottSorok(asztal);
}

} // namespace

class TestKedvezmeny : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void kerekites_data();
    void kerekites();
    void megjegyzesSzazalek_data();
    void megjegyzesSzazalek();
    void szamlara_data();
    void szamlara();
    void ketszerEgySor();
    void ugyfelKedvezmenye();
    void megszakitas();
    void egySorbol();
    void rosszSzazalek_data();
    void rosszSzazalek();
    void kozbenValtozott_data();
    void kozbenValtozott();
    void kozbenValtozottMegse();

    void atulUresre();
    void atulOsszevon_data();
    void atulOsszevon();
    void atulSorKedvezmeny_data();
    void atulSorKedvezmeny();
    void atulNullasCikk_data();
    void atulNullasCikk();
    void atulOnmagaraEsMegszakitva();
    void atulKozbenValtozott();

private:
    SzazalekosEredmeny szazalekos(Valaszok& v, int irany, bool ebbol = false,
                                  const KijeloltSor& sor = {}, const TBeall& b = beall());
    QSqlDatabase m_masik;
};

void TestKedvezmeny::initTestCase()
{
    try {
        TesztAdatbazis::letrehoz(db);
        m_masik = masikGep(db);
    } catch (const DbHiba& h) {
        QFAIL(qPrintable(h.uzenet()));
    }
}

void TestKedvezmeny::cleanupTestCase()
{
    m_masik = QSqlDatabase();
    Kapcsolat::bezar(QStringLiteral("masik_gep"));
    Kapcsolat::foBezar();
    TesztAdatbazis::torol(db);
}

void TestKedvezmeny::init()
{
    POS_OK(alap());
}

SzazalekosEredmeny TestKedvezmeny::szazalekos(Valaszok& v, int irany, bool ebbol,
                                              const KijeloltSor& sor, const TBeall& b)
{
    return SzazalekosSor(1, irany, ebbol, sor, b, v.kerdesek());
}

void TestKedvezmeny::kerekites_data()
{
    QTest::addColumn<double>("alap");
    QTest::addColumn<double>("szazalek");
    QTest::addColumn<int>("irany");
    QTest::addColumn<double>("vart");
    QTest::newRow("10 % of 1550") << 1550.0 << 10.0 << -1 << -155.0;
    QTest::newRow("77.5 to even 78") << 1550.0 << 5.0 << -1 << -78.0;
    QTest::newRow("76.5 to even 76") << 1530.0 << 5.0 << -1 << -76.0;
    QTest::newRow("service charge") << 1530.0 << 5.0 << 1 << 76.0;
    QTest::newRow("below a half") << 1001.0 << 12.5 << -1 << -125.0;
    QTest::newRow("nothing to discount") << 0.0 << 10.0 << -1 << 0.0;
}

void TestKedvezmeny::kerekites()
{
    QFETCH(double, alap);
    QFETCH(double, szazalek);
    QFETCH(int, irany);
    QFETCH(double, vart);
    QCOMPARE(SzazalekosOsszeg(alap, szazalek, irany), vart);
}

void TestKedvezmeny::megjegyzesSzazalek_data()
{
    QTest::addColumn<QString>("megjegyzes");
    QTest::addColumn<double>("vart"); // -1: none
    QTest::newRow("plain") << SzazalekosMegjegyzes(QString(), 10) << 10.0;
    QTest::newRow("customer") << SzazalekosMegjegyzes(QStringLiteral("Kiss Anna"), 15) << 15.0;
    QTest::newRow("decimal comma") << QStringLiteral("Kedv: 12,5%") << 12.5;
    QTest::newRow("decimal point") << QStringLiteral("Kedv: 12.5%") << 12.5;
    QTest::newRow("name with the word") << QStringLiteral("Kedv: Klub Kedv: 7%") << 7.0;
    QTest::newRow("no percentage") << QStringLiteral("Törzsvendég") << -1.0;
    QTest::newRow("empty") << QString() << -1.0;
}

void TestKedvezmeny::megjegyzesSzazalek()
{
    QFETCH(QString, megjegyzes);
    QFETCH(double, vart);
    const std::optional<double> p = SzazalekMegjegyzesbol(megjegyzes);
    QCOMPARE(p.value_or(-1), vart);
}

void TestKedvezmeny::szamlara_data()
{
    QTest::addColumn<double>("ar");
    QTest::addColumn<int>("irany");
    QTest::addColumn<double>("szazalek");
    QTest::addColumn<QString>("vart");
    QTest::newRow("discount 10 %") << 1550.0 << -1 << 10.0 << QStringLiteral("9|1|-155|Kedv: 10%");
    QTest::newRow("discount 5 %, 77.5")
        << 1550.0 << -1 << 5.0 << QStringLiteral("9|1|-78|Kedv: 5%");
    QTest::newRow("discount 5 %, 76.5")
        << 1530.0 << -1 << 5.0 << QStringLiteral("9|1|-76|Kedv: 5%");
    // Less than half a forint is no discount; more is one.
    QTest::newRow("0.4 % of 100") << 100.0 << -1 << 0.4 << QStringLiteral("9|1|0|Kedv: 0.4%");
    QTest::newRow("0.6 % of 100") << 100.0 << -1 << 0.6 << QStringLiteral("9|1|-1|Kedv: 0.6%");
    QTest::newRow("service charge 10 %")
        << 1550.0 << 1 << 10.0 << QStringLiteral("10|1|155|Kedv: 10%");
}

void TestKedvezmeny::szamlara()
{
    QFETCH(double, ar);
    QFETCH(int, irany);
    QFETCH(double, szazalek);
    QFETCH(QString, vart);
    POS_OK(rendel(1, Sampon, ar));
    Valaszok v;
    v.szazalek = szazalek;
    SzazalekosEredmeny e{};
    POS_OK(e = szazalekos(v, irany));
    QCOMPARE(e, SzazalekosEredmeny::Irva);
    QCOMPARE(v.felirat,
             QStringLiteral("Százalékos kedvezmény (") + QString::number(ar) + QLatin1Char(')'));
    QCOMPARE(v.ajanlott, 10.0);
    QCOMPARE(
        nyitott(1),
        QStringList({QStringLiteral("3|1|") + QString::number(ar) + QStringLiteral("|"), vart}));
    // Other service points are untouched.
    QCOMPARE(nyitott(2), QStringList());
}

void TestKedvezmeny::ketszerEgySor()
{
    POS_OK(rendel(1, Sampon, 1550));
    POS_OK(rendel(1, SzervCikk, 100, 1, QStringLiteral("Kedv: 5%")));
    Valaszok v;
    POS_OK(szazalekos(v, -1));
    v.szazalek = 20;
    POS_OK(szazalekos(v, -1));
    // The second is computed on the bill without the first (but with the
    // service charge): 20 % of 1650.
    QCOMPARE(v.felirat, QStringLiteral("Százalékos kedvezmény (1650)"));
    QCOMPARE(nyitott(1, KedvCikk), QStringList(QStringLiteral("9|1|-330|Kedv: 20%")));
    QCOMPARE(nyitott(1, SzervCikk).size(), 1);
}

void TestKedvezmeny::ugyfelKedvezmenye()
{
    TBeall b = beall();
    b.kedvnevhez = true;
    POS_OK(rendel(1, Vagas, 3000));
    // A backslash and an apostrophe in the name reach the remark as typed.
    Valaszok v;
    v.ugyfel = 4;
    v.kedv = 15;
    v.nev = QStringLiteral("O'Hara \\ Éva");
    v.szazalek = 15;
    POS_OK(szazalekos(v, -1, false, {}, b));
    QCOMPARE(v.ajanlott, 15.0);
    QCOMPARE(nyitott(1, KedvCikk), QStringList(QStringLiteral("9|1|-450|O'Hara \\ Éva Kedv: 15%")));

    // Cancelling the customer list changes nothing and asks nothing more.
    const QString elotte = ujjlenyomat(QStringLiteral("rendelma"));
    Valaszok megse;
    QCOMPARE(szazalekos(megse, -1, false, {}, b), SzazalekosEredmeny::Megszakitva);
    QVERIFY(!megse.kerdezte);
    QCOMPARE(ujjlenyomat(QStringLiteral("rendelma")), elotte);

    // The service charge never asks for a customer.
    Valaszok szerviz;
    POS_OK(szazalekos(szerviz, 1, false, {}, b));
    QCOMPARE(szerviz.ajanlott, 10.0);
}

void TestKedvezmeny::megszakitas()
{
    POS_OK(rendel(1, Sampon, 1550));
    Valaszok v;
    v.szazalekOk = false;
    // Nothing to take back: nothing changes.
    const QString elotte = ujjlenyomat(QStringLiteral("rendelma"));
    QCOMPARE(szazalekos(v, -1), SzazalekosEredmeny::Megszakitva);
    QCOMPARE(ujjlenyomat(QStringLiteral("rendelma")), elotte);
    // After a discount, cancelling takes it back and writes none.
    Valaszok ok;
    POS_OK(szazalekos(ok, -1));
    QCOMPARE(nyitott(1, KedvCikk).size(), 1);
    QCOMPARE(szazalekos(v, -1), SzazalekosEredmeny::Torolve);
    QCOMPARE(nyitott(1), QStringList(QStringLiteral("3|1|1550|")));
}

void TestKedvezmeny::egySorbol()
{
    int vagas = 0;
    POS_OK(vagas = rendel(1, Vagas, 3000));
    POS_OK(rendel(1, Festes, 8000));
    POS_OK(rendel(1, KedvCikk, -500, 1, QStringLiteral("Kedv: 5%")));
    Valaszok v;
    v.szazalek = 20;
    // The selected line of 3000, whatever else the bill holds.
    POS_OK(szazalekos(v, -1, true, {vagas, 3000}));
    QCOMPARE(v.felirat, QStringLiteral("Százalékos kedvezmény (3000)"));
    QCOMPARE(nyitott(1, KedvCikk), QStringList(QStringLiteral("9|1|-600|Kedv: 20%")));
    // The total row: the bill as totalled (with the discount line).
    POS_OK(szazalekos(v, -1, true, {0, 10400}));
    QCOMPARE(nyitott(1, KedvCikk), QStringList(QStringLiteral("9|1|-2080|Kedv: 20%")));
    // A filler row has no amount.
    POS_OK(szazalekos(v, -1, true, {QVariant(), QVariant()}));
    QCOMPARE(nyitott(1, KedvCikk), QStringList(QStringLiteral("9|1|0|Kedv: 20%")));
    // The grid may show a line that another workstation voided: the
    // amount comes from the database, and a line gone is a changed bill.
    POS_OK(sztornoz(vagas));
    QVERIFY_THROWS_EXCEPTION(SzamlaValtozott, szazalekos(v, -1, true, {vagas, 3000}));
}

void TestKedvezmeny::rosszSzazalek_data()
{
    QTest::addColumn<int>("irany");
    QTest::addColumn<double>("szazalek");
    QTest::newRow("negative discount") << -1 << -10.0;
    QTest::newRow("discount over 100") << -1 << 100.5;
    QTest::newRow("negative service charge") << 1 << -5.0;
}

void TestKedvezmeny::rosszSzazalek()
{
    QFETCH(int, irany);
    QFETCH(double, szazalek);
    POS_OK(rendel(1, Sampon, 1550));
    const QString elotte = ujjlenyomat(QStringLiteral("rendelma"));
    Valaszok v;
    v.szazalek = szazalek;
    QVERIFY_THROWS_EXCEPTION(Hiba, szazalekos(v, irany));
    QCOMPARE(ujjlenyomat(QStringLiteral("rendelma")), elotte);
}

// While the operator types the percentage, another workstation changes the
// bill: the discount is not written, the other change stays.
void TestKedvezmeny::kozbenValtozott_data()
{
    QTest::addColumn<QString>("masikGep");
    QTest::addColumn<QStringList>("vart");
    QTest::newRow("a line added") << QStringLiteral("CALL sp_rendelsor(1,0,2,8000,1,'');")
                                  << QStringList({QStringLiteral("3|1|1550|"),
                                                  QStringLiteral("9|1|-100|Kedv: 5%"),
                                                  QStringLiteral("2|1|8000|")});
    QTest::newRow("a line voided")
        << QStringLiteral("UPDATE rendelma SET torolve='I',storno=1 WHERE cikkazon=3;")
        << QStringList(QStringLiteral("9|1|-100|Kedv: 5%"));
    QTest::newRow("its own discount")
        << QStringLiteral("UPDATE rendelma SET torolve='I',storno=1 WHERE cikkazon=9;")
        << QStringList(QStringLiteral("3|1|1550|"));
    QTest::newRow("the bill moved") << QStringLiteral("CALL sp_atul(0,1,2);") << QStringList();
    QTest::newRow("the bill settled") << QStringLiteral("CALL sp_fizet(1,'N');") << QStringList();
}

void TestKedvezmeny::kozbenValtozott()
{
    QFETCH(QString, masikGep);
    QFETCH(QStringList, vart);
    POS_OK(rendel(1, Sampon, 1550));
    POS_OK(rendel(1, KedvCikk, -100, 1, QStringLiteral("Kedv: 5%")));
    Valaszok v;
    v.kozben = [this, masikGep] { POS_OK(SqlFuttat(masikGep, m_masik)); };
    QVERIFY_THROWS_EXCEPTION(SzamlaValtozott, szazalekos(v, -1));
    QCOMPARE(nyitott(1), vart);
}

// Cancelling takes the old discount back only from the bill the operator
// saw.
void TestKedvezmeny::kozbenValtozottMegse()
{
    POS_OK(rendel(1, Sampon, 1550));
    POS_OK(rendel(1, KedvCikk, -100, 1, QStringLiteral("Kedv: 5%")));
    Valaszok v;
    v.szazalekOk = false;
    v.kozben = [this] {
        POS_OK(SqlFuttat(QStringLiteral("CALL sp_rendelsor(1,0,2,8000,1,'');"), m_masik));
    };
    QVERIFY_THROWS_EXCEPTION(SzamlaValtozott, szazalekos(v, -1));
    QCOMPARE(nyitott(1, KedvCikk).size(), 1);
}

void TestKedvezmeny::atulUresre()
{
    int sztornozott = 0;
    POS_OK(rendel(1, Vagas, 3000));
    POS_OK(rendel(1, Festes, 8000));
    POS_OK(rendel(1, KedvCikk, -1100, 1, QStringLiteral("Kedv: 10%")));
    POS_OK(sztornozott = rendel(1, Sampon, 1550));
    POS_OK(sztornoz(sztornozott));
    POS_OK(SqlFuttat(QStringLiteral("CALL sp_setfoglalt();")));
    const QStringList elotte = nyitott(1);
    bool atult = false;
    POS_OK(atult = MasikFodrasz(
               1, 0, [](int forras) { return forras == 1 ? 3 : -1; }, beall()));
    QVERIFY(atult);
    POS_OK(SqlFuttat(QStringLiteral("CALL sp_setfoglalt();")));
    QCOMPARE(nyitott(1), QStringList());
    // Onto a free point the bill moves as it is, its discount unchanged.
    QCOMPARE(nyitott(3), elotte);
    QCOMPARE(sorok(QStringLiteral("SELECT asztal, foglalt FROM asztal ORDER BY asztal")),
             QStringList({QStringLiteral("1|N"), QStringLiteral("2|N"), QStringLiteral("3|I")}));
    // The voided line stays where it was voided.
    QCOMPARE(SqlEgesz(QStringLiteral("SELECT asztal FROM rendelma WHERE torolve='I';"), -1), 1);
}

void TestKedvezmeny::atulOsszevon_data()
{
    // Source point 1 has Vágás 3000, target point 2 Festés 8000; each may
    // carry a discount and a service charge ("" none, else the remark's
    // percentage). The merged bill is 11000.
    QTest::addColumn<QString>("forrasKedv");
    QTest::addColumn<QString>("celKedv");
    QTest::addColumn<QString>("forrasSzerv");
    QTest::addColumn<QString>("celSzerv");
    QTest::addColumn<QStringList>("vart");
    const QString vagas = QStringLiteral("1|1|3000|"), festes = QStringLiteral("2|1|8000|");
    QTest::newRow("both 10 %") << "10"
                               << "10"
                               << ""
                               << "" << QStringList({festes, vagas, "9|1|-1100|Kedv: 10%"});
    QTest::newRow("the target's percentage stays")
        << "20"
        << "10"
        << ""
        << "" << QStringList({festes, vagas, "9|1|-1100|Kedv: 10%"});
    QTest::newRow("only the moved bill's")
        << "20"
        << ""
        << ""
        << "" << QStringList({festes, vagas, "9|1|-2200|Kedv: 20%"});
    QTest::newRow("only the target's") << ""
                                       << "5"
                                       << ""
                                       << "" << QStringList({festes, vagas, "9|1|-550|Kedv: 5%"});
    QTest::newRow("no discount") << ""
                                 << ""
                                 << ""
                                 << "" << QStringList({festes, vagas});
    // The discount first, then the service charge on the discounted bill.
    QTest::newRow("discount and service charge")
        << "10"
        << "10"
        << "5"
        << "5" << QStringList({festes, vagas, "9|1|-1100|Kedv: 10%", "10|1|495|Kedv: 5%"});
}

void TestKedvezmeny::atulOsszevon()
{
    QFETCH(QString, forrasKedv);
    QFETCH(QString, celKedv);
    QFETCH(QString, forrasSzerv);
    QFETCH(QString, celSzerv);
    QFETCH(QStringList, vart);
    // The percentage lines as the routine writes them on each bill.
    auto szazalekSor = [](int asztal, int irany, const QString& p) {
        if (p.isEmpty())
            return;
        Valaszok v;
        v.szazalek = p.toDouble();
        SzazalekosSor(asztal, irany, false, {}, beall(), v.kerdesek());
    };
    POS_OK(rendel(2, Festes, 8000));
    POS_OK(szazalekSor(2, -1, celKedv));
    POS_OK(szazalekSor(2, 1, celSzerv));
    POS_OK(rendel(1, Vagas, 3000));
    POS_OK(szazalekSor(1, -1, forrasKedv));
    POS_OK(szazalekSor(1, 1, forrasSzerv));

    POS_OK(AsztalAtul(0, 1, 2, szamla(1), KedvCikk, SzervCikk));
    QCOMPARE(nyitott(1), QStringList());
    QCOMPARE(nyitott(2), vart);
}

void TestKedvezmeny::atulSorKedvezmeny_data()
{
    // Source point 1: Vágás 3000 and Sampon 1550, 20 % off the Vágás line
    // ("Kedv.ebből", -600). Target point 2: Festés 8000, maybe with a
    // discount of its whole bill. The line's discount came along with its
    // line and stays what it was: it is not spread over the merged bill.
    QTest::addColumn<QString>("celKedv");
    QTest::addColumn<QString>("kedvSor");
    QTest::newRow("onto a bill without discount") << ""
                                                  << "9|1|-600|Kedv: 20%";
    QTest::newRow("onto a bill with its own") << "10"
                                              << "9|1|-1400|Kedv: 10%";
}

void TestKedvezmeny::atulSorKedvezmeny()
{
    QFETCH(QString, celKedv);
    QFETCH(QString, kedvSor);
    POS_OK(rendel(2, Festes, 8000));
    if (!celKedv.isEmpty()) {
        Valaszok v;
        v.szazalek = celKedv.toDouble();
        POS_OK(SzazalekosSor(2, -1, false, {}, beall(), v.kerdesek()));
    }
    int vagas = 0;
    POS_OK(vagas = rendel(1, Vagas, 3000));
    POS_OK(rendel(1, Sampon, 1550));
    Valaszok v;
    v.szazalek = 20;
    POS_OK(szazalekos(v, -1, true, {vagas, 3000}));
    QVERIFY(SorKedvezmeny(1, KedvCikk, SzervCikk));

    POS_OK(AsztalAtul(0, 1, 2, szamla(1), KedvCikk, SzervCikk));
    QStringList vart{QStringLiteral("2|1|8000|"), QStringLiteral("1|1|3000|"),
                     QStringLiteral("3|1|1550|"), kedvSor};
    QStringList van = nyitott(2);
    vart.sort();
    van.sort();
    QCOMPARE(van, vart);
}

void TestKedvezmeny::atulNullasCikk_data()
{
    // Without a discount (and service-charge) item set, the lines carry item
    // 0: still one such line per bill after a merge, recomputed on the
    // merged bill of 11000, a service charge staying positive.
    QTest::addColumn<int>("szervsor");
    QTest::addColumn<int>("forrasIrany"); // 0: no line on the moved bill
    QTest::addColumn<int>("celIrany");
    QTest::addColumn<QString>("vart");
    QTest::newRow("two discounts") << SzervCikk << -1 << -1 << "0|1|-1100|Kedv: 10%";
    QTest::newRow("the moved bill's discount") << SzervCikk << -1 << 0 << "0|1|-1100|Kedv: 10%";
    QTest::newRow("one item for both, a service charge") << 0 << 0 << 1 << "0|1|1100|Kedv: 10%";
}

void TestKedvezmeny::atulNullasCikk()
{
    QFETCH(int, szervsor);
    QFETCH(int, forrasIrany);
    QFETCH(int, celIrany);
    QFETCH(QString, vart);
    TBeall b = beall();
    b.kedvsor = 0;
    b.szervsor = szervsor;
    auto szazalekSor = [&b](int asztal, int irany) {
        if (irany == 0)
            return;
        Valaszok v;
        SzazalekosSor(asztal, irany, false, {}, b, v.kerdesek());
    };
    POS_OK(rendel(2, Festes, 8000));
    POS_OK(szazalekSor(2, celIrany));
    POS_OK(rendel(1, Vagas, 3000));
    POS_OK(szazalekSor(1, forrasIrany));
    POS_OK(AsztalAtul(0, 1, 2, szamla(1), b.kedvsor, b.szervsor));
    QCOMPARE(nyitott(2, 0), QStringList(vart));
    QCOMPARE(nyitott(2).size(), 3);
}

void TestKedvezmeny::atulOnmagaraEsMegszakitva()
{
    POS_OK(rendel(1, Vagas, 3000));
    POS_OK(rendel(1, KedvCikk, -300, 1, QStringLiteral("Kedv: 10%")));
    const QString elotte = ujjlenyomat(QStringLiteral("rendelma, asztal"));
    bool atult = false;
    POS_OK(atult = MasikFodrasz(
               1, 0, [](int) { return 1; }, beall()));
    QVERIFY(atult); // "Átülés kész." all the same
    QCOMPARE(ujjlenyomat(QStringLiteral("rendelma, asztal")), elotte);
    int kezdo = 0;
    POS_OK(atult = MasikFodrasz(
               1, 0,
               [&kezdo](int forras) {
                   kezdo = forras;
                   return -1;
               },
               beall()));
    QVERIFY(!atult);
    QCOMPARE(kezdo, 1); // the list opens on the source
    QCOMPARE(ujjlenyomat(QStringLiteral("rendelma, asztal")), elotte);
    // An unknown target is refused and moves nothing.
    QVERIFY_THROWS_EXCEPTION(DbHiba, AsztalAtul(0, 1, 99, szamla(1), KedvCikk, SzervCikk));
    QCOMPARE(ujjlenyomat(QStringLiteral("rendelma, asztal")), elotte);
}

void TestKedvezmeny::atulKozbenValtozott()
{
    POS_OK(rendel(1, Vagas, 3000));
    POS_OK(rendel(2, Festes, 8000));
    // While the operator picks the target, another workstation adds a line
    // to the bill: nothing moves, the line stays.
    auto valaszt = [this](int) {
        SqlFuttat(QStringLiteral("CALL sp_rendelsor(1,0,3,1550,1,'');"), m_masik);
        return 2;
    };
    QVERIFY_THROWS_EXCEPTION(SzamlaValtozott, MasikFodrasz(1, 0, valaszt, beall()));
    QCOMPARE(nyitott(1).size(), 2);
    QCOMPARE(nyitott(2), QStringList(QStringLiteral("2|1|8000|")));
}

QTEST_GUILESS_MAIN(TestKedvezmeny)
#include "test_kedvezmeny.moc"
