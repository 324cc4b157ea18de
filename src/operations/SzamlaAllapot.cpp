/*
 * Implements the bill fingerprint check. NyitottSorok reads the open line numbers from the
 * database and KepernyoSorai collects them from the on-screen grid. SorLista turns either list
 * into the sorted comma form, and SzamlaEllenoriz passes that form to sp_szamlaellenoriz, turning
 * the procedure's refusal into SzamlaValtozott through SzamlaHibaTovabb.
 */
#include "SzamlaAllapot.h"

#include "DbHiba.h"
#include "KozosDB.h"
#include "Seged.h"

#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QStringList>
#include <algorithm>

QString SzamlaValtozottSzoveg()
{
    return QStringLiteral("A számla időközben megváltozott (egy másik munkaállomás módosította). "
                          "A képernyőn most a friss számla látszik: nézd át, és próbáld újra.");
}

SzamlaValtozott::SzamlaValtozott() : Hiba(SzamlaValtozottSzoveg()) {}

void SzamlaHibaTovabb(const DbHiba& h)
{
    // Only the procedure's own error number becomes SzamlaValtozott; any other database error is
    // thrown again.
    if (h.kod() == SzamlaValtozottKod)
        throw SzamlaValtozott();
    throw h;
}

QList<qint64> NyitottSorok(int asztal, QSqlDatabase db)
{
    QSqlQuery q =
        SqlNyit(QStringLiteral("SELECT rendelesazon FROM rendelma WHERE asztal=") +
                    QString::number(asztal) +
                    QStringLiteral(" AND fizetve='N' AND torolve='N' ORDER BY rendelesazon;"),
                db);
    QList<qint64> ki;
    while (q.next())
        ki << q.value(0).toLongLong();
    return ki;
}

QList<qint64> KepernyoSorai(const QSqlQueryModel& rendelesek)
{
    QList<qint64> ki;
    const QSqlRecord r = rendelesek.record();
    const int sor = r.indexOf(QStringLiteral("sor"));
    const int azon = r.indexOf(QStringLiteral("rendelesazon"));
    // A grid without a sor or a rendelesazon column yields an empty list.
    if (sor < 0 || azon < 0)
        return ki;
    for (int i = 0; i < rendelesek.rowCount(); ++i) {
        const QVariant a = rendelesek.data(rendelesek.index(i, azon), Qt::EditRole);
        // Only rows of kind "a" that have a line number are counted; other kinds of rows are
        // skipped.
        if (Szoveg(rendelesek.data(rendelesek.index(i, sor), Qt::EditRole)) == QLatin1String("a") &&
            !a.isNull())
            ki << a.toLongLong();
    }
    return ki;
}

QString SorLista(QList<qint64> sorok)
{
    // Sorting makes the list independent of the order the lines were seen in: {42, 7, 19} becomes
    // "7,19,42".
    std::sort(sorok.begin(), sorok.end());
    QStringList s;
    for (qint64 azon : sorok)
        s << QString::number(azon);
    return s.join(QLatin1Char(','));
}

int SzamlaEllenoriz(int asztal, const std::optional<QList<qint64>>& latott, QSqlDatabase db)
{
    // Without latott the procedure gets SQL NULL, which makes it only lock.
    const QString lista = latott ? SqlIdez(SorLista(*latott)) : QStringLiteral("NULL");
    try {
        SqlFuttat(QStringLiteral("CALL sp_szamlaellenoriz(") + QString::number(asztal) +
                      QLatin1Char(',') + lista + QStringLiteral(",@szamla_darab);"),
                  db);
    } catch (const DbHiba& h) {
        SzamlaHibaTovabb(h);
    }
    // The count comes back through the session variable @szamla_darab, read on the same connection
    // db.
    return SqlEgesz(QStringLiteral("SELECT @szamla_darab;"), 0, db);
}
