// The main window's two screen views (the bill, vw_asztalossz, and the
// service point list, vw_asztal) read the open bills through the keys of
// the open lines; their rows must be exactly what the earlier definitions
// gave. The earlier bill view is kept here as the reference and compared
// row by row, value and type, on a day with open, voided and settled lines,
// a discount line without an item, a remark with line breaks, a free point
// and a point with a waiter.

#include "EladasTeszt.h"

#include <QSqlField>
#include <QSqlRecord>

using namespace EladasTeszt;

namespace
{

const QString db = QStringLiteral("teszt_eladas_nezetek");

// The bill view as it was defined before it read the bill's total once.
const char* const elozoNezet = R"SQL(CREATE OR REPLACE VIEW vw_asztalossz_elozo AS
SELECT
  u.sor,
  u.rendelesazon,
  u.asztal,
  u.asztal_nev,
  u.cikkazon,
  u.cikkszam_nev,
  u.db,
  u.ar,
  u.osszar,
  u.sor2,
  u.rendeles
FROM (
  SELECT
    CONVERT('a' USING latin2) COLLATE latin2_hungarian_ci AS sor,
    1 AS sorrend,
    CAST(r.rendelesazon AS SIGNED) AS rendelesazon,
    r.asztal,
    a.asztal_nev,
    r.cikkazon,
    COALESCE(c.cikkszam_nev, r.megjegyzes, '') AS cikkszam_nev,
    CAST(ROUND(r.db) AS SIGNED) AS db,
    r.ar,
    r.db * r.ar AS osszar,
    LEFT(CONCAT(
      CONVERT(CONCAT(
        REPLACE(TRIM(TRAILING '.' FROM TRIM(TRAILING '0' FROM
          REPLACE(FORMAT(r.db, 2), ',', ' '))), '.', ','),
        ' x ',
        REPLACE(FORMAT(r.ar, 0), ',', ' ')) USING latin2) COLLATE latin2_hungarian_ci,
      IF(COALESCE(r.megjegyzes, '') = '', '',
         CONCAT('  ', REPLACE(REPLACE(r.megjegyzes, '\r', ' '), '\n', ' ')))
    ), 80) AS sor2,
    r.rendeles
  FROM rendelma r
    LEFT OUTER JOIN asztal a ON (r.asztal = a.asztal)
    LEFT OUTER JOIN cikkszam c ON (r.cikkazon = c.cikkazon)
  WHERE (r.fizetve = 'N') AND (r.torolve = 'N')
  UNION ALL
  SELECT
    CONVERT('c' USING latin2) COLLATE latin2_hungarian_ci, 2, NULL, o.asztal, a.asztal_nev, NULL,
    NULL, NULL, NULL, NULL,
    CONVERT('' USING latin2) COLLATE latin2_hungarian_ci, 0
  FROM vw_asztalossz2 o
    LEFT OUTER JOIN asztal a ON (o.asztal = a.asztal)
  UNION ALL
  SELECT
    CONVERT('b' USING latin2) COLLATE latin2_hungarian_ci, 3, 0, o.asztal, a.asztal_nev, NULL,
    CONVERT('Összesen' USING latin2) COLLATE latin2_hungarian_ci, NULL, NULL, o.osszar,
    CONVERT('' USING latin2) COLLATE latin2_hungarian_ci, 0
  FROM vw_asztalossz2 o
    LEFT OUTER JOIN asztal a ON (o.asztal = a.asztal)
) u
ORDER BY u.asztal, u.sorrend, u.rendelesazon;)SQL";

// The rows of a query with each value's type: "value:type|...".
QStringList tipusos(const QString& sql)
{
    QSqlQuery q = SqlNyit(sql);
    QStringList ki;
    const QSqlRecord r = q.record();
    QStringList fej;
    for (int i = 0; i < r.count(); ++i)
        fej << r.fieldName(i) + QLatin1Char(':') + QString::number(r.field(i).metaType().id());
    ki << fej.join(QLatin1Char('|'));
    while (q.next()) {
        QStringList s;
        for (int i = 0; i < r.count(); ++i)
            s << (q.value(i).isNull() ? QStringLiteral("NULL") : q.value(i).toString());
        ki << s.join(QLatin1Char('|'));
    }
    return ki;
}

} // namespace

class TestEladasNezetek : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void szamla_data();
    void szamla();
    void lista();
};

void TestEladasNezetek::initTestCase()
{
    try {
        TesztAdatbazis::letrehoz(db);
        szalon();
        asztalUj(3, QStringLiteral("Üres Zoé"));
        SqlFuttat(QStringLiteral("INSERT INTO pincer (pincer, pincer_nev) VALUES (7,'Béla');"));
        SqlFuttat(QStringLiteral("UPDATE asztal SET pincer=7 WHERE asztal=2;"));
        // Point 1: two lines, one voided, a discount line without an item
        // and a line with a remark over several lines; a settled bill.
        rendel(1, 1, 3000);
        rendel(1, 2, 8000, 1.5, QStringLiteral("hosszú\r\nmegjegyzés 'idézet'"));
        sztornoz(rendel(1, 3, 2000));
        rendel(1, 0, -1100, 1, QStringLiteral("Kedv: 10%"));
        rendel(2, 1, 3000, 2);
        fizet(2);
        rendel(2, 3, 2000, 0.25);
        SqlFuttat(elozoNezet);
    } catch (const DbHiba& h) {
        QFAIL(qPrintable(h.uzenet()));
    }
}

void TestEladasNezetek::cleanupTestCase()
{
    Kapcsolat::foBezar();
    TesztAdatbazis::torol(db);
}

void TestEladasNezetek::szamla_data()
{
    // The whole view, and as the main window reads it for one point.
    QTest::addColumn<QString>("felt");
    QTest::newRow("every point") << QStringLiteral("WHERE asztal>0");
    for (int a = 1; a <= 4; ++a)
        QTest::newRow(qPrintable(QStringLiteral("point %1").arg(a)))
            << QStringLiteral("WHERE (asztal=%1)").arg(a);
}

void TestEladasNezetek::szamla()
{
    QFETCH(QString, felt);
    QStringList most, elotte;
    POS_OK(most = tipusos(QStringLiteral("SELECT * FROM vw_asztalossz\n") + felt));
    POS_OK(elotte = tipusos(QStringLiteral("SELECT * FROM vw_asztalossz_elozo\n") + felt));
    QCOMPARE(most, elotte);
}

void TestEladasNezetek::lista()
{
    // The list of every point: the open total and the arrival of each, a
    // free point with 0 and no arrival.
    QStringList l;
    POS_OK(l = tipusos(QStringLiteral("SELECT asztal, asztal_nev, pincer_nev, leul IS NULL, "
                                      "osszar FROM vw_asztal")));
    QCOMPARE(l, QStringList({QStringLiteral("asztal:2|asztal_nev:10|pincer_nev:10|leul IS NULL:2|"
                                            "osszar:6"),
                             QStringLiteral("2|Ádám|Béla|0|500"),
                             QStringLiteral("1|Kovács Éva|NULL|0|13900"),
                             QStringLiteral("3|Üres Zoé|NULL|1|0")}));
}

QTEST_GUILESS_MAIN(TestEladasNezetek)
#include "test_eladas_nezetek.moc"
