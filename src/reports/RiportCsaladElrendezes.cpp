// The laid-out reports of the family, built from each member's columns,
// groups and totals: a framed title with the mode's label, framed column
// headers, the groups and the detail, the framed totals and the footer with
// the print time, the program's version, the report's name and the maker's
// web address.

#include "Beall.h"
#include "RiportCsaladBelso.h"

namespace
{

// Heights in 0.1 mm.
constexpr int CimMagas = 60;
constexpr int SorMagas = 38;
constexpr int FejMagas = 40;
constexpr int CsoportMagas = 44;

struct Hely {
    int x = 0;
    int w = 0;
};

// The columns laid side by side by their shares of the width.
QList<Hely> helyek(const QList<GOszlop>& oszlopok, int w)
{
    int ossz = 0;
    for (const GOszlop& o : oszlopok)
        ossz += o.suly;
    QList<Hely> h;
    int sum = 0;
    for (const GOszlop& o : oszlopok) {
        const int x = ossz ? w * sum / ossz : 0;
        sum += o.suly;
        const int x2 = ossz ? w * sum / ossz : w;
        h << Hely{x, x2 - x};
    }
    return h;
}

RElem szovegElem(RElem e, const GOszlop& o)
{
    return o.jobbra ? e.jobbra() : e;
}

// Column headers: a caption spans the columns without one that follow it.
RSav oszlopFejlec(const QList<GOszlop>& oszlopok, const QList<Hely>& h, int w)
{
    RSav s(FejMagas, {RKeret(0, 0, w, FejMagas)});
    for (int i = 0; i < oszlopok.size(); ++i) {
        if (oszlopok.at(i).felirat.isEmpty())
            continue;
        int j = i + 1;
        while (j < oszlopok.size() && oszlopok.at(j).felirat.isEmpty())
            ++j;
        const int x2 = h.at(j - 1).x + h.at(j - 1).w;
        s.elemek << szovegElem(
            RCimke(h.at(i).x + 6, 2, x2 - h.at(i).x - 12, FejMagas - 4, oszlopok.at(i).felirat)
                .dolt(),
            oszlopok.at(i));
    }
    return s;
}

// The totals of fields under their columns, after a caption at the left.
QList<RElem> oszlopOsszegek(const QList<GOszlop>& oszlopok, const QList<Hely>& h,
                            const QStringList& mezok, const QString& felirat, int y, bool felkover)
{
    QList<RElem> l;
    int elso = h.isEmpty() ? 0 : h.last().x + h.last().w;
    for (int i = 0; i < oszlopok.size(); ++i)
        if (mezok.contains(oszlopok.at(i).mezo))
            elso = std::min(elso, h.at(i).x);
    if (!felirat.isEmpty())
        l << RCimke(6, y, std::max(0, elso - 12), SorMagas, felirat).dolt().felkover(felkover);
    for (int i = 0; i < oszlopok.size(); ++i) {
        const GOszlop& o = oszlopok.at(i);
        if (!mezok.contains(o.mezo))
            continue;
        l << RKif(h.at(i).x + 4, y, h.at(i).w - 8, SorMagas,
                  QStringLiteral("SUM(Qry.") + o.mezo + QLatin1Char(')'), o.kep)
                 .jobbra()
                 .felkover(felkover);
    }
    return l;
}

// The framed title and what the mode shows beside or below it.
RSav lapFejlec(const RiportDef& d, const GElrendezes& g, bool keskeny, const RParam& p)
{
    const int w = d.belsoSzeles();
    const double cimPont = keskeny ? 8.5 : 9.5;
    QString jobb;      // a label at the title's right (wide) or below it (narrow)
    QString masodik;   // a second title line
    bool mezo = false; // the right label is a field of the data
    switch (g.fej) {
    case GFej::Semmi:
        break;
    case GFej::Mezo:
        mezo = true;
        break;
    case GFej::Mod:
        jobb = ModFelirat(p);
        break;
    case GFej::IdoszakSor:
        if (keskeny || p.mod != RMod::Idoszak)
            jobb = ModFelirat(p);
        else
            masodik = ModFelirat(p);
        break;
    case GFej::Sztorno:
        masodik = SztornoFelirat(p);
        break;
    }
    RSav s;
    s.elemek << RKeret(0, 0, w, CimMagas);
    int y = CimMagas + 6;
    if (keskeny || (jobb.isEmpty() && !mezo)) {
        s.elemek << RCimke(10, 0, w - 20, CimMagas, d.cim).felkover().meret(cimPont);
        if (mezo) {
            s.elemek << RCimke(0, y, w / 2, SorMagas, g.fejMezoFelirat).dolt()
                     << RMezo(w / 2, y, w - w / 2, SorMagas, g.fejMezo).jobbra();
            y += SorMagas;
        } else if (!jobb.isEmpty()) {
            s.elemek << RCimke(0, y, w, SorMagas, jobb).jobbra();
            y += SorMagas;
        }
    } else {
        const int jw = w * 2 / 5;
        s.elemek << RCimke(10, 0, w - jw - 10, CimMagas, d.cim).felkover().meret(cimPont);
        if (mezo)
            s.elemek << RMezo(w - jw, 0, jw - 10, CimMagas, g.fejMezo).jobbra();
        else
            s.elemek << RCimke(w - jw, 0, jw - 10, CimMagas, jobb).jobbra();
    }
    if (g.fej == GFej::Sztorno || (g.fej == GFej::IdoszakSor && !keskeny)) {
        // Also when empty: the line belongs to the layout.
        s.elemek << RCimke(0, y, w, SorMagas, masodik);
        y += SorMagas;
    }
    const QList<Hely> h = helyek(g.oszlopok, w);
    RSav oszlopok = oszlopFejlec(g.oszlopok, h, w);
    for (RElem& e : oszlopok.elemek)
        e.y += y + 4;
    s.elemek << oszlopok.elemek;
    s.magas = y + 4 + FejMagas + 4;
    return s;
}

// The totals, then the print time, the program's version, the report's
// name and the maker's web address.
RSav osszesito(const RiportDef& d, const GElrendezes& g, bool keskeny)
{
    const int w = d.belsoSzeles();
    const QList<Hely> h = helyek(g.oszlopok, w);
    RSav s;
    int y = 8;
    if (!g.osszesito.isEmpty()) {
        const int m = int(g.osszesito.size()) * SorMagas + 8;
        s.elemek << RKeret(0, y, w, m);
        for (int i = 0; i < g.osszesito.size(); ++i)
            s.elemek << RKif(10, y + 4 + i * SorMagas, w - 20, SorMagas, g.osszesito.at(i))
                            .jobbra()
                            .felkover();
        y += m + 8;
    }
    if (!g.osszesitoOszlopok.isEmpty()) {
        s.elemek << RKeret(0, y, w, SorMagas + 8);
        s.elemek << oszlopOsszegek(g.oszlopok, h, g.osszesitoOszlopok, QStringLiteral("Összesen:"),
                                   y + 4, true);
        y += SorMagas + 16;
    }
    const double kicsi = keskeny ? 5.5 : 6;
    const int fel = w / 2;
    s.elemek << RVonal(0, y, w).vonalVastag(1)
             << RKif(0, y + 4, fel, 30, QStringLiteral("DATETIME")).meret(kicsi)
             << RCimke(fel, y + 4, w - fel, 30, QStringLiteral("Vexlo.F V") + ProgramVerzio)
                    .jobbra()
                    .meret(kicsi)
             << RCimke(0, y + 34, fel, 30, d.nev).meret(kicsi)
             << RCimke(fel, y + 34, w - fel, 30, KeszitoWebCim()).jobbra().meret(kicsi);
    s.magas = y + 70;
    return s;
}

} // namespace

