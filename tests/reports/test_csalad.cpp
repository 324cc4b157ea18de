// The report family without a server: the statements each mode runs after
// the run-time rewriting, the output a setting chooses, the text lists'
// columns (cut names, overflowing amounts, NULLs, nested group lines, the
// 24-column layout), the table of the report commands and the presets of
// their periods.

#include "Beall.h"
#include "Hiba.h"
#include "RiportCsalad.h"
#include "RiportCsaladBelso.h"
#include "RiportParancs.h"
#include "Seged.h"

#include <QRegularExpression>
#include <QTest>

// Registers the enum types with the meta-type system so that QTest::addColumn and QFETCH can carry
// them in data rows.
Q_DECLARE_METATYPE(Riport)
Q_DECLARE_METATYPE(RMod)
Q_DECLARE_METATYPE(RKimenet)
Q_DECLARE_METATYPE(RMinta)

namespace
{

// The closed day of every Datum-mode parameter set; the expected WHERE lines look for
// '2024-03-08'.
const QDate nap(2024, 3, 8);

// Fills every field whatever the mode, so a mode never finds its inputs unset. Item ids 4, 5 and 6
// reappear in the expected conditions: 6 is excluded from negative lines, and the
// discount/service-charge reports filter on 4 when kedv is true and 5 when it is false.
RParam param(RMod mod, bool kedv = true)
{
    RParam p;
    p.mod = mod;
    p.nap = nap;
    p.muszak = 2;
    p.tol = QDate(2024, 2, 1);
    p.ig = QDate(2024, 2, 29);
    p.kedv = kedv;
    p.aktNap = QDate(2024, 3, 11);
    p.aktMuszak = 2;
    p.kedvsor = 4;
    p.szervsor = 5;
    p.bonuszcikkazon = 6;
    return p;
}

// Returns the first line of the split statement that starts with WHERE, or an empty string when
// there is none, as with a CALL.
QString whereSor(const QString& sql)
{
    for (const QString& s : SqlSorok(sql))
        if (s.startsWith(QLatin1String("WHERE")))
            return s;
    return {};
}

// Rows are QVariantLists in the order of the column names; a QVariant() cell stands for an SQL
// NULL.
RAdat adat(const QStringList& oszlopok, const QList<QVariantList>& sorok)
{
    RAdat a;
    a.oszlopok = oszlopok;
    a.sorok = sorok;
    return a;
}

} // namespace

// Each *_data slot feeds the test slot of the same name without the suffix, one run per row.
class TestCsalad : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void utasitas_data();
    void utasitas();
    void modokTablaja();
    void kimenet_data();
    void kimenet();
    void szovegOszlopok();
    void csoportSorok();
    void sprintSzeles();
    void parancsTabla();
    void idoszakElore_data();
    void idoszakElore();
};

void TestCsalad::initTestCase()
{
    // The expected texts use Hungarian forms: the decimal comma in "-1500,5" and the month name in
    // "2024.március.08". They match only with this default locale.
    QLocale::setDefault(QLocale(QLocale::Hungarian, QLocale::Hungary));
}

