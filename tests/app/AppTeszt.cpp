/*
 * Test support for the main window: it prepares a throw-away program folder and ini, start-up
 * hooks that answer the start-up dialogs, a message collector, and watchers for new windows and
 * opened addresses, then gathers a window's visible texts to check their language. The globals
 * Beall, Jog, AktNap and AktMuszak are reset by allapotTorles. ProgramMappa points the program's
 * folders at its temporary directory. Only one Uzenetek interceptor is installed at a time,
 * tracked by aktivGyujto. AblakFigyelo polls on a timer, so it only sees windows while the event
 * loop runs.
 */
#include "AppTeszt.h"

#include "IniAllomany.h"
#include "Login.h"
#include "Main.h"
#include "Mappak.h"
#include "Muszak.h"
#include "Seged.h"
#include "TesztAdatbazis.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QToolBar>

namespace AppTeszt
{

// Sets every right flag that TJog exposes here, so every command that depends on rights is shown
// and allowed.
TJog teljesJog(const QString& kod)
{
    TJog j;
    j.felhasznalo = kod;
    j.torzsszerkeszt = j.rendszergazda = j.napzar = j.nyomtathat = j.bevetelezes = j.selejtezes =
        j.kiadas = j.kasszanez = j.kedvezmenytadhat = true;
    return j;
}

// Resets the globals to default-constructed values, so one test's settings, rights, day and shift
// do not leak into the next; the day becomes a null QDate and the shift 0.
void allapotTorles()
{
    Beall = TBeall();
    Jog = TJog();
    AktNap = QDate();
    AktMuszak = 0;
}

// Creates the temporary "kozos" and "program" folders. When iniVan is set, it writes an ini with
// font size 9 and one encoded ConStr<key> per entry, e.g. {1: "x"} gives Adatbazis/ConStr1 =
// Kodol("x"). The folder is removed with the object.
ProgramMappa::ProgramMappa(const QMap<int, QString>& bejegyzesek, bool iniVan)
    : m_dir(std::make_unique<QTemporaryDir>())
{
    // The platform's shared data folder must not be the real one.
    QDir().mkpath(m_dir->path() + QStringLiteral("/kozos"));
    // Set before MappakBeallit runs, so nothing resolved from it lands in the user's real data
    // folder.
    qputenv("XDG_DATA_HOME", (m_dir->path() + QStringLiteral("/kozos")).toLocal8Bit());
    QDir().mkpath(m_dir->path() + QStringLiteral("/program"));
    if (iniVan) {
        IniAllomany ini(this->ini());
        ini.ir(QStringLiteral("Alapertek"), QStringLiteral("BetuMeret"), QStringLiteral("9"));
        for (auto it = bejegyzesek.cbegin(); it != bejegyzesek.cend(); ++it)
            ini.ir(QStringLiteral("Adatbazis"),
                   QStringLiteral("ConStr") + QString::number(it.key()), Kodol(it.value()));
        ini.ment();
    }
    // Called last, after the ini is saved, so the program's folders see the finished file.
    MappakBeallit(mappa());
}

ProgramMappa::~ProgramMappa() = default;

QString ProgramMappa::mappa() const
{
    return m_dir->path() + QStringLiteral("/program");
}

QString ProgramMappa::ini() const
{
    return mappa() + QStringLiteral("/VexloF.ini");
}

// Returns an empty array when the file cannot be opened, e.g. when iniVan was false and nothing
// wrote the ini.
QByteArray ProgramMappa::iniTartalom() const
{
    QFile f(ini());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

const QString TesztHonlap = QStringLiteral("www.pelda-szalonprogram.hu");
const QString TesztEmail = QStringLiteral("info@pelda-szalonprogram.hu");

// Writes the maker's homepage and e-mail under Alapertek, so tests can compare opened addresses
// with TesztHonlap and TesztEmail.
void KeszitoCimekIr(const QString& iniFajl)
{
    IniAllomany ini(iniFajl);
    ini.ir(QStringLiteral("Alapertek"), QStringLiteral("KeszitoHonlap"), TesztHonlap);
    ini.ir(QStringLiteral("Alapertek"), QStringLiteral("KeszitoEmail"), TesztEmail);
    ini.ment();
}

// Starts from the test database's root connection data and swaps only the database name before
// turning it into text.
QString kapcsolat(const QString& adatbazis, const QString& nev)
{
    KapcsolatAdat a = TesztAdatbazis::root(adatbazis);
    a.adatbazisnev = nev;
    return a.szoveg(false);
}

// Replaces every start-up dialog with a fixed answer: first database, no database initialisation,
// a login that succeeds with jog, no number entered, shift 1 of today, and no time sync or logo.
InditasHorgok horgok(const TJog& jog)
{
    InditasHorgok h;
    h.adatbazisValaszt = [](const QStringList&, const QStringList&, const QString&) { return 0; };
    h.adatbazisInit = [] { return false; };
    h.belepes = [jog](TJog& j) {
        j = jog;
        return true;
    };
    h.inpSzam = [](const QString&, const QString&, double&) { return false; };
    h.muszakValaszt = [](QDate& nap, int& muszak) {
        nap = QDate::currentDate();
        muszak = 1;
        return true;
    };
    h.idoSzinkron = [] {};
    h.logo = [] {};
    return h;
}

// Only the first shift choice and the first login get the canned answers; later calls reach the
// real ::MuszakValaszt and ::Belepes, so commands run after start-up show the real dialogs. The
// counters live in shared_ptr so every copy of the hooks shares one count; a second login call
// goes to ::Belepes.
InditasHorgok horgokIndulasig(const TJog& jog)
{
    InditasHorgok h = horgok(jog);
    // The start-up asks each once.
    auto muszak = std::make_shared<int>(0);
    auto belepes = std::make_shared<int>(0);
    // The canned hook is captured by value before h.muszakValaszt is overwritten, so the lambda
    // does not call itself.
    h.muszakValaszt = [muszak, elso = h.muszakValaszt](QDate& nap, int& m) {
        return (*muszak)++ == 0 ? elso(nap, m) : ::MuszakValaszt(nap, m);
    };
    h.belepes = [belepes, elso = h.belepes](TJog& j) {
        return (*belepes)++ == 0 ? elso(j) : ::Belepes(j);
    };
    return h;
}

namespace
{
// The collector whose interceptor is installed.
const Uzenetek* aktivGyujto = nullptr;
} // namespace

// Each intercepted message is appended to lista and answered with valasz as it is at that moment,
// so a test can change the answer between messages.
Uzenetek::Uzenetek()
{
    UzenetElfogo([this](const UzenetAdat& u) {
        lista << u;
        return valasz;
    });
    aktivGyujto = this;
}

// Only the collector that is still the active one removes the interceptor; an older collector
// destroyed later leaves a newer one installed.
Uzenetek::~Uzenetek()
{
    if (aktivGyujto != this)
        return;
    UzenetElfogo({});
    aktivGyujto = nullptr;
}

// Keeps the order of arrival and drops every message that is not an error.
QStringList Uzenetek::hibak() const
{
    QStringList l;
    for (const UzenetAdat& u : lista)
        if (u.tipus == UzenetAdat::Hiba)
            l << u.szoveg;
    return l;
}

QStringList Uzenetek::szovegek() const
{
    QStringList l;
    for (const UzenetAdat& u : lista)
        l << u.szoveg;
    return l;
}

namespace
{

// Counts visible actions with exactly this caption, descending into submenus; a hidden submenu
// action hides its whole subtree.
int menubenLathato(const QMenu* m, const QString& felirat)
{
    int n = 0;
    for (const QAction* a : m->actions()) {
        if (!a->isVisible())
            continue;
        if (a->menu())
            n += menubenLathato(a->menu(), felirat);
        else if (a->text() == felirat)
            ++n;
    }
    return n;
}

} // namespace

// Sums three places: visible menu-bar menus, pop-up menus that are direct children of the window,
// and visible tool-bar actions. Tool-bar actions are matched by caption only, not descended into.
// A caption in one menu and on the tool bar gives 2.
int lathatoHelyek(const Tfrm_Main& ablak, const QString& felirat)
{
    int n = 0;
    for (const QAction* a : ablak.menuBar()->actions())
        if (a->isVisible() && a->menu())
            n += menubenLathato(a->menu(), felirat);
    for (const QMenu* m : ablak.findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly))
        n += menubenLathato(m, felirat);
    for (const QToolBar* t : ablak.findChildren<QToolBar*>())
        for (const QAction* a : t->actions())
            if (a->isVisible() && a->text() == felirat)
                ++n;
    return n;
}

// Windows already visible now are never closed by the timer; every 20 ms one new window is
// handled.
AblakFigyelo::AblakFigyelo()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            m_elotte << w;
    m_idozito.setInterval(20);
    QObject::connect(&m_idozito, &QTimer::timeout, [this] { ellenoriz(); });
    m_idozito.start();
}

