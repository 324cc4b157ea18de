#pragma once

// A synthetic sales history for the report statements' tests and the
// report benchmark: a salon's master data (service points, waiters,
// classifications, categories, items with recipes of stock holders,
// commission rates, the discount and service-charge items in the settings)
// and ten years (by default) of closed shifts with their order lines in
// `rendeles`, and the turnover summaries of those lines (ForgOsszeg.h).
// Deterministic: the same settings give the same rows.
//
// The lines follow the shape of a busy salon: about 2.1 lines per order,
// two shifts a day, orders spread over the opening hours 8:00 to 19:00,
// popular items sold far more often than the rest, 10 % of the lines with
// two pieces and 5 % with half, 0.5 % returns (negative quantity), a
// discount line on every 60th line and a service charge on every 97th,
// 2 % voided lines (a quarter of them never settled). Every 1000th line is a
// discount written while no discount item was set (item 0) and every 500th
// order belongs to a service point deleted since (asztalok + 1), so the
// reports meet lines without an item or a service point. Built with the
// server's sequence tables (MariaDB).

#include "Kapcsolat.h"

#include <QDate>

struct TortenetBeallitas {
    int sorok = 1000000; // order lines
    QDate utolsoNap = QDate(2025, 12, 31);
    int napok = 3653;  // days up to utolsoNap (ten years)
    int asztalok = 12; // service points
    int cikkek = 400;  // items sold (plus the discount and service charge)
    int gyujtok = 150; // stock holders in the recipes
    int besorolasok = 6;
    int kategoriak = 8;

    QDate elsoNap() const { return utolsoNap.addDays(-(napok - 1)); }
    // The discount and the service-charge items.
    int kedvCikk() const { return cikkek + 1; }
    int szervCikk() const { return cikkek + 2; }
};

// Empties the tables it fills and fills them anew on the connection's
// database (the schema loaded). Throws DbHiba.
void TortenetGeneral(const TortenetBeallitas& b, QSqlDatabase db = Kapcsolat::fo());