// The statements of the modes as the run-time rewriting leaves them: the
// full query of the item report for a closed day (the condition appended
// to its WHERE line), and the WHERE line of the others.
void TestCsalad::utasitas_data()
{
    // When the expected text starts with WHERE, only that line of the statement is compared;
    // otherwise the whole statement is.
    QTest::addColumn<Riport>("riport");
    QTest::addColumn<RMod>("mod");
    QTest::addColumn<bool>("kedv");
    QTest::addColumn<QString>("vart");
    using R = Riport;
    // The shift (2) and the date come from param(); the paid and not-voided conditions come before
    // them in the WHERE line.
    QTest::newRow("items, day and shift")
        << R::ForgCikk << RMod::Datum << true
        << QStringLiteral(
               "SELECT\n rendeles.datum,\n rendeles.muszak,\n"
               " CONCAT(rendeles.datum,' / ',rendeles.muszak) AS datumstr,\n"
               " cikkszam.cikkszam,\n cikkszam.cikkszam_nev,\n"
               " SUM(rendeles.db*rendeles.ar) AS osszar\nFROM rendeles\n"
               " LEFT OUTER JOIN cikkszam ON (rendeles.cikkazon=cikkszam.cikkazon)\n"
               "WHERE (rendeles.fizetve='I') AND (rendeles.torolve='N') AND "
               "(rendeles.muszak=2) AND (rendeles.datum='2024-03-08')\n"
               "GROUP BY rendeles.datum,rendeles.muszak,cikkszam.cikkszam,cikkszam.cikkszam_nev\n"
               "ORDER BY cikkszam.cikkszam;");
    // The bare period dates become whole-day timestamps, so rows recorded at any time on 29
    // February still fall inside the range.
    QTest::newRow("bonus, period")
        << R::Bonusz << RMod::Idoszak << true
        << QStringLiteral("SELECT bonusz.*,ugyfel.ugyfel_nev\nFROM bonusz\n"
                          " INNER JOIN ugyfel ON (bonusz.ugyfel=ugyfel.ugyfel)\n"
                          "WHERE bonusz.rogzitve BETWEEN '2024-02-01 00:00:00' AND "
                          "'2024-02-29 23:59:59'\nORDER BY 1;");
    // The now mode reads `rendelma`, and the bonus item (6) is left out of the negative lines.
    QTest::newRow("negative, now")
        << R::Negativ << RMod::Most << true
        << QStringLiteral("WHERE (rendelma.torolve='N') AND (rendelma.db<0) AND "
                          "(rendelma.cikkazon<>6)");
    // In day mode the same conditions run on `rendeles`, with the date and the shift first.
    QTest::newRow("negative, day")
        << R::Negativ << RMod::Datum << true
        << QStringLiteral("WHERE (rendeles.datum='2024-03-08') AND (rendeles.muszak=2) AND "
                          "(rendeles.torolve='N') AND (rendeles.db<0) AND (rendeles.cikkazon<>6)");
    QTest::newRow("negative, period")
        << R::Negativ << RMod::Idoszak << true
        << QStringLiteral("WHERE (rendeles.datum BETWEEN '2024-02-01' AND '2024-02-29') AND "
                          "(rendeles.torolve='N') AND (rendeles.db<0) AND (rendeles.cikkazon<>6)");
    QTest::newRow("voided, now") << R::StornoSor << RMod::Most << true
                                 << QStringLiteral("WHERE (rendelma.torolve='I')");
    QTest::newRow("classification, day")
        << R::ForgBesMost << RMod::Datum << true
        << QStringLiteral("WHERE (rendeles.fizetve='I') AND (rendeles.torolve='N') AND "
                          "(rendeles.datum='2024-03-08') AND (rendeles.muszak=2)");
    QTest::newRow("classification, period")
        << R::ForgBesMost2 << RMod::Idoszak << true
        << QStringLiteral("WHERE (rendeles.fizetve='I') AND (rendeles.torolve='N') AND "
                          "(rendeles.datum BETWEEN '2024-02-01' AND '2024-02-29')");
    // With kedv false the report filters on the service-charge item (szervsor, 5) instead of the
    // discount item (4).
    QTest::newRow("service charges, now")
        << R::KedvOssz1 << RMod::Most << false
        << QStringLiteral(
               "WHERE (rendelma.fizetve='I') AND (rendelma.torolve='N') AND (rendelma.cikkazon=5)");
    // In this member the item condition comes before the paid and voided ones, so the order of the
    // conditions is part of what is checked.
    QTest::newRow("service charges, period")
        << R::KedvOssz2 << RMod::Idoszak << false
        << QStringLiteral("WHERE (rendeles.datum BETWEEN '2024-02-01' AND '2024-02-29') AND "
                          "(rendeles.cikkazon=5) AND (rendeles.fizetve='I') AND "
                          "(rendeles.torolve='N')");
    QTest::newRow("discounts per service point, period")
        << R::KedvOssz1Asztal << RMod::Idoszak << true
        << QStringLiteral("WHERE (rendeles.fizetve='I') AND (rendeles.torolve='N') AND "
                          "(rendeles.cikkazon=4) AND (rendeles.datum BETWEEN '2024-02-01' AND "
                          "'2024-02-29')");
    // A CALL has no WHERE line, so the whole statement is compared, with the period bounds as its
    // arguments.
    QTest::newRow("weekdays") << R::HetNap << RMod::Idoszak << true
                              << QStringLiteral("CALL sp_naponkent('2024-02-01','2024-02-29');");
    QTest::newRow("cost") << R::Bekerules << RMod::Most << true
                          << QStringLiteral("CALL sp_bekerules();");
}

