/*
 * Loads one service point's open bill lines through RacsModell and formats them for the grid:
 * number fields are right-aligned, the quantity is rounded with KerekitParosra and shown in the
 * quantity format, and prices and amounts use the money format.
 */
#include "RendelesModell.h"

#include "Beall.h"
#include "Seged.h"

#include <QSqlRecord>

QString RendelesModell::alapSql()
{
    return QStringLiteral("SELECT * FROM vw_asztalossz\nWHERE asztal>0;");
}

QString RendelesModell::sql(int asztal)
{
    // The generic WHERE line is swapped for the point's own condition. For example, nyit(7) reads
    // the view with the line "(asztal=7)".
    return WhereCsere(
        alapSql(), QStringLiteral("(asztal=") + QString::number(asztal) + QLatin1Char(')'), true);
}

void RendelesModell::nyit(int asztal)
{
    m_asztal = asztal;
    betolt(sql(asztal));
}

void RendelesModell::frissit()
{
    nyit(m_asztal);
}

void RendelesModell::rendezve(int asztal)
{
    // The rows are cleared only when the settled point is the one shown and the model is open. In
    // every other case the rows stay as they are.
    if (asztal == m_asztal && nyitva())
        urit();
}

QVariant RendelesModell::data(const QModelIndex& index, int role) const
{
    if (index.isValid() && (role == Qt::DisplayRole || role == Qt::TextAlignmentRole)) {
        const QString mezoNev = record().fieldName(index.column());
        const bool szam = mezoNev == QLatin1String("db") || mezoNev == QLatin1String("ar") ||
                          mezoNev == QLatin1String("osszar");
        if (role == Qt::TextAlignmentRole)
            return int((szam ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        // The raw value is read with EditRole, so formatting starts from the stored number. A null
        // field shows as blank, not as 0.
        const QVariant v = QSqlQueryModel::data(index, Qt::EditRole);
        if (v.isNull())
            return QString();
        if (mezoNev == QLatin1String("db"))
            return SzamFormat(double(KerekitParosra(v.toDouble())), Beall.DbFormatum);
        if (szam)
            return SzamFormat(v.toDouble(), Beall.PenzFormatum);
        return v.toString();
    }
    return RacsModell::data(index, role);
}
