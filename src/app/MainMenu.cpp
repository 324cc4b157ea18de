// The main window's menus, tool bars and pop-up menus. They only point at
// the actions of the registry.

#include "AkcioTar.h"
#include "EloOszlop.h"
#include "Main.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>

namespace
{

using P = Parancs;

// The registry's QAction objects are added in the given order. The same action can sit in several
// menus and bars, so a change of its state shows everywhere at once.
void hozzaad(QWidget* cel, const AkcioTar& t, std::initializer_list<P> parancsok)
{
    for (P p : parancsok)
        cel->addAction(t.akcio(p));
}

// A tool bar shows a separator only between two groups that each have a
// visible button: a group hidden by the rights or the settings takes its
// separator with it.
void eszkoztarElvalasztok(QToolBar* tar)
{
    // voltGomb is true when a visible button has appeared since the last separator that was left
    // visible. A separator stays only with a visible button on both sides.
    const QList<QAction*> akciok = tar->actions();
    bool voltGomb = false;
    for (qsizetype i = 0; i < akciok.size(); ++i) {
        QAction* a = akciok.at(i);
        if (!a->isSeparator()) {
            voltGomb = voltGomb || a->isVisible();
            continue;
        }
        bool utanaGomb = false;
        // The look-ahead steps over separators and stops at the first visible button. Example: [A
        // visible, sep1, B hidden, sep2, C visible] keeps sep1 (A before it, C after it) and hides
        // sep2, because voltGomb was reset at sep1 and B is hidden; the bar shows A | C.
        for (qsizetype j = i + 1; j < akciok.size() && !utanaGomb; ++j)
            utanaGomb = !akciok.at(j)->isSeparator() && akciok.at(j)->isVisible();
        a->setVisible(voltGomb && utanaGomb);
        // Resetting after a kept separator means the next separator needs a new visible button
        // before it.
        if (a->isVisible())
            voltGomb = false;
    }
}

// A menu (or submenu) none of whose entries the user may see is hidden
// itself, rather than opening empty. True when the menu has a visible entry.
bool menuRendez(QMenu* menu)
{
    bool van = false;
    for (QAction* a : menu->actions()) {
        // Submenus are settled first, so a submenu's own action counts as an entry only when
        // something inside it is visible.
        if (a->menu())
            a->setVisible(menuRendez(a->menu()));
        // Separators never count as entries, so a menu holding only separators or hidden actions
        // is hidden.
        van = van || (!a->isSeparator() && a->isVisible());
    }
    return van;
}

} // namespace

void Tfrm_Main::elvalasztokRendez()
{
    // Every QToolBar among the window's children is handled, not only the two built in
    // eszkoztarakEpit.
    for (QToolBar* tar : findChildren<QToolBar*>())
        eszkoztarElvalasztok(tar);
    // Only the top-level menus are walked here; menuRendez descends into their submenus itself.
    for (QAction* a : menuBar()->actions())
        if (a->menu())
            a->setVisible(menuRendez(a->menu()));
}

void Tfrm_Main::eszkoztarakEpit()
{
    AkcioTar& t = *m_akciok;
    // The upper bar shows 24×24 icons only and cannot be moved.
    m_felsoEszkoztar = new QToolBar(QStringLiteral("Eszközök"), this);
    m_felsoEszkoztar->setObjectName(QStringLiteral("FelsoEszkoztar"));
    m_felsoEszkoztar->setMovable(false);
    m_felsoEszkoztar->setIconSize(QSize(24, 24));
    m_felsoEszkoztar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    QToolBar* f = m_felsoEszkoztar;
    f->addAction(t.akcio(P::Frissit));
    f->addSeparator();
    hozzaad(f, t, {P::UjNap, P::NapLezar});
    f->addSeparator();
    f->addAction(t.akcio(P::Bevet));
    f->addSeparator();
    f->addAction(t.akcio(P::TorzsUgyfel));
    // Hidden together with the customers button when credit handling is off
    // (elvalasztokRendez).
    m_ugyfelElvalaszto = f->addSeparator();
    f->addAction(t.akcio(P::Bejelentkezik));
    f->addSeparator();
    hozzaad(f, t, {P::BetumeretNovel, P::BetuCsokkent});
    f->addSeparator();
    f->addAction(t.akcio(P::Sugo));
    f->addSeparator();
    hozzaad(f, t, {P::SugoHonlap, P::SugoUjdonsag});
    f->addSeparator();
    f->addAction(t.akcio(P::Bezar));

    m_nagyEszkoztar = new QToolBar(QStringLiteral("Rendelés"), this);
    m_nagyEszkoztar->setObjectName(QStringLiteral("NagyEszkoztar"));
    m_nagyEszkoztar->setMovable(false);
    // The order bar shows its actions as text only. The loop below enlarges their buttons and sets
    // them in bold.
    m_nagyEszkoztar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QToolBar* n = m_nagyEszkoztar;
    hozzaad(n, t, {P::RendelUj, P::RendelTorol});
    n->addSeparator();
    hozzaad(n, t, {P::Kedvezmeny, P::Kedvezmeny2, P::Szervizdij});
    n->addSeparator();
    hozzaad(n, t, {P::Bonuszba, P::Bonuszbol});
    n->addSeparator();
    hozzaad(n, t, {P::AsztalSzabad, P::AsztalSzabadHitel});
    n->addSeparator();
    n->addAction(t.akcio(P::AsztalAtul));
    for (QAction* a : n->actions()) {
        // Separators get no QToolButton, so the cast yields null for them and they are skipped.
        if (auto* b = qobject_cast<QToolButton*>(n->widgetForAction(a))) {
            b->setMinimumSize(72, 36);
            QFont bf = b->font();
            bf.setBold(true);
            b->setFont(bf);
        }
    }
}

