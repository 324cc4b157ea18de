#pragma once

// The main window's commands as the operator is promised them: caption,
// hint, shortcut, the rights that show a command and the rights it tests
// when it runs, the setting that shows it, whether it follows the shift
// state (tag 10) and refuses in a closed shift, and what running it opens.
// Written from the description of the menus, independently of the action
// registry, so that the tests compare the two.

#include "Jogok.h"
#include "Parancs.h"

#include <QList>
#include <QStringList>

namespace AppTeszt
{

// What running a command opens.
enum class Nyit {
    Ablak, // a window: its class name, or its object name for a plain dialog
    Hiba,  // an error box with this text, no window
    Url,   // the platform's "open" of an address ending in this text
    Hatas, // an effect the test checks for this command
    Barmi, // some window or message (printing depends on the printer set-up)
    Nincs, // a program outside this one (the update program)
};

struct AkcioSor {
    Parancs parancs;
    const char* nev;
    const char* felirat;
    const char* sugo;      // nullptr: the caption
    const char* billentyu; // portable text, "" for none
    bool tag10;
    unsigned mutat; // shown when any of these rights is set; 0: everyone
    unsigned proba; // tested on execution; 0: none
    Beallitasfugges beallitas;
    bool muszak; // refuses with "Műszak már le lett zárva" in a closed shift
    Nyit nyit;
    const char* mit; // window class, message text or address end
};

const QList<AkcioSor>& AkcioSorok();
const AkcioSor& AkcioSorKeres(Parancs p);

// One menu, submenu, pop-up menu or tool bar: its path and entries in order,
// "-" for a separator, "Név >" for a submenu.
struct MenuSor {
    const char* hely;
    QStringList elemek;
};
const QList<MenuSor>& MenuSorok();

} // namespace AppTeszt
