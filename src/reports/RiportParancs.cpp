// The table of the report commands and the presets of their periods.

#include "RiportParancs.h"

#include "Seged.h"

namespace
{

using R = Riport;
using P = RMinta;

// Several rows run the same report and differ only in how they gather arguments. For example,
// ForgBesMost runs at once under aBesNyom, for a date under aNyomBesDatum, and for a period under
// aNyomBesIdoszak. The fourth field is written out only for discount summaries; every other row
// keeps its default of true. The aSzervDij rows pass false to the same reports as the aKedvOssz
// rows.
QList<RiportParancs> tabla()
{
    return {
        {QStringLiteral("aNyomKlt"), R::Nyomklt, P::Most},
        {QStringLiteral("aMinkeszlet"), R::MinKlt, P::Most},
        {QStringLiteral("aEgyAsztal"), R::EgyAsztal, P::Most},
        {QStringLiteral("aForgAsztal"), R::ForgAsztal, P::Most},
        {QStringLiteral("aForgKatMost"), R::ForgKatMost, P::Most},
        {QStringLiteral("aNyomForgMost2"), R::ForgKatMost2, P::Most},
        {QStringLiteral("aBesNyom"), R::ForgBesMost, P::Most},
        {QStringLiteral("aBesNyomR"), R::ForgBesMost2, P::Most},
        {QStringLiteral("aSorNegMost"), R::Negativ, P::Most},
        {QStringLiteral("aSztornoSorMost"), R::StornoSor, P::Most},
        {QStringLiteral("aEgyAsztal2"), R::EgyAsztal2, P::Datum},
        {QStringLiteral("aForgAsztal2"), R::ForgAsztal2, P::DatumMuszak},
        {QStringLiteral("aNyomForgCikk"), R::ForgCikk, P::Datum},
        {QStringLiteral("aNyomBesDatum"), R::ForgBesMost, P::Datum},
        {QStringLiteral("aBesNyomRDatum"), R::ForgBesMost2, P::Datum},
        {QStringLiteral("aEgyAsztal3"), R::EgyAsztal3, P::Idoszak},
        {QStringLiteral("aNyomForgCikkIdo"), R::ForgCikkIdo, P::Idoszak},
        {QStringLiteral("aNyomKatIdoszak"), R::KatIdoszak, P::Idoszak},
        {QStringLiteral("aNyomBesIdoszak"), R::ForgBesMost, P::Idoszak},
        {QStringLiteral("aBesNyomRIdoszak"), R::ForgBesMost2, P::Idoszak},
        {QStringLiteral("aSorNeg2"), R::Negativ, P::Idoszak},
        {QStringLiteral("aNyomStorno"), R::StornoSor, P::Idoszak},
        {QStringLiteral("aHaszon"), R::Haszon, P::Idoszak},
        {QStringLiteral("aKarton"), R::Karton, P::Idoszak},
        {QStringLiteral("aKedvOssz1"), R::KedvOssz1, P::Most, true},
        {QStringLiteral("aKedvOssz2"), R::KedvOssz2, P::Idoszak, true},
        {QStringLiteral("aSzervDij"), R::KedvOssz1, P::Most, false},
        {QStringLiteral("aSzervDij2"), R::KedvOssz2, P::Idoszak, false},
        {QStringLiteral("aKedvOssz1a"), R::KedvOssz1Asztal, P::Most, true},
        {QStringLiteral("aKedvOssz2a"), R::KedvOssz1Asztal, P::Idoszak, true},
        {QStringLiteral("aSzervDijA"), R::KedvOssz1Asztal, P::Most, false},
        {QStringLiteral("aSzervDijAI"), R::KedvOssz1Asztal, P::Idoszak, false},
        {QStringLiteral("aNyomBonusz"), R::Bonusz, P::Idoszak},
        {QStringLiteral("aForgBes"), R::ForgBesMost2, P::Zaras},
        {QStringLiteral("aSorNeg"), R::Negativ, P::Zaras},
        {QStringLiteral("aSztornoSorok"), R::StornoSor, P::ZarasNyitva},
        {QStringLiteral("aKedvOssz"), R::KedvOssz1Asztal, P::ZarasIdoszak, true},
        {QStringLiteral("aFogyik"), R::AlapanyagFogy, P::Idoszak},
        {QStringLiteral("aBekerules"), R::Bekerules, P::Most},
        {QStringLiteral("aForgHet"), R::HetNap, P::Het},
        {QStringLiteral("aHitelTorleszt"), R::AdosFizet, P::Idoszak},
    };
}

} // namespace

// Built on the first call only. The list is const and is never rebuilt, so the reference and the
// row pointers handed out by RiportParancsKeres stay valid for the rest of the run.
const QList<RiportParancs>& RiportParancsok()
{
    static const QList<RiportParancs> t = tabla();
    return t;
}

// Linear search in table order; the first row whose action name matches exactly is returned.
const RiportParancs* RiportParancsKeres(const QString& akcio)
{
    for (const RiportParancs& p : RiportParancsok())
        if (p.akcio == akcio)
            return &p;
    return nullptr;
}

Idoszak RiportIdoszakElore(RMinta minta, const QDate& aktNap, const QDate& ma)
{
    // The weekly pattern ignores the business day: it always covers the 56 days, eight whole
    // weeks, ending today.
    if (minta == RMinta::Het)
        return {ma.addDays(-56), ma};
    // Every other pattern ends on the business day, or on today when no day is open (an invalid
    // date), and starts one month earlier as computed by EgyHonappalKorabban.
    const QDate nap = aktNap.isValid() ? aktNap : ma;
    return {EgyHonappalKorabban(nap), nap};
}
