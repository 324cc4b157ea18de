/*
 * Holds the stock holder list window, the editor for one holder and the text stock list.
 * Tfrm_TorzsGyujto adds several things to the generic TorzsLista: row colours by stock level, a
 * print action, an optional stock-count action, a search shortcut and a status-bar total. The base
 * class calls szerkeszto for new and edited rows, which opens GyujtoSzerkeszt. After each reload
 * it calls valtozott, which puts GyujtoOsszesito's text in the status bar. GyujtoValaszt and
 * GyujtoValasztAr build a window on the stack and run it through ListaValaszt as a picker.
 */
#include "TorzsGyujto.h"

#include "BlokkSzoveg.h"
#include "HibaKezeles.h"
#include "KozosDB.h"
#include "RiportKiad.h"
#include "Seged.h"
#include "SzovegNyomtat.h"
#include "TorzsLeirasok.h"
#include "TorzsModell.h"
#include "TorzsSzerkeszt.h"
#include "TorzsTablak.h"
#include "rpt_Arlista.h"

#include <QAction>
#include <QLineEdit>

// The zero test runs after the minimum test, so it wins when both hold: db -2 with minimum 5 gives
// red, while db 3 with minimum 5 gives green. A tracked holder at or above its minimum gets a
// default-constructed, invalid QColor.
QColor GyujtoSzin(const QString& kelldb, double db, double minkeszlet)
{
    if (!IgenE(kelldb))
        return QColor(196, 224, 255);
    QColor c;
    if (db < minkeszlet)
        c = QColor(193, 255, 224);
    if (db < 0)
        c = QColor(255, 221, 221);
    return c;
}

// A function-local static shared by every list window; it stays empty until other code assigns it.
std::function<void(QWidget*)>& Tfrm_TorzsGyujto::leltarAblak()
{
    static std::function<void(QWidget*)> fv;
    return fv;
}

