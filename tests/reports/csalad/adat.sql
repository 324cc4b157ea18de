-- The fixed data set of the report family's golden tests. The business day
-- in progress is 2024-03-11, shift 2 (its lines are in rendelma); the closed
-- days before it are in rendeles. Discount item 4, service-charge item 5,
-- bonus item 6.

INSERT INTO asztal (asztal, asztal_nev) VALUES
  (1, 'Kovács Anna'), (2, 'Szabó Éva'), (3, 'Tóth Zsuzsanna Erzs');
INSERT INTO pincer (pincer, pincer_nev) VALUES (2, 'Béla');

INSERT INTO cikkat (cikkat, cikkat_nev) VALUES (1, 'Festés'), (2, 'Vágás'), (3, 'Termékek');
INSERT INTO besorolas (besorolas, besorolas_nev) VALUES (1, 'Szolgáltatás'), (2, 'Kiskereskedelem');
INSERT INTO storno (storno, storno_nev) VALUES (1, 'Vendég meggondolta'), (2, 'Téves rögzítés');

INSERT INTO cikkszam (cikkazon, cikkszam, cikkszam_nev, ar, cikkat, besorolas, kategoria, bekerules) VALUES
  (1, 'FES1', 'Festés rövid hajra', 10000, 1, 1, 'Festés', 0),
  (2, 'VAG1', 'Női hajvágás és szárítás hosszú hajra', 6500, 2, 1, 'Vágás', 1500),
  (3, 'SAM1', 'Sampon 250 ml', 3000, 3, 2, 'Termék', 1800),
  (4, 'KEDV', 'Kedvezmény', 0, 0, 0, NULL, 0),
  (5, 'SZERV', 'Szervizdíj', 0, 0, 0, NULL, 0),
  (6, 'BON', 'Bónusz felhasználás', 0, 0, 0, NULL, 0),
  (7, 'MELIR', 'Melír', 12000, 1, 1, 'Festés', 0);

INSERT INTO mert (mert, mert_nev) VALUES (1, 'ml'), (2, 'db');
INSERT INTO gyujto (gyujto, gyujto_kod, gyujto_nev, mert, db, ar, minkeszlet, kelldb, torolve) VALUES
  (1, 'F60', 'Hajfesték 6/0', 1, 500, 30, 600, 'I', 'N'),
  (2, 'OX6', 'Oxidáló 6%', 1, 900, 4, 100, 'I', 'N'),
  (3, 'SAMP', 'Sampon 250 ml eladásra szánt kiszerelés', 2, 2, 1800, 2, 'I', 'N'),
  (4, 'KESZT', 'Kesztyű', 2, 40, 50, 100, 'N', 'N'),
  (5, 'TOR', 'Törölt gyűjtő', 2, 1, 1, 5, 'I', 'I'),
  (6, 'NULLA', 'Nincs minimum', 2, 0, 10, 0, 'I', 'N'),
  (7, 'HAB', 'Hajhab nagykiszerelés', 1, 12345678.5, 1, 10, 'I', 'N');
INSERT INTO cikkgyujto (cikkazon, gyujto, db) VALUES
  (1, 1, 60), (1, 2, 60), (7, 1, 30), (7, 2, 30), (3, 3, 1);

-- Closed days: 03-08 shifts 1 and 2 are closed, 03-09 has no row (counts as
-- closed), 03-10 is still open; 02-29 lies before the period.
INSERT INTO naplezar (nap, muszak, lezarva) VALUES
  ('2024-03-08', 1, 'I'), ('2024-03-08', 2, 'I'), ('2024-03-10', 1, 'N'), ('2024-03-11', 2, 'N');

