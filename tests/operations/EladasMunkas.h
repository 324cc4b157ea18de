#pragma once

// The other workstations of the sale's concurrency test and crash drill:
// each is a process (eladas_munkas) with its own connection to the test
// database, driven line by line; and the check that the sales data is
// whole, whatever the workstations did and wherever one was killed.

#include "EladasTeszt.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>
#include <memory>

namespace EladasMunkas
{

using namespace PosSeged;

// The discount, service-charge and bonus items the workstations use
// (eladas_munkas.cpp), and the customer who earns and spends bonus.
inline constexpr int BonuszCikk = 8;
inline constexpr int KedvCikk = 9;
inline constexpr int SzervCikk = 10;
inline constexpr int BonuszUgyfel = 2;
// Every bill settled on this service point is settled through "Bónuszba"
// for BonuszUgyfel, whose rate is BonuszKedv %: the ledger's credits are
// that share of those bills.
inline constexpr int BonuszPont = 3;
inline constexpr double BonuszKedv = 10;

// The salon of the workstation tests on a database of its own: the small
// salon of EladasTeszt.h with four service points, one named with an
// apostrophe and a backslash, the discount items, and a customer with
// 5000 of bonus credited. Throws DbHiba.
inline void szalon(const QString& adatbazis)
{
    TesztAdatbazis::letrehoz(adatbazis);
    EladasTeszt::szalon();
    asztalUj(3, QStringLiteral("Zoé"));
    asztalUj(4, QStringLiteral("O'Neil\\Bea"));
    cikkUj(BonuszCikk, QStringLiteral("Bónusz"), 0);
    cikkUj(KedvCikk, QStringLiteral("Kedvezmény"), 0);
    cikkUj(SzervCikk, QStringLiteral("Szervizdíj"), 0);
    ugyfelUj(BonuszUgyfel, QStringLiteral("Bónusz Béla"));
    SqlFuttat(QStringLiteral("UPDATE ugyfel SET kedv=") + n(BonuszKedv) +
              QStringLiteral(" WHERE ugyfel=") + QString::number(BonuszUgyfel) + QLatin1Char(';'));
    SqlFuttat(QStringLiteral("CALL sp_bonuszba(") + QString::number(BonuszUgyfel) +
              QStringLiteral(",5000);"));
}

// The tracked holders' stock with every posted line's recipe added back:
// what each holder held before the first posting, as "gyujto|db;...". It
// stays the same whatever is settled, as long as every settled line was
// posted once and no open line was.
inline QString keszlet()
{
    return sorok(QStringLiteral(
                     "SELECT g.gyujto, ROUND(g.db + COALESCE((SELECT SUM(r.db*cg.db) FROM rendelma "
                     "r INNER JOIN cikkgyujto cg ON (cg.cikkazon=r.cikkazon) WHERE "
                     "cg.gyujto=g.gyujto AND r.konyvelve='I'),0), 6) FROM gyujto g WHERE "
                     "g.kelldb='I' ORDER BY 1"))
        .join(QLatin1Char(';'));
}

class Munkas
{
public:
    // Starts the process on the database and waits for its connection.
    // False (and the reason in hiba()) when it does not answer.
    bool indit(const QString& adatbazis)
    {
        m_p = std::make_unique<QProcess>();
        m_p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_p->start(QStringLiteral(ELADAS_MUNKAS), {adatbazis});
        if (!m_p->waitForStarted(10000)) {
            m_hiba = m_p->errorString();
            return false;
        }
        const QStringList elso = olvas(1, 30000);
        if (elso != QStringList(QStringLiteral("KESZ"))) {
            m_hiba = elso.join(QLatin1Char(' '));
            return false;
        }
        return true;
    }

    // Sends commands without waiting for their answers.
    void kuld(const QStringList& parancsok)
    {
        for (const QString& p : parancsok)
            m_p->write((p + QLatin1Char('\n')).toUtf8());
        m_p->waitForBytesWritten(5000);
    }

