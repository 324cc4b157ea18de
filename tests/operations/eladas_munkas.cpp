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
//   torol A K        voids the K-th line (from 0) of A's screen, then reads
//                    the screen again            -> "TOROLVE A" / "VALTOZOTT A"
//   rendel A C AR    a line of item C at price AR on A's bill -> "RENDELT A"
//   alszik MS        waits                                  -> "ALUDT"
//   vege             ends
//
// New operations (moving a bill, discounts) are further entries of the
// command table.

#include "DbHiba.h"
#include "Fizetes.h"
#include "Kapcsolat.h"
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

QString fizet(int asztal, int ugyfel, bool kepernyovel)
{
    const QString a = QString::number(asztal);
    valasz(QStringLiteral("KEZD ") + a);
    try {
        const SzamlaAdat e = kepernyovel ? SzamlaRendez(asztal, ugyfel, g_kepernyo.value(asztal))
                                         : SzamlaRendez(asztal, ugyfel);
        g_kepernyo[asztal] = NyitottSorok(asztal);
        return e.rendeles == 0 ? QStringLiteral("URES ") + a
                               : QStringLiteral("FIZETVE ") + a + QLatin1Char(' ') +
                                     QString::number(e.rendeles);
    } catch (const SzamlaValtozott&) {
        g_kepernyo[asztal] = NyitottSorok(asztal);
        return QStringLiteral("VALTOZOTT ") + a;
    }
}

QString torol(int asztal, int k)
{
    const QString a = QString::number(asztal);
    const QList<qint64> sorok = g_kepernyo.value(asztal);
    QString ki = QStringLiteral("TOROLVE ") + a;
    if (k >= sorok.size()) {
        ki = QStringLiteral("VALTOZOTT ") + a;
    } else {
        try {
            SorStorno(sorok.at(k), 1, asztal);
        } catch (const SzamlaValtozott&) {
            ki = QStringLiteral("VALTOZOTT ") + a;
        }
    }
    // The window shows the bill anew after a void, whatever its outcome.
    g_kepernyo[asztal] = NyitottSorok(asztal);
    return ki;
}

using Parancs = std::function<QString(const QStringList&)>;

QHash<QString, Parancs> parancsok()
{
    const auto szam = [](const QStringList& p, int i) { return p.value(i).toInt(); };
    return {
        {QStringLiteral("lat"),
         [szam](const QStringList& p) {
             g_kepernyo[szam(p, 1)] = NyitottSorok(szam(p, 1));
             return QStringLiteral("LAT ") + p.value(1) + QLatin1Char(' ') +
                    QString::number(g_kepernyo[szam(p, 1)].size());
         }},
        {QStringLiteral("fizet"),
         [szam](const QStringList& p) { return fizet(szam(p, 1), szam(p, 2), true); }},
        {QStringLiteral("fizetmost"),
         [szam](const QStringList& p) { return fizet(szam(p, 1), szam(p, 2), false); }},
        {QStringLiteral("torol"),
         [szam](const QStringList& p) { return torol(szam(p, 1), szam(p, 2)); }},
        {QStringLiteral("rendel"),
         [szam](const QStringList& p) {
             Rendelsor(szam(p, 1), szam(p, 2), p.value(3).toDouble(), 1);
             return QStringLiteral("RENDELT ") + p.value(1);
         }},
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
