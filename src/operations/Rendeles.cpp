/*
 * Builds and runs the SQL for a bill's lines: choosing the price column, looking up and applying
 * the happy-hour reduction, appending a line through sp_rendelsor, voiding a line, and the item
 * picker's query. SorStorno is the only part that locks anything: inside one TranzakcioIsmetel
 * call it checks the bill with SzamlaEllenoriz and rereads the line, and only then returns stock
 * and marks the line voided.
 */
#include "Rendeles.h"

#include "KozosDB.h"
#include "Seged.h"
#include "Tranzakcio.h"

#include <QStringList>

QString ArOszlop(int arkat)
{
    switch (arkat) {
    case 2:
        return QStringLiteral("ar2");
    case 3:
        return QStringLiteral("ar3");
    case 4:
        return QStringLiteral("ar4");
    default:
        return QStringLiteral("ar");
    }
}

QString HappySql(const QString& cikkszam)
{
    // WEEKDAY counts Monday as 0, hence +1. The hour test uses oraig-1, so the end hour is
    // excluded: oratol 16 and oraig 18 match 16:xx and 17:xx but not 18:xx. COALESCE turns a NULL
    // percentage into 0.
    return QStringLiteral("SELECT COALESCE(szazalek,0) FROM happy WHERE "
                          "(happy.hetnapja=(WEEKDAY(CURDATE())+1)) AND (happy.cikkszam=") +
           SqlIdez(cikkszam) +
           QStringLiteral(") AND (HOUR(CURTIME()) BETWEEN happy.oratol AND (happy.oraig-1));");
}

double HappySzazalek(const QString& cikkszam)
{
    // 0 is passed as the value to use when the query returns no row.
    return SqlSzam(HappySql(cikkszam), 0);
}

double HappyAr(double ar, double szazalek)
{
    // Example: 0.4 rounds to 0, so the price stays unchanged; 10 percent on 1500 gives 1350.
    if (KerekitParosra(szazalek) == 0)
        return ar;
    return ar - ar * szazalek / 100;
}

QString RendelsorSql(int asztal, int cikkazon, double ar, double db, const QString& megjegyzes)
{
    // The second argument of the procedure is always 0.
    return QStringLiteral("CALL sp_rendelsor(") + QString::number(asztal) + QStringLiteral(",0,") +
           QString::number(cikkazon) + QLatin1Char(',') + SzamSql(ar) + QLatin1Char(',') +
           SzamSql(db) + QLatin1Char(',') + SqlIdez(megjegyzes) + QStringLiteral(");");
}

void Rendelsor(int asztal, int cikkazon, double ar, double db, const QString& megjegyzes)
{
    SqlFuttat(RendelsorSql(asztal, cikkazon, ar, db, megjegyzes));
}

void SorStorno(int asztal, qint64 rendelesazon, int storno,
               const std::optional<QList<qint64>>& latott)
{
    const QString azon = QString::number(rendelesazon);
    TranzakcioIsmetel([&] {
        // The bill is locked until the end: a settlement of it at another
        // workstation waits for the void, or the void sees it changed.
        SzamlaEllenoriz(asztal, latott);
        bool konyvelt = false;
        {
            QSqlQuery q =
                SqlNyit(QStringLiteral("SELECT asztal, fizetve, torolve, konyvelve FROM rendelma "
                                       "WHERE rendelesazon=") +
                        azon + QStringLiteral(";"));
            // The line must still exist, belong to this service point and be neither settled nor
            // voided; otherwise the void is refused as a changed bill. The query sits in its own
            // block, so it is finished before the updates run.
            if (!q.next() || q.value(0).toInt() != asztal || IgenE(q.value(1)) || IgenE(q.value(2)))
                throw SzamlaValtozott();
            konyvelt = IgenE(q.value(3));
        }
        // A line is posted only inside a settlement, so an open posted line
        // comes from an older program; its stock goes back with the void.
        if (konyvelt)
            SqlFuttat(QStringLiteral("UPDATE gyujto g"
                                     " INNER JOIN cikkgyujto cg ON (cg.gyujto = g.gyujto)"
                                     " INNER JOIN rendelma r ON (r.cikkazon = cg.cikkazon)"
                                     " SET g.db = g.db + r.db * cg.db"
                                     " WHERE r.rendelesazon=") +
                      azon + QStringLiteral(" AND g.kelldb='I';"));
        // The line is marked voided with its reason and unposted in a single statement.
        SqlFuttat(QStringLiteral("UPDATE rendelma SET torolve='I',storno=") +
                  QString::number(storno) + QStringLiteral(",konyvelve='N' WHERE rendelesazon=") +
                  azon + QLatin1Char(';'));
    });
}

QString CikkValasztSql(const QString& keresett, const QString& rendezes)
{
    // Items without a category are listed too (the category name is then
    // empty), whether or not a search text was typed.
    QStringList s{QStringLiteral("SELECT"),
                  QStringLiteral(" cikkszam.*,"),
                  QStringLiteral(" cikkat.cikkat_nev"),
                  QStringLiteral("FROM cikkszam"),
                  QStringLiteral(" LEFT OUTER JOIN cikkat ON (cikkszam.cikkat=cikkat.cikkat)"),
                  QStringLiteral("WHERE (cikkszam.torolve='N') AND (cikkszam.aktiv='I')")};
    if (!keresett.isEmpty()) {
        // The search text is uppercased, wrapped in % on both sides and then quoted by SqlIdez, so
        // it matches anywhere in the code or the name.
        const QString minta = SqlIdez(QLatin1Char('%') + keresett.toUpper() + QLatin1Char('%'));
        s << QStringLiteral(" AND (")
          << QStringLiteral("(UPPER(cikkszam.cikkszam) LIKE ") + minta + QStringLiteral(") OR")
          << QStringLiteral("(UPPER(cikkszam.cikkszam_nev) LIKE ") + minta + QStringLiteral("))");
    }
    // rendezes goes into the statement unquoted, so the caller must pass a column expression.
    s << QStringLiteral("ORDER BY ") + rendezes + QStringLiteral(";");
    return s.join(QLatin1Char('\n'));
}

int UtolsoBlokkSzam()
{
    // Takes MAX over all of rendelma, with 0 passed as the value for no result.
    return SqlEgesz(QStringLiteral("SELECT MAX(rendeles) FROM rendelma;"), 0);
}
