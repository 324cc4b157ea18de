/*
 * Serves the cash journal to a grid. nyit reads every row of the period into a list of records and
 * swaps it in with a model reset. Column numbers select the field names of KasszaRendezoMezok, and
 * data formats amounts, dates and times for display. KasszaSorSzin picks a cell's text and
 * background colours from the row's szorzo and type.
 */
#include "KasszaModell.h"

#include "KasszaAdat.h"
#include "KozosDB.h"
#include "Seged.h"

#include <QSqlQuery>

namespace
{

// Ten titles, in the same order as KasszaRendezoMezok and the Oszlop enum.
const char* const Cimek[] = {"sorszám", "kasszatip", "pénzmozgás", "dátum", "idő",
                             "fodrász", "nyitó",     "összeg",     "záró",  "szöveg"};

} // namespace

void KasszaModell::nyit(const QString& rendezo, const QDate& tol, const QDate& ig)
{
    // The query runs and all rows are read before the reset starts. A DbHiba therefore leaves the
    // grid's rows as they were.
    QSqlQuery q = SqlNyit(KasszaSql(rendezo, tol, ig));
    QList<QSqlRecord> sorok;
    while (q.next())
        sorok.append(q.record());
    beginResetModel();
    m_sorok = std::move(sorok);
    endResetModel();
}

QVariant KasszaModell::mezo(int sor, const QString& nev) const
{
    if (sor < 0 || sor >= m_sorok.size())
        return {};
    return m_sorok.at(sor).value(nev);
}

int KasszaModell::sorAzon(int cassa) const
{
    // A linear search that returns the first row with that number.
    for (int i = 0; i < m_sorok.size(); ++i)
        if (m_sorok.at(i).value(QStringLiteral("cassa")).toInt() == cassa)
            return i;
    return -1;
}

int KasszaModell::rowCount(const QModelIndex& szulo) const
{
    return szulo.isValid() ? 0 : int(m_sorok.size());
}

int KasszaModell::columnCount(const QModelIndex& szulo) const
{
    return szulo.isValid() ? 0 : int(KasszaRendezoMezok().size());
}

QVariant KasszaModell::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_sorok.size())
        return {};
    const int o = index.column();
    const bool osszeg = o == Nyito || o == Osszeg || o == Zaro;
    if (role == Qt::TextAlignmentRole)
        return int((osszeg       ? Qt::AlignRight
                    : o == Tipus ? Qt::AlignHCenter
                                 : Qt::AlignLeft) |
                   Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    const QVariant v = mezo(index.row(), KasszaRendezoMezok().at(o));
    // A NULL field is shown as an empty cell, so a missing amount does not appear as 0.
    if (v.isNull())
        return QString();
    if (osszeg)
        return SzamFormat(v.toDouble(), QStringLiteral("### ### ##0"));
    if (o == Datum)
        return DatumFormat(v.toDate(), QStringLiteral("yyyy.mm.dd"));
    if (o == Ido)
        return v.toTime().toString(QStringLiteral("HH:mm:ss"));
    return v.toString();
}

QVariant KasszaModell::headerData(int oszlop, Qt::Orientation irany, int role) const
{
    if (irany == Qt::Horizontal && role == Qt::DisplayRole && oszlop >= 0 && oszlop < columnCount())
        return QString::fromUtf8(Cimek[oszlop]);
    return QAbstractTableModel::headerData(oszlop, irany, role);
}

KasszaSzin KasszaSorSzin(int szorzo, const QString& tipus, bool kijelolt, bool kulcsOszlop)
{
    KasszaSzin sz;
    const QColor vilagosPiros(0xFF, 0xDD, 0xDD);
    if (szorzo == -1) {
        sz.szoveg = kijelolt ? QColor(0xFF, 0xFF, 0x00) : QColor(0xFF, 0x00, 0x00);
        if (!kijelolt && !kulcsOszlop)
            sz.hatter = vilagosPiros;
    }
    // This runs after the szorzo check, so a B or K type also replaces the light red background of
    // a szorzo -1 row. For example, a szorzo -1 row of type "B" that is not selected gets red text
    // on light blue.
    if (!kijelolt && !kulcsOszlop) {
        if (tipus == QLatin1String("B"))
            sz.hatter = QColor(0xC4, 0xE0, 0xFF);
        else if (tipus == QLatin1String("K"))
            sz.hatter = vilagosPiros;
    }
    return sz;
}