// Builds the wide statement (second argument false) and compares either its WHERE line or its
// whole text.
void TestCsalad::utasitas()
{
    QFETCH(Riport, riport);
    QFETCH(RMod, mod);
    QFETCH(bool, kedv);
    QFETCH(QString, vart);
    const QString sql = RiportUtasitas(riport, false, param(mod, kedv));
    if (vart.startsWith(QLatin1String("WHERE")))
        QCOMPARE(whereSor(sql), vart);
    else
        QCOMPARE(sql, vart);
}

// Every member in every mode it offers, wide and narrow: the day in
// progress reads only `rendelma`, a closed day or a period only `rendeles`
// with its dates, nothing is left unset; a mode it does not offer is
// refused.
void TestCsalad::modokTablaja()
{
    // Covers every member in all three modes, including the modes it does not offer.
    for (const RiportTag& t : RiportTagok()) {
        for (RMod m : {RMod::Most, RMod::Datum, RMod::Idoszak}) {
            if (!t.modok.contains(m)) {
                // An unoffered mode must throw Hiba rather than return a statement.
                QVERIFY_THROWS_EXCEPTION(Hiba, RiportUtasitas(t.riport, false, param(m)));
                continue;
            }
            for (bool keskeny : {false, true}) {
                const QString sql = RiportUtasitas(t.riport, keskeny, param(m));
                const QString hol = t.egyseg + QLatin1Char(' ') + sql;
                // A leftover ":p" would be a placeholder that the run-time rewriting did not fill.
                QVERIFY2(!sql.contains(QLatin1String(":p")), qPrintable(hol));
                // The tables as tables ("rendelma.rendelesazon" is a column).
                const QRegularExpression tabla(m == RMod::Most
                                                   ? QStringLiteral("(?<![.\\w])rendeles\\b")
                                                   : QStringLiteral("(?<![.\\w])rendelma\\b"));
                QVERIFY2(!sql.contains(tabla), qPrintable(hol));
                // The closing parenthesis ties the date to a closed condition; the shift is the 2
                // from param().
                if (m == RMod::Datum)
                    QVERIFY2(sql.contains(QLatin1String("='2024-03-08')")) &&
                                 sql.contains(QLatin1String("muszak=2)")),
                             qPrintable(hol));
                // Only the opening quote is required, so both '2024-02-01' and '2024-02-01
                // 00:00:00' satisfy the check.
                if (m == RMod::Idoszak)
                    QVERIFY2(sql.contains(QLatin1String("'2024-02-01")) &&
                                 sql.contains(QLatin1String("'2024-02-29")),
                             qPrintable(hol));
            }
        }
    }
}