void AblakFigyelo::ellenoriz()
{
    // A modal widget comes first, even one that existed before, since it would block the test.
    if (QWidget* w = QApplication::activeModalWidget()) {
        lezar(w);
        return;
    }
    // Menus and tool tips are skipped; only the first new window is closed per tick.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || qobject_cast<QMenu*>(w) || w->windowType() == Qt::ToolTip ||
            m_elotte.contains(w))
            continue;
        lezar(w);
        return;
    }
}

// The record is taken and vizsgal runs while the window is still open; dialogs are rejected so
// they return, other windows are closed.
void AblakFigyelo::lezar(QWidget* w)
{
    ablakok << Ablak{QString::fromLatin1(w->metaObject()->className()), w->objectName(),
                     w->windowTitle()};
    if (vizsgal)
        vizsgal(w);
    if (auto* d = qobject_cast<QDialog*>(w))
        d->reject();
    else
        w->close();
}

// Opening an address with these schemes only records it in urlek; nothing reaches the platform.
// The destructor unsets the same schemes.
UrlFigyelo::UrlFigyelo()
{
    for (const char* sema : {"file", "mailto", "http", "https"})
        QDesktopServices::setUrlHandler(QLatin1String(sema), this, "nyit");
}

UrlFigyelo::~UrlFigyelo()
{
    for (const char* sema : {"file", "mailto", "http", "https"})
        QDesktopServices::unsetUrlHandler(QLatin1String(sema));
}