INSERT INTO rendeles (rendelesazon, rendeles, datum, muszak, asztal, pincer, cikkazon, db, ar,
                      fizetve, torolve, storno, megjegyzes, rogzitve) VALUES
  (1, 100, '2024-02-29', 1, 1, 1, 1, 1, 9000, 'I', 'N', 0, NULL, '2024-02-29 10:00:00'),
  (2, 101, '2024-03-08', 1, 1, 1, 1, 1, 10000, 'I', 'N', 0, NULL, '2024-03-08 09:10:00'),
  (3, 101, '2024-03-08', 1, 1, 1, 3, 2, 3000, 'I', 'N', 0, NULL, '2024-03-08 09:11:00'),
  (4, 101, '2024-03-08', 1, 1, 1, 4, 1, -1600, 'I', 'N', 0, 'Kiss Éva Kedv: 10%', '2024-03-08 09:40:00'),
  (5, 102, '2024-03-08', 1, 2, 2, 2, 1, 6500, 'I', 'N', 0, NULL, '2024-03-08 10:00:00'),
  (6, 102, '2024-03-08', 1, 2, 2, 5, 1, 650, 'I', 'N', 0, 'Kedv: 10%', '2024-03-08 10:30:00'),
  (7, 102, '2024-03-08', 1, 2, 2, 7, 1, 12000, 'N', 'I', 1, NULL, '2024-03-08 10:05:00'),
  (8, 103, '2024-03-08', 1, 3, 0, 7, 1, 12000, 'I', 'N', 0, NULL, '2024-03-08 11:00:00'),
  (9, 103, '2024-03-08', 1, 3, 0, 3, -1, 3000, 'I', 'N', 0, 'visszahozta', '2024-03-08 11:05:00'),
  (10, 103, '2024-03-08', 1, 3, 0, 6, -1, 500, 'I', 'N', 0, 'Bonusz felhasznalas', '2024-03-08 11:06:00'),
  (11, 0, '2024-03-08', 1, 3, 0, 3, 1, 3000, 'N', 'N', 0, NULL, '2024-03-08 11:30:00'),
  (12, 104, '2024-03-08', 2, 1, 1, 2, 2, 6500, 'I', 'N', 0, NULL, '2024-03-08 15:00:00'),
  (13, 104, '2024-03-08', 2, 1, 1, 0, 1, -500, 'I', 'N', 0, 'Kedv: 5%', '2024-03-08 15:10:00'),
  (14, 105, '2024-03-09', 1, 2, 2, 1, 1, 10000, 'I', 'N', 0, NULL, '2024-03-09 09:00:00'),
  (15, 105, '2024-03-09', 1, 2, 2, 3, 1, 3000, 'I', 'I', 2, NULL, '2024-03-09 09:05:00'),
  (16, 106, '2024-03-10', 1, 1, 1, 3, 1, 3000, 'I', 'N', 0, NULL, '2024-03-10 12:00:00');

INSERT INTO rendelma (rendelesazon, rendeles, datum, muszak, asztal, pincer, cikkazon, db, ar,
                      fizetve, torolve, storno, megjegyzes, rogzitve) VALUES
  (101, 201, '2024-03-11', 2, 1, 1, 1, 1, 10000, 'I', 'N', 0, NULL, '2024-03-11 14:00:00'),
  (102, 201, '2024-03-11', 2, 1, 1, 4, 1, -1000, 'I', 'N', 0, 'Kedv: 10%', '2024-03-11 14:20:00'),
  (103, 201, '2024-03-11', 2, 1, 1, 6, -1, 300, 'I', 'N', 0, 'Bonusz felhasznalas', '2024-03-11 14:21:00'),
  (104, 202, '2024-03-11', 2, 2, 2, 2, 1, 6500, 'I', 'N', 0, NULL, '2024-03-11 14:30:00'),
  (105, 202, '2024-03-11', 2, 2, 2, 3, 1, 3000, 'I', 'N', 0, NULL, '2024-03-11 14:31:00'),
  (106, 202, '2024-03-11', 2, 2, 2, 5, 1, 650, 'I', 'N', 0, 'Kedv: 10%', '2024-03-11 14:50:00'),
  (107, 202, '2024-03-11', 2, 2, 2, 7, 1, 12000, 'N', 'I', 1, NULL, '2024-03-11 14:32:00'),
  (108, 202, '2024-03-11', 2, 2, 2, 3, -1, 3000, 'I', 'N', 0, 'visszahozta', '2024-03-11 14:40:00'),
  (109, 0, '2024-03-11', 2, 3, 0, 1, 1, 10000, 'N', 'N', 0, NULL, '2024-03-11 15:00:00'),
  (110, 0, '2024-03-11', 2, 3, 0, 4, 1, -1000, 'N', 'N', 0, 'Kedv: 10%', '2024-03-11 15:01:00');

INSERT INTO ugyfel (ugyfel, ugyfel_nev, osszeg, bonusz) VALUES
  (1, 'Kiss Éva', 2000, 200), (2, 'Nagy Ödön', 0, 150);
INSERT INTO bonusz (bonusz, ugyfel, osszeg_be, osszeg_ki, egyenleg, rogzitve) VALUES
  (1, 1, 500, 0, 500, '2024-03-01 00:00:00'),
  (2, 1, 0, 300, 200, '2024-03-10 23:59:59'),
  (3, 2, 100, 0, 100, '2024-03-11 00:00:00'),
  (4, 2, 50, 0, 50, '2024-02-29 23:59:59');
INSERT INTO ugyfel_ados (ugyfel_ados, ugyfel, hiteltip, datum, blokk, osszeg) VALUES
  (1, 1, 'P', '2024-03-02', 'Blokk', 5000),
  (2, 1, 'M', '2024-03-05', 'Törlesztés', -3000),
  (3, 2, 'M', '2024-03-10', 'Törlesztés', -1500),
  (4, 2, 'M', '2024-03-11', 'Törlesztés', -700);
INSERT INTO karton (karton, gyujto, regidb, ujdb, db, felhasznalo, rogzitve) VALUES
  (1, 1, 520, 500, -20, 'rendszergazda', '2024-03-05 10:15:00'),
  (2, 2, 880, 900, 20, 'recepcio', '2024-03-10 18:00:00'),
  (3, 3, 3, 2, -1, 'recepcio', '2024-03-11 08:00:00');