// Each row gives a report, the narrow-printer flag, the graphic-printing flag and the output
// expected.
void TestCsalad::kimenet_data()
{
    QTest::addColumn<Riport>("riport");
    QTest::addColumn<bool>("keskenyblokk");
    QTest::addColumn<bool>("csiliviliblokk");
    QTest::addColumn<RKimenet>("vart");
    using R = Riport;
    using K = RKimenet;
    // The narrow printer wins over graphic printing and over the text list.
    QTest::newRow("narrow, text mode") << R::ForgCikk << true << false << K::Keskeny;
    QTest::newRow("narrow, graphic") << R::ForgCikk << true << true << K::Keskeny;
    QTest::newRow("text mode") << R::ForgCikk << false << false << K::Szoveg;
    QTest::newRow("graphic") << R::ForgCikk << false << true << K::Szeles;
    // Always laid out; the margin has no narrow twin.
    QTest::newRow("bonus, text mode") << R::Bonusz << false << false << K::Szeles;
    // Bonus has a narrow twin, so the narrow printer still gets the narrow output.
    QTest::newRow("bonus, narrow") << R::Bonusz << true << false << K::Keskeny;
    QTest::newRow("margin, text mode") << R::Haszon << false << false << K::Szeles;
    QTest::newRow("margin, narrow") << R::Haszon << true << false << K::Szeles;
    QTest::newRow("corrections, text mode") << R::Karton << false << false << K::Szeles;
}

void TestCsalad::kimenet()
{
    QFETCH(Riport, riport);
    QFETCH(bool, keskenyblokk);
    QFETCH(bool, csiliviliblokk);
    QFETCH(RKimenet, vart);
    // Besides the choice of output, the row checks that the definition matches it.
    QCOMPARE(RiportKimenet(riport, keskenyblokk, csiliviliblokk), vart);
    // The narrow layout is what the narrow twin lays out.
    const RiportDef d = RiportDefinicio(riport, vart == RKimenet::Keskeny,
                                        param(RiportLeiras(riport).modok.first()));
    // Narrow definitions are 520 wide and all others 750. The first mode the member offers is used
    // for the parameters.
    QCOMPARE(d.lapSzeles, vart == RKimenet::Keskeny ? 520 : 750);
    // Only a narrow definition has a name ending in "60".
    QCOMPARE(d.nev.endsWith(QLatin1String("60")), vart == RKimenet::Keskeny);
}

// A name longer than its column is cut, an amount wider than its column
// takes its room and a space before it from the name, so the line keeps its
// width, a NULL is padded like an empty text, and the total counts a NULL
// as 0.
void TestCsalad::szovegOszlopok()
{
    // Three rows: an overlong code, name and 11-digit amount; an all-NULL row; a short row with a
    // negative fractional amount.
    const RAdat a =
        adat({QStringLiteral("cikkszam"), QStringLiteral("cikkszam_nev"), QStringLiteral("osszar")},
             {{QStringLiteral("ABCDEFG"),
               QStringLiteral("Hajvágás, szárítás és fonás hosszú hajra"), 12345678901.0},
              {QVariant(), QVariant(), QVariant()},
              {QStringLiteral("V1"), QStringLiteral("Vágás"), -1500.5}});
    const RParam p = param(RMod::Datum);
    // The last argument false selects the 40-character list; true selects the 24-character SPrint
    // list.
    const RSzovegLista n = RiportSzovegLista(Riport::ForgCikk, a, p, false);
    QCOMPARE(n.cim, QStringLiteral("Forgalom tételenként"));
    // The date and shift headings are centred by leading spaces (13 and 16), followed by an empty
    // line.
    QCOMPARE(n.fej,
             (QStringList{QString(13, QLatin1Char(' ')) + QStringLiteral("2024.március.08"),
                          QString(16, QLatin1Char(' ')) + QStringLiteral("2. műszak"), QString()}));
    // The code is cut to 5 characters ("ABCDE"), and 35 remain for name and amount. The 11-digit
    // amount plus one space leaves 23 for the name, so the line stays 40 wide. The NULL row
    // becomes 40 spaces.
    QCOMPARE(n.adat, (QStringList{QStringLiteral("ABCDEHajvágás, szárítás és f 12345678901"),
                                  QString(40, QLatin1Char(' ')),
                                  QStringLiteral("V1   Vágás                       -1500,5")}));
    // 12345678901 + 0 (NULL) - 1500.5 = 12345677400.5, printed with a decimal comma. 12 + 15 + 13
    // characters make 40.
    QCOMPARE(n.osszeg, (QStringList{QString(), QStringLiteral("Össz bevétel") +
                                                   QString(15, QLatin1Char(' ')) +
                                                   QStringLiteral("12345677400,5")}));
    // At 24 characters, code (5) and name (19) fill the first line. The overflowing amount moves
    // to a line of its own, right-aligned: 13 spaces plus 11 digits.
    const RSzovegLista s = RiportSzovegLista(Riport::ForgCikk, a, p, true);
    QCOMPARE(s.adat.mid(0, 2),
             (QStringList{QStringLiteral("ABCDEHajvágás, szárítás "),
                          QString(13, QLatin1Char(' ')) + QStringLiteral("12345678901")}));
}