void Tfrm_Main::menukEpit()
{
    AkcioTar& t = *m_akciok;
    QMenuBar* mb = menuBar();

    // Several actions, such as RendelUj and AsztalSzabad, also appear on the order bar and in the
    // pop-up menus. A command must keep working from each of these places.
    QMenu* m = mb->addMenu(QStringLiteral("Főmenü"));
    hozzaad(m, t, {P::KovAblak, P::UjNap, P::NapLezar});
    m->addSeparator();
    m->addAction(t.akcio(P::Bevet));
    m->addSeparator();
    m->addAction(t.akcio(P::Bezar));

    m = mb->addMenu(QStringLiteral("Fodrászok"));
    m->addAction(t.akcio(P::TorzsAsztal));
    m->addSeparator();
    m->addAction(t.akcio(P::Jutalek));
    m->addSeparator();
    hozzaad(m, t, {P::JutalekNyom, P::JutalekNyom2});

    m = mb->addMenu(QStringLiteral("Rendelés"));
    hozzaad(m, t, {P::RendelUj, P::RendelTorol});
    m->addSeparator();
    m->addAction(t.akcio(P::MegEgy));
    m->addSeparator();
    hozzaad(m, t, {P::Kedvezmeny, P::Szervizdij});
    m->addSeparator();
    hozzaad(m, t, {P::AsztalSzabad, P::AsztalSzabadHitel});
    m->addSeparator();
    m->addAction(t.akcio(P::AsztalAtul));

    m = mb->addMenu(QStringLiteral("Törzsadatok"));
    hozzaad(m, t, {P::TorzsArlista, P::Cikkat, P::Besorolas});
    m->addSeparator();
    hozzaad(m, t, {P::TorzsGyujto, P::TorzsMert, P::TorzsKat});
    m->addSeparator();
    m->addAction(t.akcio(P::KeszletModosit));
    m->addSeparator();
    m->addAction(t.akcio(P::TorzsStorno));

    m = mb->addMenu(QStringLiteral("Kassza"));
    hozzaad(m, t, {P::Cassa, P::TorzsUgyfel});
    m->addSeparator();
    m->addAction(t.akcio(P::HitelTorleszt));

    m = mb->addMenu(QStringLiteral("Nyomtatások"));
    // A submenu whose entries are all hidden is hidden with them by menuRendez.
    QMenu* s = m->addMenu(QStringLiteral("Készletek"));
    hozzaad(s, t, {P::NyomKlt, P::Minkeszlet});
    s = m->addMenu(QStringLiteral("Aktuális nap kimutatásai"));
    hozzaad(s, t, {P::EgyAsztal, P::ForgAsztal});
    s->addSeparator();
    hozzaad(s, t, {P::ForgKatMost, P::NyomForgMost2});
    s->addSeparator();
    hozzaad(s, t, {P::BesNyom, P::BesNyomR});
    s->addSeparator();
    hozzaad(s, t, {P::SorNegMost, P::SztornoSorMost});
    s = m->addMenu(QStringLiteral("Adott dátum"));
    hozzaad(s, t, {P::EgyAsztal2, P::ForgAsztal2});
    s->addSeparator();
    s->addAction(t.akcio(P::NyomForgCikk));
    s->addSeparator();
    hozzaad(s, t, {P::NyomBesDatum, P::BesNyomRDatum});
    s = m->addMenu(QStringLiteral("Kimutatások időszakra"));
    s->addAction(t.akcio(P::EgyAsztal3));
    s->addSeparator();
    hozzaad(s, t, {P::NyomForgCikkIdo, P::NyomKatIdoszak});
    s->addSeparator();
    hozzaad(s, t, {P::NyomBesIdoszak, P::BesNyomRIdoszak});
    s->addSeparator();
    hozzaad(s, t, {P::SorNeg2, P::NyomStorno});
    s->addSeparator();
    s->addAction(t.akcio(P::Haszon));
    s->addSeparator();
    s->addAction(t.akcio(P::Karton));
    s = m->addMenu(QStringLiteral("Kedvezmények, szervízdíjak"));
    hozzaad(s, t, {P::KedvOssz1, P::KedvOssz2});
    s->addSeparator();
    hozzaad(s, t, {P::SzervDij, P::SzervDij2});
    s->addSeparator();
    hozzaad(s, t, {P::KedvOssz1a, P::KedvOssz2a});
    s->addSeparator();
    hozzaad(s, t, {P::SzervDijA, P::SzervDijAI});
    s->addSeparator();
    s->addAction(t.akcio(P::NyomBonusz));
    s = m->addMenu(QStringLiteral("Zárás"));
    hozzaad(s, t, {P::ForgBes, P::SorNeg, P::SztornoSorok, P::KedvOssz});
    m->addSeparator();
    hozzaad(m, t, {P::Fogyik, P::Bekerules, P::ForgHet});
    m->addSeparator();
    m->addAction(t.akcio(P::Lenemzart));
    m->addSeparator();
    hozzaad(m, t, {P::ChMegoszlas, P::ForgOra});
    m->addSeparator();
    hozzaad(m, t, {P::ForgArc, P::ForgBong, P::MaiForgBong});
    m->addSeparator();
    m->addAction(t.akcio(P::Ujra));

    m = mb->addMenu(QStringLiteral("Rendszer"));
    hozzaad(m, t, {P::TorzsFelh, P::Naplo});
    m->addSeparator();
    m->addAction(t.akcio(P::RendszerSQL));
    m->addSeparator();
    hozzaad(m, t, {P::RegiTorol, P::Adatbazis});
    m->addSeparator();
    hozzaad(m, t, {P::NyomBeall, P::RendszerBeallit});

    m = mb->addMenu(QStringLiteral("Súgó"));
    hozzaad(m, t, {P::Sugo, P::Doksi, P::SugoFontos});
    m->addSeparator();
    hozzaad(m, t, {P::SugoLevel, P::SugoHonlap, P::SugoUjdonsag});
    m->addSeparator();
    m->addAction(t.akcio(P::SugoNevjegy));
}

