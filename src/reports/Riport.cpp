/*
 * Turns an SQL result into paged report documents. RAdatBetolt loads a query, or a CALL of a
 * procedure, into in-memory rows, and RSor reads one row by field name. RiportKeszit lays out a
 * definition made of bands of labels, fields, expressions, frames, lines and images. Elemzo parses
 * expressions into Kif trees and registers their aggregates. Tordelo then walks the rows: it feeds
 * the accumulators of each group level, emits group footers and headers when a group field
 * changes, and starts pages when a band would pass the footer line. It records positioned items
 * per page.
 */
#include "Riport.h"

#include "KozosDB.h"
#include "Seged.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

// --- Data set -----------------------------------------------------------------------

namespace
{

QString mezoNev(const QString& mezo)
{
    // Strips any table prefix and surrounding spaces, so "t.Osszeg " and "Osszeg" both give
    // "Osszeg".
    const int pont = int(mezo.lastIndexOf(QLatin1Char('.')));
    return pont < 0 ? mezo.trimmed() : mezo.mid(pont + 1).trimmed();
}

// Only numeric meta types count. A numeric-looking text such as "12" is text here, although
// ertekSzam still parses it.
bool szamTipus(const QVariant& v)
{
    switch (v.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

// The display text of a field value without a picture.
QString ertekSzoveg(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return {};
    switch (v.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
        // Floating values go through SzamSzoveg, while integers fall through to toString below.
        return SzamSzoveg(v.toDouble());
    case QMetaType::QDate:
        return v.toDate().toString(QStringLiteral("yyyy.MM.dd"));
    case QMetaType::QDateTime:
        return v.toDateTime().toString(QStringLiteral("yyyy.MM.dd hh:mm:ss"));
    default:
        return v.toString();
    }
}

double ertekSzam(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return 0;
    if (szamTipus(v))
        return v.toDouble();
    bool ok = false;
    const double d = v.toString().trimmed().toDouble(&ok);
    return ok ? d : 0;
}

} // namespace

// This is a linear, case-insensitive search. With duplicate column names the first match wins, and
// -1 means the column is unknown.
int RAdat::oszlop(const QString& mezo) const
{
    const QString n = mezoNev(mezo);
    for (int i = 0; i < oszlopok.size(); ++i)
        if (oszlopok.at(i).compare(n, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

bool RSor::ervenyes() const
{
    // A default RSor or an out-of-range index is invalid, and every read on it yields an invalid
    // QVariant.
    return m_adat && m_index >= 0 && m_index < m_adat->sorDarab();
}

QVariant RSor::ertek(int oszlop) const
{
    if (!ervenyes() || oszlop < 0)
        return {};
    const QVariantList& s = m_adat->sorok.at(m_index);
    // A row shorter than the column list gives an invalid value for the missing cells.
    return oszlop < s.size() ? s.at(oszlop) : QVariant();
}

QVariant RSor::ertek(const QString& mezo) const
{
    // An unknown field maps to -1, which ertek(int) turns into an invalid value. szoveg then gives
    // an empty text and szam gives 0.
    return m_adat ? ertek(m_adat->oszlop(mezo)) : QVariant();
}

QString RSor::szoveg(const QString& mezo) const
{
    return ertekSzoveg(ertek(mezo));
}

double RSor::szam(const QString& mezo) const
{
    return ertekSzam(ertek(mezo));
}

// --- Elements and definitions -------------------------------------------------------

namespace
{

RElem elem(RElem::Tipus t, int x, int y, int w, int h, const QString& szoveg)
{
    RElem e;
    e.tipus = t;
    e.x = x;
    e.y = y;
    e.w = w;
    e.h = h;
    e.szoveg = szoveg;
    return e;
}

} // namespace

RElem RCimke(int x, int y, int w, int h, const QString& szoveg)
{
    return elem(RElem::Cimke, x, y, w, h, szoveg);
}

RElem RMezo(int x, int y, int w, int h, const QString& mezo, const QString& formatum)
{
    RElem e = elem(RElem::Mezo, x, y, w, h, mezo);
    e.formatum = formatum;
    return e;
}

RElem RKif(int x, int y, int w, int h, const QString& kifejezes, const QString& formatum)
{
    RElem e = elem(RElem::Kifejezes, x, y, w, h, kifejezes);
    e.formatum = formatum;
    return e;
}

RElem RKeret(int x, int y, int w, int h)
{
    return elem(RElem::Keret, x, y, w, h, {});
}

// A line has zero height; only its x, y and width matter.
RElem RVonal(int x, int y, int w)
{
    return elem(RElem::Vonal, x, y, w, 0, {});
}

RElem RKepElem(int x, int y, int w, int h, const QImage& kep)
{
    RElem e = elem(RElem::Kep, x, y, w, h, {});
    e.kep = kep;
    return e;
}

namespace
{

// Visits the bands in page order: the title, the page header, each group's header and footer, the
// detail, the summary and the page footer.
template <typename F> void mindenSav(RiportDef& d, F f)
{
    f(d.cimSav);
    f(d.lapFejlec);
    for (RCsoport& c : d.csoportok) {
        f(c.fejlec);
        f(c.lablec);
    }
    f(d.reszlet);
    f(d.osszesito);
    f(d.lapLablec);
}

} // namespace

void RiportDef::elemLathato(const QString& n, bool lathato)
{
    // Every element with that name, in any band, is changed, not only the first one.
    mindenSav(*this, [&](RSav& s) {
        for (RElem& e : s.elemek)
            if (e.nev == n)
                e.lathato = lathato;
    });
}

RElem* RiportDef::elem(const QString& n)
{
    RElem* talalt = nullptr;
    mindenSav(*this, [&](RSav& s) {
        // The !talalt check keeps the first match in the visiting order of mindenSav.
        for (RElem& e : s.elemek)
            if (!talalt && e.nev == n)
                talalt = &e;
    });
    return talalt;
}

QString RForras::utasitas() const
{
    // Without a procedure name, the SQL lines are joined with newlines and the parameters are
    // ignored.
    if (eljaras.isEmpty())
        return sql.join(QLatin1Char('\n'));
    QStringList arg;
    for (const QVariant& p : parameterek) {
        switch (p.metaType().id()) {
        case QMetaType::QDate:
            arg << SqlDatum(p.toDate());
            break;
        case QMetaType::QDateTime:
            arg << SqlDatumIdo(p.toDateTime());
            break;
        case QMetaType::QString:
            arg << SqlIdez(p);
            break;
        default:
            arg << (p.isNull() ? QStringLiteral("NULL") : SzamSql(p.toDouble()));
        }
    }
    return QStringLiteral("CALL ") + eljaras + QLatin1Char('(') + arg.join(QLatin1Char(',')) +
           QStringLiteral(");");
}

RAdat RAdatBetolt(const QString& sql)
{
    QSqlQuery q = SqlNyit(sql);
    RAdat a;
    const QSqlRecord r = q.record();
    for (int i = 0; i < r.count(); ++i)
        a.oszlopok << r.fieldName(i);
    const int n = int(a.oszlopok.size());
    // Every row is copied into memory. A result with no rows still gives its column names.
    while (q.next()) {
        QVariantList s;
        s.reserve(n);
        for (int i = 0; i < n; ++i)
            s << q.value(i);
        a.sorok << s;
    }
    return a;
}

RAdat RAdatBetolt(const RForras& forras)
{
    return RAdatBetolt(forras.utasitas());
}

// --- Expressions --------------------------------------------------------------------

namespace
{

// A value during evaluation: a number in d or a text in s, chosen by szam. A default Ertek is the
// number 0.
struct Ertek {
    bool szam = true;
    bool null = false; // a NULL field: an empty text, or 0 in arithmetic
    double d = 0;
    QString s;

    QString szoveg() const { return null ? QString() : szam ? SzamSzoveg(d) : s; }
    double szamErtek() const
    {
        if (szam)
            return d;
        bool ok = false;
        const double x = s.trimmed().toDouble(&ok);
        return ok ? x : 0;
    }
};

enum class Agg { Sum, Count, Avg, Min, Max };

// A node of a parsed expression. op decides which of d, s, oszlop, agg and fajta it uses. The
// arithmetic operators have two children, Neg has one, Format has two, and Aggr has one unless it
// is an argument-less COUNT.
struct Kif {
    enum Op {
        Szam,
        Szoveg,
        Mezo,
        Plusz,
        Minusz,
        Szor,
        Per,
        Neg,
        Aggr,
        Format,
        Datum,
        Ido,
        DatumIdo,
        Oldal
    };
    Op op = Szam;
    double d = 0;
    QString s;
    int oszlop = -1;
    int agg = -1; // index of the accumulator
    Agg fajta = Agg::Sum;
    std::vector<std::unique_ptr<Kif>> gy;
};

// Running totals for one aggregate at one level. min and max start at the infinities, so the first
// value added replaces both.
struct Gyujto {
    double osszeg = 0;
    long long darab = 0;
    double min = std::numeric_limits<double>::infinity();
    double max = -std::numeric_limits<double>::infinity();

    void hozzaad(double x)
    {
        osszeg += x;
        ++darab;
        min = std::min(min, x);
        max = std::max(max, x);
    }
    double ertek(Agg f) const
    {
        switch (f) {
        case Agg::Sum:
            return osszeg;
        case Agg::Count:
            return double(darab);
        case Agg::Avg:
            // An empty accumulator reports 0 for the average, minimum and maximum instead of
            // dividing by zero or returning an infinity.
            return darab ? osszeg / double(darab) : 0;
        case Agg::Min:
            return darab ? min : 0;
        case Agg::Max:
            return darab ? max : 0;
        }
        return 0;
    }
};

// A recursive-descent parser. osszeg handles + and -, szorzat handles * and /, and tenyezo handles
// the operands, so * binds tighter and both levels group from the left: 8-2-1 parses as (8-2)-1 =
// 5. Aggregate nodes are appended to the caller's list as they are created.
class Elemzo
{
public:
    Elemzo(const QString& szoveg, const RAdat& adat, std::vector<Kif*>& aggregatumok)
        : m_t(szoveg), m_adat(adat), m_agg(aggregatumok)
    {
    }

    std::unique_ptr<Kif> elemez()
    {
        auto k = osszeg();
        ures();
        // Characters left over after a complete expression are an error: "a b" fails at the b.
        if (m_p < m_t.size())
            hiba(QStringLiteral("váratlan karakter"));
        return k;
    }

private:
    // These are references, so the text, the data set and the aggregate list must outlive the
    // parser.
    const QString& m_t;
    const RAdat& m_adat;
    std::vector<Kif*>& m_agg;
    qsizetype m_p = 0;
    // Set while an aggregate's argument is parsed, so that an aggregate inside it is rejected.
    bool m_aggBelul = false;

    [[noreturn]] void hiba(const QString& mi) const
    {
        // The reported position is 1-based: the offset just past what has been read, plus one.
        throw RKifejezesHiba(
            QStringLiteral("Hibás kifejezés (%1, %2. karakter): %3").arg(mi).arg(m_p + 1).arg(m_t));
    }
    void ures()
    {
        while (m_p < m_t.size() && m_t.at(m_p).isSpace())
            ++m_p;
    }
    bool jel(QChar c)
    {
        // Skips whitespace and then consumes c only if it comes next.
        ures();
        if (m_p < m_t.size() && m_t.at(m_p) == c) {
            ++m_p;
            return true;
        }
        return false;
    }
    void var(QChar c)
    {
        if (!jel(c))
            hiba(QStringLiteral("hiányzó „%1”").arg(c));
    }

    static std::unique_ptr<Kif> ketOp(Kif::Op op, std::unique_ptr<Kif> a, std::unique_ptr<Kif> b)
    {
        auto k = std::make_unique<Kif>();
        k->op = op;
        k->gy.push_back(std::move(a));
        k->gy.push_back(std::move(b));
        return k;
    }

    std::unique_ptr<Kif> osszeg()
    {
        auto a = szorzat();
        for (;;) {
            if (jel(QLatin1Char('+')))
                a = ketOp(Kif::Plusz, std::move(a), szorzat());
            else if (jel(QLatin1Char('-')))
                a = ketOp(Kif::Minusz, std::move(a), szorzat());
            else
                return a;
        }
    }

    std::unique_ptr<Kif> szorzat()
    {
        auto a = tenyezo();
        for (;;) {
            if (jel(QLatin1Char('*')))
                a = ketOp(Kif::Szor, std::move(a), tenyezo());
            else if (jel(QLatin1Char('/')))
                a = ketOp(Kif::Per, std::move(a), tenyezo());
            else
                return a;
        }
    }

    std::unique_ptr<Kif> tenyezo()
    {
        ures();
        if (m_p >= m_t.size())
            hiba(QStringLiteral("a kifejezés véget ért"));
        const QChar c = m_t.at(m_p);
        auto k = std::make_unique<Kif>();
        if (c == QLatin1Char('(')) {
            ++m_p;
            k = osszeg();
            var(QLatin1Char(')'));
            return k;
        }
        // Unary minus takes a single factor, so -2*3 is (-2)*3.
        if (c == QLatin1Char('-')) {
            ++m_p;
            k->op = Kif::Neg;
            k->gy.push_back(tenyezo());
            return k;
        }
        // Text is written in single quotes, and a doubled quote stands for one quote: 'it''s'
        // gives it's.
        if (c == QLatin1Char('\'')) {
            ++m_p;
            k->op = Kif::Szoveg;
            for (;;) {
                if (m_p >= m_t.size())
                    hiba(QStringLiteral("lezáratlan szöveg"));
                if (m_t.at(m_p) == QLatin1Char('\'')) {
                    if (m_p + 1 < m_t.size() && m_t.at(m_p + 1) == QLatin1Char('\'')) {
                        k->s += QLatin1Char('\'');
                        m_p += 2;
                        continue;
                    }
                    ++m_p;
                    break;
                }
                k->s += m_t.at(m_p++);
            }
            return k;
        }
        // Digits and dots are gathered greedily and then converted. There is no sign or exponent,
        // and a run such as 1.2.3 fails conversion and is reported.
        if (c.isDigit() || c == QLatin1Char('.')) {
            const qsizetype eleje = m_p;
            while (m_p < m_t.size() && (m_t.at(m_p).isDigit() || m_t.at(m_p) == QLatin1Char('.')))
                ++m_p;
            bool ok = false;
            k->op = Kif::Szam;
            k->d = m_t.mid(eleje, m_p - eleje).toDouble(&ok);
            if (!ok)
                hiba(QStringLiteral("hibás szám"));
            return k;
        }
        // Identifiers may contain dots, so a qualified field like t.Osszeg is read as one name. A
        // following "(" marks a call.
        if (c.isLetter() || c == QLatin1Char('_')) {
            const qsizetype eleje = m_p;
            while (m_p < m_t.size() &&
                   (m_t.at(m_p).isLetterOrNumber() || m_t.at(m_p) == QLatin1Char('_') ||
                    m_t.at(m_p) == QLatin1Char('.')))
                ++m_p;
            const QString nev = m_t.mid(eleje, m_p - eleje);
            const QString nagy = nev.toUpper();
            const bool zarojel = jel(QLatin1Char('('));
            return azonosito(nev, nagy, zarojel);
        }
        hiba(QStringLiteral("váratlan karakter"));
    }

    std::unique_ptr<Kif> azonosito(const QString& nev, const QString& nagy, bool zarojel)
    {
        auto k = std::make_unique<Kif>();
        static const QStringList aggNevek = {QStringLiteral("SUM"),     QStringLiteral("COUNT"),
                                             QStringLiteral("AVERAGE"), QStringLiteral("AVG"),
                                             QStringLiteral("MIN"),     QStringLiteral("MAX")};
        // Names are compared in upper case, so sum( and Sum( work too. AVERAGE and AVG both map to
        // Agg::Avg through the parallel positions of the two tables.
        const int ai = int(aggNevek.indexOf(nagy));
        if (ai >= 0) {
            if (m_aggBelul)
                hiba(QStringLiteral("összesítés összesítésben"));
            static const Agg fajtak[] = {Agg::Sum, Agg::Count, Agg::Avg,
                                         Agg::Avg, Agg::Min,   Agg::Max};
            k->op = Kif::Aggr;
            k->fajta = fajtak[ai];
            // SUM(x) parses its argument. COUNT() and a bare COUNT take no argument; any other
            // aggregate without one is an error.
            if (zarojel && !jel(QLatin1Char(')'))) {
                m_aggBelul = true;
                k->gy.push_back(osszeg());
                m_aggBelul = false;
                var(QLatin1Char(')'));
            } else if (!zarojel && k->fajta != Agg::Count) {
                hiba(QStringLiteral("hiányzó „(”"));
            }
            if (k->gy.empty() && k->fajta != Agg::Count)
                hiba(QStringLiteral("hiányzó argumentum"));
            // The node stores its own slot index. The accumulators are sized from this list after
            // every band has been compiled.
            k->agg = int(m_agg.size());
            m_agg.push_back(k.get());
            return k;
        }
        // FORMATNUMERIC(picture, value): the first argument is the picture and the second the
        // number, and kiertekel passes them to SzamFormat in that order.
        if (nagy == QLatin1String("FORMATNUMERIC")) {
            if (!zarojel)
                hiba(QStringLiteral("hiányzó „(”"));
            k->op = Kif::Format;
            k->gy.push_back(osszeg());
            var(QLatin1Char(','));
            k->gy.push_back(osszeg());
            var(QLatin1Char(')'));
            return k;
        }
        static const QStringList rendszer = {QStringLiteral("DATE"), QStringLiteral("TIME"),
                                             QStringLiteral("DATETIME"),
                                             QStringLiteral("PAGENUMBER")};
        const int ri = int(rendszer.indexOf(nagy));
        if (ri >= 0) {
            // DATE, TIME, DATETIME and PAGENUMBER work with or without empty parentheses.
            if (zarojel)
                var(QLatin1Char(')'));
            static const Kif::Op opok[] = {Kif::Datum, Kif::Ido, Kif::DatumIdo, Kif::Oldal};
            k->op = opok[ri];
            return k;
        }
        // Any other name followed by "(" is an unknown function. Otherwise the name must be a
        // column of the data set, and it is resolved once, at parse time.
        if (zarojel)
            hiba(QStringLiteral("ismeretlen függvény: ") + nev);
        k->op = Kif::Mezo;
        k->oszlop = m_adat.oszlop(nev);
        if (k->oszlop < 0)
            hiba(QStringLiteral("ismeretlen mező: ") + nev);
        return k;
    }
};

// Non-numeric values, dates included, become text through ertekSzoveg, so a date appears as
// yyyy.MM.dd in a concatenation.
Ertek ertekbol(const QVariant& v)
{
    Ertek e;
    if (!v.isValid() || v.isNull()) {
        e.null = true;
        return e;
    }
    if (szamTipus(v)) {
        e.d = v.toDouble();
        return e;
    }
    e.szam = false;
    e.s = ertekSzoveg(v);
    return e;
}

// Everything an evaluation can read: the current row, the accumulators of the band's level (null
// while gyujt evaluates arguments), the report time and the page count.
struct Kornyezet {
    RSor sor;
    const std::vector<Gyujto>* gyujtok; // the accumulators of the band's level
    const QDateTime* ido;
    int oldal;
};

Ertek kiertekel(const Kif& k, const Kornyezet& kr)
{
    Ertek e;
    switch (k.op) {
    case Kif::Szam:
        e.d = k.d;
        return e;
    case Kif::Szoveg:
        e.szam = false;
        e.s = k.s;
        return e;
    case Kif::Mezo:
        return ertekbol(kr.sor.ertek(k.oszlop));
    case Kif::Plusz: {
        const Ertek a = kiertekel(*k.gy[0], kr);
        const Ertek b = kiertekel(*k.gy[1], kr);
        // + adds only when both sides are numbers and otherwise concatenates their texts, so
        // 'Total: ' + 5 gives "Total: 5". The sum is NULL only when both sides are NULL, so NULL +
        // 3 gives 3.
        if (a.szam && b.szam) {
            e.d = a.d + b.d;
            e.null = a.null && b.null;
        } else {
            e.szam = false;
            e.s = a.szoveg() + b.szoveg();
        }
        return e;
    }
    case Kif::Minusz:
        e.d = kiertekel(*k.gy[0], kr).szamErtek() - kiertekel(*k.gy[1], kr).szamErtek();
        return e;
    case Kif::Szor:
        e.d = kiertekel(*k.gy[0], kr).szamErtek() * kiertekel(*k.gy[1], kr).szamErtek();
        return e;
    case Kif::Per: {
        const double b = kiertekel(*k.gy[1], kr).szamErtek();
        // Division by zero gives 0 instead of an infinity, and the dividend is not evaluated then.
        e.d = b == 0 ? 0 : kiertekel(*k.gy[0], kr).szamErtek() / b;
        return e;
    }
    case Kif::Neg:
        e.d = -kiertekel(*k.gy[0], kr).szamErtek();
        return e;
    case Kif::Aggr:
        // Reads the running value at the band's level. A group footer therefore shows totals since
        // its group's header, and the summary shows totals over all rows.
        e.d = kr.gyujtok ? (*kr.gyujtok)[size_t(k.agg)].ertek(k.fajta) : 0;
        return e;
    case Kif::Format:
        e.szam = false;
        e.s = SzamFormat(kiertekel(*k.gy[1], kr).szamErtek(), kiertekel(*k.gy[0], kr).szoveg());
        return e;
    case Kif::Datum:
        e.szam = false;
        e.s = kr.ido->toString(QStringLiteral("yyyy.MM.dd"));
        return e;
    case Kif::Ido:
        e.szam = false;
        e.s = kr.ido->toString(QStringLiteral("hh:mm:ss"));
        return e;
    case Kif::DatumIdo:
        e.szam = false;
        e.s = kr.ido->toString(QStringLiteral("yyyy.MM.dd hh:mm:ss"));
        return e;
    case Kif::Oldal:
        // The page count includes the page being drawn, so page numbers start at 1.
        e.d = kr.oldal;
        return e;
    }
    return e;
}

// --- Layout -------------------------------------------------------------------------

struct FElem {
    const RElem* e;
    std::unique_ptr<Kif> kif;
    int oszlop = -1;
    int kep = -1;
    RBetu betu;
};

struct FSav {
    const RSav* sav = nullptr;
    std::vector<FElem> elemek;
    int szint = 0; // accumulator level: 0 the data set, g + 1 group g
    bool ures() const { return !sav || sav->ures(); }
};

// The constructor compiles every band first, so an unknown field or a syntax error throws
// RKifejezesHiba before any page exists. futtat then lays the rows out in a single pass.
class Tordelo
{
public:
    Tordelo(const RiportDef& d, const RAdat& a) : m_d(d), m_a(a)
    {
        // A fixed time in the definition makes the DATE and TIME output reproducible. Otherwise
        // the construction time is used on every page.
        m_ido = d.ido.isValid() ? d.ido : QDateTime::currentDateTime();
        m_doc.cim = d.cim;
        m_doc.peldany = std::max(1, d.peldany);
        m_cimSav = fordit(d.cimSav, 0);
        m_fejlec = fordit(d.lapFejlec, 0);
        for (int g = 0; g < d.csoportok.size(); ++g) {
            const RCsoport& c = d.csoportok.at(g);
            const int oszlop = a.oszlop(c.mezo);
            if (oszlop < 0)
                throw RKifejezesHiba(QStringLiteral("Ismeretlen csoportmező: ") + c.mezo);
            m_csopOszlop.push_back(oszlop);
            m_csopFej.push_back(fordit(c.fejlec, g + 1));
            m_csopLab.push_back(fordit(c.lablec, g + 1));
        }
        m_reszlet = fordit(d.reszlet, 0);
        m_osszesito = fordit(d.osszesito, 0);
        m_lablec = fordit(d.lapLablec, 0);
        // Sized only after every band is compiled, because parsing is what fills m_aggregatumok.
        // There is one vector per level: level 0 for all rows and g+1 for group g.
        m_gyujtok.assign(d.csoportok.size() + 1, std::vector<Gyujto>(m_aggregatumok.size()));
        // The lowest y a band may reach. With page length 297, margin 10 and a 15-high page
        // footer, content stops at 272.
        m_alja = d.lapHossz - d.margo - (m_lablec.ures() ? 0 : d.lapLablec.magas);
    }

    RDokumentum futtat()
    {
        const int n = m_a.sorDarab();
        const int g = int(m_csopOszlop.size());
        ujLap(m_a.sor(0));
        sav(m_cimSav, m_a.sor(0));
        for (int i = 0; i < n; ++i) {
            const RSor s = m_a.sor(i);
            // The outermost group whose field changes; every inner one
            // changes with it.
            int tores = g;
            // The first row opens every group.
            if (i == 0) {
                tores = 0;
            } else {
                const RSor elozo = m_a.sor(i - 1);
                for (int c = 0; c < g; ++c) {
                    // With groups region and city: if only the city changes, tores is 1, so the
                    // city footer closes and the city header opens. If the region changes, tores
                    // is 0, so both footers close (inner first) and both headers open (outer
                    // first).
                    if (s.ertek(m_csopOszlop[size_t(c)]) != elozo.ertek(m_csopOszlop[size_t(c)])) {
                        tores = c;
                        break;
                    }
                }
                // Footers are given the previous row, so they show the values of the group they
                // close.
                for (int c = g - 1; c >= tores; --c)
                    sav(m_csopLab[size_t(c)], elozo);
            }
            for (int c = tores; c < g; ++c) {
                // A group's accumulators are reset when its header opens. Level 0 is never reset,
                // so the summary totals every row.
                std::fill(m_gyujtok[size_t(c) + 1].begin(), m_gyujtok[size_t(c) + 1].end(),
                          Gyujto());
                sav(m_csopFej[size_t(c)], s);
            }
            // Accumulating before the detail band means that aggregates in the detail band already
            // include the current row.
            gyujt(s);
            sav(m_reszlet, s);
        }
        // After the last row every group closes, innermost first.
        if (n > 0)
            for (int c = g - 1; c >= 0; --c)
                sav(m_csopLab[size_t(c)], m_a.sor(n - 1));
        sav(m_osszesito, m_a.sor(n - 1));
        zarLap(true, m_a.sor(n - 1));
        return std::move(m_doc);
    }

private:
    const RiportDef& m_d;
    const RAdat& m_a;
    RDokumentum m_doc;
    QDateTime m_ido;
    std::vector<Kif*> m_aggregatumok;
    std::vector<std::vector<Gyujto>> m_gyujtok;
    std::vector<int> m_csopOszlop;
    FSav m_cimSav, m_fejlec, m_reszlet, m_osszesito, m_lablec;
    std::vector<FSav> m_csopFej, m_csopLab;
    int m_y = 0;
    // The y just below the page header. A band that starts here is drawn even if it overflows, so
    // an oversized band cannot start new pages without end.
    int m_tartalomEleje = 0;
    int m_alja = 0;

    RBetu betu(const RBetu& b) const
    {
        RBetu r = b;
        if (r.meret <= 0)
            r.meret = m_d.betu.meret > 0 ? m_d.betu.meret : 8;
        if (r.csalad.isEmpty())
            r.csalad = m_d.betu.csalad;
        return r;
    }

    FSav fordit(const RSav& s, int szint)
    {
        FSav f;
        f.sav = &s;
        f.szint = szint;
        for (const RElem& e : s.elemek) {
            // Hidden elements are dropped at compile time, so elemLathato only has an effect
            // before RiportKeszit.
            if (!e.lathato)
                continue;
            FElem fe;
            fe.e = &e;
            fe.betu = betu(e.betu);
            if (e.tipus == RElem::Mezo) {
                fe.oszlop = m_a.oszlop(e.szoveg);
                if (fe.oszlop < 0)
                    throw RKifejezesHiba(QStringLiteral("Ismeretlen mező: ") + e.szoveg);
            } else if (e.tipus == RElem::Kifejezes) {
                fe.kif = Elemzo(e.szoveg, m_a, m_aggregatumok).elemez();
            } else if (e.tipus == RElem::Kep) {
                // An element with a null image is skipped. Any other image is copied once into the
                // document, and its items refer to it by index.
                if (e.kep.isNull())
                    continue;
                fe.kep = int(m_doc.kepek.size());
                m_doc.kepek << e.kep;
            }
            f.elemek.push_back(std::move(fe));
        }
        return f;
    }

    void gyujt(const RSor& s)
    {
        if (m_aggregatumok.empty())
            return;
        const Kornyezet kr{s, nullptr, &m_ido, int(m_doc.lapok.size())};
        for (size_t i = 0; i < m_aggregatumok.size(); ++i) {
            const Kif* k = m_aggregatumok[i];
            // Each aggregate's argument is evaluated once per row and added at every level. A bare
            // COUNT adds 0, which leaves darab counting the rows.
            const double x = k->gy.empty() ? 0 : kiertekel(*k->gy[0], kr).szamErtek();
            for (auto& szint : m_gyujtok)
                szint[i].hozzaad(x);
        }
    }

    int magassag(const FSav& f, const RSor& s) const
    {
        // magasFv, when set, gives a per-row band height; otherwise the fixed height is used.
        return f.sav->magasFv ? f.sav->magasFv(s) : f.sav->magas;
    }

    void ujLap(const RSor& s)
    {
        // The previous page gets its footer before the new page is opened.
        if (!m_doc.lapok.isEmpty())
            zarLap(false, s);
        RLap lap;
        lap.szeles = m_d.lapSzeles;
        lap.magas = m_d.lapHossz;
        m_doc.lapok << lap;
        m_y = m_d.margo;
        if (!m_fejlec.ures())
            rajzol(m_fejlec, s, magassag(m_fejlec, s));
        m_tartalomEleje = m_y;
    }

    void zarLap(bool utolso, const RSor& s)
    {
        RLap& lap = m_doc.lapok.last();
        const int lablec = m_lablec.ures() ? 0 : m_d.lapLablec.magas;
        // levag trims the last page to what it used: m_y 120, footer 15 and margin 10 give a
        // height of 145, capped at the page length. Otherwise the footer is pushed to the bottom
        // of the page.
        if (utolso && m_d.levag) {
            lap.magas = std::min(m_d.lapHossz, m_y + lablec + m_d.margo);
        } else {
            m_y = m_d.lapHossz - m_d.margo - lablec;
        }
        if (lablec > 0)
            rajzol(m_lablec, s, lablec);
    }

    void sav(const FSav& f, const RSor& s)
    {
        if (f.ures())
            return;
        const int h = magassag(f, s);
        // Bands with zero or negative height take no space and never cause a page break.
        if (h <= 0)
            return;
        if (m_y + h > m_alja && m_y > m_tartalomEleje)
            ujLap(s);
        rajzol(f, s, h);
    }

    void rajzol(const FSav& f, const RSor& s, int h)
    {
        RLap& lap = m_doc.lapok.last();
        const Kornyezet kr{s, &m_gyujtok[size_t(f.szint)], &m_ido, int(m_doc.lapok.size())};
        for (const FElem& fe : f.elemek) {
            const RElem& e = *fe.e;
            // An element whose condition fails for this row is left out, but the band keeps its
            // full height.
            if (e.feltetel && !e.feltetel(s))
                continue;
            RTetel t;
            // Element coordinates are relative to the band's top and the left margin.
            t.hely = QRect(m_d.margo + e.x, m_y + e.y, e.w, e.h);
            t.igazit = e.igazit;
            t.vastag = e.vastag;
            t.betu = fe.betu;
            t.illeszt = e.illeszt;
            switch (e.tipus) {
            case RElem::Cimke:
                t.szoveg = e.szoveg;
                break;
            case RElem::Mezo: {
                const QVariant v = s.ertek(fe.oszlop);
                // A field with a picture is formatted as a number, so a text field reads as 0
                // unless it parses as a number. A NULL field shows an empty text.
                t.szoveg = e.formatum.isEmpty() || !v.isValid() || v.isNull()
                               ? ertekSzoveg(v)
                               : SzamFormat(ertekSzam(v), e.formatum);
                break;
            }
            case RElem::Kifejezes: {
                const Ertek x = kiertekel(*fe.kif, kr);
                // The picture applies only to numeric results, and text results such as
                // concatenations ignore it. A NULL numeric result with a picture is formatted as
                // 0.
                t.szoveg =
                    x.szam && !e.formatum.isEmpty() ? SzamFormat(x.d, e.formatum) : x.szoveg();
                break;
            }
            case RElem::Keret:
                t.tipus = RTetel::Keret;
                break;
            case RElem::Vonal:
                t.tipus = RTetel::Vonal;
                break;
            case RElem::Kep:
                t.tipus = RTetel::Kep;
                t.kep = fe.kep;
                break;
            }
            lap.tetelek << t;
        }
        // The cursor moves down by the band height whether or not any element was drawn.
        m_y += h;
    }
};

} // namespace

RDokumentum RiportKeszit(const RiportDef& def, const RAdat& adat)
{
    if (def.szamitott.isEmpty())
        return Tordelo(def, adat).futtat();
    // Computed fields become columns, each seeing those before it.
    RAdat a = adat;
    // The rows are copied, so the caller's data is not changed. Each value is appended to its row,
    // so every row must already be as long as the column list for the new column to line up.
    for (const RSzamitott& sz : def.szamitott) {
        a.oszlopok << sz.nev;
        for (int i = 0; i < a.sorDarab(); ++i) {
            const QVariant v = sz.fv(a.sor(i));
            a.sorok[i] << v;
        }
    }
    return Tordelo(def, a).futtat();
}

QStringList RDokumentum::szovegek(int lap) const
{
    QStringList ki;
    for (int l = 0; l < lapok.size(); ++l) {
        // A negative page number collects the texts of every page. Only text items are returned.
        if (lap >= 0 && l != lap)
            continue;
        for (const RTetel& t : lapok.at(l).tetelek)
            if (t.tipus == RTetel::Szoveg)
                ki << t.szoveg;
    }
    return ki;
}

const RTetel* RDokumentum::keres(const QString& eleje, int* lap) const
{
    // Returns the first text item, in page order, that starts with the prefix. The page index is
    // written only when an item is found and a pointer was given.
    for (int l = 0; l < lapok.size(); ++l)
        for (const RTetel& t : lapok.at(l).tetelek)
            if (t.tipus == RTetel::Szoveg && t.szoveg.startsWith(eleje)) {
                if (lap)
                    *lap = l;
                return &t;
            }
    return nullptr;
}
