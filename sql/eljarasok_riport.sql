-- Vexlo.F database: result-set procedures of the reports.
--
-- Periods are given as two dates, pd1 (first day) and pd2 (last day), both
-- included. Turnover means the paid, not voided lines of the history table
-- `rendeles` (closed business days): fizetve='I' AND torolve='N', the amount
-- of a line being db*ar.
--
-- Unit cost of a sale item (sp_bekerules, sp_haszon): the cost of its recipe,
-- SUM(cikkgyujto.db * gyujto.ar), when it has recipe lines; otherwise the
-- typed cost price cikkszam.bekerules. Category of an item: the name of its
-- category (cikkat.cikkat_nev), or its free-text `kategoria` when it has no
-- category.


-- The price list: code, name, price 1 and category name of every live item
-- (torolve='N'), ordered by category and code for the grouped report.
DROP PROCEDURE IF EXISTS sp_arlista;
DELIMITER $$
CREATE PROCEDURE sp_arlista()
BEGIN
  SELECT c.cikkszam,
         c.cikkszam_nev,
         c.ar,
         k.cikkat_nev
    FROM cikkszam c
    LEFT OUTER JOIN cikkat k ON (k.cikkat = c.cikkat)
   WHERE c.torolve = 'N'
   ORDER BY k.cikkat_nev, c.cikkszam, c.cikkazon;
END$$
DELIMITER ;


-- Cost calculation of the live items: price, unit cost and margin. The
-- margin `arres` is the markup on cost in per cent, (ar - bekerules) /
-- bekerules * 100 (the report prints it with "##0%"); it is NULL when the
-- item has no cost, where a markup has no meaning.
DROP PROCEDURE IF EXISTS sp_bekerules;
DELIMITER $$
CREATE PROCEDURE sp_bekerules()
BEGIN
  SELECT t.cikkszam,
         t.cikkszam_nev,
         t.kategoria,
         t.ar,
         t.bekerules,
         IF(t.bekerules > 0, (t.ar - t.bekerules) / t.bekerules * 100, NULL) AS arres
    FROM (SELECT c.cikkazon,
                 c.cikkszam,
                 c.cikkszam_nev,
                 COALESCE(NULLIF(k.cikkat_nev, ''), c.kategoria, '') AS kategoria,
                 COALESCE(c.ar, 0) AS ar,
                 IF(r.cikkazon IS NULL, COALESCE(c.bekerules, 0), COALESCE(r.koltseg, 0)) AS bekerules
            FROM cikkszam c
            LEFT OUTER JOIN cikkat k ON (k.cikkat = c.cikkat)
            LEFT OUTER JOIN (SELECT cg.cikkazon, SUM(cg.db * g.ar) AS koltseg
                               FROM cikkgyujto cg
                               INNER JOIN gyujto g ON (g.gyujto = cg.gyujto)
                              GROUP BY cg.cikkazon) r ON (r.cikkazon = c.cikkazon)
           WHERE c.torolve = 'N') t
   ORDER BY t.kategoria, t.cikkszam_nev, t.cikkazon;
END$$
DELIMITER ;


-- Credit repayments of the period: the repayment rows (hiteltip 'M') of the
-- debt ledger with the customer's name. The ledger stores a repayment
-- negated; here `osszeg` is the amount repaid, positive, so the report's
-- total is the money that came in.
DROP PROCEDURE IF EXISTS sp_adosfizet;
DELIMITER $$
CREATE PROCEDURE sp_adosfizet(
  IN pd1 DATE,
  IN pd2 DATE)
BEGIN
  SELECT a.ugyfel_ados,
         a.ugyfel,
         a.hiteltip,
         a.datum,
         a.blokk,
         -a.osszeg AS osszeg,
         u.ugyfel_nev
    FROM ugyfel_ados a
    LEFT OUTER JOIN ugyfel u ON (u.ugyfel = a.ugyfel)
   WHERE a.hiteltip = 'M'
     AND a.datum BETWEEN pd1 AND pd2
   ORDER BY a.datum, a.ugyfel_ados;
END$$
DELIMITER ;


