// Two workstations at once: two connections, each in its own thread, give
// discounts (and service charges, and spend bonus) on the same bills and
// move the same bills between service points, many rounds, through the
// routines the main window runs. After every step each of them looks at the
// committed state in one snapshot: one discount line and one
// service-charge line per bill at most, every discount exactly its
// percentage of its bill, no line lost or doubled, no bonus lost or
// doubled, every total equal to its lines. A step that lost the race is
// told the bill changed; nothing else may fail.

#include "Atul.h"
#include "Bonusz.h"
#include "Kedvezmeny.h"
#include "KedvezmenyTeszt.h"
#include "SzamlaAllapot.h"
#include "Tranzakcio.h"

#include <QRandomGenerator>
#include <QThread>
#include <atomic>
#include <thread>

using namespace PosSeged;
using namespace KedvezmenyTeszt;

namespace
{

const QString db = QStringLiteral("teszt_kedvezmeny_parhuzamos");
constexpr int Pontok = 4;
constexpr int Korok = 150;
// What the salon's item lines and bonus add up to at the start.
constexpr double Tetelek = 3000 + 8000 + 1550 + 3000 + 1550;
constexpr double Bonusz = 5000;

struct Eredmeny {
    QStringList hibak;
    int lepesek = 0;
    int valtozott = 0; // told the bill changed
};

// The committed state in one snapshot; the first broken rule, or empty.
QString ellenoriz(QSqlDatabase c, bool pontosKedvezmeny)
{
    Tranzakcio t(c);
    for (int a = 1; a <= Pontok; ++a) {
        const QString hol = QStringLiteral(" FROM rendelma WHERE fizetve='N' AND torolve='N' AND "
                                           "asztal=") +
                            QString::number(a);
        const int kedv = SqlEgesz(
            QStringLiteral("SELECT COUNT(*)") + hol + QStringLiteral(" AND cikkazon=9;"), -1, c);
        const int szerv = SqlEgesz(
            QStringLiteral("SELECT COUNT(*)") + hol + QStringLiteral(" AND cikkazon=10;"), -1, c);
        if (kedv > 1 || szerv > 1)
            return QStringLiteral("point %1: %2 discount and %3 service-charge lines")
                .arg(a)
                .arg(kedv)
                .arg(szerv);
        const double sorok = SqlSzam(QStringLiteral("SELECT SUM(db*ar)") + hol, 0, c);
        const double osszar = SqlSzam(QStringLiteral("SELECT osszar FROM vw_asztal WHERE asztal=") +
                                          QString::number(a),
                                      0, c);
        if (sorok != osszar)
            return QStringLiteral("point %1: total %2, lines %3").arg(a).arg(osszar).arg(sorok);
        if (pontosKedvezmeny && kedv == 1) {
            const double alap = SqlSzam(QStringLiteral("SELECT SUM(db*ar)") + hol +
                                            QStringLiteral(" AND cikkazon<>9;"),
                                        0, c);
            const double ar = SqlSzam(
                QStringLiteral("SELECT ar") + hol + QStringLiteral(" AND cikkazon=9;"), 0, c);
            if (ar != SzazalekosOsszeg(alap, 10, -1))
                return QStringLiteral("point %1: discount %2 on %3").arg(a).arg(ar).arg(alap);
        }
    }
    const QString nyitott =
        QStringLiteral(" FROM rendelma WHERE fizetve='N' AND torolve='N' AND cikkazon");
    const double tetelek = SqlSzam(
        QStringLiteral("SELECT SUM(db*ar)") + nyitott + QStringLiteral(" IN (1,2,3);"), 0, c);
    if (tetelek != Tetelek)
        return QStringLiteral("item lines add up to %1").arg(tetelek);
    const double koltott =
        SqlSzam(QStringLiteral("SELECT SUM(-db*ar)") + nyitott + QStringLiteral("=8;"), 0, c);
    const double egyenleg =
        SqlSzam(QStringLiteral("SELECT bonusz FROM ugyfel WHERE ugyfel=1;"), 0, c);
    if (koltott + egyenleg != Bonusz)
        return QStringLiteral("bonus spent %1, balance %2").arg(koltott).arg(egyenleg);
    return {};
}

// One workstation: `korok` random steps on its own connection.
void munkaallomas(const QString& nev, quint32 mag, bool mindenfele, Eredmeny& e)
{
    QSqlDatabase c;
    try {
        c = Kapcsolat::nyit(TesztAdatbazis::root(db), nev);
    } catch (const DbHiba& h) {
        e.hibak << h.uzenet();
        return;
    }
    QRandomGenerator rnd(mag);
    const TBeall b = beall();
    // The operator's pause between reading the bill and answering.
    auto gondolkodik = [&rnd] { QThread::usleep(rnd.bounded(3000)); };
    SzazalekosKerdesek k;
    // The discount is taken at its preset 10 %.
    k.szazalek = [&](const QString&, double&) {
        gondolkodik();
        return true;
    };
    for (int i = 0; i < Korok && e.hibak.isEmpty(); ++i) {
        const int asztal = 1 + int(rnd.bounded(Pontok));
        const int fajta = int(rnd.bounded(mindenfele ? 4 : 2));
        try {
            switch (fajta) {
            case 0:
                SzazalekosSor(asztal, -1, false, {}, b, k, std::nullopt, c);
                break;
            case 1: {
                const int cel = 1 + int(rnd.bounded(Pontok));
                MasikFodrasz(
                    asztal, 0,
                    [&](int) {
                        gondolkodik();
                        return cel;
                    },
                    b, std::nullopt, c);
                break;
            }
            case 2: {
                // The service charge at 5 %.
                SzazalekosKerdesek sz = k;
                sz.szazalek = [&](const QString&, double& p) {
                    gondolkodik();
                    p = 5;
                    return true;
                };
                SzazalekosSor(asztal, 1, false, {}, b, sz, std::nullopt, c);
                break;
            }
            default:
                if (BonuszKeret(1, asztal, c) >= 100)
                    BonuszFelhasznal(asztal, 1, BonuszCikk, 100, std::nullopt, c);
                break;
            }
            ++e.lepesek;
        } catch (const SzamlaValtozott&) {
            ++e.valtozott;
        } catch (const DbHiba& h) {
            // The bonus limit another workstation reached first is a
            // refusal, not a fault.
            if (!h.uzenet().contains(QStringLiteral("nem lehet több a számla összegénél")) &&
                !h.uzenet().contains(QStringLiteral("Nincs elég bónusz")))
                e.hibak << QStringLiteral("step %1 (%2): %3").arg(i).arg(fajta).arg(h.uzenet());
        } catch (const std::exception& h) {
            e.hibak << QStringLiteral("step %1 (%2): %3").arg(i).arg(fajta).arg(h.what());
        }
        try {
            const QString hiba = ellenoriz(c, !mindenfele);
            if (!hiba.isEmpty())
                e.hibak << QStringLiteral("after step %1 (%2): %3").arg(i).arg(fajta).arg(hiba);
        } catch (const DbHiba& h) {
            e.hibak << h.uzenet();
        }
    }
    c = QSqlDatabase();
    Kapcsolat::bezar(nev);
}

} // namespace

