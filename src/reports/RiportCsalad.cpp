// The report family's members, their output choice and the statement each
// mode runs after the run-time rewriting.

#include "RiportCsalad.h"

#include "Beall.h"
#include "Hiba.h"
#include "RiportCsaladBelso.h"
#include "Seged.h"

namespace
{

RParam alap(RMod mod)
{
    // Each RParam copies the current day and shift and the discount, service and bonus item ids
    // from the settings at the time it is built, so later setting changes do not reach it.
    RParam p;
    p.mod = mod;
    p.aktNap = AktNap;
    p.aktMuszak = AktMuszak;
    p.kedvsor = Beall.kedvsor;
    p.szervsor = Beall.szervsor;
    p.bonuszcikkazon = Beall.bonuszcikkazon;
    return p;
}

QString modNev(RMod m)
{
    // Only used in the error text of RiportForras when a member lacks a mode.
    switch (m) {
    case RMod::Most:
        return QStringLiteral("Nyomtat");
    case RMod::Datum:
        return QStringLiteral("NyomtatDatum");
    case RMod::Idoszak:
        return QStringLiteral("NyomtatIdoszak");
    }
    return {};
}

QString szam(int n)
{
    return QString::number(n);
}

// The item of the discount summaries.
int kedvCikk(const RParam& p)
{
    // kedv true takes the discount item (kedvsor), false the service-charge item (szervsor).
    return p.kedv ? p.kedvsor : p.szervsor;
}

QString csere(QString sql, const QString& mit, const QString& mire)
{
    // Replaces every occurrence, also inside longer names, on the copy taken by value.
    return sql.replace(mit, mire);
}

QString bovit(const QString& sql, const QString& bovites)
{
    return WhereBovit(sql, bovites);
}

QString idoszakFeltetel(const RParam& p)
{
    // For example tol and ig give " AND (rendeles.datum BETWEEN <tol> AND <ig>)", each date
    // formatted by SqlDatum; the leading " AND " joins it to the existing conditions.
    return QStringLiteral(" AND (rendeles.datum BETWEEN ") + SqlDatum(p.tol) +
           QStringLiteral(" AND ") + SqlDatum(p.ig) + QLatin1Char(')');
}

QString kedvFeltetel(const RParam& p)
{
    // It names rendelma.cikkazon; KedvIdoszak later renames the table in it.
    return QStringLiteral(" AND (rendelma.cikkazon=") + szam(kedvCikk(p)) + QLatin1Char(')');
}

// The negative and void lists' condition with the bonus item.
QString feltetel(const TagAdat& t, const RParam& p)
{
    // QString::arg runs only when the condition holds a %1, which becomes the bonus item id; a
    // condition without it is returned as is.
    return t.feltetel.contains(QLatin1String("%1")) ? t.feltetel.arg(p.bonuszcikkazon) : t.feltetel;
}

// The two table names that the rewriting swaps: Datum and Idoszak style rewrites turn rendelma
// into rendeles, FeltetelMost the other way.
const QString rendelma = QStringLiteral("rendelma");
const QString rendeles = QStringLiteral("rendeles");

QString atir(const TagAdat& t, RAtiras a, const QString& sql, const RParam& p)
{
    // Turns the member's statement into the one for the mode, using the member's conditions and
    // the run's parameters; Nincs and Eljaras leave it as written.
    switch (a) {
    case RAtiras::Nincs:
    case RAtiras::Eljaras:
        return sql;
    case RAtiras::KedvCikk:
        return bovit(sql, kedvFeltetel(p));
    case RAtiras::FeltetelMost:
        // The condition goes in through WhereCsere first and the rename then runs over the whole
        // text, so rendeles inside the inserted condition also becomes rendelma.
        return csere(WhereCsere(sql, feltetel(t, p), true), rendeles, rendelma);
    case RAtiras::MuszakDatum:
        return bovit(sql, QStringLiteral(" AND (rendeles.muszak=") + szam(p.muszak) +
                              QStringLiteral(") AND (rendeles.datum=") + SqlDatum(p.nap) +
                              QLatin1Char(')'));
    case RAtiras::CsereDatum:
        // The rename runs before the day and shift conditions are added, so their rendeles names
        // stay as written.
        return bovit(csere(sql, rendelma, rendeles), QStringLiteral(" AND (rendeles.datum=") +
                                                         SqlDatum(p.nap) +
                                                         QStringLiteral(") AND (rendeles.muszak=") +
                                                         szam(p.muszak) + QLatin1Char(')'));
    case RAtiras::FeltetelDatum:
        // The day and shift conditions come before the member's own condition, joined by AND, in
        // the text handed to WhereCsere.
        return WhereCsere(sql,
                          QStringLiteral("(rendeles.datum=") + SqlDatum(p.nap) +
                              QStringLiteral(") AND (rendeles.muszak=") + szam(p.muszak) +
                              QStringLiteral(") AND ") + feltetel(t, p),
                          true);
    case RAtiras::Idoszak:
        return bovit(csere(sql, rendelma, rendeles), idoszakFeltetel(p));
    case RAtiras::KedvIdoszak:
        // The item condition is added before the rename, so its rendelma.cikkazon ends up as
        // rendeles.cikkazon; the period condition is added last.
        return bovit(csere(bovit(sql, kedvFeltetel(p)), rendelma, rendeles), idoszakFeltetel(p));
    case RAtiras::Parameterek: {
        QString s = sql;
        s.replace(QStringLiteral(":pd1"), SqlDatum(p.tol));
        s.replace(QStringLiteral(":pd2"), SqlDatum(p.ig));
        // Members marked kedvValaszto get the discount or service item by kedv; all others get the
        // bonus item. Each placeholder is replaced at every occurrence.
        s.replace(QStringLiteral(":pcikkazon"),
                  szam(t.tag.kedvValaszto ? kedvCikk(p) : p.bonuszcikkazon));
        return s;
    }
    case RAtiras::BonuszIdo:
        // The bounds cover whole days: from 00:00:00 on tol to 23:59:59 on ig.
        return WhereCsere(sql,
                          QStringLiteral("bonusz.rogzitve BETWEEN ") +
                              SqlDatumIdo(QDateTime(p.tol, QTime(0, 0, 0))) +
                              QStringLiteral(" AND ") +
                              SqlDatumIdo(QDateTime(p.ig, QTime(23, 59, 59))),
                          true);
    }
    // Reached only for a value outside the listed enumerators.
    return sql;
}

} // namespace