Tfrm_TorzsGyujto::Tfrm_TorzsGyujto(QWidget* szulo)
    : TorzsLista(GyujtoLeiras(), QStringLiteral("frm_TorzsGyujto"),
                 QStringLiteral("Alapanyagok - Raktári készletek"), Qt::AlignRight, szulo)
{
    resize(900, 500);
    // Header clicks sort by that column and then move focus to the search box.
    cimKattintasBeallit(CimKattintas::Rendez);
    // Replaces the flag delegate that the base constructor installed with 32.
    jelzoBeallit(19);
    osszesitoSzeles(250);
    akcio(QStringLiteral("aTorol"))->setText(QStringLiteral("Töröl"));
    akcio(QStringLiteral("aTorol"))->setToolTip(QStringLiteral("Sor törlése"));
    // Evaluated per row by the model, reading the three fields by name from that row's data.
    modell()->sorSzin = [](const TorzsModell& m, int sor) {
        return GyujtoSzin(m.ertek(sor, QStringLiteral("kelldb")).toString(),
                          m.ertek(sor, QStringLiteral("db")).toDouble(),
                          m.ertek(sor, QStringLiteral("minkeszlet")).toDouble());
    };
    QAction* aNyomtat = ujAkcio(QStringLiteral("aNyomtat"), QStringLiteral("Nyomtat"),
                                QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(aNyomtat, &QAction::triggered, this, [this] { KeszletLista(this); });
    QAction* aLeltar = ujAkcio(QStringLiteral("aKeszletModosit"), QStringLiteral("Leltár"), {},
                               QStringLiteral("Készletek közvetlen módosítása"));
    // The enabled state is fixed here, so leltarAblak must be assigned before the window is
    // constructed.
    aLeltar->setEnabled(bool(leltarAblak()));
    connect(aLeltar, &QAction::triggered, this, [this] {
        // Without the Rendszergazda right the action stops here; jogProba shows its message only
        // when the table's own right is missing too.
        if (!JogVan(JogFajta::Rendszergazda, Jog)) {
            jogProba(QStringLiteral("Nincs jogosultság a művelethez."));
            return;
        }
        if (!leltarAblak())
            return;
        leltarAblak()(this);
        // The count window may have changed stock figures, so the rows and the status-bar total
        // are reloaded.
        try {
            frissit();
            valtozott();
        } catch (const std::exception& e) {
            hibaMutat(e);
        }
    });
    QAction* aKeres = ujAkcio(QStringLiteral("aKeres"), QStringLiteral("Kereső"),
                              QKeySequence(Qt::CTRL | Qt::Key_F), {}, false);
    connect(aKeres, &QAction::triggered, this, [this] { kereso()->setFocus(); });
}

void Tfrm_TorzsGyujto::valtozott()
{
    osszesitoBeallit(GyujtoOsszesito());
}

int Tfrm_TorzsGyujto::szerkeszto(int kulcs)
{
    // Returns the saved holder's key, or -1 when the editor is cancelled; the base class reloads
    // only on a key.
    return GyujtoSzerkeszt(kulcs, this);
}

int GyujtoSzerkeszt(int gyujto, QWidget* szulo)
{
    TorzsSzerkeszt d(GyujtoLeiras(), QStringLiteral("frm_TorzsGyujto_Szerkeszt"),
                     QStringLiteral("Alapanyag szerkesztés"), gyujto, szulo);
    // Builds a name lookup per table: for "kategoria" and key 7 it runs "SELECT kategoria_nev FROM
    // kategoria WHERE kategoria=7;" and passes "<nincs megadva>" as the second argument.
    auto nev = [](const char* tabla) {
        return [tabla](int k) {
            const QString t = QLatin1String(tabla);
            return SqlSzoveg(QStringLiteral("SELECT ") + t + QStringLiteral("_nev FROM ") + t +
                                 QStringLiteral(" WHERE ") + t + QLatin1Char('=') +
                                 QString::number(k) + QLatin1Char(';'),
                             QStringLiteral("<nincs megadva>"));
        };
    };
    d.szoveg(QStringLiteral("gyujto_kod"), QStringLiteral("cikkszám, vagy vonalkód"), true);
    d.szoveg(QStringLiteral("gyujto_nev"), QStringLiteral("megnevezés"));
    d.valaszto(
        QStringLiteral("kategoria"), QStringLiteral("kategória"),
        [&d](int k) { return KategoriaValaszt(k, true, &d); }, nev("kategoria"));
    d.valaszto(
        QStringLiteral("mert"), QStringLiteral("mértékegység"),
        [&d](int k) {
            QString n;
            // The name filled into n is dropped; only the returned key is used.
            return MertValasztNev(k, true, n, &d);
        },
        nev("mert"));
    d.szam(QStringLiteral("minkeszlet"), QStringLiteral("minimum készlet"));
    d.szam(QStringLiteral("afakulcs"), QStringLiteral("áfakulcs"));
    d.szam(QStringLiteral("ar"), QStringLiteral("besz.ár"));
    d.jelzo(QStringLiteral("kelldb"), QStringLiteral("Készlet követés"));
    d.szam(QStringLiteral("db"), QStringLiteral("jelenlegi készlet"), false, true);
    // Code and name must be filled before the editor saves.
    d.kotelezo(QStringLiteral("gyujto_kod"), QStringLiteral("Gyűjtő kódjának megadása kötelező."));
    d.kotelezo(QStringLiteral("gyujto_nev"), QStringLiteral("Gyűjtő nevének megadása kötelező."));
    d.gombok();
    return SzerkesztoFuttat(d);
}

// With sprint each holder takes two lines: the name padded to 24, then the count right-aligned to
// 17 and the value to 7. Otherwise each holder is one line of code 5, name 21, count 7 and value
// 8.
QStringList KeszletListaSorok(bool sprint)
{
    QStringList l;
    FejlecHozzaad(l, QStringLiteral("Pillanatnyi készletek"));
    if (!sprint)
        l << QStringLiteral("kód  név                    db   érték");
    QSqlQuery q = SqlNyit(QStringLiteral(
        "SELECT\n gyujto.*,\n kategoria.kategoria_nev,\n gyujto.ar*gyujto.db AS ertek\n"
        "FROM gyujto\n LEFT OUTER JOIN kategoria ON (gyujto.kategoria=kategoria.kategoria)\n"
        "WHERE gyujto.torolve='N'\nORDER BY kategoria.kategoria_nev,gyujto.gyujto_kod;"));
    double ossz = 0;
    while (q.next()) {
        const double db = q.value(QStringLiteral("db")).toDouble();
        const double ertek = q.value(QStringLiteral("ertek")).toDouble();
        // The total sums the unrounded values, so it can differ from the sum of the printed,
        // rounded ones.
        ossz += ertek;
        const QString dbSz = SzamFormat(db, QStringLiteral("######0.00"));
        const QString ertekSz = SzamFormat(ertek, QStringLiteral("######0.0"));
        QString sor;
        if (sprint) {
            l << BalraIgazit(q.value(QStringLiteral("gyujto_nev")), 24);
            sor = JobbraIgazit(dbSz, 17);
            JobbraHozzafuz(sor, ertekSz, 7);
        } else {
            sor = BalraIgazit(q.value(QStringLiteral("gyujto_kod")), 5) +
                  BalraIgazit(q.value(QStringLiteral("gyujto_nev")), 21);
            JobbraHozzafuz(sor, dbSz, 7, true);
            JobbraHozzafuz(sor, ertekSz, 8);
        }
        l << sor;
    }
    l << QString() << QStringLiteral("Össz érték: ") + JobbraIgazit(SzamSzoveg(ossz), 26);
    LablecHozzaad(l);
    return l;
}

void KeszletLista(QWidget* szulo)
{
    // The setting picks the laid-out report over the text preview; HibaKezel reports errors from
    // either path on szulo.
    if (Beall.csiliviliblokk) {
        HibaKezel(szulo, [&] { RiportFuttat(TqrGyujto(), szulo); });
        return;
    }
    HibaKezel(szulo, [&] { SzovegNyomtatMutat(1, KeszletListaSorok(Beall.SPrint), false, szulo); });
}

int GyujtoValaszt(int kezdo, bool valasztas, QWidget* szulo)
{
    Tfrm_TorzsGyujto w(szulo);
    // Returns the chosen key, or -1 when the window could not open or was closed without
    // accepting.
    return ListaValaszt(w, kezdo, valasztas);
}

int GyujtoValasztAr(int kezdo, bool valasztas, double& ar, QWidget* szulo)
{
    Tfrm_TorzsGyujto w(szulo);
    const int k = ListaValaszt(w, kezdo, valasztas);
    // The price is read while w still exists and its current row is the accepted one; on -1, ar is
    // left untouched.
    if (k != -1)
        ar = w.aktualis(QStringLiteral("ar")).toDouble();
    return k;
}
