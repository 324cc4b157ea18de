// The laid-out reports of the family, built from each member's columns,
// groups and totals: a framed title and the mode's label, framed column
// headers, the groups and the detail, the framed totals and the footer with
// the print time, the program's version, the report's name and the maker's
// web address.

#include "Beall.h"
#include "RiportCsaladBelso.h"

#include <algorithm>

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
    int sor = 0; // 0, or 1 for the numbers of a two-line row
};

struct Oszlopok {
    QList<Hely> h;
    int sorok = 1;
};

// The columns side by side: a number column gets a fixed width that holds
// an amount of seven digits in the report's font (a narrow one, weight 1,
// holds a quantity), the text columns share the rest by their weights. When
// the numbers leave the texts less than half of a narrow page, the row takes
// two lines: the texts across the first, the numbers across the second.
Oszlopok helyek(const QList<GOszlop>& oszlopok, int w, bool keskeny)
{
    auto szamSzeles = [keskeny](const GOszlop& o) {
        return o.suly <= 1 ? (keskeny ? 55 : 75) : (keskeny ? 105 : 140);
    };
    int szamok = 0, szamDb = 0, sulyok = 0;
    for (const GOszlop& o : oszlopok) {
        if (o.jobbra) {
            szamok += szamSzeles(o);
            ++szamDb;
        } else {
            sulyok += o.suly;
        }
    }
    Oszlopok e;
    e.sorok = keskeny && szamok > w / 2 && sulyok > 0 ? 2 : 1;
    const int maradek = e.sorok == 2 ? w : std::max(0, w - szamok);
    const int szamW = szamDb ? w / szamDb : 0;
    int x = 0, szamX = w - szamDb * szamW, suly = 0;
    for (const GOszlop& o : oszlopok) {
        if (o.jobbra && e.sorok == 2) {
            e.h << Hely{szamX, szamW, 1};
            szamX += szamW;
            continue;
        }
        int sz = 0;
        if (o.jobbra) {
            sz = szamSzeles(o);
        } else {
            const int eleje = sulyok ? maradek * suly / sulyok : 0;
            suly += o.suly;
            sz = (sulyok ? maradek * suly / sulyok : 0) - eleje;
        }
        e.h << Hely{x, sz, 0};
        x += sz;
    }
    return e;
}

// A title's size that fits its width: about 0.23 mm per character and point
// in the bold face, never above the usual size.
double cimMeret(const QString& cim, int w, double alap)
{
    const double illik = (w / 10.0) / (std::max<qsizetype>(cim.size(), 1) * 0.23);
    return std::clamp(illik, 5.5, alap);
}

RElem szovegElem(RElem e, const GOszlop& o)
{
    return o.jobbra ? e.jobbra() : e;
}

// Column headers: a caption spans the columns of its line without one
// that follow it.
RSav oszlopFejlec(const QList<GOszlop>& oszlopok, const Oszlopok& e, int w)
{
    const QList<Hely>& h = e.h;
    RSav s(FejMagas * e.sorok, {RKeret(0, 0, w, FejMagas * e.sorok)});
    for (int i = 0; i < oszlopok.size(); ++i) {
        if (oszlopok.at(i).felirat.isEmpty())
            continue;
        int j = i + 1;
        while (j < oszlopok.size() && oszlopok.at(j).felirat.isEmpty() &&
               h.at(j).sor == h.at(i).sor)
            ++j;
        const int x2 = h.at(j - 1).x + h.at(j - 1).w;
        s.elemek << szovegElem(RCimke(h.at(i).x + 3, 2 + h.at(i).sor * FejMagas, x2 - h.at(i).x - 6,
                                      FejMagas - 4, oszlopok.at(i).felirat)
                                   .dolt(),
                               oszlopok.at(i));
    }
    return s;
}

