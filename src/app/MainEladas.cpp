// The sale's commands: order entry and voiding, settling, the reprint of
// the last receipt.

#include "AkcioTar.h"
#include "Main.h"

void Tfrm_Main::eladasBekot() {}
