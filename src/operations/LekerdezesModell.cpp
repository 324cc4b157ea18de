/*
 * Loads a query's whole result into memory and shows a chosen subset of its fields as table
 * columns. nyit copies every field of every row into m_sorok, keeps the field names in m_mezok,
 * and maps each declared column to its field's position in m_forras (-1 when the query lacks that
 * field). data, flags and setData read cells through that map, while ertek, keres and keresKulcs
 * look fields up by name directly. An edit passes through Ertelmez, the range check and the ment
 * callback before the cached cell changes; ment, megjelenes and hiba are optional callbacks the
 * owner sets.
 */
#include "LekerdezesModell.h"

#include "Hiba.h"
#include "KozosDB.h"
#include "Seged.h"

#include <QSqlRecord>
#include <cmath>

LekerdezesModell::LekerdezesModell(QList<LekerdezesOszlop> oszlopok, QObject* szulo)
    : QAbstractTableModel(szulo), m_oszlopok(std::move(oszlopok))
{
}

void LekerdezesModell::nyit(const QString& sql)
{
    // Every row is read before beginResetModel, so a statement that throws leaves the old rows and
    // column mapping untouched.
    QSqlQuery q = SqlNyit(sql);
    QStringList mezok;
    const QSqlRecord r = q.record();
    for (int i = 0; i < r.count(); ++i)
        mezok << r.fieldName(i);
    QVector<QVariantList> sorok;
    while (q.next()) {
        QVariantList s;
        s.reserve(mezok.size());
        for (int i = 0; i < mezok.size(); ++i)
            s << q.value(i);
        sorok << s;
    }
    beginResetModel();
    m_mezok = mezok;
    m_sorok = std::move(sorok);
    m_forras.clear();
    // The mapping is rebuilt for each statement; a column whose field is missing from the query
    // gets -1, then shows empty and refuses edits.
    for (const LekerdezesOszlop& o : m_oszlopok)
        m_forras << int(m_mezok.indexOf(o.mezo));
    endResetModel();
}

void LekerdezesModell::urit()
{
    // Only the rows go; m_mezok and m_forras stay, so ertek and keres still resolve field names
    // but find no rows.
    beginResetModel();
    m_sorok.clear();
    endResetModel();
}

int LekerdezesModell::rowCount(const QModelIndex& szulo) const
{
    // A flat table: a valid parent has no children.
    return szulo.isValid() ? 0 : int(m_sorok.size());
}

int LekerdezesModell::columnCount(const QModelIndex& szulo) const
{
    return szulo.isValid() ? 0 : int(m_oszlopok.size());
}

int LekerdezesModell::oszlopIndex(const QString& mezo) const
{
    for (int i = 0; i < m_oszlopok.size(); ++i)
        if (m_oszlopok.at(i).mezo == mezo)
            return i;
    return -1;
}

// Only the first column marked editable is reported, even if several are marked.
int LekerdezesModell::szerkesztettOszlop() const
{
    for (int i = 0; i < m_oszlopok.size(); ++i)
        if (m_oszlopok.at(i).szerkesztheto)
            return i;
    return -1;
}

QVariant LekerdezesModell::ertek(int sor, const QString& mezo) const
{
    const int o = int(m_mezok.indexOf(mezo));
    if (sor < 0 || sor >= m_sorok.size() || o < 0)
        return QVariant();
    return m_sorok.at(sor).at(o);
}

QVariant LekerdezesModell::data(const QModelIndex& index, int role) const
{
    // Also guards against indexes beyond the loaded rows or the mapped columns.
    if (!index.isValid() || index.row() >= m_sorok.size() || index.column() >= m_forras.size())
        return QVariant();
    const LekerdezesOszlop& o = m_oszlopok.at(index.column());
    const int f = m_forras.at(index.column());
    const QVariant v = f < 0 ? QVariant() : m_sorok.at(index.row()).at(f);
    // For colour roles the megjelenes callback is asked first, and its valid answer overrides the
    // column's hatter; an invalid answer falls through to the switch.
    if ((role == Qt::ForegroundRole || role == Qt::BackgroundRole) && megjelenes) {
        const QVariant sajat = megjelenes(index.row(), index.column(), role);
        if (sajat.isValid())
            return sajat;
    }
    switch (role) {
    case Qt::DisplayRole:
        if (v.isNull() || !v.isValid())
            return QString();
        // Dates get a fixed year.month.day form whatever the column's picture is.
        if (v.metaType().id() == QMetaType::QDate)
            return v.toDate().toString(QStringLiteral("yyyy.MM.dd"));
        // A column with a picture formats its value as a number; any other value goes through
        // Szoveg.
        return o.kep.isEmpty() ? Szoveg(v) : SzamFormat(v.toDouble(), o.kep);
    case Qt::EditRole:
        // The editor gets the plain number text from SzamSzoveg rather than the display picture,
        // so what the user edits can be parsed back by Ertelmez.
        return v.isNull() || !v.isValid() ? QString() : SzamSzoveg(v.toDouble());
    case Qt::TextAlignmentRole:
        // Numeric columns, those with a picture, are right-aligned.
        if (!o.kep.isEmpty())
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return QVariant();
    case Qt::BackgroundRole:
        return o.hatter.isValid() ? QVariant(o.hatter) : QVariant();
    default:
        return QVariant();
    }
}

