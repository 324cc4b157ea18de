// Two workstations on the same bills at once: each reads its screen of the
// same service points, then one settles them in order while the other voids
// a line of each and settles them in the opposite order, round after round.
// Afterwards every bill was settled exactly once (the loser was told the
// bill changed), no bill number was given twice, no stock was posted twice
// and the cash entries and debts agree with the lines.
//
// A round is a list of command scripts, one per workstation (see
// eladas_munkas.cpp); moving bills and discounts fit in as further commands.

#include "EladasMunkas.h"
#include "EladasTeszt.h"

#include <QRandomGenerator>
#include <QSet>

using namespace EladasTeszt;
using EladasMunkas::Munkas;

namespace
{

const QString db = QStringLiteral("teszt_eladas_verseny");
constexpr int pontok = 4;

struct Kor {
    QStringList elso;
    QStringList masodik;
};

// The two workstations' scripts of a round: both read every point first.
Kor kor()
{
    Kor k;
    for (int p = 1; p <= pontok; ++p) {
        k.elso << QStringLiteral("lat %1").arg(p);
        k.masodik << QStringLiteral("lat %1").arg(p);
    }
    for (int p = 1; p <= pontok; ++p)
        k.elso << QStringLiteral("fizet %1 %2").arg(p).arg(p % 2 ? -1 : 1);
    for (int p = pontok; p >= 1; --p)
        k.masodik << QStringLiteral("torol %1 %2").arg(p).arg(p % 2)
                  << QStringLiteral("fizet %1 %2").arg(p).arg(p % 2 ? 1 : -1);
    return k;
}

int darabSor()
{
    return SqlEgesz(QStringLiteral("SELECT COUNT(*) FROM rendelma;"), -1);
}

} // namespace

class TestEladasVerseny : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void ketMunkahely();
    void rendelesFizetesKozben();
};

void TestEladasVerseny::initTestCase()
{
    try {
        EladasMunkas::szalon(db);
    } catch (const DbHiba& h) {
        QFAIL(qPrintable(h.uzenet()));
    }
}

void TestEladasVerseny::cleanupTestCase()
{
    Kapcsolat::foBezar();
    TesztAdatbazis::torol(db);
}

void TestEladasVerseny::ketMunkahely()
{
    const QString kezdo = EladasMunkas::keszlet();
    Munkas a, b;
    QVERIFY2(a.indit(db), qPrintable(a.hiba()));
    QVERIFY2(b.indit(db), qPrintable(b.hiba()));
    auto* veletlen = QRandomGenerator::global();
    const int korok = 40;
    QSet<int> szamok;
    int valtozott = 0;
    for (int i = 0; i < korok; ++i) {
        // Two to four lines on each point.
        for (int p = 1; p <= pontok; ++p)
            for (int s = 0; s < 2 + (i + p) % 3; ++s)
                POS_OK(
                    rendel(p, 1 + veletlen->bounded(3), 1000 + 500 * s, 1 + veletlen->bounded(3)));
        const Kor k = kor();
        a.kuld(k.elso);
        b.kuld(k.masodik);
        const QStringList va = a.olvas(pontok + 2 * pontok);
        const QStringList vb = b.olvas(pontok + 3 * pontok);
        QCOMPARE(va.size(), 3 * pontok);
        QCOMPARE(vb.size(), 4 * pontok);
        for (int p = 1; p <= pontok; ++p) {
            // Exactly one settlement per point; the other workstation was
            // told, or found the bill already gone.
            int fizetve = 0;
            for (const QString& v : va + vb) {
                const QStringList r = v.split(QLatin1Char(' '));
                QVERIFY2(r.value(0) != QLatin1String("HIBA"), qPrintable(v));
                if (r.value(1).toInt() != p)
                    continue;
                if (r.value(0) == QLatin1String("FIZETVE")) {
                    ++fizetve;
                    const int szam = r.value(2).toInt();
                    QVERIFY2(!szamok.contains(szam),
                             qPrintable(QStringLiteral("number %1 twice").arg(szam)));
                    szamok.insert(szam);
                } else if (r.value(0) == QLatin1String("VALTOZOTT")) {
                    ++valtozott;
                }
            }
            QVERIFY2(fizetve == 1, qPrintable(QStringLiteral("round %1, point %2: %3 settlements\n")
                                                  .arg(i)
                                                  .arg(p)
                                                  .arg(fizetve) +
                                              (va + vb).join(QLatin1Char('\n'))));
        }
        const QStringList hibak = EladasMunkas::Ellentmondasok(kezdo);
        QVERIFY2(hibak.isEmpty(), qPrintable(hibak.join(QLatin1Char('\n'))));
    }
    a.vege();
    b.vege();
    QCOMPARE(SqlEgesz(QStringLiteral("SELECT COUNT(*) FROM rendelma WHERE fizetve='N' AND "
                                     "torolve='N';"),
                      -1),
             0);
    qInfo("%d rounds, %lld bills, %d refusals of a changed bill or line", korok,
          static_cast<long long>(szamok.size()), valtozott);
}

void TestEladasVerseny::rendelesFizetesKozben()
{
    // One workstation keeps adding lines to the bills the other one keeps
    // settling (as pay-now points do, without a screen): each line ends up
    // in exactly one settled bill whose cash entry or debt counts it, or
    // stays open for the next one, never half.
    const QString kezdo = EladasMunkas::keszlet();
    const int elotte = darabSor();
    Munkas a, b;
    QVERIFY2(a.indit(db), qPrintable(a.hiba()));
    QVERIFY2(b.indit(db), qPrintable(b.hiba()));
    QStringList fizet, rendel;
    for (int kor = 0; kor < 15; ++kor)
        for (int p = 1; p <= pontok; ++p) {
            fizet << QStringLiteral("fizetmost %1 %2").arg(p).arg(kor % 2 ? -1 : 1);
            rendel
                << QStringLiteral("rendel %1 %2 %3").arg(p).arg(1 + (kor + p) % 3).arg(1000 + kor);
        }
    a.kuld(fizet);
    b.kuld(rendel);
    const QStringList va = a.olvas(2 * int(fizet.size()));
    const QStringList vb = b.olvas(int(rendel.size()));
    QCOMPARE(va.size(), 2 * int(fizet.size()));
    QCOMPARE(vb.size(), int(rendel.size()));
    for (const QString& v : va + vb)
        QVERIFY2(!v.startsWith(QLatin1String("HIBA")), qPrintable(v));
    a.vege();
    b.vege();
    const QStringList hibak = EladasMunkas::Ellentmondasok(kezdo);
    QVERIFY2(hibak.isEmpty(), qPrintable(hibak.join(QLatin1Char('\n'))));
    // No line was lost: what came after the last settlement is open.
    QCOMPARE(darabSor(), elotte + int(rendel.size()));
}

QTEST_GUILESS_MAIN(TestEladasVerseny)
#include "test_eladas_verseny.moc"
