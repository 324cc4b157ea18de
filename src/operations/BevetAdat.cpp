/*
 * Holds the data side of stock documents. Pure helpers map a kind letter (B intake, K issue, S
 * scrapping) to its caption, right, document number, command state and colours. Other helpers give
 * the SQL text of the list, the lines and the earlier partners. The changes call stored
 * procedures, each as one transaction retried by TranzakcioIsmetel. Texts go into the SQL through
 * SqlIdez and numbers through QString::number or SzamSql.
 */
#include "BevetAdat.h"

#include "DbHiba.h"
#include "KozosDB.h"
#include "Seged.h"
#include "Tranzakcio.h"

namespace
{

// The partner column's width (mozgas.ugyfel).
constexpr int UgyfelHossz = 50;

// Runs the statement as its own retried transaction, so a refusal throws and leaves nothing half
// done.
void eljaras(const QString& sql)
{
    TranzakcioIsmetel([&] { SqlFuttat(sql); });
}

} // namespace

QString BizonylatCim(const QString& tip)
{
    if (tip == QLatin1String("B"))
        return QStringLiteral("Bevétjegy");
    if (tip == QLatin1String("K"))
        return QStringLiteral("Áru kiadás");
    if (tip == QLatin1String("S"))
        return QStringLiteral("Selejtezés");
    // Any other letter has no caption.
    return QString();
}

bool BizonylatJog(const QString& tip, const TJog& jog)
{
    if (tip == QLatin1String("B"))
        return jog.bevetelezes;
    if (tip == QLatin1String("K"))
        return jog.kiadas;
    if (tip == QLatin1String("S"))
        return jog.selejtezes;
    return false;
}

QString BizonylatSzam(const QString& tip, int mozgaz)
{
    // The field width is a minimum, so sequence 12 of kind "B" gives "B0000012", the same form as
    // mozgazstr in the list query, and longer sequences are not cut.
    return tip + QStringLiteral("%1").arg(mozgaz, 7, 10, QLatin1Char('0'));
}

BevetAllapot BevetAkcioAllapot(bool van, const QString& konyvelve, const QString& storno)
{
    BevetAllapot a;
    // With no document every field keeps its default.
    if (!van)
        return a;
    const bool konyvelt = IgenE(konyvelve);
    a.konyveles = !konyvelt;
    a.nyomtat = konyvelt;
    a.sztorno = konyvelt && !IgenE(storno);
    a.szerkesztes = !konyvelt;
    a.sorok = !konyvelt;
    return a;
}

BizonylatSzinek BizonylatSzin(const QString& tip, const QString& konyvelve, const QString& storno)
{
    BizonylatSzinek sz;
    // An unposted document is grey whatever its kind. A posted intake is blue and a posted
    // scrapping is magenta. A posted issue keeps invalid colours, so the grid uses its defaults. A
    // reversal then overrides only the text, in red.
    if (!IgenE(konyvelve)) {
        sz.szoveg = QColor(0x80, 0x80, 0x80);
        sz.hatter = QColor(0xE9, 0xE9, 0xE9);
    } else if (tip == QLatin1String("B")) {
        sz.szoveg = QColor(0x00, 0x00, 0xFF);
        sz.hatter = QColor(0xC4, 0xE0, 0xFF);
    } else if (tip == QLatin1String("S")) {
        sz.szoveg = QColor(0xFF, 0x00, 0xFF);
        sz.hatter = QColor(0xFF, 0xD2, 0xFF);
    }
    if (IgenE(storno))
        sz.szoveg = QColor(0xFF, 0x00, 0x00);
    return sz;
}

QString BevetListaSql()
{
    // The list holds the documents dated within the last month, sorted descending by the first
    // column; mozgas.* brings prntip, konyvelve and storno for the colours and the command state.
    return QStringLiteral("SELECT\n"
                          " mozgas.*,\n"
                          " CONCAT(prntip,LPAD(mozgaz,7,'0')) mozgazstr\n"
                          "FROM mozgas\n"
                          "WHERE datum > DATE_ADD(CURDATE(), INTERVAL -1 MONTH)\n"
                          "ORDER BY 1 DESC;");
}

QString BevetSorokSql(int mozgas)
{
    // The query is written with key 0 and handed to WhereCsere along with the real condition for
    // this document; osszar is computed per line as quantity times unit price.
    const QStringList sorok = {
        QStringLiteral("SELECT"),
        QStringLiteral(" mozgas_sorok.*,"),
        QStringLiteral(" mozgas_sorok.db*mozgas_sorok.ar osszar,"),
        QStringLiteral(" gyujto.gyujto_nev"),
        QStringLiteral("FROM mozgas_sorok"),
        QStringLiteral(" JOIN gyujto ON (mozgas_sorok.gyujto = gyujto.gyujto)"),
        QStringLiteral("WHERE mozgas_sorok.mozgas = 0"),
        QStringLiteral("ORDER BY 1;"),
    };
    return WhereCsere(sorok, QStringLiteral("mozgas_sorok.mozgas = ") + QString::number(mozgas),
                      true);
}

