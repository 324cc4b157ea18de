#pragma once

// Helpers of the main window's tests: a program folder with its INI file,
// the start-up hooks of a user who logs in and picks today's first shift,
// and a collector of the message boxes.

#include "Beall.h"
#include "Inditas.h"
#include "Uzenetek.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <memory>

class QTemporaryDir;
class Tfrm_Main;

namespace AppTeszt
{

// Every right, under the given code.
TJog teljesJog(const QString& kod = QStringLiteral("rendszergazda"));
// Clears the program-wide state: settings, rights, business day.
void allapotTorles();

// A program folder (and a private data folder for the platform's shared
// one) with "VexloF.ini" holding the given entries scrambled under
// "ConStr" + key; MappakBeallit is run on it.
class ProgramMappa
{
public:
    explicit ProgramMappa(const QMap<int, QString>& bejegyzesek = {}, bool iniVan = true);
    ~ProgramMappa();
    QString mappa() const;
    QString ini() const;
    QByteArray iniTartalom() const;

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

// The maker's example web site and mail address, written into the INI file
// so that the help menu offers its mail and web commands.
extern const QString TesztHonlap;
extern const QString TesztEmail;
void KeszitoCimekIr(const QString& iniFajl);

// The plain connection string of a test database.
QString kapcsolat(const QString& adatbazis, const QString& nev = QStringLiteral("Teszt"));

// Start-up hooks: the database choice takes the first line, the login gives
// `jog`, the date dialog answers today and shift 1, the exchange rate is
// kept, no clock change, no splash.
InditasHorgok horgok(const TJog& jog = teljesJog());
// The same for the start-up, but later logins and day choices ("Bejelentkezés",
// "Új nap létrehozás") open the real dialogs.
InditasHorgok horgokIndulasig(const TJog& jog = teljesJog());

// Collects every message box while it lives; confirmations get `valasz`.
// The newest collector takes the boxes; one that ends after a newer one took
// over (a member replaced by assignment) leaves the newer one in place.
class Uzenetek
{
public:
    Uzenetek();
    ~Uzenetek();
    QList<UzenetAdat> lista;
    bool valasz = true;
    QStringList hibak() const;
    QStringList szovegek() const;
    void torol() { lista.clear(); }
};

// Every action of the window's menus and tool bars with the given text that
// is visible there (a visible action inside a visible menu path).
int lathatoHelyek(const Tfrm_Main& ablak, const QString& felirat);

// Watches for the windows a command opens while it lives: a modal dialog is
// rejected, any other new top-level window closed, and each is recorded
// (its class, object name and title) after `vizsgal` has looked at it.
class AblakFigyelo
{
public:
    struct Ablak {
        QString osztaly;
        QString nev;
        QString cim;
    };
    AblakFigyelo();
    // Catches a window that was opened without a nested event loop.
    void ellenoriz();
    QList<Ablak> ablakok;
    std::function<void(QWidget*)> vizsgal;

private:
    void lezar(QWidget* w);
    QTimer m_idozito;
    QList<QPointer<QWidget>> m_elotte;
};

// Answers the platform's "open" for files, mail and web addresses while it
// lives, recording what was to be opened instead of starting a program.
class UrlFigyelo : public QObject
{
    Q_OBJECT
public:
    UrlFigyelo();
    ~UrlFigyelo() override;
    QList<QUrl> urlek;
public Q_SLOTS:
    void nyit(const QUrl& url);
};

// The texts a person reads on a window: its title, the labels, buttons,
// group and tab titles, tool tips, place-holder texts, list headers, the
// entries of choice lists and menus, and the captions and hints of its
// actions.
QStringList FeliratokGyujt(QWidget* ablak);
// The English words among the texts (a small list of words that would
// betray an untranslated interface).
QStringList AngolSzavak(const QStringList& szovegek);

} // namespace AppTeszt
