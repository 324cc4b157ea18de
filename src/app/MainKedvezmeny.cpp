// The commands of discounts, service charge and bonus, of moving a bill to
// another service point, and of the cash desk.

#include "AkcioTar.h"
#include "Main.h"

void Tfrm_Main::kedvezmenyBekot() {}