// Group lines: one whenever the value changes, the first row starting one,
// and an inner group starting again under every outer one.
void TestCsalad::csoportSorok()
{
    // asztal/asztal_nev form the outer group and pincer/pincer_nev the inner one; megjegyzes opens
    // each data line.
    const QStringList o = {QStringLiteral("asztal"),     QStringLiteral("asztal_nev"),
                           QStringLiteral("pincer"),     QStringLiteral("pincer_nev"),
                           QStringLiteral("megjegyzes"), QStringLiteral("ar")};
    // The third row changes only the inner value. The fourth changes the outer one but keeps
    // "Béla", which still needs a new inner group line under the new outer group.
    const RAdat a = adat(
        o,
        {{1, QStringLiteral("Anna"), 1, QStringLiteral("Recepció"), QStringLiteral("a"), -100.0},
         {1, QStringLiteral("Anna"), 1, QStringLiteral("Recepció"), QStringLiteral("b"), -200.0},
         {1, QStringLiteral("Anna"), 2, QStringLiteral("Béla"), QStringLiteral("c"), -300.0},
         {2, QStringLiteral("Éva"), 2, QStringLiteral("Béla"), QStringLiteral("d"), QVariant()}});
    const RSzovegLista l = RiportSzovegLista(Riport::KedvOssz1Asztal, a, param(RMod::Most), false);
    // The first word of each trimmed line gives the group value for group lines and the megjegyzes
    // for data lines.
    QStringList eleje;
    for (const QString& s : l.adat)
        eleje << s.trimmed().section(QLatin1Char(' '), 0, 0);
    // Expected: Anna opens the outer group, Recepció the inner, a and b follow; Béla and c; then
    // Éva, Béla again and d.
    QCOMPARE(eleje,
             (QStringList{QStringLiteral("Anna"), QStringLiteral("Recepció"), QStringLiteral("a"),
                          QStringLiteral("b"), QStringLiteral("Béla"), QStringLiteral("c"),
                          QStringLiteral("Éva"), QStringLiteral("Béla"), QStringLiteral("d")}));
    QCOMPARE(l.cim, QStringLiteral("Kedvezmények most"));
    // -100 - 200 - 300 + 0 for the NULL gives -600.
    QCOMPARE(l.osszeg.last(), QStringLiteral("Össz kedvezmény") + QString(16, QLatin1Char(' ')) +
                                  QStringLiteral("-600"));
    // The same rows with kedv false change only the title, to the service-charge one.
    QCOMPARE(RiportSzovegLista(Riport::KedvOssz1Asztal, a, param(RMod::Most, false), false).cim,
             QStringLiteral("Szervizdijak most"));
}