RParam RParamMost(bool kedv)
{
    RParam p = alap(RMod::Most);
    p.kedv = kedv;
    return p;
}

RParam RParamDatum(int muszak, const QDate& nap)
{
    RParam p = alap(RMod::Datum);
    p.muszak = muszak;
    p.nap = nap;
    return p;
}

RParam RParamIdoszak(const QDate& tol, const QDate& ig, bool kedv)
{
    RParam p = alap(RMod::Idoszak);
    p.tol = tol;
    p.ig = ig;
    // kedv matters only to members whose statement uses kedvCikk.
    p.kedv = kedv;
    return p;
}

const QList<RiportTag>& RiportTagok()
{
    // Built once, on the first call, in the order of TagAdatok; later calls return the same list.
    static const QList<RiportTag> t = [] {
        QList<RiportTag> l;
        for (const TagAdat& a : TagAdatok())
            l << a.tag;
        return l;
    }();
    return t;
}

const RiportTag& RiportLeiras(Riport r)
{
    return TagAdatja(r).tag;
}

bool RiportModVan(Riport r, RMod m)
{
    return RiportLeiras(r).modok.contains(m);
}

QString RiportEgyseg(Riport r, bool keskeny)
{
    const RiportTag& t = RiportLeiras(r);
    // The "60" suffix is added only for a narrow run of a member with a narrow twin; otherwise the
    // wide name is used even when keskeny is true.
    return keskeny && t.keskenyIker ? t.egyseg + QStringLiteral("60") : t.egyseg;
}

