// Two workstations on the same bills at once: each reads its screen of the
// same service points, then both discount, charge service, spend bonus,
// void lines, move bills (merging them) and settle them (in cash, on credit
// and with the bonus credited), in crossing orders, round after round.
// Afterwards no bill number was given twice, no stock was posted twice, the
// cash entries and debts agree with the lines, every bill holds one
// discount line at most, and the bonus balance agrees with its ledger (the
// loser of each race was told the bill changed).
//
// A round is a list of command scripts, one per workstation (see
// eladas_munkas.cpp).

#include "EladasMunkas.h"
#include "EladasTeszt.h"

#include <QMap>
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

// The settlement of a point as both workstations make it: the bonus
// point's bills through "Bónuszba", the others in cash or on credit.
QString rendez(int p, int ugyfel, bool kepernyovel = true)
{
    if (p == EladasMunkas::BonuszPont)
        return QStringLiteral("%1 %2 %3")
            .arg(kepernyovel ? QStringLiteral("bonuszba") : QStringLiteral("bonuszbamost"))
            .arg(p)
            .arg(EladasMunkas::BonuszUgyfel);
    return QStringLiteral("%1 %2 %3")
        .arg(kepernyovel ? QStringLiteral("fizet") : QStringLiteral("fizetmost"))
        .arg(p)
        .arg(ugyfel);
}

// The two workstations' scripts of a round: both read every point first,
// then each changes and settles the bills in its own order; a move takes a
// bill onto another point's bill.
Kor kor(QRandomGenerator& veletlen)
{
    Kor k;
    for (int p = 1; p <= pontok; ++p) {
        k.elso << QStringLiteral("lat %1").arg(p);
        k.masodik << QStringLiteral("lat %1").arg(p);
    }
    const auto masik = [&](int p) { return 1 + (p + int(veletlen.bounded(pontok - 1))) % pontok; };
    for (int p = 1; p <= pontok; ++p) {
        k.elso << QStringLiteral("kedv %1 %2").arg(p).arg(5 * (1 + veletlen.bounded(4)));
        if (veletlen.bounded(3) == 0)
            k.elso << QStringLiteral("atul %1 %2").arg(p).arg(masik(p));
    }
    k.elso << QStringLiteral("bonuszbol %1 %2 300")
                  .arg(1 + veletlen.bounded(pontok))
                  .arg(EladasMunkas::BonuszUgyfel);
    for (int p = 1; p <= pontok; ++p)
        k.elso << rendez(p, p % 2 ? -1 : 1);
    for (int p = pontok; p >= 1; --p) {
        k.masodik << QStringLiteral("torol %1 %2").arg(p).arg(p % 2);
        if (veletlen.bounded(2) == 0)
            k.masodik << QStringLiteral("szerviz %1 5").arg(p);
        if (veletlen.bounded(3) == 0)
            k.masodik << QStringLiteral("atul %1 %2").arg(p).arg(masik(p));
        k.masodik << QStringLiteral("kedv %1 10").arg(p)
                  << QStringLiteral("bonuszbol %1 %2 200").arg(p).arg(EladasMunkas::BonuszUgyfel);
    }
    for (int p = pontok; p >= 1; --p)
        k.masodik << rendez(p, p % 2 ? 1 : -1);
    return k;
}

// The number of answer lines a script gets: one per command, two per
// settlement.
int valaszok(const QStringList& parancsok)
{
    int n = 0;
    for (const QString& p : parancsok)
        n +=
            p.startsWith(QLatin1String("fizet")) || p.startsWith(QLatin1String("bonuszba")) ? 2 : 1;
    return n;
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
    QRandomGenerator veletlen(20240611);
    const int korok = 40;
    QSet<int> szamok;
    QMap<QString, int> kimenet; // how often each answer came
    for (int i = 0; i < korok; ++i) {
        // Two to four lines on each point.
        for (int p = 1; p <= pontok; ++p)
            for (int s = 0; s < 2 + (i + p) % 3; ++s)
                POS_OK(rendel(p, 1 + veletlen.bounded(3), 1000 + 500 * s, 1 + veletlen.bounded(3)));
        const Kor k = kor(veletlen);
        a.kuld(k.elso);
        b.kuld(k.masodik);
        QStringList v = a.olvas(valaszok(k.elso));
        QCOMPARE(v.size(), valaszok(k.elso));
        const QStringList vb = b.olvas(valaszok(k.masodik));
        QCOMPARE(vb.size(), valaszok(k.masodik));
        v += vb;
        // What either left open is settled without a screen, so that the
        // round ends with every bill settled.
        QStringList maradek;
        for (int p = 1; p <= pontok; ++p)
            maradek << rendez(p, -1, false);
        a.kuld(maradek);
        const QStringList vm = a.olvas(valaszok(maradek));
        QCOMPARE(vm.size(), valaszok(maradek));
        v += vm;
        for (const QString& sor : v) {
            const QStringList r = sor.split(QLatin1Char(' '));
            QVERIFY2(r.value(0) != QLatin1String("HIBA"), qPrintable(sor));
            ++kimenet[r.value(0)];
            if (r.value(0) == QLatin1String("FIZETVE")) {
                const int szam = r.value(2).toInt();
                QVERIFY2(!szamok.contains(szam),
                         qPrintable(QStringLiteral("number %1 twice").arg(szam)));
                szamok.insert(szam);
            }
        }
        QCOMPARE(SqlEgesz(QStringLiteral("SELECT COUNT(*) FROM rendelma WHERE fizetve='N' AND "
                                         "torolve='N';"),
                          -1),
                 0);
        const QStringList hibak = EladasMunkas::Ellentmondasok(kezdo);
        QVERIFY2(hibak.isEmpty(),
                 qPrintable(QStringLiteral("round %1:\n").arg(i) + hibak.join(QLatin1Char('\n')) +
                            QStringLiteral("\n") + v.join(QLatin1Char('\n'))));
    }
    a.vege();
    b.vege();
    // The race was run: changes were refused as well as done.
    QVERIFY(kimenet.value(QStringLiteral("VALTOZOTT")) > 0);
    QVERIFY(kimenet.value(QStringLiteral("ATULT")) > 0);
    QVERIFY(kimenet.value(QStringLiteral("KEDV")) > 0);
    QStringList osszegzes;
    for (auto it = kimenet.cbegin(); it != kimenet.cend(); ++it)
        osszegzes << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
    qInfo("%d rounds, %lld bills; answers: %s", korok, static_cast<long long>(szamok.size()),
          qPrintable(osszegzes.join(QStringLiteral(", "))));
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
            fizet << rendez(p, kor % 2 ? -1 : 1, false);
            rendel
                << QStringLiteral("rendel %1 %2 %3").arg(p).arg(1 + (kor + p) % 3).arg(1000 + kor);
        }
    a.kuld(fizet);
    b.kuld(rendel);
    const QStringList va = a.olvas(valaszok(fizet));
    const QStringList vb = b.olvas(int(rendel.size()));
    QCOMPARE(va.size(), valaszok(fizet));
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
