// Every command of the main window against the table of the menus
// (AkcioTabla): caption, hint, shortcut, picture and tag; the menus, pop-up
// menus and tool bars entry by entry; visibility and enabled state under each
// right, each setting that guards a command and both shift states, reached
// through the window's own routines (login, settings, start-up settings,
// state display); what running each command opens; the rights tested on
// execution and the closed-shift refusal.
//
// A command whose routine is not wired yet must be disabled; once its routine
// is registered the same row checks the real window it opens.

#include "AkcioTabla.h"
#include "AkcioTar.h"
#include "AppTeszt.h"
#include "AsztalModell.h"
#include "DbHiba.h"
#include "EloOszlop.h"
#include "Kapcsolat.h"
#include "KeresoMezo.h"
#include "KozosDB.h"
#include "Main.h"
#include "RendelesModell.h"
#include "Seged.h"
#include "TesztAdatbazis.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QToolBar>

Q_DECLARE_METATYPE(Parancs)

using namespace AppTeszt;

namespace
{

const QString db = QStringLiteral("teszt_app_akciotabla");
const QString nincsJog = QStringLiteral("Nincs jogosultság a művelethez.");
const QString lezartMuszak = QStringLiteral("Műszak már le lett zárva");

using P = Parancs;

TJog jogok(unsigned bitek)
{
    TJog j;
    j.felhasznalo = QStringLiteral("teszt");
    for (const JogLeiras& l : Jogok)
        j.*(l.mezo) = bitek & l.bit;
    return j;
}

constexpr unsigned MINDEN = ~0u;

// What the window is set to: the user's rights, the settings that show
// commands, the shift.
struct Allapot {
    unsigned jog = MINDEN;
    bool kedvsor = true;
    bool szervsor = true;
    bool bonusz = true;
    bool adossag = true;
    bool honlap = true;
    bool email = true;
    bool dokumentacio = true;
    bool ujdonsag = true; // the update program lies beside the program
    bool nyitott = true;
};

bool beallitasSzerint(Beallitasfugges b, const Allapot& a)
{
    switch (b) {
    case Beallitasfugges::Nincs:
        return true;
    case Beallitasfugges::Kedvsor:
        return a.kedvsor;
    case Beallitasfugges::Szervsor:
        return a.szervsor;
    case Beallitasfugges::Bonusz:
        return a.bonusz;
    case Beallitasfugges::Adossag:
        return a.adossag;
    case Beallitasfugges::Honlap:
        return a.honlap;
    case Beallitasfugges::Email:
        return a.email;
    case Beallitasfugges::Dokumentacio:
        return a.dokumentacio;
    case Beallitasfugges::Ujdonsag:
#ifdef Q_OS_WIN
        return a.ujdonsag;
#else
        // A Windows program: never offered elsewhere.
        return false;
#endif
    }
    return true;
}

bool vartLathato(const AkcioSor& s, const Allapot& a)
{
    return (s.mutat == 0 || (s.mutat & a.jog)) && beallitasSzerint(s.beallitas, a);
}

int nyitottSorok(int asztal)
{
    return SqlEgesz(QStringLiteral("SELECT COUNT(*) FROM rendelma WHERE asztal=") +
                        QString::number(asztal) +
                        QStringLiteral(" AND fizetve='N' AND torolve='N';"),
                    -1);
}

// The entries of a menu or tool bar as the table writes them.
QStringList elemek(const QList<QAction*>& akciok)
{
    QStringList l;
    for (const QAction* a : akciok) {
        if (a->isSeparator())
            l << QStringLiteral("-");
        else if (a->menu())
            l << a->text() + QStringLiteral(" >");
        else
            l << a->text();
    }
    return l;
}

QMenu* almenu(const QList<QAction*>& akciok, const QString& nev)
{
    for (QAction* a : akciok)
        if (a->menu() && a->text() == nev)
            return a->menu();
    return nullptr;
}

} // namespace

Q_DECLARE_METATYPE(Allapot)