-- ---------------------------------------------------------------------------
-- Turnover summaries (forgosszeg, forgosszeg_ora, forgosszeg_allapot; see
-- the tables). None of these procedures opens a transaction of its own
-- inside a caller's: with autocommit off they join it.
-- ---------------------------------------------------------------------------

-- The sums of all lines of the history, computed anew; the summaries are
-- exact from then on (forgosszeg_allapot.tol the earliest date). Runs in the
-- caller's transaction.
DROP PROCEDURE IF EXISTS sp_forgosszeg_szamol;
DELIMITER $$
CREATE PROCEDURE sp_forgosszeg_szamol()
BEGIN
  DELETE FROM forgosszeg_allapot;
  DELETE FROM forgosszeg;
  DELETE FROM forgosszeg_ora;
  INSERT INTO forgosszeg (szint, kezdet, asztal, cikkazon, db, osszar)
    SELECT 'H', r.datum - INTERVAL (DAYOFMONTH(r.datum) - 1) DAY, r.asztal, r.cikkazon,
           SUM(r.db), SUM(r.db * r.ar)
      FROM rendeles r
     WHERE r.fizetve = 'I' AND r.torolve = 'N' AND r.datum IS NOT NULL
     GROUP BY 2, 3, 4;
  INSERT INTO forgosszeg (szint, kezdet, asztal, cikkazon, db, osszar)
    SELECT 'E', MAKEDATE(YEAR(h.kezdet), 1), h.asztal, h.cikkazon, SUM(h.db), SUM(h.osszar)
      FROM forgosszeg h
     WHERE h.szint = 'H'
     GROUP BY 2, 3, 4;
  INSERT INTO forgosszeg_ora (datum, ora, osszar)
    SELECT r.datum, COALESCE(HOUR(r.rogzitve), -1), SUM(r.db * r.ar)
      FROM rendeles r
     WHERE r.fizetve = 'I' AND r.torolve = 'N' AND r.datum IS NOT NULL
     GROUP BY 1, 2;
  INSERT INTO forgosszeg_allapot (azon, tol) VALUES (1, '1000-01-01');
END$$
DELIMITER ;


-- Rebuilds the summaries from the lines (after a restore, or when
-- sp_forgosszeg_ellenoriz found a difference), in one transaction.
DROP PROCEDURE IF EXISTS sp_forgosszeg_epit;
DELIMITER $$
CREATE PROCEDURE sp_forgosszeg_epit()
BEGIN
  DECLARE vtranz INT DEFAULT 0;
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
  BEGIN
    IF vtranz = 1 THEN
      ROLLBACK;
    END IF;
    RESIGNAL;
  END;
  IF @@autocommit = 1 THEN
    START TRANSACTION;
    SET vtranz = 1;
  END IF;
  CALL sp_forgosszeg_szamol();
  IF vtranz = 1 THEN
    COMMIT;
  END IF;
END$$
DELIMITER ;


-- The day close's part, inside its transaction and before the shift's lines
-- leave rendelma: the paid, not voided lines of the shift are added to the
-- sums of their month, year, day and hour. A database without summaries
-- gets them here, from the history so far plus this shift. The state row is
-- locked first, so closes and rebuilds take their turns.
DROP PROCEDURE IF EXISTS sp_forgosszeg_napzar;
DELIMITER $$
CREATE PROCEDURE sp_forgosszeg_napzar(
  IN pnap DATE,
  IN pmuszak INT)