QVariant LekerdezesModell::headerData(int oszlop, Qt::Orientation o, int role) const
{
    if (o == Qt::Horizontal && role == Qt::DisplayRole && oszlop >= 0 && oszlop < m_oszlopok.size())
        return m_oszlopok.at(oszlop).cim;
    return QAbstractTableModel::headerData(oszlop, o, role);
}

Qt::ItemFlags LekerdezesModell::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    // Editability comes only from the column definition and is the same for every row.
    if (index.isValid() && m_oszlopok.at(index.column()).szerkesztheto)
        f |= Qt::ItemIsEditable;
    return f;
}

QVariant LekerdezesModell::Ertelmez(const QString& szoveg, bool uresNull)
{
    // Example: "1 234,5" loses its spaces, becomes "1234.5" and parses to 1234.5; "12,3.4" becomes
    // "12.3.4" and fails, giving an invalid variant, as do NaN and infinities.
    QString s = szoveg;
    s.remove(QLatin1Char(' '));
    s.remove(QChar(0x00A0)); // the group separator of the Hungarian locale
    if (s.isEmpty())
        return uresNull ? QVariant(QMetaType::fromType<double>()) : QVariant();
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double d = s.toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return QVariant();
    return d;
}

bool LekerdezesModell::setData(const QModelIndex& index, const QVariant& ertek, int role)
{
    // Checking flags keeps columns that are not editable from being written even when a view calls
    // setData on them.
    if (role != Qt::EditRole || !index.isValid() || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const int f = m_forras.at(index.column());
    if (f < 0)
        return false;
    const QVariant uj = Ertelmez(ertek.toString(), uresNull);
    if (!uj.isValid())
        return false;
    // A null value skips the range check. Example: with minimum 0, a typed -1 is refused and
    // tartomanyHiba goes to hiba.
    if (!uj.isNull() && (uj.toDouble() < minimum || uj.toDouble() > maximum)) {
        if (hiba)
            hiba(Hiba(tartomanyHiba));
        return false;
    }
    const QVariant regi = m_sorok.at(index.row()).at(f);
    // An unchanged cell is not written again.
    if (regi.isNull() == uj.isNull() && (uj.isNull() || regi.toDouble() == uj.toDouble()))
        return true;
    // ment runs before the cache changes: if it throws, the exception goes to hiba, the cell keeps
    // its old value and false is returned. Without a ment callback the value is only cached.
    try {
        if (ment)
            ment(index.row(), uj);
    } catch (const std::exception& e) {
        if (hiba)
            hiba(e);
        return false;
    }
    // The cached row changes only after a successful write, and dataChanged refreshes just this
    // cell.
    m_sorok[index.row()][f] = uj;
    emit dataChanged(index, index);
    return true;
}

int LekerdezesModell::keres(const QString& mezo, const QString& szoveg, bool pontos) const
{
    const int o = int(m_mezok.indexOf(mezo));
    if (o < 0 || szoveg.isEmpty())
        return -1;
    // Case is folded on both sides, and the field is turned into text by Szoveg first, so numbers
    // match by their text form.
    const QString k = szoveg.toLower();
    for (int i = 0; i < m_sorok.size(); ++i) {
        const QString v = Szoveg(m_sorok.at(i).at(o)).toLower();
        if (pontos ? v == k : v.startsWith(k))
            return i;
    }
    return -1;
}

int LekerdezesModell::keresKulcs(const QString& mezo, qlonglong kulcs) const
{
    const int o = int(m_mezok.indexOf(mezo));
    if (o < 0)
        return -1;
    for (int i = 0; i < m_sorok.size(); ++i) {
        const QVariant& v = m_sorok.at(i).at(o);
        // Null fields are skipped, so a NULL key never matches 0.
        if (!v.isNull() && v.toLongLong() == kulcs)
            return i;
    }
    return -1;
}