class TestAkcioTabla : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void tablaTeljes();
    void akciok_data();
    void akciok();
    void menuk_data();
    void menuk();
    void lathatosag_data();
    void lathatosag();
    void megnyit_data();
    void megnyit();
    void orok_data();
    void orok();

private:
    void ablakNyit();
    void allapotBeallit(const Allapot& a);
    void parancsokSorai();
    std::unique_ptr<ProgramMappa> m_mappa;
    std::unique_ptr<Tfrm_Main> m_ablak;
    std::unique_ptr<Uzenetek> m_uzenetek;
};

void TestAkcioTabla::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::Hungarian, QLocale::Hungary));
    try {
        TesztAdatbazis::letrehoz(db, false);
    } catch (const DbHiba& h) {
        QFAIL(qPrintable(h.uzenet()));
    }
}

void TestAkcioTabla::cleanupTestCase()
{
    m_ablak.reset();
    m_uzenetek.reset();
    m_mappa.reset();
    Kapcsolat::foBezar();
    TesztAdatbazis::torol(db);
}

// The window after start-up: every right, every setting that shows a
// command, an open shift, the help page and the documentation installed, the
// maker's addresses known, service point 1 selected with one line on its
// bill (selected in the order grid). The date and login dialogs answer the
// start-up themselves and are the real dialogs afterwards.
void TestAkcioTabla::ablakNyit()
{
    m_ablak.reset();
    allapotTorles();
    Kapcsolat::foNyit(TesztAdatbazis::root(db));
    for (const char* sql :
         {"DELETE FROM rendelma;", "DELETE FROM asztal;", "DELETE FROM elojegyzes;",
          "DELETE FROM naplezar;",
          "INSERT INTO asztal (asztal, asztal_nev) VALUES (1, 'Kovács Anna'), (2, 'Szabó Éva');",
          "UPDATE beallit SET kedvsor=58, szervsor=59, bonuszcikkazon=60, vanadossag='I', "
          "blokknyomtat='N', konyhablokknyomtat='N', csiliviliblokk='N', keskenyblokk='N', "
          "kedvnevhez='N', vanszervizjelszo='N', vanvaluta='N', muszakdb=2;"})
        SQL_OK(QString::fromUtf8(sql));
    m_mappa = std::make_unique<ProgramMappa>(QMap<int, QString>{{1, kapcsolat(db)}});
    KeszitoCimekIr(m_mappa->ini());
    for (const char* f : {"Help/index.htm", "Docs/VexloF.pdf"}) {
        const QString ut = m_mappa->mappa() + QLatin1Char('/') + QLatin1String(f);
        QDir().mkpath(QFileInfo(ut).path());
        QFile fajl(ut);
        QVERIFY(fajl.open(QIODevice::WriteOnly));
    }
    m_uzenetek = std::make_unique<Uzenetek>();
    m_uzenetek->valasz = false; // "No" to every question
    m_ablak = std::make_unique<Tfrm_Main>(horgokIndulasig());
    QVERIFY(m_ablak->indit());
    SQL_OK(QStringLiteral("CALL sp_rendelsor(1, 0, 1, 1500, 1, '');"));
    QVERIFY(m_ablak->asztalValaszt(1));
    m_ablak->RendelesFrissit();
    QVERIFY(m_ablak->rendelesModell()->rowCount() > 0);
    m_ablak->rendelesRacs()->setCurrentIndex(m_ablak->rendelesModell()->index(0, 0));
    m_uzenetek->torol();
}