    // Reads answer lines until n have arrived or the time is up.
    QStringList olvas(int n, int ms = 60000)
    {
        QElapsedTimer ora;
        ora.start();
        while (m_sorok.size() < n && ora.elapsed() < ms) {
            while (m_p->canReadLine())
                m_sorok << QString::fromUtf8(m_p->readLine()).trimmed();
            if (m_sorok.size() < n && !m_p->waitForReadyRead(200) &&
                m_p->state() == QProcess::NotRunning) {
                while (m_p->canReadLine())
                    m_sorok << QString::fromUtf8(m_p->readLine()).trimmed();
                break;
            }
        }
        const QStringList ki = m_sorok.mid(0, n);
        m_sorok = m_sorok.mid(n);
        return ki;
    }

    // SIGKILL, and whatever answers the process finished before it.
    QStringList megol()
    {
        m_p->kill();
        m_p->waitForFinished(10000);
        QStringList ki = m_sorok;
        m_sorok.clear();
        while (m_p->canReadLine())
            ki << QString::fromUtf8(m_p->readLine()).trimmed();
        return ki;
    }

    void vege()
    {
        kuld({QStringLiteral("vege")});
        if (!m_p->waitForFinished(10000))
            megol();
    }

    QString hiba() const { return m_hiba; }

private:
    std::unique_ptr<QProcess> m_p;
    QStringList m_sorok;
    QString m_hiba;
};

// Everything that would show a settlement done by halves or twice, given
// keszlet() before the workstations started. An
// empty list: the data is whole. Every line is either open (number 0, not
// posted) or settled (numbered, paid, posted); every bill number belongs to
// one service point and has exactly one cash entry "A: <name> - R: <n>" or
// one debt, each for the bill's total; each holder's stock is its start
// less what the posted lines' recipes take; each customer's balance is the
// sum of its ledger; the drawer's balances chain; every bill, open or
// settled, holds one discount line and one service-charge line at most;
// each customer's bonus is the sum of its bonus ledger, every bonus line
// spent is in the ledger once (and given back once when voided), and the
// bonus credited is the rate of the bills settled on BonuszPont.
inline QStringList Ellentmondasok(const QString& kezdoKeszlet)
{
    QStringList hibak;
    const auto ures = [&](const QString& mi, const QString& sql) {
        const QStringList s = sorok(sql);
        if (!s.isEmpty())
            hibak << mi + QStringLiteral(": ") + s.join(QStringLiteral("; "));
    };
    ures(QStringLiteral("half-settled line"),
         QStringLiteral("SELECT rendelesazon, rendeles, fizetve, torolve, konyvelve FROM rendelma "
                        "WHERE NOT ((fizetve='N' AND rendeles=0 AND konyvelve='N') OR "
                        "(fizetve='I' AND rendeles>0 AND konyvelve='I' AND torolve='N'))"));
    ures(QStringLiteral("bill on two service points"),
         QStringLiteral("SELECT rendeles FROM rendelma WHERE rendeles>0 GROUP BY rendeles "
                        "HAVING COUNT(DISTINCT asztal)>1"));
    ures(QStringLiteral("bill without exactly one cash entry or debt of its total"),
         QStringLiteral(
             "SELECT r.rendeles, r.ossz, "
             " (SELECT COUNT(*) FROM cassa c WHERE c.cassatip='F' AND c.szoveg="
             "   CONCAT('A: ', a.asztal_nev, ' - R: ', r.rendeles) AND ABS(c.osszeg-r.ossz)<0.001)"
             " + (SELECT COUNT(*) FROM ugyfel_ados u WHERE u.hiteltip='P' AND "
             "   u.rendeles=r.rendeles AND ABS(u.osszeg-r.ossz)<0.001) AS darab "
             "FROM (SELECT rendeles, MIN(asztal) AS asztal, SUM(db*ar) AS ossz FROM rendelma "
             "      WHERE rendeles>0 GROUP BY rendeles) r "
             " INNER JOIN asztal a ON (a.asztal=r.asztal) "
             "HAVING darab<>1"));
    ures(QStringLiteral("cash entry or debt without its bill"),
         QStringLiteral(
             "SELECT c.szoveg FROM cassa c WHERE c.cassatip='F' AND NOT EXISTS (SELECT 1 FROM "
             " rendelma r INNER JOIN asztal a ON (a.asztal=r.asztal) WHERE r.rendeles>0 AND "
             " c.szoveg=CONCAT('A: ', a.asztal_nev, ' - R: ', r.rendeles)) "
             "UNION ALL SELECT u.rendeles FROM ugyfel_ados u WHERE u.hiteltip='P' AND NOT EXISTS "
             " (SELECT 1 FROM rendelma r WHERE r.rendeles=u.rendeles)"));
    ures(QStringLiteral("drawer balances do not chain"),
         QStringLiteral("SELECT c.cassa FROM cassa c WHERE ABS(c.zaro-c.nyito-c.osszeg)>0.001 OR "
                        "ABS(c.nyito-COALESCE((SELECT p.zaro FROM cassa p WHERE p.cassa<c.cassa "
                        "ORDER BY p.cassa DESC LIMIT 1),0))>0.001"));
    ures(QStringLiteral("customer balance differs from its ledger"),
         QStringLiteral("SELECT u.ugyfel, u.osszeg FROM ugyfel u WHERE ABS(u.osszeg - COALESCE("
                        "(SELECT SUM(d.osszeg) FROM ugyfel_ados d WHERE d.ugyfel=u.ugyfel),0))"
                        ">0.001"));
    ures(QStringLiteral("more than one discount or service-charge line on a bill"),
         QStringLiteral("SELECT asztal, rendeles, cikkazon, COUNT(*) FROM rendelma WHERE "
                        "torolve='N' AND cikkazon IN (%1,%2) GROUP BY asztal, rendeles, cikkazon "
                        "HAVING COUNT(*)>1")
             .arg(KedvCikk)
             .arg(SzervCikk));
    ures(QStringLiteral("bonus balance differs from its ledger"),
         QStringLiteral("SELECT u.ugyfel, u.bonusz FROM ugyfel u WHERE ABS(u.bonusz - COALESCE("
                        "(SELECT SUM(b.osszeg_be - b.osszeg_ki) FROM bonusz b WHERE "
                        "b.ugyfel=u.ugyfel),0))>0.001 OR ABS(u.bonusz - COALESCE((SELECT "
                        "b.egyenleg FROM bonusz b WHERE b.ugyfel=u.ugyfel ORDER BY b.bonusz DESC "
                        "LIMIT 1),0))>0.001"));
    ures(QStringLiteral("bonus line not spent, or not given back, exactly once"),
         QStringLiteral("SELECT r.rendelesazon, r.torolve, r.ar, COALESCE(SUM(b.osszeg_ki),0), "
                        "COALESCE(SUM(b.osszeg_be),0) FROM rendelma r LEFT JOIN bonusz b ON "
                        "(b.rendelesazon=r.rendelesazon) WHERE r.cikkazon=%1 GROUP BY "
                        "r.rendelesazon, r.torolve, r.ar HAVING ABS(COALESCE(SUM(b.osszeg_ki),0) - "
                        "r.ar)>0.001 OR ABS(COALESCE(SUM(b.osszeg_be),0) - IF(r.torolve='I', r.ar, "
                        "0))>0.001")
             .arg(BonuszCikk));
    ures(QStringLiteral("bonus credited other than the rate of the bills settled with it"),
         QStringLiteral(
             "SELECT k.jovairva, t.alap FROM (SELECT COALESCE(SUM(osszeg_be),0) AS jovairva FROM "
             "bonusz WHERE ugyfel=%1 AND rendelesazon=0) k, (SELECT COALESCE(SUM(s.alap),0) AS "
             "alap FROM (SELECT GREATEST(0, SUM(IF(COALESCE(c.borravalo,'N')='I', 0, r.db*r.ar))) "
             "AS alap FROM rendelma r LEFT JOIN cikkszam c ON (c.cikkazon=r.cikkazon) WHERE "
             "r.rendeles>0 AND r.torolve='N' AND r.asztal=%2 GROUP BY r.rendeles) s) t "
             "WHERE ABS(k.jovairva - 5000 - t.alap * %3 / 100) > 0.001")
             .arg(BonuszUgyfel)
             .arg(BonuszPont)
             .arg(BonuszKedv));
    const QString most = keszlet();
    if (most != kezdoKeszlet)
        hibak << QStringLiteral("stock posted other than once: ") + most +
                     QStringLiteral(" instead of ") + kezdoKeszlet;
    return hibak;
}

} // namespace EladasMunkas
