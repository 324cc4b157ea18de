// The crash drill: a workstation process discounts, charges service, spends
// bonus on, moves and settles bills (in cash, on credit, and with the bonus
// credited) and is killed with SIGKILL at a random moment, again and again
// (200 times; ELADAS_OSSZEOMLAS=n sets another count). After every kill
// each bill is either open with its stock untouched, or numbered, paid,
// stock-posted and cash-entered or debited, exactly once; a bill holds one
// discount line at most, and the bonus credited and spent agrees with the
// ledger and the balance.

#include "EladasMunkas.h"
#include "EladasTeszt.h"

#include <QRandomGenerator>
#include <QThread>

using namespace EladasTeszt;
using EladasMunkas::Munkas;

namespace
{

const QString db = QStringLiteral("teszt_eladas_osszeomlas");
constexpr int pontok = 4;

} // namespace

class TestEladasOsszeomlas : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void gyilkossag();
};

void TestEladasOsszeomlas::initTestCase()
{
    try {
        EladasMunkas::szalon(db);
    } catch (const DbHiba& h) {
        QFAIL(qPrintable(h.uzenet()));
    }
}

void TestEladasOsszeomlas::cleanupTestCase()
{
    Kapcsolat::foBezar();
    TesztAdatbazis::torol(db);
}

void TestEladasOsszeomlas::gyilkossag()
{
    const int korok = qEnvironmentVariableIsSet("ELADAS_OSSZEOMLAS")
                          ? qEnvironmentVariableIntValue("ELADAS_OSSZEOMLAS")
                          : 200;
    const QString kezdo = EladasMunkas::keszlet();
    auto* veletlen = QRandomGenerator::global();
    int kozben = 0;    // kills that landed inside a settlement
    int rendezve = 0;  // settlements reported done before the kill
    int varakozas = 0; // the longest wait before a kill, in ms
    for (int i = 0; i < korok; ++i) {
        // Every point gets a line or two more on its (maybe still open) bill.
        for (int p = 1; p <= pontok; ++p)
            for (int s = 0; s < 1 + veletlen->bounded(2); ++s)
                POS_OK(rendel(p, 1 + veletlen->bounded(3), 1000 + 250 * p, 1 + s));
        Munkas m;
        QVERIFY2(m.indit(db), qPrintable(m.hiba()));
        // A change or two of the bills, then every point settled.
        QStringList parancsok;
        for (int p = 1; p <= pontok; ++p) {
            parancsok << QStringLiteral("lat %1").arg(p);
            switch (veletlen->bounded(5)) {
            case 0:
                parancsok << QStringLiteral("kedv %1 10").arg(p);
                break;
            case 1:
                parancsok << QStringLiteral("szerviz %1 5").arg(p);
                break;
            case 2:
                parancsok << QStringLiteral("atul %1 %2").arg(p).arg(p % pontok + 1);
                break;
            case 3:
                parancsok
                    << QStringLiteral("bonuszbol %1 %2 150").arg(p).arg(EladasMunkas::BonuszUgyfel);
                break;
            default:
                break;
            }
        }
        for (int p = 1; p <= pontok; ++p)
            parancsok << (p == EladasMunkas::BonuszPont
                              ? QStringLiteral("bonuszbamost %1 %2")
                                    .arg(p)
                                    .arg(EladasMunkas::BonuszUgyfel)
                              : QStringLiteral("fizetmost %1 %2").arg(p).arg(p % 2 ? -1 : 1));
        const int ms = veletlen->bounded(60);
        varakozas = std::max(varakozas, ms);
        m.kuld(parancsok);
        QThread::msleep(ms);
        const QStringList valaszok = m.megol();
        for (const QString& v : valaszok) {
            QVERIFY2(!v.startsWith(QLatin1String("HIBA")), qPrintable(v));
            if (v.startsWith(QLatin1String("FIZETVE")))
                ++rendezve;
        }
        if (!valaszok.isEmpty() && valaszok.last().startsWith(QLatin1String("KEZD")))
            ++kozben;
        const QStringList hibak = EladasMunkas::Ellentmondasok(kezdo);
        QVERIFY2(hibak.isEmpty(),
                 qPrintable(QStringLiteral("after kill %1 (%2 ms):\n").arg(i).arg(ms) +
                            hibak.join(QLatin1Char('\n'))));
    }
    qInfo("%d kills, %d of them inside a settlement; %d settlements finished before a kill; "
          "waits up to %d ms",
          korok, kozben, rendezve, varakozas);
    QVERIFY2(kozben > 0, "no kill landed inside a settlement: the drill proved nothing");
}

QTEST_GUILESS_MAIN(TestEladasOsszeomlas)
#include "test_eladas_osszeomlas.moc"