BEGIN
  DECLARE vtol DATE DEFAULT NULL;
  SELECT MAX(tol) INTO vtol FROM forgosszeg_allapot WHERE azon = 1 FOR UPDATE;
  IF vtol IS NULL THEN
    CALL sp_forgosszeg_szamol();
    SET vtol = (SELECT tol FROM forgosszeg_allapot WHERE azon = 1);
  END IF;
  IF pnap >= vtol THEN
    INSERT INTO forgosszeg (szint, kezdet, asztal, cikkazon, db, osszar)
      SELECT 'H', pnap - INTERVAL (DAYOFMONTH(pnap) - 1) DAY, m.asztal, m.cikkazon,
             SUM(m.db), SUM(m.db * m.ar)
        FROM rendelma m
       WHERE m.datum = pnap AND m.muszak = pmuszak AND m.fizetve = 'I' AND m.torolve = 'N'
       GROUP BY m.asztal, m.cikkazon
    ON DUPLICATE KEY UPDATE db = db + VALUES(db), osszar = osszar + VALUES(osszar);
    INSERT INTO forgosszeg (szint, kezdet, asztal, cikkazon, db, osszar)
      SELECT 'E', MAKEDATE(YEAR(pnap), 1), m.asztal, m.cikkazon, SUM(m.db), SUM(m.db * m.ar)
        FROM rendelma m
       WHERE m.datum = pnap AND m.muszak = pmuszak AND m.fizetve = 'I' AND m.torolve = 'N'
       GROUP BY m.asztal, m.cikkazon
    ON DUPLICATE KEY UPDATE db = db + VALUES(db), osszar = osszar + VALUES(osszar);
    INSERT INTO forgosszeg_ora (datum, ora, osszar)
      SELECT pnap, COALESCE(HOUR(m.rogzitve), -1), SUM(m.db * m.ar)
        FROM rendelma m
       WHERE m.datum = pnap AND m.muszak = pmuszak AND m.fizetve = 'I' AND m.torolve = 'N'
       GROUP BY 2
    ON DUPLICATE KEY UPDATE osszar = osszar + VALUES(osszar);
  END IF;
END$$
DELIMITER ;


-- The purge's part, after the lines before pdatum left the history: the
-- sums of the months and years before it go, the month and the year that
-- pdatum cuts are added up again from the lines that stay. Runs inside the
-- purge's transaction (sp_torol); it opens none of its own, which would
-- commit the purge's half-done work.
DROP PROCEDURE IF EXISTS sp_forgosszeg_torol;
DELIMITER $$
CREATE PROCEDURE sp_forgosszeg_torol(
  IN pdatum DATE)
BEGIN
  DECLARE vho DATE;
  DECLARE vev DATE;
  DECLARE vn INT;
  IF pdatum IS NULL THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Hiányzó dátum.';
  END IF;
  SET vho = pdatum - INTERVAL (DAYOFMONTH(pdatum) - 1) DAY;
  SET vev = MAKEDATE(YEAR(pdatum), 1);
  SELECT COUNT(*) INTO vn FROM forgosszeg_allapot WHERE azon = 1 FOR UPDATE;
  DELETE FROM forgosszeg_ora WHERE datum < pdatum;
  DELETE FROM forgosszeg WHERE szint = 'H' AND kezdet <= vho;
  DELETE FROM forgosszeg WHERE szint = 'E' AND kezdet <= vev;
  -- Without summaries (never built) there is nothing to add up again.
  IF vn > 0 THEN
    INSERT INTO forgosszeg (szint, kezdet, asztal, cikkazon, db, osszar)
      SELECT 'H', vho, r.asztal, r.cikkazon, SUM(r.db), SUM(r.db * r.ar)
        FROM rendeles r
       WHERE r.fizetve = 'I' AND r.torolve = 'N' AND r.datum BETWEEN vho AND LAST_DAY(vho)
       GROUP BY r.asztal, r.cikkazon;
    INSERT INTO forgosszeg (szint, kezdet, asztal, cikkazon, db, osszar)
      SELECT 'E', vev, h.asztal, h.cikkazon, SUM(h.db), SUM(h.osszar)
        FROM forgosszeg h
       WHERE h.szint = 'H' AND h.kezdet BETWEEN vev AND vev + INTERVAL 11 MONTH
       GROUP BY h.asztal, h.cikkazon;
  END IF;
END$$
DELIMITER ;