void UrlFigyelo::nyit(const QUrl& url)
{
    urlek << url;
}

namespace
{

// Rich text is reduced to its plain text through QTextDocument; plain text is returned unchanged.
QString sima(const QString& s)
{
    if (!Qt::mightBeRichText(s))
        return s;
    QTextDocument d;
    d.setHtml(s);
    return d.toPlainText();
}

// Takes caption, tool tip and status tip of each action, and those of its submenu's actions
// recursively.
void akciokGyujt(const QList<QAction*>& akciok, QStringList& l)
{
    for (const QAction* a : akciok) {
        l << a->text() << a->toolTip() << a->statusTip();
        if (a->menu())
            akciokGyujt(a->menu()->actions(), l);
    }
}

} // namespace

// Covers the window and all its descendants. Titles are taken only from widgets that are windows,
// header texts only from shown headers with a model, and empty strings are dropped at the end.
QStringList FeliratokGyujt(QWidget* ablak)
{
    QStringList l;
    QList<QWidget*> elemek = ablak->findChildren<QWidget*>();
    elemek.prepend(ablak);
    for (QWidget* w : elemek) {
        if (w->isWindow())
            l << w->windowTitle();
        l << w->toolTip() << w->statusTip() << w->whatsThis();
        akciokGyujt(w->actions(), l);
        if (auto* c = qobject_cast<QLabel*>(w))
            l << sima(c->text());
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            l << b->text();
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            l << g->title();
        else if (auto* e = qobject_cast<QLineEdit*>(w))
            l << e->placeholderText();
        else if (auto* k = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < k->count(); ++i)
                l << k->itemText(i);
        } else if (auto* t = qobject_cast<QTabWidget*>(w)) {
            for (int i = 0; i < t->count(); ++i)
                l << t->tabText(i) << t->tabToolTip(i);
        } else if (auto* h = qobject_cast<QHeaderView*>(w)) {
            if (h->model() && !h->isHidden())
                for (int i = 0; i < h->count(); ++i)
                    l << h->model()->headerData(i, h->orientation()).toString();
        }
    }
    l.removeAll(QString());
    return l;
}