// Sets the window through its own routines: the login's rights, the
// settings row, the start-up settings, the state display.
void TestAkcioTabla::allapotBeallit(const Allapot& a)
{
    Jog = jogok(a.jog);
    m_ablak->jogokAlkalmaz();
    SQL_OK(QStringLiteral("UPDATE beallit SET kedvsor=%1, szervsor=%2, bonuszcikkazon=%3, "
                          "vanadossag='%4';")
               .arg(a.kedvsor ? 58 : 0)
               .arg(a.szervsor ? 59 : 0)
               .arg(a.bonusz ? 60 : -1)
               .arg(a.adossag ? QLatin1Char('I') : QLatin1Char('N')));
    SQL_OK(QStringLiteral("UPDATE naplezar SET lezarva='%1';")
               .arg(a.nyitott ? QLatin1Char('N') : QLatin1Char('I')));
    const QString doksi = m_mappa->mappa() + QStringLiteral("/Docs/VexloF.pdf");
    const QString ujdonsag = m_mappa->mappa() + QStringLiteral("/Ujdonsag.exe");
    if (a.dokumentacio)
        QFile(doksi).open(QIODevice::WriteOnly);
    else
        QFile::remove(doksi);
    if (a.ujdonsag)
        QFile(ujdonsag).open(QIODevice::WriteOnly);
    else
        QFile::remove(ujdonsag);
    m_ablak->BeallitOlvas();
    Beall.KeszitoHonlap = a.honlap ? TesztHonlap : QString();
    Beall.KeszitoEmail = a.email ? TesztEmail : QString();
    m_ablak->indulasiBeallitasok();
    m_ablak->AllapotFrissit();
}

void TestAkcioTabla::tablaTeljes()
{
    // The table names every command once, under the registry's name.
    QSet<int> latott;
    for (const AkcioSor& s : AkcioSorok()) {
        QVERIFY2(!latott.contains(int(s.parancs)), s.nev);
        latott.insert(int(s.parancs));
        QCOMPARE(QString::fromLatin1(AkcioTar::leiras(s.parancs).nev), QString::fromLatin1(s.nev));
    }
    for (int i = 0; i < int(Parancs::Darab); ++i)
        QVERIFY2(latott.contains(i), AkcioTar::leiras(Parancs(i)).nev);
}

void TestAkcioTabla::parancsokSorai()
{
    QTest::addColumn<Parancs>("parancs");
    for (const AkcioSor& s : AkcioSorok())
        QTest::newRow(s.nev) << s.parancs;
}

void TestAkcioTabla::akciok_data()
{
    parancsokSorai();
}

void TestAkcioTabla::akciok()
{
    QFETCH(Parancs, parancs);
    const AkcioSor& s = AkcioSorKeres(parancs);
    if (!m_ablak)
        ablakNyit();
    QAction* a = m_ablak->akcio(parancs);
    QCOMPARE(a->objectName(), QString::fromLatin1(s.nev));
    QCOMPARE(a->text(), QString::fromUtf8(s.felirat));
    const QString sugo = QString::fromUtf8(s.sugo ? s.sugo : s.felirat);
    QCOMPARE(a->statusTip(), sugo);
    QCOMPARE(a->toolTip(), sugo);
    QCOMPARE(a->shortcut(), QKeySequence::fromString(QString::fromLatin1(s.billentyu),
                                                     QKeySequence::PortableText));
    // Shortcuts work from any control of the main window.
    QCOMPARE(a->shortcutContext(), Qt::WindowShortcut);
    QVERIFY(m_ablak->actions().contains(a));
    QCOMPARE(a->property("tag").toInt(), s.tag10 ? 10 : 0);
    QVERIFY2(!a->icon().isNull(), "every command has a picture");
    // The hint goes to the first panel of the status bar.
    a->showStatusText(m_ablak.get());
    QCOMPARE(m_ablak->statuszPanel(0)->text(), sugo);
}

void TestAkcioTabla::menuk_data()
{
    QTest::addColumn<QString>("hely");
    QTest::addColumn<QStringList>("vart");
    for (const MenuSor& m : MenuSorok())
        QTest::newRow(m.hely) << QString::fromUtf8(m.hely) << m.elemek;
}

