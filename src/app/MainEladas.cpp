// The sale's commands: order entry and voiding, settling, discounts, service
// charge and bonus, moving a bill, the cash desk.

#include "AkcioTar.h"
#include "Main.h"

void Tfrm_Main::eladasBekot() {}