-- Every sum that differs from the lines it sums, from forgosszeg_allapot.tol
-- on: one row per month or year, service point and item (szint 'H' or 'E')
-- or per day and hour (szint 'O', kezdet the day, ora the hour), with the
-- stored sums and those of the lines (NULL where one side has no row). No
-- rows: the summaries are sound, or there are none (the reports then read
-- the lines).
DROP PROCEDURE IF EXISTS sp_forgosszeg_ellenoriz;
DELIMITER $$
CREATE PROCEDURE sp_forgosszeg_ellenoriz()
BEGIN
  DECLARE vtol DATE DEFAULT NULL;
  SET vtol = COALESCE((SELECT tol FROM forgosszeg_allapot WHERE azon = 1), '9999-01-01');
  -- The lines' own sums set against the stored ones, both ways: sums of the
  -- lines missing from the summaries or stored otherwise, and stored sums of
  -- no lines. One statement on derived tables (no temporary tables, so that
  -- it runs the same on every node of a cluster).
  SELECT t.szint, t.kezdet, t.asztal, t.cikkazon, f.db, f.osszar, t.db, t.osszar
    FROM (SELECT 'H' AS szint, r.datum - INTERVAL (DAYOFMONTH(r.datum) - 1) DAY AS kezdet,
                 r.asztal, r.cikkazon, SUM(r.db) AS db, SUM(r.db * r.ar) AS osszar
            FROM rendeles r
           WHERE r.fizetve = 'I' AND r.torolve = 'N' AND r.datum >= vtol
           GROUP BY 2, 3, 4
          UNION ALL
          SELECT 'E', MAKEDATE(YEAR(r.datum), 1), r.asztal, r.cikkazon, SUM(r.db),
                 SUM(r.db * r.ar)
            FROM rendeles r
           WHERE r.fizetve = 'I' AND r.torolve = 'N' AND r.datum >= vtol
           GROUP BY 2, 3, 4) t
    LEFT OUTER JOIN forgosszeg f
      ON (f.szint = t.szint AND f.kezdet = t.kezdet AND f.asztal = t.asztal
          AND f.cikkazon = t.cikkazon)
   WHERE f.szint IS NULL OR ABS(f.db - t.db) > 0.0001 OR ABS(f.osszar - t.osszar) > 0.0001
  UNION ALL
  SELECT f.szint, f.kezdet, f.asztal, f.cikkazon, f.db, f.osszar, NULL, NULL
    FROM forgosszeg f
    LEFT OUTER JOIN
         (SELECT 'H' AS szint, r.datum - INTERVAL (DAYOFMONTH(r.datum) - 1) DAY AS kezdet,
                 r.asztal, r.cikkazon
            FROM rendeles r
           WHERE r.fizetve = 'I' AND r.torolve = 'N' AND r.datum >= vtol
           GROUP BY 2, 3, 4
          UNION ALL
          SELECT 'E', MAKEDATE(YEAR(r.datum), 1), r.asztal, r.cikkazon
            FROM rendeles r
           WHERE r.fizetve = 'I' AND r.torolve = 'N' AND r.datum >= vtol
           GROUP BY 2, 3, 4) t
      ON (t.szint = f.szint AND t.kezdet = f.kezdet AND t.asztal = f.asztal
          AND t.cikkazon = f.cikkazon)
   WHERE f.kezdet >= vtol AND t.szint IS NULL
  UNION ALL
  SELECT 'O', t.datum, t.ora, 0, IF(o.datum IS NULL, NULL, 0), o.osszar, 0, t.osszar
    FROM (SELECT r.datum, COALESCE(HOUR(r.rogzitve), -1) AS ora, SUM(r.db * r.ar) AS osszar
            FROM rendeles r
           WHERE r.fizetve = 'I' AND r.torolve = 'N' AND r.datum >= vtol
           GROUP BY 1, 2) t
    LEFT OUTER JOIN forgosszeg_ora o ON (o.datum = t.datum AND o.ora = t.ora)
   WHERE o.datum IS NULL OR ABS(o.osszar - t.osszar) > 0.0001
  UNION ALL
  SELECT 'O', o.datum, o.ora, 0, 0, o.osszar, NULL, NULL
    FROM forgosszeg_ora o
    LEFT OUTER JOIN
         (SELECT r.datum, COALESCE(HOUR(r.rogzitve), -1) AS ora
            FROM rendeles r
           WHERE r.fizetve = 'I' AND r.torolve = 'N' AND r.datum >= vtol
           GROUP BY 1, 2) t
      ON (t.datum = o.datum AND t.ora = o.ora)
   WHERE o.datum >= vtol AND t.datum IS NULL
  ORDER BY 1, 2, 3, 4;