RiportDef RiportDefinicio(Riport r, bool keskeny, const RParam& p)
{
    const TagAdat& t = TagAdatja(r);
    const bool k = keskeny && t.tag.keskenyIker;
    const GElrendezes& g = k && !t.keskeny.isEmpty() ? t.keskeny.first() : t.szeles;
    RiportDef d(TagCim(t, p), k);
    d.nev = RiportNev(r, k);
    d.forras = RiportForras(r, k, p);
    d.ido = p.ido;
    d.betu.meret = k ? 6.5 : 7.5;
    d.szamitott = t.szamitott;
    const int w = d.belsoSzeles();
    const QList<Hely> h = helyek(g.oszlopok, w);

    d.lapFejlec = lapFejlec(d, g, k, p);
    for (const GCsoport& c : g.csoportok) {
        RSav fej(CsoportMagas, {});
        int x = 0;
        if (!c.fejFelirat.isEmpty()) {
            x = k ? 90 : 110;
            fej.elemek << RCimke(0, 4, x, SorMagas, c.fejFelirat).dolt();
        }
        fej.elemek << RMezo(x, 4, w - x, SorMagas, c.mezo).felkover();
        RSav lab;
        if (!c.osszegMezok.isEmpty() || !c.labFelirat.isEmpty()) {
            lab = RSav(CsoportMagas + 4, {RVonal(0, 2, w).vonalVastag(1)});
            lab.elemek << oszlopOsszegek(g.oszlopok, h, c.osszegMezok, c.labFelirat, 6, false);
        }
        d.csoportok << RCsoport(c.mezo, fej, lab);
    }
    d.reszlet = RSav(SorMagas, {});
    for (int i = 0; i < g.oszlopok.size(); ++i) {
        const GOszlop& o = g.oszlopok.at(i);
        d.reszlet.elemek << szovegElem(
            RMezo(h.at(i).x + 4, 0, h.at(i).w - 8, SorMagas, o.mezo, o.kep), o);
    }
    d.osszesito = osszesito(d, g, k);
    return d;
}