class TestKedvezmenyParhuzamos : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void ketMunkaallomas_data();
    void ketMunkaallomas();
};

void TestKedvezmenyParhuzamos::initTestCase()
{
    try {
        TesztAdatbazis::letrehoz(db);
    } catch (const DbHiba& h) {
        QFAIL(qPrintable(h.uzenet()));
    }
}

void TestKedvezmenyParhuzamos::cleanupTestCase()
{
    Kapcsolat::foBezar();
    TesztAdatbazis::torol(db);
}

void TestKedvezmenyParhuzamos::ketMunkaallomas_data()
{
    QTest::addColumn<bool>("mindenfele");
    QTest::addColumn<quint32>("mag");
    QTest::newRow("discounts and moves") << false << 20240601u;
    QTest::newRow("service charges and bonus too") << true << 20240602u;
}

void TestKedvezmenyParhuzamos::ketMunkaallomas()
{
    QFETCH(bool, mindenfele);
    QFETCH(quint32, mag);
    POS_OK(alap());
    POS_OK(asztalUj(4, QStringLiteral("Négy")));
    POS_OK(ugyfelUj(1, QStringLiteral("Kiss Anna"), 0, Bonusz));
    POS_OK(rendel(1, Vagas, 3000));
    POS_OK(rendel(2, Festes, 8000));
    POS_OK(rendel(3, Sampon, 1550));
    POS_OK(rendel(4, Vagas, 3000));
    POS_OK(rendel(4, Sampon, 1550));

    Eredmeny a, b;
    std::thread ta(munkaallomas, QStringLiteral("munkaallomas_a"), mag, mindenfele, std::ref(a));
    std::thread tb(munkaallomas, QStringLiteral("munkaallomas_b"), mag + 1, mindenfele,
                   std::ref(b));
    ta.join();
    tb.join();
    qInfo("steps done %d + %d, told the bill changed %d + %d", a.lepesek, b.lepesek, a.valtozott,
          b.valtozott);
    QVERIFY2(a.hibak.isEmpty(), qPrintable(a.hibak.join(QLatin1Char('\n'))));
    QVERIFY2(b.hibak.isEmpty(), qPrintable(b.hibak.join(QLatin1Char('\n'))));
    QString vege;
    POS_OK(vege = ellenoriz(Kapcsolat::fo(), !mindenfele));
    QVERIFY2(vege.isEmpty(), qPrintable(vege));
}

QTEST_GUILESS_MAIN(TestKedvezmenyParhuzamos)
#include "test_kedvezmeny_parhuzamos.moc"