// The totals of fields under their columns after a caption at the left,
// or below the caption when the columns leave it no room. Returns the
// number of lines used.
int oszlopOsszegek(QList<RElem>& l, const QList<GOszlop>& oszlopok, const Oszlopok& e,
                   const QStringList& mezok, const QString& felirat, int y, bool felkover)
{
    const QList<Hely>& h = e.h;
    int szeles = 0;
    for (const Hely& x : h)
        szeles = std::max(szeles, x.x + x.w);
    int elso = szeles;
    for (int i = 0; i < oszlopok.size(); ++i)
        if (mezok.contains(oszlopok.at(i).mezo))
            elso = std::min(elso, h.at(i).x);
    int sorok = 1;
    int sy = y;
    if (!felirat.isEmpty()) {
        if (elso < 150) {
            elso = szeles;
            sy += SorMagas;
            sorok = 2;
        }
        l << RCimke(6, y, elso - 12, SorMagas, felirat).dolt().felkover(felkover);
    }
    for (int i = 0; i < oszlopok.size(); ++i) {
        const GOszlop& o = oszlopok.at(i);
        if (!mezok.contains(o.mezo))
            continue;
        l << RKif(h.at(i).x + 4, sy, h.at(i).w - 8, SorMagas,
                  QStringLiteral("SUM(Qry.") + o.mezo + QLatin1Char(')'), o.kep)
                 .jobbra()
                 .felkover(felkover);
    }
    return sorok;
}

// The framed title and what the mode shows beside or below it.
RSav lapFejlec(const RiportDef& d, const GElrendezes& g, bool keskeny, const RParam& p)
{
    const int w = d.belsoSzeles();
    const double cimPont = keskeny ? 8 : 9.5;
    QString jobb;      // a label under the title, at the right
    QString masodik;   // a second title line
    bool mezo = false; // that label is a field of the data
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
    s.elemek << RKeret(0, 0, w, CimMagas)
             << RCimke(10, 0, w - 20, CimMagas, d.cim)
                    .felkover()
                    .meret(cimMeret(d.cim, w - 20, cimPont));
    int y = CimMagas + 6;
    if (mezo) {
        s.elemek << RCimke(0, y, w / 2, SorMagas, g.fejMezoFelirat).dolt()
                 << RMezo(w / 2, y, w - w / 2, SorMagas, g.fejMezo).jobbra();
        y += SorMagas;
    } else if (!jobb.isEmpty()) {
        s.elemek << RCimke(0, y, w, SorMagas, jobb).jobbra();
        y += SorMagas;
    }
    if (g.fej == GFej::Sztorno || (g.fej == GFej::IdoszakSor && !keskeny)) {
        // Also when empty: the line belongs to the layout.
        s.elemek << RCimke(0, y, w, SorMagas, masodik);
        y += SorMagas;
    }
    RSav oszlopok = oszlopFejlec(g.oszlopok, helyek(g.oszlopok, w, keskeny), w);
    for (RElem& e : oszlopok.elemek)
        e.y += y + 4;
    s.elemek << oszlopok.elemek;
    s.magas = y + 4 + oszlopok.magas + 4;
    return s;
}

// The totals, then the print time, the program's version, the report's
// name and the maker's web address.
RSav osszesito(const RiportDef& d, const GElrendezes& g, bool keskeny)
{
    const int w = d.belsoSzeles();
    const Oszlopok h = helyek(g.oszlopok, w, keskeny);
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
        const int n = oszlopOsszegek(s.elemek, g.oszlopok, h, g.osszesitoOszlopok,
                                     QStringLiteral("Összesen:"), y + 4, true);
        s.elemek << RKeret(0, y, w, n * SorMagas + 8);
        y += n * SorMagas + 16;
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
    d.betu.meret = k ? 6 : 7;
    d.szamitott = t.szamitott;
    const int w = d.belsoSzeles();
    const Oszlopok h = helyek(g.oszlopok, w, k);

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
            lab.elemek << RVonal(0, 2, w).vonalVastag(1);
            const int n =
                oszlopOsszegek(lab.elemek, g.oszlopok, h, c.osszegMezok, c.labFelirat, 6, false);
            lab.magas = n * SorMagas + 10;
        }
        d.csoportok << RCsoport(c.mezo, fej, lab);
    }
    d.reszlet = RSav(SorMagas * h.sorok, {});
    for (int i = 0; i < g.oszlopok.size(); ++i) {
        const GOszlop& o = g.oszlopok.at(i);
        const Hely& hely = h.h.at(i);
        d.reszlet.elemek << szovegElem(
            RMezo(hely.x + 4, hely.sor * SorMagas, hely.w - 8, SorMagas, o.mezo, o.kep), o);
    }
    d.osszesito = osszesito(d, g, k);
    return d;
}