// Each pair of a text and a listed word that matches gives one "word: text" entry, so one text can
// appear several times.
QStringList AngolSzavak(const QStringList& szovegek)
{
    // Words of the interfaces of other programs, and none that Hungarian
    // uses as its own ("OK", "Port", "File", "Import", "Export", "Add", "is").
    static const QStringList szavak{
        QStringLiteral("cancel"),    QStringLiteral("close"),      QStringLiteral("open"),
        QStringLiteral("save"),      QStringLiteral("delete"),     QStringLiteral("remove"),
        QStringLiteral("view"),      QStringLiteral("print"),      QStringLiteral("preview"),
        QStringLiteral("error"),     QStringLiteral("warning"),    QStringLiteral("settings"),
        QStringLiteral("options"),   QStringLiteral("search"),     QStringLiteral("find"),
        QStringLiteral("exit"),      QStringLiteral("quit"),       QStringLiteral("browse"),
        QStringLiteral("refresh"),   QStringLiteral("back"),       QStringLiteral("next"),
        QStringLiteral("previous"),  QStringLiteral("finish"),     QStringLiteral("apply"),
        QStringLiteral("reset"),     QStringLiteral("yes"),        QStringLiteral("loading"),
        QStringLiteral("failed"),    QStringLiteral("unknown"),    QStringLiteral("default"),
        QStringLiteral("password"),  QStringLiteral("user"),       QStringLiteral("login"),
        QStringLiteral("filter"),    QStringLiteral("column"),     QStringLiteral("row"),
        QStringLiteral("rows"),      QStringLiteral("table"),      QStringLiteral("total"),
        QStringLiteral("name"),      QStringLiteral("date"),       QStringLiteral("time"),
        QStringLiteral("amount"),    QStringLiteral("price"),      QStringLiteral("quantity"),
        QStringLiteral("item"),      QStringLiteral("customer"),   QStringLiteral("report"),
        QStringLiteral("help"),      QStringLiteral("about"),      QStringLiteral("the"),
        QStringLiteral("and"),       QStringLiteral("with"),       QStringLiteral("please"),
        QStringLiteral("select"),    QStringLiteral("choose"),     QStringLiteral("page"),
        QStringLiteral("zoom"),      QStringLiteral("printer"),    QStringLiteral("document"),
        QStringLiteral("value"),     QStringLiteral("none"),       QStringLiteral("undo"),
        QStringLiteral("redo"),      QStringLiteral("copy"),       QStringLiteral("paste"),
        QStringLiteral("database"),  QStringLiteral("connection"), QStringLiteral("server"),
        QStringLiteral("test"),      QStringLiteral("list"),       QStringLiteral("text"),
        QStringLiteral("file name"),
    };
    QStringList talalt;
    for (const QString& s : szovegek)
        for (const QString& szo : szavak) {
            // With Unicode properties, accented Hungarian letters count as word characters at the
            // \b boundaries; "Sorok (rows)" matches "rows" but not "row", because "s" follows.
            const QRegularExpression re(QStringLiteral("\\b") + szo + QStringLiteral("\\b"),
                                        QRegularExpression::CaseInsensitiveOption |
                                            QRegularExpression::UseUnicodePropertiesOption);
            if (re.match(s).hasMatch())
                talalt << (szo + QStringLiteral(": ") + s);
        }
    return talalt;
}

} // namespace AppTeszt