// In the 24-column layout no data line of a list that has one is longer
// than 24 characters while no number overflows its column.
void TestCsalad::sprintSzeles()
{
    // Numbers are 12.0 and group values are short; text columns hold a sentence too long for any
    // column. Two equal rows exercise repeated values.
    const QStringList szamok = {QStringLiteral("db"),         QStringLiteral("ar"),
                                QStringLiteral("minkeszlet"), QStringLiteral("muszak"),
                                QStringLiteral("osszar"),     QStringLiteral("pincer"),
                                QStringLiteral("asztal"),     QStringLiteral("bekerules")};
    // Long texts where a column cuts them; the group lines print their
    // value whole, so those get short names.
    const QStringList szovegek = {QStringLiteral("gyujto_kod"), QStringLiteral("gyujto_nev"),
                                  QStringLiteral("cikkszam"),   QStringLiteral("cikkszam_nev"),
                                  QStringLiteral("megjegyzes"), QStringLiteral("storno_nev")};
    const QStringList csoportok = {QStringLiteral("datumstr"), QStringLiteral("asztal_nev"),
                                   QStringLiteral("pincer_nev"), QStringLiteral("kategoria")};
    RAdat a;
    QVariantList sor;
    for (const QString& s : szamok) {
        a.oszlopok << s;
        sor << 12.0;
    }
    for (const QString& s : szovegek) {
        a.oszlopok << s;
        sor << QStringLiteral("Hosszú megnevezés, ami nem fér el egy sorban");
    }
    for (const QString& s : csoportok) {
        a.oszlopok << s;
        sor << QStringLiteral("Anna");
    }
    a.oszlopok << QStringLiteral("datum");
    sor << QDate(2024, 3, 8);
    a.sorok << sor << sor;
    // Only members with a 24-column layout are checked, each in the first mode it offers.
    for (const TagAdat& t : TagAdatok()) {
        if (t.szoveg.sprint.isEmpty())
            continue;
        const RMod m = t.tag.modok.first();
        // A failure names the unit and shows the offending line.
        for (const QString& s : RiportSzovegLista(t.tag.riport, a, param(m), true).adat)
            QVERIFY2(s.size() <= 24, qPrintable(t.tag.egyseg + QStringLiteral(": ") + s));
    }
}

// Every report command of the main window has its row; the browsers, the
// archive, the charts, the commission and the open-shift list are not in it.
void TestCsalad::parancsTabla()
{
    // Each command's pattern (minta) maps to the mode it runs: Most to Most; Idoszak, Het and
    // ZarasIdoszak to Idoszak; every other pattern to Datum.
    QStringList nevek;
    for (const RiportParancs& p : RiportParancsok()) {
        nevek << p.akcio;
        const RiportTag& t = RiportLeiras(p.riport);
        const RMod m = p.minta == RMinta::Most ? RMod::Most
                       : p.minta == RMinta::Idoszak || p.minta == RMinta::Het ||
                               p.minta == RMinta::ZarasIdoszak
                           ? RMod::Idoszak
                           : RMod::Datum;
        // The member must offer that mode, or the command would throw when run.
        QVERIFY2(t.modok.contains(m), qPrintable(p.akcio));
        // A member without a selector runs in its discount form, so its command must pass kedv
        // true.
        QVERIFY2(t.kedvValaszto || p.kedv, qPrintable(p.akcio));
        // The lookup by action name must return the very table entry, compared by address.
        QCOMPARE(RiportParancsKeres(p.akcio), &p);
    }
    // Both lists are sorted before comparing, so table order does not matter; a duplicated or
    // extra action fails the comparison.
    QStringList vart = {QStringLiteral("aNyomKlt"),         QStringLiteral("aMinkeszlet"),
                        QStringLiteral("aEgyAsztal"),       QStringLiteral("aForgAsztal"),
                        QStringLiteral("aForgKatMost"),     QStringLiteral("aNyomForgMost2"),
                        QStringLiteral("aBesNyom"),         QStringLiteral("aBesNyomR"),
                        QStringLiteral("aSorNegMost"),      QStringLiteral("aSztornoSorMost"),
                        QStringLiteral("aEgyAsztal2"),      QStringLiteral("aForgAsztal2"),
                        QStringLiteral("aNyomForgCikk"),    QStringLiteral("aNyomBesDatum"),
                        QStringLiteral("aBesNyomRDatum"),   QStringLiteral("aEgyAsztal3"),
                        QStringLiteral("aNyomForgCikkIdo"), QStringLiteral("aNyomKatIdoszak"),
                        QStringLiteral("aNyomBesIdoszak"),  QStringLiteral("aBesNyomRIdoszak"),
                        QStringLiteral("aSorNeg2"),         QStringLiteral("aNyomStorno"),
                        QStringLiteral("aHaszon"),          QStringLiteral("aKarton"),
                        QStringLiteral("aKedvOssz1"),       QStringLiteral("aKedvOssz2"),
                        QStringLiteral("aSzervDij"),        QStringLiteral("aSzervDij2"),
                        QStringLiteral("aKedvOssz1a"),      QStringLiteral("aKedvOssz2a"),
                        QStringLiteral("aSzervDijA"),       QStringLiteral("aSzervDijAI"),
                        QStringLiteral("aNyomBonusz"),      QStringLiteral("aForgBes"),
                        QStringLiteral("aSorNeg"),          QStringLiteral("aSztornoSorok"),
                        QStringLiteral("aKedvOssz"),        QStringLiteral("aFogyik"),
                        QStringLiteral("aBekerules"),       QStringLiteral("aForgHet"),
                        QStringLiteral("aHitelTorleszt")};
    nevek.sort();
    vart.sort();
    QCOMPARE(nevek, vart);
    // None of these actions may be found in the table.
    for (const char* n : {"aForgArc", "aForgBong", "aMaiForgBong", "aChMegoszlas", "aForgOra",
                          "aJutalekNyom", "aJutalekNyom2", "aLenemzart"})
        QVERIFY(!RiportParancsKeres(QLatin1String(n)));
    // The discount commands pass their selector.
    QVERIFY(RiportParancsKeres(QStringLiteral("aKedvOssz1a"))->kedv);
    // This command is the service-charge one, so it passes kedv false.
    QVERIFY(!RiportParancsKeres(QStringLiteral("aSzervDijAI"))->kedv);
    QVERIFY(RiportParancsKeres(QStringLiteral("aKedvOssz"))->kedv);
}

