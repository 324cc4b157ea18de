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
    // sp_torol takes the purged lines out of the turnover summaries too, in
    // the same transaction: the sums never count lines that are gone.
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
