// The stock and cash operations' commands: stock documents, the stock count,
// commission.

#include "AkcioTar.h"
#include "Main.h"

void Tfrm_Main::keszletBekot() {}
