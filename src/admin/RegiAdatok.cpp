#include "RegiAdatok.h"

#include "Adatbazisok.h"
#include "Datumbe.h"
#include "DbHiba.h"
#include "HibaKezeles.h"
#include "KozosDB.h"
#include "Seged.h"
#include "Tranzakcio.h"
#include "Uzenetek.h"

namespace
{
const QString felirat = QStringLiteral("Régi adatok törlése");
}

QString RegiAdatokNaploSzoveg(const QDate& datum)
{
    return felirat + QStringLiteral(": ") + SqlDatum(datum);
}

QString RegiAdatokUtasitas(const QDate& datum)
{
    return QStringLiteral("CALL sp_torol(") + SqlDatum(datum) + QStringLiteral(");");
}

QDate RegiAdatokAlapDatum(const QDate& ma)
{
    return ma.addMonths(-3);
}

void RegiAdatokTorol(const QDate& datum)
{
    Naploz(RegiAdatokNaploSzoveg(datum));
    // sp_torol is one transaction by itself: its deletes and the purged
    // lines taken out of the turnover summaries (under the guard it joins
    // the guard's transaction instead). The guard adds the retry: a purge
    // that met a deadlock or a lock wait timeout, e.g. with a day close or a
    // sale at the same moment, is rolled back and runs again.
    TranzakcioIsmetel([&] { SqlFuttat(RegiAdatokUtasitas(datum)); });
}

bool RegiAdatokTorlese(QWidget* szulo)
{
    QDate datum = RegiAdatokAlapDatum();
    if (!DatumKer(datum, QString(), szulo))
        return false;
    // "Old" data ends before today at the latest: a mistyped later year
    // would purge the whole history.
    if (datum > QDate::currentDate()) {
        HibaUzenet(QStringLiteral("A dátum nem lehet későbbi a mai napnál."), szulo);
        return false;
    }
    if (!Megerosites(
            QStringLiteral(
                "Valóban töröljem a régi adatokat?\r\nA művelet végleges törlést eredményez!"),
            QStringLiteral("Megerősítés"), szulo))
        return false;
    return HibaKezel(szulo, [&] { RegiAdatokTorol(datum); });
}
