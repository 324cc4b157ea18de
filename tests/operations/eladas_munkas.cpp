// A workstation of the sale's concurrency test and crash drill: a separate
// process with its own connection that runs the sale's routines on command.
//
//   eladas_munkas DATABASE
//
// It answers "KESZ" once connected, then reads one command per line from
// stdin and answers each with one line on stdout (flushed at once, so a
// process killed half-way leaves what it had finished):
//
//   lat A            the operator's screen of service point A is read
//                    (its open lines)                       -> "LAT A n"
//   fizet A U        settles A (U -1: cash, else on credit to customer U)
//                    as the screen shows it; "KEZD A" first, then
//                    "FIZETVE A R", "URES A" (nothing open), "VALTOZOTT A"
//                    (the bill changed meanwhile) or "HIBA A message"
//   fizetmost A U    the same without a screen (a pay-now point)
//   bonuszba A U     settles A in cash as the screen shows it and credits
//                    customer U's bonus with it ("Bónuszba"); answers as
//                    "fizet"
//   bonuszbamost A U the same without a screen
//   torol A K        voids the K-th line (from 0) of A's screen
//                                          -> "TOROLVE A" / "VALTOZOTT A"
//   rendel A C AR    a line of item C at price AR on A's bill -> "RENDELT A"
//   kedv A P         "Kedv%!" at P % on A's bill as the screen shows it
//                                             -> "KEDV A" / "VALTOZOTT A"
//   szerviz A P      "Szervizdíj!" at P %    -> "SZERVIZ A" / "VALTOZOTT A"
//   bonuszbol A U X  "Bónuszból": customer U spends up to X on A's bill
//                    -> "BONUSZBOL A" / "NINCS A" (nothing to spend) /
//                    "VALTOZOTT A" / "ELUTASITVA A" (the database refused
//                    the amount: another workstation spent it first)
//   atul A B         "Másik fodrász": A's bill as the screen shows it moves
//                    to B (merging into B's bill) -> "ATULT A B" / "VALTOZOTT A"
//   alszik MS        waits                                  -> "ALUDT"
//   vege             ends
//
// After each command the screens of the service points it touched are read
// again, as the main window shows a bill anew after every command. The
// discount, service-charge and bonus items are those of EladasMunkas.h.

#include "Atul.h"
#include "Beall.h"
#include "Bonusz.h"
#include "DbHiba.h"
#include "Fizetes.h"
#include "Kapcsolat.h"
#include "Kedvezmeny.h"
#include "Rendeles.h"
#include "TesztAdatbazis.h"

#include <QCoreApplication>
#include <QHash>
#include <QMap>
#include <QThread>
#include <cstdio>
#include <functional>
#include <iostream>
#include <string>

