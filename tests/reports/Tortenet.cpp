/*
 * Fills a database with a synthetic salon history sized by TortenetBeallitas. It first empties the
 * order tables and the master tables, then generates receptionists, hairdressers, groupings,
 * categories, items, stock holders, recipes, commission rates and closed shifts from the MariaDB
 * seq_ sequence tables. A single INSERT … SELECT then creates the order lines, each value derived
 * from the line number through multiplicative hashes, so the same settings always give the same
 * data. The turnover summaries are rebuilt last. Every statement runs through SqlFuttat on the
 * given connection, with the masters inserted before the lines that refer to them.
 */
#include "Tortenet.h"

#include "KozosDB.h"
#include "Seged.h"

#include <utility>

namespace
{

QString N(qint64 n)
{
    return QString::number(n);
}

} // namespace

void TortenetGeneral(const TortenetBeallitas& b, QSqlDatabase db)
{
    const QString A = N(b.asztalok), C = N(b.cikkek), G = N(b.gyujtok), B = N(b.besorolasok),
                  K = N(b.kategoriak), D = N(b.napok), S = N(b.sorok);
    const QString kedv = N(b.kedvCikk()), szerv = N(b.szervCikk());
    // Orders: 12 to every 25 lines (2.08 lines an order).
    const QString R = N((qint64(b.sorok) * 12 + 24) / 25);
    const QString elso = SqlDatum(b.elsoNap());
    auto futtat = [&](const QString& s) { SqlFuttat(s, db); };

    // The two order tables are truncated, while the masters are emptied row by row with DELETE.
    for (const char* t : {"rendeles", "rendelma"})
        futtat(QStringLiteral("TRUNCATE TABLE ") + QLatin1String(t) + QLatin1Char(';'));
    for (const char* t : {"naplezar", "jutalek", "cikkgyujto", "cikkszam", "gyujto", "cikkat",
                          "besorolas", "asztal", "pincer", "storno"})
        futtat(QStringLiteral("DELETE FROM ") + QLatin1String(t) + QLatin1Char(';'));

    futtat(QStringLiteral("INSERT INTO pincer (pincer, pincer_nev) SELECT seq, CONCAT('Recepció ', "
                          "seq) FROM seq_1_to_3;"));
    // Each hairdresser is named with a two-digit number and gets receptionist 1 + seq MOD 3, which
    // always falls within the three rows inserted above.
    futtat(QStringLiteral("INSERT INTO asztal (asztal, asztal_nev, pincer) SELECT seq, "
                          "CONCAT('Fodrász ', LPAD(seq, 2, '0')), 1 + seq MOD 3 FROM seq_1_to_") +
           A + QLatin1Char(';'));
    // ELT names the first six groupings, and COALESCE falls back to a numbered name beyond them.
    futtat(QStringLiteral(
               "INSERT INTO besorolas (besorolas, besorolas_nev) SELECT seq, COALESCE(ELT(seq, "
               "'Vágás', 'Festés', 'Dauer', 'Kozmetika', 'Termék', 'Egyéb'), CONCAT('Besorolás ', "
               "seq)) FROM seq_1_to_") +
           B + QLatin1Char(';'));
    futtat(
        QStringLiteral("INSERT INTO cikkat (cikkat, cikkat_nev) SELECT seq, CONCAT('Kategória ', "
                       "seq) FROM seq_1_to_") +
        K + QLatin1Char(';'));
    futtat(QStringLiteral(
        "INSERT INTO storno (storno, storno_nev) VALUES (1, 'Tévedés'), (2, 'Visszavét');"));
    // Items: every 50th without a category, with their own price and cost.
    futtat(QStringLiteral("INSERT INTO cikkszam (cikkazon, cikkszam, cikkszam_nev, ar, kategoria, "
                          "besorolas, cikkat, bekerules) SELECT seq, LPAD(seq, 5, '0'), "
                          "CONCAT('Szolgáltatás ', seq), 1000 + (seq * 37) MOD 9000, "
                          "COALESCE(ELT(1 + seq MOD ") +
           K +
           QStringLiteral(", 'Vágás', 'Festés', 'Dauer', 'Kozmetika', 'Termék', 'Manikűr', "
                          "'Pedikűr', 'Szolárium'), CONCAT('Kat ', 1 + seq MOD ") +
           K + QStringLiteral(")), 1 + seq MOD ") + B +
           QStringLiteral(", IF(seq MOD 50 = 0, 0, 1 + seq MOD ") + K +
           QStringLiteral("), (seq * 13) MOD 2000 FROM seq_1_to_") + C + QLatin1Char(';'));
    // The discount and service items are priced 0 and take the last grouping and the last
    // category.
    futtat(QStringLiteral("INSERT INTO cikkszam (cikkazon, cikkszam, cikkszam_nev, ar, kategoria, "
                          "besorolas, cikkat) VALUES (") +
           kedv + QStringLiteral(", 'KEDV', 'Kedvezmény', 0, 'Kedvezmény', ") + B +
           QStringLiteral(", ") + K + QStringLiteral("), (") + szerv +
           QStringLiteral(", 'SZERV', 'Szervizdíj', 0, 'Szervizdíj', ") + B + QStringLiteral(", ") +
           K + QStringLiteral(");"));
    // Stock holder prices run from 10 to 509.
    futtat(QStringLiteral("INSERT INTO gyujto (gyujto, gyujto_kod, gyujto_nev, ar) SELECT seq, "
                          "CONCAT('G', LPAD(seq, 4, '0')), CONCAT('Anyag ', seq), 10 + seq MOD 500 "
                          "FROM seq_1_to_") +
           G + QLatin1Char(';'));
    // Recipes: 0 to 4 stock holders an item.
    futtat(QStringLiteral("INSERT IGNORE INTO cikkgyujto (cikkazon, gyujto, db) SELECT c.seq, 1 + "
                          "(c.seq * 7 + k.seq * 31) MOD ") +
           G + QStringLiteral(", 0.05 * k.seq FROM seq_1_to_") + C +
           QStringLiteral(" c JOIN seq_1_to_4 k ON (k.seq <= c.seq MOD 5);"));
    // Every hairdresser gets a rate for every grouping, from 5 to 30 percent.
    futtat(QStringLiteral("INSERT INTO jutalek (asztal, besorolas, szazalek) SELECT a.seq, b.seq, "
                          "5 + (a.seq * 3 + b.seq * 7) MOD 26 FROM seq_1_to_") +
           A + QStringLiteral(" a, seq_1_to_") + B + QStringLiteral(" b;"));
    // The settings row points at the two special items, so reports pick them out.
    futtat(QStringLiteral("UPDATE beallit SET kedvsor = ") + kedv +
           QStringLiteral(", szervsor = ") + szerv + QLatin1Char(';'));
    // Both shifts of each day from the first day through napok-1 days later are marked closed.
    futtat(QStringLiteral("INSERT INTO naplezar (nap, muszak, lezarva) SELECT ") + elso +
           QStringLiteral(" + INTERVAL d.seq DAY, m.seq, 'I' FROM seq_0_to_") + N(b.napok - 1) +
           QStringLiteral(" d, seq_1_to_2 m;"));

    // The lines. o: the order (0-based), its day and its place p of R in
    // the day (the first half is shift 1); u: the item (squared, so the
    // first items sell most); q: the quantity; v: voided and unsettled.
    QString sorok = QStringLiteral(R"(
INSERT INTO rendeles (rendelesazon, rendeles, datum, muszak, asztal, pincer, cikkazon, db, ar,
                      fizetve, torolve, storno, megjegyzes, nyomtatva, konyvelve, rogzitve)
SELECT t.i, IF(t.v < 5, 0, t.o + 1), {ELSO} + INTERVAL t.nap DAY, IF(t.p * 2 < {R}, 1, 2),
       IF(t.o MOD 500 = 0, {A} + 1, 1 + MOD(t.o * 2654435761, 4294967296) MOD {A}),
       1 + t.o MOD 3, t.cikk,
       CASE WHEN t.q < 5 THEN -1 WHEN t.q < 105 THEN 2 WHEN t.q < 155 THEN 0.5 ELSE 1 END,
       CASE t.cikk WHEN 0 THEN -100 WHEN {KEDV} THEN -300 WHEN {SZERV} THEN 200 ELSE c.ar END,
       IF(t.v < 5, 'N', 'I'), IF(t.v < 20, 'I', 'N'), IF(t.v < 20, 1 + t.v MOD 2, 0), NULL, 'I', 'I',
       {ELSO} + INTERVAL t.nap DAY + INTERVAL (480 + t.p * 660 DIV {R}) MINUTE
  FROM (SELECT x.i, x.o, x.o * {D} DIV {R} AS nap, x.o * {D} MOD {R} AS p,
               CASE WHEN x.i MOD 1000 = 0 THEN 0 WHEN x.i MOD 60 = 0 THEN {KEDV}
                    WHEN x.i MOD 97 = 0 THEN {SZERV}
                    ELSE 1 + FLOOR(POW(MOD(x.i * 2246822519, 4294967296) / 4294967296, 2) * {C})
               END AS cikk,
               MOD(x.i * 3266489917, 1000) AS q, MOD(x.i * 668265263, 1000) AS v
          FROM (SELECT seq AS i, (seq - 1) * 12 DIV 25 AS o FROM seq_1_to_{S}) x) t
  LEFT OUTER JOIN cikkszam c ON (c.cikkazon = t.cikk);
)");
    // The placeholders are filled only after the template is complete. None of them is the start
    // of another, so the order of replacement does not matter.
    for (const auto& [jel, ertek] : {std::pair{"{ELSO}", elso},
                                     {"{R}", R},
                                     {"{A}", A},
                                     {"{KEDV}", kedv},
                                     {"{SZERV}", szerv},
                                     {"{D}", D},
                                     {"{C}", C},
                                     {"{S}", S}})
        sorok.replace(QLatin1String(jel), ertek);
    futtat(sorok);
    // Refreshes the table statistics after the bulk load, before the summaries and the measured
    // statements read it.
    futtat(QStringLiteral("ANALYZE TABLE rendeles;"));
    // The turnover summaries of the history, as a restore leaves them.
    futtat(QStringLiteral("CALL sp_forgosszeg_epit();"));
    futtat(QStringLiteral("ANALYZE TABLE forgosszeg, forgosszeg_ora;"));
}
