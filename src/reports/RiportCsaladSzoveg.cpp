// The text lists of the report family: heading lines by the mode, group
// lines, data lines in the normal or the 24-column "SPrint" layout, and
// total lines, each line laid out in fixed-width columns.

#include "Hiba.h"
#include "RiportCsaladBelso.h"
#include "Seged.h"

#include <utility>

namespace
{

constexpr int Szeles = 40; // the width the headings are centred in

QString nap(const QDate& d, const QString& kep)
{
    return d.isValid() ? DatumFormat(d, kep) : QString();
}

QStringList fejSorok(SFej f, const RParam& p)
{
    const QDate d = p.mod == RMod::Most ? p.aktNap : p.nap;
    const int m = p.mod == RMod::Most ? p.aktMuszak : p.muszak;
    const QStringList idoszak = {Kozepre(IdoszakFelirat(p.tol, p.ig), Szeles), QString()};
    const QStringList napSor = {Kozepre(nap(d, QStringLiteral("yyyy.mm.dd")), Szeles), QString()};
    const QStringList napMuszak = {Kozepre(nap(d, QStringLiteral("yyyy.mmmm.dd")), Szeles),
                                   Kozepre(QString::number(m) + QStringLiteral(". műszak"), Szeles),
                                   QString()};
    const QStringList valasztott = {Kozepre(NapMuszakFelirat(p.nap, p.muszak), Szeles), QString()};
    switch (f) {
    case SFej::Nincs:
        return {};
    case SFej::Nap:
        return napSor;
    case SFej::NapMuszak:
        return p.mod == RMod::Idoszak ? idoszak : napMuszak;
    case SFej::Idoszak:
        return idoszak;
    case SFej::Besorolas:
        return p.mod == RMod::Most ? napSor : p.mod == RMod::Datum ? valasztott : idoszak;
    case SFej::BesorolasR:
        return p.mod == RMod::Most ? napMuszak : p.mod == RMod::Datum ? valasztott : idoszak;
    case SFej::Sztorno:
        return {Kozepre(SztornoFelirat(p), Szeles), QString()};
    case SFej::IdoszakSor:
        return {IdoszakFelirat(p.tol, p.ig), QString()};
    case SFej::IdoszakBehuz:
        return {QStringLiteral("    ") + IdoszakFelirat(p.tol, p.ig), QString()};
    }
    return {};
}

// The number types the server's values arrive in.
bool szamE(const QVariant& v)
{
    const int t = v.metaType().id();
    return t == QMetaType::Int || t == QMetaType::LongLong || t == QMetaType::UInt ||
           t == QMetaType::ULongLong || t == QMetaType::Double;
}

// A value as text: a number by its picture, or as a plain number; a date by
// its picture, or as the reports show dates; NULL as an empty text.
QString ertekSzoveg(const QVariant& v, const QString& kep)
{
    if (!v.isValid() || v.isNull())
        return {};
    if (szamE(v))
        return kep.isEmpty() ? SzamSzoveg(v.toDouble()) : SzamFormat(v.toDouble(), kep);
    switch (v.metaType().id()) {
    case QMetaType::QDate:
        return DatumFormat(v.toDate(), kep.isEmpty() ? QStringLiteral("yyyy.mm.dd") : kep);
    case QMetaType::QDateTime:
        return DatumFormat(v.toDateTime(),
                           kep.isEmpty() ? QStringLiteral("yyyy.mm.dd hh:nn:ss") : kep);
    default:
        return v.toString();
    }
}

class Szedo
{
public:
    explicit Szedo(const RAdat& a) : m_a(a) {}

    int oszlop(const QString& mezo) const
    {
        const int o = m_a.oszlop(mezo);
        if (o < 0)
            throw Hiba(QStringLiteral("Ismeretlen mező a listában: ") + mezo);
        return o;
    }

    // One line of pieces for row i (-1 for the total lines).
    QString sor(const SSor& darabok, int i) const
    {
        QString s;
        // A value after a left-aligned field takes its space from that
        // field, so the line keeps its width.
        bool balUtan = false;
        for (const SDarab& d : darabok) {
            const bool nevElotte = std::exchange(balUtan, d.tipus == SDarab::Bal);
            switch (d.tipus) {
            case SDarab::Szoveg:
                s += d.w > 0 ? BalraIgazit(d.ertek, d.w) : d.ertek;
                break;
            case SDarab::Bal:
                s += BalraIgazit(ertek(d, i), d.w);
                break;
            case SDarab::Jobb:
                JobbraHozzafuz(s, ertek(d, i), d.w, nevElotte);
                break;
            case SDarab::Nyers:
                s += ertek(d, i);
                break;
            case SDarab::Osszeg: {
                oszlop(d.ertek);
                double ossz = 0; // a NULL counts as 0
                for (int i = 0; i < m_a.sorDarab(); ++i)
                    ossz += m_a.sor(i).szam(d.ertek);
                JobbraHozzafuz(s, d.kep.isEmpty() ? SzamSzoveg(ossz) : SzamFormat(ossz, d.kep), d.w,
                               nevElotte);
                break;
            }
            }
        }
        return s;
    }

private:
    QString ertek(const SDarab& d, int i) const
    {
        return ertekSzoveg(m_a.sorok.at(i).value(oszlop(d.ertek)), d.kep);
    }

    const RAdat& m_a;
};

} // namespace

RSzovegLista RiportSzovegLista(Riport r, const RAdat& a, const RParam& p, bool sprint)
{
    const TagAdat& t = TagAdatja(r);
    const SzovegDef& s = t.szoveg;
    if (s.cim.isEmpty() || !t.tag.szovegLista)
        throw Hiba(t.tag.egyseg + QStringLiteral(": nincs szöveges listája."));
    const Szedo szedo(a);
    RSzovegLista l;
    l.cim = t.tag.kedvValaszto && !p.kedv ? s.cimSzerv : s.cim;
    l.fej = fejSorok(s.fej, p) + s.fejSorok;

    QList<int> csoportOszlop;
    for (const SCsoport& c : s.csoportok)
        csoportOszlop << szedo.oszlop(c.mezo);
    const QList<SSor>& sorok = sprint && !s.sprint.isEmpty() ? s.sprint : s.normal;
    for (int i = 0; i < a.sorDarab(); ++i) {
        // A group line when the value changes; an inner group starts again
        // with every outer one.
        bool kulso = false;
        for (int c = 0; c < s.csoportok.size(); ++c) {
            const int o = csoportOszlop.at(c);
            if (kulso || i == 0 || a.sorok.at(i).value(o) != a.sorok.at(i - 1).value(o)) {
                kulso = true;
                for (const SSor& cs : s.csoportok.at(c).sorok)
                    l.adat << szedo.sor(cs, i);
            }
        }
        for (const SSor& sor : sorok)
            l.adat << szedo.sor(sor, i);
    }
    for (const SSor& sor : s.osszeg)
        l.osszeg << szedo.sor(sor, -1);
    return l;
}