void Tfrm_Main::felugroMenukEpit()
{
    AkcioTar& t = *m_akciok;
    // Both pop-up menus are children of the window, so they live as long as it does.
    auto* asztalMenu = new QMenu(this);
    asztalMenu->setObjectName(QStringLiteral("AsztalMenu"));
    hozzaad(asztalMenu, t, {P::AsztalSzabad, P::AsztalSzabadHitel});
    asztalMenu->addSeparator();
    asztalMenu->addAction(t.akcio(P::AsztalAtul));
    asztalMenu->addSeparator();
    hozzaad(asztalMenu, t, {P::Kedvezmeny, P::Szervizdij});

    auto* rendelesMenu = new QMenu(this);
    rendelesMenu->setObjectName(QStringLiteral("RendelesMenu"));
    hozzaad(rendelesMenu, t, {P::RendelUj, P::RendelTorol});
    rendelesMenu->addSeparator();
    hozzaad(rendelesMenu, t, {P::AsztalSzabad, P::AsztalSzabadHitel});
    rendelesMenu->addSeparator();
    hozzaad(rendelesMenu, t, {P::Kedvezmeny, P::Szervizdij});

    for (auto [racs, menu] :
         {std::pair{m_asztalRacs, asztalMenu}, std::pair{m_rendelesRacs, rendelesMenu}}) {
        // CustomContextMenu makes the grid emit customContextMenuRequested instead of building a
        // menu of its own.
        racs->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(racs, &QWidget::customContextMenuRequested, this,
                [racs, menu](const QPoint& p) { menu->popup(racs->viewport()->mapToGlobal(p)); });
    }

    // The reservation column's tool bar.
    QToolBar* e = m_eloOszlop->eszkoztar();
    // The reservation column's bar is also found by elvalasztokRendez, so its separator follows
    // the same visibility rule.
    hozzaad(e, t, {P::UjElo, P::TorolElo});
    e->addSeparator();
    hozzaad(e, t, {P::Tegnap, P::Ma, P::Holnap});

    // Menus and tool bars follow every change of the rights, the settings
    // and the shift state.
    connect(m_akciok, &AkcioTar::alkalmazva, this, &Tfrm_Main::elvalasztokRendez);
    // This first call applies the current rights and settings to the menus and bars. The
    // connection above handles every later change.
    elvalasztokRendez();
}