void TestAkcioTabla::menuk()
{
    QFETCH(QString, hely);
    QFETCH(QStringList, vart);
    if (!m_ablak)
        ablakNyit();
    QList<QAction*> akciok;
    if (hely.startsWith(QLatin1String("pop-up: "))) {
        auto* m = m_ablak->findChild<QMenu*>(hely.mid(8));
        QVERIFY(m);
        akciok = m->actions();
    } else if (hely == QLatin1String("tool bar: EloEszkoztar")) {
        akciok = m_ablak->eloOszlop()->eszkoztar()->actions();
    } else if (hely.startsWith(QLatin1String("tool bar: "))) {
        auto* t = m_ablak->findChild<QToolBar*>(hely.mid(10));
        QVERIFY(t);
        akciok = t->actions();
    } else {
        akciok = m_ablak->menuBar()->actions();
        for (const QString& nev : hely.split(QLatin1Char('/'))) {
            QMenu* m = almenu(akciok, nev);
            QVERIFY2(m, qPrintable(nev));
            akciok = m->actions();
        }
    }
    QCOMPARE(elemek(akciok), vart);
    // Every entry is a command of the registry (one caption, hint and state
    // wherever it is offered).
    for (QAction* a : akciok)
        if (!a->isSeparator() && !a->menu())
            QVERIFY2(m_ablak->akciok().parancsa(a) != Parancs::Darab, qPrintable(a->text()));
}

void TestAkcioTabla::lathatosag_data()
{
    QTest::addColumn<Allapot>("allapot");
    QTest::newRow("every right and setting, open shift") << Allapot{};
    Allapot a;
    a.nyitott = false;
    QTest::newRow("closed shift") << a;
    a = Allapot{};
    a.jog = 0;
    QTest::newRow("no right") << a;
    for (const JogLeiras& l : Jogok) {
        a = Allapot{};
        a.jog = l.bit;
        QTest::newRow(qPrintable(QStringLiteral("only ") + QLatin1String(l.oszlop))) << a;
        a.nyitott = false;
        QTest::newRow(qPrintable(QStringLiteral("only ") + QLatin1String(l.oszlop) +
                                 QStringLiteral(", closed shift")))
            << a;
    }
    const std::pair<const char*, bool Allapot::*> beallitasok[] = {
        {"kedvsor 0", &Allapot::kedvsor},
        {"szervsor 0", &Allapot::szervsor},
        {"no bonus item", &Allapot::bonusz},
        {"no credit handling", &Allapot::adossag},
        {"no web site", &Allapot::honlap},
        {"no mail address", &Allapot::email},
        {"no documentation", &Allapot::dokumentacio},
        {"no update program", &Allapot::ujdonsag},
    };
    for (const auto& [nev, mezo] : beallitasok) {
        a = Allapot{};
        a.*mezo = false;
        QTest::newRow(nev) << a;
    }
}

void TestAkcioTabla::lathatosag()
{
    QFETCH(Allapot, allapot);
    if (!m_ablak)
        ablakNyit();
    allapotBeallit(allapot);
    const AkcioTar& t = m_ablak->akciok();
    for (const AkcioSor& s : AkcioSorok()) {
        const QAction* a = t.akcio(s.parancs);
        const bool lathato = vartLathato(s, allapot);
        const bool engedett = lathato && t.vanKezelo(s.parancs) && (!s.tag10 || allapot.nyitott);
        QVERIFY2(a->isVisible() == lathato, s.nev);
        QVERIFY2(a->isEnabled() == engedett, s.nev);
    }
    // A menu none of whose commands is shown is hidden too.
    QStringList elteresek;
    std::function<bool(const QMenu*)> vanLathato = [&](const QMenu* m) {
        bool van = false;
        for (const QAction* a : m->actions()) {
            if (a->menu()) {
                const bool al = vanLathato(a->menu());
                if (a->isVisible() != al)
                    elteresek << a->text();
                van = van || al;
            } else if (!a->isSeparator()) {
                van = van || vartLathato(AkcioSorKeres(t.parancsa(a)), allapot);
            }
        }
        return van;
    };
    for (const QAction* a : m_ablak->menuBar()->actions())
        if (a->isVisible() != vanLathato(a->menu()))
            elteresek << a->text();
    QVERIFY2(elteresek.isEmpty(), qPrintable(elteresek.join(QStringLiteral(", "))));
    // No two separators side by side, none at either end of a tool bar.
    for (const QToolBar* tar : m_ablak->findChildren<QToolBar*>()) {
        QString minta;
        for (const QAction* a : tar->actions())
            if (a->isVisible())
                minta += a->isSeparator() ? QLatin1Char('|') : QLatin1Char('x');
        QVERIFY2(!minta.contains(QLatin1String("||")) && !minta.startsWith(QLatin1Char('|')) &&
                     !minta.endsWith(QLatin1Char('|')),
                 qPrintable(tar->objectName() + QLatin1Char(' ') + minta));
    }
}

