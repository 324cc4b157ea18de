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

// The salon of the workstation tests on a database of its own: the small
// salon of EladasTeszt.h with four service points, one named with an
// apostrophe and a backslash. Throws DbHiba.
inline void szalon(const QString& adatbazis)
{
    TesztAdatbazis::letrehoz(adatbazis);
    EladasTeszt::szalon();
    asztalUj(3, QStringLiteral("Zoé"));
    asztalUj(4, QStringLiteral("O'Neil\\Bea"));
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
// sum of its ledger; the drawer's balances chain.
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
    const QString most = keszlet();
    if (most != kezdoKeszlet)
        hibak << QStringLiteral("stock posted other than once: ") + most +
                     QStringLiteral(" instead of ") + kezdoKeszlet;
    return hibak;
}

} // namespace EladasMunkas