namespace
{

void valasz(const QString& s)
{
    std::fputs(qPrintable(s + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

QMap<int, QList<qint64>> g_kepernyo;

// The settings the commands of the discount half read.
TBeall beall()
{
    TBeall b;
    b.kedvsor = 9;
    b.szervsor = 10;
    b.bonuszcikkazon = 8;
    return b;
}

// The screen of the service points read anew.
void kepernyo(std::initializer_list<int> asztalok)
{
    for (int a : asztalok)
        g_kepernyo[a] = NyitottSorok(a);
}

// Runs a change of A's bill; the answer, or "VALTOZOTT A" when the bill was
// not the one on the screen. The screens of `utana` are read again either
// way.
QString valtozas(int asztal, const QString& kesz, const std::function<void()>& munka,
                 std::initializer_list<int> utana)
{
    QString ki = kesz;
    try {
        munka();
    } catch (const SzamlaValtozott&) {
        ki = QStringLiteral("VALTOZOTT ") + QString::number(asztal);
    }
    kepernyo(utana);
    return ki;
}

QString fizet(int asztal, int ugyfel, bool kepernyovel, bool bonusszal = false)
{
    const QString a = QString::number(asztal);
    valasz(QStringLiteral("KEZD ") + a);
    SzamlaAdat e;
    const QString ki =
        valtozas(asztal, QString(),
                 [&] {
                     const std::optional<QList<qint64>> latott =
                         kepernyovel ? std::optional(g_kepernyo.value(asztal)) : std::nullopt;
                     e = bonusszal ? SzamlaRendez(asztal, -1, latott, false, BonuszJovairas(ugyfel))
                                   : SzamlaRendez(asztal, ugyfel, latott);
                 },
                 {asztal});
    if (!ki.isEmpty())
        return ki;
    return e.rendeles == 0
               ? QStringLiteral("URES ") + a
               : QStringLiteral("FIZETVE ") + a + QLatin1Char(' ') + QString::number(e.rendeles);
}

QString torol(int asztal, int k)
{
    const QString a = QString::number(asztal);
    const QList<qint64> sorok = g_kepernyo.value(asztal);
    if (k >= sorok.size()) {
        kepernyo({asztal});
        return QStringLiteral("VALTOZOTT ") + a;
    }
    return valtozas(asztal, QStringLiteral("TOROLVE ") + a,
                    [&] { SorStorno(asztal, sorok.at(k), 1, sorok); }, {asztal});
}

QString szazalekos(int asztal, int irany, double p)
{
    SzazalekosKerdesek k;
    k.ugyfel = [](double&, QString&) { return -1; };
    k.szazalek = [p](const QString&, double& sz) {
        sz = p;
        return true;
    };
    return valtozas(
        asztal,
        (irany < 0 ? QStringLiteral("KEDV ") : QStringLiteral("SZERVIZ ")) +
            QString::number(asztal),
        [&] { SzazalekosSor(asztal, irany, false, {}, beall(), k, g_kepernyo.value(asztal)); },
        {asztal});
}

QString bonuszbol(int asztal, int ugyfel, double legfeljebb)
{
    const QString a = QString::number(asztal);
    BonuszKerdesek k;
    k.ugyfel = [ugyfel] { return ugyfel; };
    k.osszeg = [legfeljebb](double& ertek, double max) {
        ertek = std::min(legfeljebb, max);
        return true;
    };
    BonuszEredmeny e = BonuszEredmeny::Megszakitva;
    try {
        const QString ki = valtozas(
            asztal, QString(),
            [&] { e = Bonuszbol(asztal, beall().bonuszcikkazon, k, g_kepernyo.value(asztal)); },
            {asztal});
        if (!ki.isEmpty())
            return ki;
    } catch (const DbHiba& h) {
        // The balance or the bill's limit, reached at another workstation
        // between reading and writing: the database's refusal.
        if (h.kod() != 1644)
            throw;
        kepernyo({asztal});
        return QStringLiteral("ELUTASITVA ") + a;
    }
    return (e == BonuszEredmeny::Irva ? QStringLiteral("BONUSZBOL ") : QStringLiteral("NINCS ")) +
           a;
}

QString atul(int forras, int cel)
{
    return valtozas(forras, QStringLiteral("ATULT %1 %2").arg(forras).arg(cel),
                    [&] {
                        MasikFodrasz(
                            forras, 0, [cel](int) { return cel; }, beall(),
                            g_kepernyo.value(forras));
                    },
                    {forras, cel});
}

using Parancs = std::function<QString(const QStringList&)>;

QHash<QString, Parancs> parancsok()
{
    const auto szam = [](const QStringList& p, int i) { return p.value(i).toInt(); };
    return {
        {QStringLiteral("lat"),
         [szam](const QStringList& p) {
             kepernyo({szam(p, 1)});
             return QStringLiteral("LAT ") + p.value(1) + QLatin1Char(' ') +
                    QString::number(g_kepernyo[szam(p, 1)].size());
         }},
        {QStringLiteral("fizet"),
         [szam](const QStringList& p) { return fizet(szam(p, 1), szam(p, 2), true); }},
        {QStringLiteral("fizetmost"),
         [szam](const QStringList& p) { return fizet(szam(p, 1), szam(p, 2), false); }},
        {QStringLiteral("bonuszba"),
         [szam](const QStringList& p) { return fizet(szam(p, 1), szam(p, 2), true, true); }},
        {QStringLiteral("bonuszbamost"),
         [szam](const QStringList& p) { return fizet(szam(p, 1), szam(p, 2), false, true); }},
        {QStringLiteral("torol"),
         [szam](const QStringList& p) { return torol(szam(p, 1), szam(p, 2)); }},
        {QStringLiteral("rendel"),
         [szam](const QStringList& p) {
             Rendelsor(szam(p, 1), szam(p, 2), p.value(3).toDouble(), 1);
             return QStringLiteral("RENDELT ") + p.value(1);
         }},
        {QStringLiteral("kedv"),
         [szam](const QStringList& p) {
             return szazalekos(szam(p, 1), -1, p.value(2).toDouble());
         }},
        {QStringLiteral("szerviz"),
         [szam](const QStringList& p) { return szazalekos(szam(p, 1), 1, p.value(2).toDouble()); }},
        {QStringLiteral("bonuszbol"),
         [szam](const QStringList& p) {
             return bonuszbol(szam(p, 1), szam(p, 2), p.value(3).toDouble());
         }},
        {QStringLiteral("atul"),
         [szam](const QStringList& p) { return atul(szam(p, 1), szam(p, 2)); }},
        {QStringLiteral("alszik"),
         [szam](const QStringList& p) {
             QThread::msleep(szam(p, 1));
             return QStringLiteral("ALUDT");
         }},
    };
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fputs("usage: eladas_munkas DATABASE\n", stderr);
        return 2;
    }
    try {
        Kapcsolat::foNyit(TesztAdatbazis::root(QString::fromLocal8Bit(argv[1])));
    } catch (const DbHiba& h) {
        valasz(QStringLiteral("HIBA ") + h.uzenet());
        return 1;
    }
    valasz(QStringLiteral("KESZ"));
    const QHash<QString, Parancs> tabla = parancsok();
    std::string sor;
    while (std::getline(std::cin, sor)) {
        const QStringList p =
            QString::fromStdString(sor).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (p.isEmpty())
            continue;
        if (p.at(0) == QLatin1String("vege"))
            break;
        const auto it = tabla.constFind(p.at(0));
        if (it == tabla.constEnd()) {
            valasz(QStringLiteral("HIBA ismeretlen parancs ") + p.at(0));
            continue;
        }
        try {
            valasz((*it)(p));
        } catch (const std::exception& h) {
            valasz(QStringLiteral("HIBA ") + p.value(1) + QLatin1Char(' ') +
                   QString::fromUtf8(h.what()).simplified());
        }
    }
    Kapcsolat::foBezar();
    return 0;
}