void TestAkcioTabla::megnyit_data()
{
    parancsokSorai();
}

void TestAkcioTabla::megnyit()
{
    QFETCH(Parancs, parancs);
    const AkcioSor& s = AkcioSorKeres(parancs);
    ablakNyit();
    QAction* a = m_ablak->akcio(parancs);
    if (!a->isVisible()) {
        // Only the update program, a Windows program, is not offered here.
        QCOMPARE(s.nyit, Nyit::Nincs);
        return;
    }
    if (!m_ablak->akciok().vanKezelo(parancs)) {
        // Its routine is built elsewhere; until it is wired the command
        // stays disabled rather than doing nothing.
        QVERIFY(!a->isEnabled());
        qInfo("%s: no routine wired yet; expected to open %s", s.nev, s.mit);
        return;
    }
    QVERIFY(a->isEnabled());

    // What the effects are checked against.
    const QDate ma = QDate::currentDate();
    EloOszlop* elo = m_ablak->eloOszlop();
    QSignalSpy bezarult(m_ablak.get(), &Tfrm_Main::bezarult);
    const int sorokElotte = nyitottSorok(1);
    switch (parancs) {
    case P::TorolElo:
        SQL_OK(QStringLiteral("CALL sp_ujelojegyzes(1,") + SqlDatum(ma) +
               QStringLiteral(",19,1,'Vágás','Kiss Éva');"));
        elo->EloToltes(1, ma);
        elo->sorValaszt(19);
        break;
    case P::Ma:
        elo->EloToltes(1, ma.addDays(3));
        break;
    case P::Frissit:
        SQL_OK(QStringLiteral("INSERT INTO asztal (asztal, asztal_nev) VALUES (3, 'Tóth Ida');"));
        break;
    case P::Ujra:
        // The reprint prints when receipts are printed at all.
        SQL_OK(QStringLiteral("UPDATE beallit SET blokknyomtat='I';"));
        m_ablak->BeallitOlvas();
        break;
    case P::KovAblak:
        m_ablak->show();
        QVERIFY(QTest::qWaitForWindowActive(m_ablak.get()));
        m_ablak->asztalRacs()->setFocus();
        break;
    default:
        break;
    }

    UrlFigyelo urlek;
    AblakFigyelo ablakok;
    a->trigger();
    QTest::qWait(50);
    ablakok.ellenoriz();

    const QString mit = QString::fromUtf8(s.mit);
    const QStringList hibak = m_uzenetek->hibak();
    switch (s.nyit) {
    case Nyit::Ablak:
        QVERIFY2(!ablakok.ablakok.isEmpty(),
                 qPrintable(QStringLiteral("no window; expected ") + mit));
        QVERIFY2(ablakok.ablakok.first().osztaly == mit || ablakok.ablakok.first().nev == mit,
                 qPrintable(ablakok.ablakok.first().osztaly + QStringLiteral(" opened; expected ") +
                            mit));
        QCOMPARE(hibak, QStringList());
        break;
    case Nyit::Hiba:
        QCOMPARE(hibak, QStringList{mit});
        QVERIFY(ablakok.ablakok.isEmpty());
        break;
    case Nyit::Url:
        QCOMPARE(urlek.urlek.size(), 1);
        QVERIFY2(urlek.urlek.first().toString(QUrl::FullyEncoded).endsWith(mit),
                 qPrintable(urlek.urlek.first().toString(QUrl::FullyEncoded)));
        QCOMPARE(m_uzenetek->lista.size(), 0);
        break;
    case Nyit::Barmi:
        QVERIFY(!ablakok.ablakok.isEmpty() || !m_uzenetek->lista.isEmpty());
        break;
    case Nyit::Nincs:
        break;
    case Nyit::Hatas:
        QCOMPARE(hibak, QStringList());
        switch (parancs) {
        case P::AsztalSzabad:
            QCOMPARE(nyitottSorok(1), 0);
            break;
        case P::MegEgy:
            QCOMPARE(nyitottSorok(1), sorokElotte + 1);
            break;
        case P::TorolElo:
            QCOMPARE(SqlEgesz(QStringLiteral("SELECT COUNT(*) FROM elojegyzes;"), -1), 0);
            break;
        case P::Tegnap:
            QCOMPARE(elo->EloNap(), ma.addDays(-1));
            break;
        case P::Ma:
            QCOMPARE(elo->EloNap(), ma);
            break;
        case P::Holnap:
            QCOMPARE(elo->EloNap(), ma.addDays(1));
            break;
        case P::Frissit:
            QCOMPARE(m_ablak->asztalModell()->rowCount(), 3);
            break;
        case P::KovAblak:
            QVERIFY(QApplication::focusWidget() == m_ablak->kereso() ||
                    m_ablak->kereso()->isAncestorOf(QApplication::focusWidget()));
            break;
        case P::BetumeretNovel:
            QCOMPARE(Beall.BetuMeret, 10);
            QCOMPARE(m_ablak->font().pointSize(), 10);
            break;
        case P::BetuCsokkent:
            QCOMPARE(Beall.BetuMeret, 8);
            QCOMPARE(m_ablak->font().pointSize(), 8);
            break;
        case P::Bezar:
            QCOMPARE(bezarult.count(), 1);
            break;
        default:
            QFAIL("no check for this effect");
        }
        break;
    }
}