QString BevetUgyfelekSql()
{
    return QStringLiteral("SELECT DISTINCT ugyfel FROM mozgas ORDER BY 1;");
}

QStringList BevetUgyfelek()
{
    QStringList l;
    ListaFeltolt(l, BevetUgyfelekSql());
    // Documents without a partner, such as scrapping ones, would add an empty choice; it is
    // removed.
    l.removeAll(QString());
    return l;
}

int BizonylatUj(const QString& tip, const QString& ugyfel, const QString& felhasznalo)
{
    const QString sql = QStringLiteral("CALL sp_ujmozgas(") + SqlIdez(tip) + QLatin1Char(',') +
                        SqlIdez(ugyfel) + QLatin1Char(',') + SqlIdez(felhasznalo) +
                        QStringLiteral(");");
    int kulcs = -1;
    TranzakcioIsmetel([&] {
        QSqlQuery q = SqlNyit(sql);
        // The key is the first column of the procedure's result row and is set again on each
        // retry.
        kulcs = q.next() ? q.value(0).toInt() : -1;
    });
    // A missing row or a non-positive key counts as failure, reported with the SQL text.
    if (kulcs <= 0)
        throw DbHiba(QStringLiteral("Az új bizonylat nem jött létre."), sql);
    return kulcs;
}

void BizonylatSorUj(int mozgas, int gyujto, double db, double ar)
{
    eljaras(QStringLiteral("CALL sp_ujmozgassor(") + QString::number(mozgas) + QLatin1Char(',') +
            QString::number(gyujto) + QLatin1Char(',') + SzamSql(db) + QLatin1Char(',') +
            SzamSql(ar) + QStringLiteral(");"));
}

void BizonylatSorTorol(int mozgas, int sor)
{
    eljaras(QStringLiteral("CALL sp_sortorol(") + QString::number(mozgas) + QLatin1Char(',') +
            QString::number(sor) + QStringLiteral(");"));
}

void BizonylatKonyvel(int mozgas, const QString& felhasznalo)
{
    // The user code goes in as an escaped literal like every other text:
    // a code holding an apostrophe must not break (or change) the call.
    eljaras(QStringLiteral("CALL sp_mozgkonyvel(") + QString::number(mozgas) + QLatin1Char(',') +
            SqlIdez(felhasznalo) + QStringLiteral(");"));
}

void BizonylatSztorno(int mozgas)
{
    eljaras(QStringLiteral("CALL sp_mozgkonyvelstorno(") + QString::number(mozgas) +
            QStringLiteral(");"));
}

void BizonylatUgyfel(int mozgas, const QString& ugyfel)
{
    // The length is checked before any database work, so an overlong name opens no transaction.
    if (ugyfel.size() > UgyfelHossz)
        throw Hiba(QStringLiteral("Az ügyfél neve legfeljebb 50 karakter lehet."));
    TranzakcioIsmetel([&] {
        // The header's lock keeps another workstation from posting the
        // document between the test and the change.
        const QString konyvelve =
            SqlSzoveg(QStringLiteral("SELECT konyvelve FROM mozgas WHERE mozgas = ") +
                          QString::number(mozgas) + QStringLiteral(" FOR UPDATE;"),
                      QString());
        // A missing row gives the empty default, taken as a document that no longer exists.
        if (konyvelve.isEmpty())
            throw Hiba(QStringLiteral("A bizonylat nem létezik."));
        if (IgenE(konyvelve))
            throw Hiba(QStringLiteral("A bizonylat már könyvelve lett!"));
        SqlFuttat(QStringLiteral("UPDATE mozgas SET ugyfel = ") + SqlIdez(ugyfel) +
                  QStringLiteral(" WHERE mozgas = ") + QString::number(mozgas) + QLatin1Char(';'));
    });
}

BizonylatAllapot BizonylatAllapotOlvas(int mozgas)
{
    BizonylatAllapot a;
    QSqlQuery q = SqlNyit(QStringLiteral("SELECT konyvelve, storno FROM mozgas WHERE mozgas = ") +
                          QString::number(mozgas) + QLatin1Char(';'));
    // With no row the default-constructed state is returned; NULL columns read as "N".
    if (q.next()) {
        a.konyvelve = Szoveg(q.value(0), QStringLiteral("N"));
        a.storno = Szoveg(q.value(1), QStringLiteral("N"));
    }
    return a;
}