END$$
DELIMITER ;


-- The bounds of a period pd1..pd2 that the summaries serve: the whole years
-- from py1 to pye (py1 later than pye: none), the whole months from pm1 to
-- pme (the lines of pm1..pme are not read), all from
-- forgosszeg_allapot.tol on.
DROP PROCEDURE IF EXISTS sp_forgosszeg_hatarok;
DELIMITER $$
CREATE PROCEDURE sp_forgosszeg_hatarok(
  IN pd1 DATE,
  IN pd2 DATE,
  OUT py1 DATE,
  OUT pye DATE,
  OUT pm1 DATE,
  OUT pme DATE)
BEGIN
  DECLARE vq1 DATE;
  SET vq1 = GREATEST(pd1, COALESCE((SELECT tol FROM forgosszeg_allapot WHERE azon = 1),
                                   '9999-01-01'));
  SET py1 = MAKEDATE(YEAR(vq1 - INTERVAL 1 DAY) + 1, 1);
  SET pye = MAKEDATE(YEAR(pd2 + INTERVAL 1 DAY), 1) - INTERVAL 1 DAY;
  SET pm1 = LAST_DAY(vq1 - INTERVAL 1 DAY) + INTERVAL 1 DAY;
  SET pme = LAST_DAY(pd2 + INTERVAL 1 DAY - INTERVAL 1 MONTH);
END$$
DELIMITER ;


