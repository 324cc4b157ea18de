// The commands of the turnover browsers, the turnover archive and the two
// charts.

#include "AkcioTar.h"
#include "Main.h"

void Tfrm_Main::forgalomBekot() {}