void TestAkcioTabla::orok_data()
{
    QTest::addColumn<Parancs>("parancs");
    for (const AkcioSor& s : AkcioSorok())
        if (s.proba || s.muszak)
            QTest::newRow(s.nev) << s.parancs;
}

void TestAkcioTabla::orok()
{
    QFETCH(Parancs, parancs);
    const AkcioSor& s = AkcioSorKeres(parancs);
    ablakNyit();
    QAction* a = m_ablak->akcio(parancs);
    if (!m_ablak->akciok().vanKezelo(parancs)) {
        QVERIFY(!a->isEnabled());
        return;
    }
    if (s.proba) {
        // The command is offered (the user's rights changed meanwhile, or
        // another right shows it); running it tests the current rights.
        Jog = jogok(MINDEN & ~s.proba);
        AblakFigyelo ablakok;
        a->trigger();
        ablakok.ellenoriz();
        const QString uzenet =
            parancs == P::NapLezar ? QStringLiteral("Nincs hozzá jogosultság") : nincsJog;
        QCOMPARE(m_uzenetek->hibak(), QStringList{uzenet});
        QCOMPARE(ablakok.ablakok.size(), 0);
        // Any one of the tested rights is enough.
        for (const JogLeiras& l : Jogok) {
            if (!(s.proba & l.bit))
                continue;
            Jog = jogok(l.bit);
            m_uzenetek->torol();
            AblakFigyelo masik;
            a->trigger();
            QTest::qWait(20);
            masik.ellenoriz();
            QVERIFY2(!m_uzenetek->hibak().contains(uzenet), l.oszlop);
        }
        Jog = teljesJog();
        m_uzenetek->torol();
    }
    if (s.muszak) {
        // Closed at another workstation: the window still shows it open.
        SQL_OK(QStringLiteral("UPDATE naplezar SET lezarva='I';"));
        QVERIFY(a->isEnabled());
        AblakFigyelo ablakok;
        a->trigger();
        ablakok.ellenoriz();
        QCOMPARE(m_uzenetek->hibak(), QStringList{lezartMuszak});
        QCOMPARE(ablakok.ablakok.size(), 0);
        // The state display has been refreshed: the order commands follow it.
        QCOMPARE(a->isEnabled(), !s.tag10);
        QCOMPARE(m_ablak->akcio(P::RendelUj)->isEnabled(), false);
    }
}

QTEST_MAIN(TestAkcioTabla)
#include "test_akciotabla.moc"