-- Computed raw-material use of the period: for every stock holder, the sum
-- over the period's sold lines of line quantity times the recipe quantity
-- (today's recipes). Holders that nothing consumed are not listed.
--
-- The lines are added up per item first and only those sums are multiplied
-- by the recipes (the same numbers: the recipe quantity is the same for
-- every line of an item); the whole years and months of the period come
-- from the turnover summaries (sp_forgosszeg_hatarok), only the days at its
-- ends from the lines, read from the history's day key. STRAIGHT_JOIN keeps the per-item sums in
-- front of the recipes: were the recipes read first, the server could
-- reach the lines item by item through the item key, over the whole
-- history instead of the period.
DROP PROCEDURE IF EXISTS sp_alapanyagfogy;
DELIMITER $$
CREATE PROCEDURE sp_alapanyagfogy(
  IN pd1 DATE,
  IN pd2 DATE)
BEGIN
  DECLARE vy1, vye, vm1, vme DATE;
  CALL sp_forgosszeg_hatarok(pd1, pd2, vy1, vye, vm1, vme);
  SELECT g.gyujto_kod,
         g.gyujto_nev,
         f.mennyiseg
    FROM (SELECT cg.gyujto, SUM(e.db * cg.db) AS mennyiseg
            FROM (SELECT u.cikkazon, SUM(u.db) AS db
                    FROM (SELECT r.cikkazon, SUM(r.db) AS db
                            FROM rendeles r
                           WHERE r.fizetve = 'I'
                             AND r.torolve = 'N'
                             AND r.datum BETWEEN pd1 AND pd2
                             AND NOT (r.datum BETWEEN vm1 AND vme)
                           GROUP BY r.cikkazon
                          UNION ALL
                          SELECT f.cikkazon, f.db
                            FROM forgosszeg f
                           WHERE f.szint = 'E' AND f.kezdet BETWEEN vy1 AND vye
                          UNION ALL
                          SELECT f.cikkazon, f.db
                            FROM forgosszeg f
                           WHERE f.szint = 'H' AND f.kezdet BETWEEN vm1 AND vme
                             AND NOT (f.kezdet BETWEEN vy1 AND vye)) u
                   GROUP BY u.cikkazon) e
            STRAIGHT_JOIN cikkgyujto cg ON (cg.cikkazon = e.cikkazon)
           GROUP BY cg.gyujto) f
    STRAIGHT_JOIN gyujto g ON (g.gyujto = f.gyujto)
   ORDER BY g.gyujto_kod, g.gyujto;
END$$
DELIMITER ;


-- Profit by margin for the period, per sold item: quantity `db`, sales value
-- `elad_ar` (SUM(db*ar)) and purchase value `besz_ar` (quantity times the
-- item's unit cost), grouped and ordered by category. Discount lines are
-- items too and lower the sales value of their category; a line without an
-- item (a discount written while no discount item was set) counts with an
-- empty category and no cost, so the sales values add up to the turnover.
-- The whole years and months of the period come from the turnover
-- summaries, only the days at its ends from the lines.
DROP PROCEDURE IF EXISTS sp_haszon;
DELIMITER $$
CREATE PROCEDURE sp_haszon(
  IN pd1 DATE,
  IN pd2 DATE)
BEGIN
  DECLARE vy1, vye, vm1, vme DATE;
  CALL sp_forgosszeg_hatarok(pd1, pd2, vy1, vye, vm1, vme);
  SELECT COALESCE(NULLIF(k.cikkat_nev, ''), c.kategoria, '') AS kategoria,
         c.cikkszam_nev,
         e.db,
         e.elad_ar,
         e.db * IF(r.cikkazon IS NULL, COALESCE(c.bekerules, 0), COALESCE(r.koltseg, 0)) AS besz_ar
    FROM (SELECT u.cikkazon, SUM(u.db) AS db, SUM(u.osszar) AS elad_ar
            FROM (SELECT rl.cikkazon, SUM(rl.db) AS db, SUM(rl.db * rl.ar) AS osszar
                    FROM rendeles rl
                   WHERE rl.fizetve = 'I'
                     AND rl.torolve = 'N'
                     AND rl.datum BETWEEN pd1 AND pd2
                     AND NOT (rl.datum BETWEEN vm1 AND vme)
                   GROUP BY rl.cikkazon
                  UNION ALL
                  SELECT f.cikkazon, f.db, f.osszar
                    FROM forgosszeg f
                   WHERE f.szint = 'E' AND f.kezdet BETWEEN vy1 AND vye
                  UNION ALL
                  SELECT f.cikkazon, f.db, f.osszar
                    FROM forgosszeg f
                   WHERE f.szint = 'H' AND f.kezdet BETWEEN vm1 AND vme
                     AND NOT (f.kezdet BETWEEN vy1 AND vye)) u
           GROUP BY u.cikkazon) e
    LEFT OUTER JOIN cikkszam c ON (c.cikkazon = e.cikkazon)
    LEFT OUTER JOIN cikkat k ON (k.cikkat = c.cikkat)
    LEFT OUTER JOIN (SELECT cg.cikkazon, SUM(cg.db * g.ar) AS koltseg
                       FROM cikkgyujto cg
                       INNER JOIN gyujto g ON (g.gyujto = cg.gyujto)
                      GROUP BY cg.cikkazon) r ON (r.cikkazon = c.cikkazon)
   ORDER BY 1, c.cikkszam_nev, c.cikkazon;
END$$
DELIMITER ;


-- Turnover by weekday for the period: always seven rows, `nap` 1 (Monday,
-- "Hétfő") to 7 (Sunday, "Vasárnap"). `osszar` is the weekday's total;
-- `atlag`, `maximum` and `minimum` are the average, largest and smallest
-- daily turnover over the business days of that weekday that had any sales
-- (a closed day does not pull the average down). A weekday without sales
-- shows 0 everywhere. The days' turnover comes from the summary per day and
-- hour (forgosszeg_ora), for days before the summaries from the lines.
DROP PROCEDURE IF EXISTS sp_naponkent;
DELIMITER $$
CREATE PROCEDURE sp_naponkent(
  IN pd1 DATE,
  IN pd2 DATE)
BEGIN
  DECLARE vtol DATE;
  SET vtol = COALESCE((SELECT tol FROM forgosszeg_allapot WHERE azon = 1), '9999-01-01');
  SELECT n.nap,
         n.nap_nev,
         COALESCE(SUM(d.osszar), 0) AS osszar,
         COALESCE(AVG(d.osszar), 0) AS atlag,
         COALESCE(MAX(d.osszar), 0) AS maximum,
         COALESCE(MIN(d.osszar), 0) AS minimum
    FROM (SELECT 1 AS nap, 'Hétfő' AS nap_nev
          UNION ALL SELECT 2, 'Kedd'
          UNION ALL SELECT 3, 'Szerda'
          UNION ALL SELECT 4, 'Csütörtök'
          UNION ALL SELECT 5, 'Péntek'
          UNION ALL SELECT 6, 'Szombat'
          UNION ALL SELECT 7, 'Vasárnap') n
    LEFT OUTER JOIN (SELECT r.datum, SUM(r.db * r.ar) AS osszar
                       FROM rendeles r
                      WHERE r.fizetve = 'I'
                        AND r.torolve = 'N'
                        AND r.datum BETWEEN pd1 AND LEAST(pd2, vtol - INTERVAL 1 DAY)
                      GROUP BY r.datum
                     UNION ALL
                     SELECT o.datum, SUM(o.osszar)
                       FROM forgosszeg_ora o
                      WHERE o.datum BETWEEN GREATEST(pd1, vtol) AND pd2
                      GROUP BY o.datum) d ON (WEEKDAY(d.datum) + 1 = n.nap)
   GROUP BY n.nap, n.nap_nev
   ORDER BY n.nap;
END$$
DELIMITER ;


-- Stock count corrections recorded in the period (by the day they were
-- recorded), in the order of recording: row number, time, user, the
-- correction (new minus old quantity) and the holder's name.
DROP PROCEDURE IF EXISTS sp_karton;
DELIMITER $$
CREATE PROCEDURE sp_karton(
  IN pd1 DATE,
  IN pd2 DATE)
BEGIN
  SELECT k.karton,
         k.rogzitve,
         k.felhasznalo,
         k.db,
         g.gyujto_nev
    FROM karton k
    LEFT OUTER JOIN gyujto g ON (g.gyujto = k.gyujto)
   WHERE k.rogzitve >= pd1
     AND k.rogzitve < pd2 + INTERVAL 1 DAY
   ORDER BY k.rogzitve, k.karton;
END$$
DELIMITER ;


-- One stock document for printing: the header fields (the columns of
-- `mozgas`, with `ar` the document total, and `mozgazstr`, for example
-- B0000012) on every row, and one row per line in line order with the
-- holder's code, name and unit, the quantity `db`, the unit price `egysar`
-- as entered on the line and the line value `brutto` = db * egysar. The
-- lines' `brutto` add up to the document total. A document without lines or
-- an unknown document gives no rows.
DROP PROCEDURE IF EXISTS sp_bevszall;
DELIMITER $$
CREATE PROCEDURE sp_bevszall(
  IN pmozgas INT)
BEGIN
  SELECT m.mozgas,
         m.datum,
         m.ugyfel,
         m.konyvelve,
         m.storno,
         m.prntip,
         m.mozgaz,
         m.ar,
         m.rogzitve,
         m.felhasznalo,
         CONCAT(m.prntip, LPAD(m.mozgaz, 7, '0')) AS mozgazstr,
         s.sor,
         s.gyujto,
         g.gyujto_kod,
         g.gyujto_nev,
         me.mert_nev,
         s.db,
         s.ar AS egysar,
         s.db * s.ar AS brutto
    FROM mozgas m
    INNER JOIN mozgas_sorok s ON (s.mozgas = m.mozgas)
    LEFT OUTER JOIN gyujto g ON (g.gyujto = s.gyujto)
    LEFT OUTER JOIN mert me ON (me.mert = g.mert)
   WHERE m.mozgas = pmozgas
   ORDER BY s.sor;
END$$
DELIMITER ;


-- A database that has a history but no summaries yet (made before them)
-- gets them when this script brings it up to date; an empty one gets them
-- at its first day close.
DROP PROCEDURE IF EXISTS sp_forgosszeg_kell;
DELIMITER $$
CREATE PROCEDURE sp_forgosszeg_kell()
BEGIN
  IF NOT EXISTS (SELECT 1 FROM forgosszeg_allapot WHERE azon = 1)
     AND EXISTS (SELECT 1 FROM rendeles) THEN
    CALL sp_forgosszeg_epit();
  END IF;
END$$
DELIMITER ;
CALL sp_forgosszeg_kell();