QString RiportNev(Riport r, bool keskeny)
{
    const RiportTag& t = RiportLeiras(r);
    return keskeny && t.keskenyIker ? t.nev + QStringLiteral("60") : t.nev;
}

RKimenet RiportKimenet(Riport r, bool keskenyblokk, bool csiliviliblokk)
{
    const RiportTag& t = RiportLeiras(r);
    // The narrow printer wins over every other setting; a member without a narrow twin then prints
    // its wide layout.
    if (keskenyblokk)
        return t.keskenyIker ? RKimenet::Keskeny : RKimenet::Szeles;
    if (!csiliviliblokk && t.szovegLista)
        return RKimenet::Szoveg;
    return RKimenet::Szeles;
}

RForras RiportForras(Riport r, bool keskeny, const RParam& p)
{
    const TagAdat& t = TagAdatja(r);
    // Throws Hiba naming the unit and the mode when the member does not list that mode.
    if (!RiportModVan(r, p.mod))
        throw Hiba(t.tag.egyseg + QStringLiteral(": nincs ") + modNev(p.mod) +
                   QStringLiteral(" módja."));
    RForras f;
    // A procedure skips the statement choice and the rewriting; only the Idoszak mode passes
    // parameters, the two dates in order, so other modes call it with none.
    if (!t.eljaras.isEmpty()) {
        f.eljaras = t.eljaras;
        if (p.mod == RMod::Idoszak)
            f.parameterek = {p.tol, p.ig};
        return f;
    }
    // The period statement wins in Idoszak mode even for a narrow run; the narrow statement is
    // used only when present, else the standard lines.
    const QStringList& sorok = p.mod == RMod::Idoszak && !t.sqlIdoszak.isEmpty() ? t.sqlIdoszak
                               : keskeny && !t.sqlKeskeny.isEmpty()              ? t.sqlKeskeny
                                                                                 : t.sql;
    const RAtiras a = p.mod == RMod::Most ? t.most : p.mod == RMod::Datum ? t.datum : t.idoszak;
    // The lines are joined with line breaks, rewritten as one text and split again by SqlSorok.
    f.sql = SqlSorok(atir(t, a, sorok.join(QLatin1Char('\n')), p));
    return f;
}

QString RiportUtasitas(Riport r, bool keskeny, const RParam& p)
{
    return RiportForras(r, keskeny, p).utasitas();
}

QString IdoszakFelirat(const QDate& tol, const QDate& ig)
{
    // Empty unless both dates are valid.
    if (!tol.isValid() || !ig.isValid())
        return {};
    return DatumFormat(tol, QStringLiteral("yyyy.mm.dd")) + QStringLiteral(" - ") +
           DatumFormat(ig, QStringLiteral("yyyy.mm.dd"));
}

QString NapMuszakFelirat(const QDate& nap, int muszak)
{
    if (!nap.isValid())
        return {};
    return DatumFormat(nap, QStringLiteral("yyyy.mm.dd")) + QStringLiteral(" / ") +
           QString::number(muszak);
}

QString ModFelirat(const RParam& p)
{
    switch (p.mod) {
    case RMod::Most:
        return NapMuszakFelirat(p.aktNap, p.aktMuszak);
    case RMod::Datum:
        return NapMuszakFelirat(p.nap, p.muszak);
    case RMod::Idoszak:
        return IdoszakFelirat(p.tol, p.ig);
    }
    return {};
}

QString SztornoFelirat(const RParam& p)
{
    switch (p.mod) {
    case RMod::Most:
        return NapMuszakFelirat(p.aktNap, p.aktMuszak);
    case RMod::Datum:
        // Differs from ModFelirat only in this mode, joining day and shift with " - " instead of "
        // / ".
        return p.nap.isValid() ? DatumFormat(p.nap, QStringLiteral("yyyy.mm.dd")) +
                                     QStringLiteral(" - ") + QString::number(p.muszak)
                               : QString();
    case RMod::Idoszak:
        return IdoszakFelirat(p.tol, p.ig);
    }
    return {};
}