// Each row gives a pattern, the business day (possibly invalid), today, and the expected period
// bounds.
void TestCsalad::idoszakElore_data()
{
    QTest::addColumn<RMinta>("minta");
    QTest::addColumn<QDate>("aktNap");
    QTest::addColumn<QDate>("ma");
    QTest::addColumn<QDate>("tol");
    QTest::addColumn<QDate>("ig");
    const QDate ma(2024, 4, 15);
    // From one month before the business day; on 31 March that is the last
    // day of February.
    QTest::newRow("business day") << RMinta::Idoszak << QDate(2024, 3, 31) << ma
                                  << QDate(2024, 2, 29) << QDate(2024, 3, 31);
    // Without a business day the period runs from one month before today (15 April back to 15
    // March) until today.
    QTest::newRow("no business day")
        << RMinta::Idoszak << QDate() << ma << QDate(2024, 3, 15) << ma;
    // The weekday pattern ignores the business day: 15 April minus 56 days is 19 February (2024 is
    // a leap year), and the period ends today.
    QTest::newRow("weekdays, 56 days before today")
        << RMinta::Het << QDate(2024, 3, 31) << ma << QDate(2024, 2, 19) << ma;
}

// The preset depends only on the pattern, the business day and the date passed in as today.
void TestCsalad::idoszakElore()
{
    QFETCH(RMinta, minta);
    QFETCH(QDate, aktNap);
    QFETCH(QDate, ma);
    QFETCH(QDate, tol);
    QFETCH(QDate, ig);
    const Idoszak i = RiportIdoszakElore(minta, aktNap, ma);
    QCOMPARE(i.tol, tol);
    QCOMPARE(i.ig, ig);
}

// Builds a main without a GUI application object; the tests need no widgets.
QTEST_GUILESS_MAIN(TestCsalad)
#include "test_csalad.moc"
