#pragma once

// The pictures of the main window's commands, drawn at run time or taken
// from the style's standard icons: one picture per command, shown wherever
// the command is offered (menus, tool bars, pop-up menus).

#include "Parancs.h"

#include <QIcon>

QIcon AkcioKep(Parancs p);
