// The report commands: the report family, the turnover browsers, the archive
// and the charts.

#include "AkcioTar.h"
#include "Main.h"

void Tfrm_Main::riportokBekot() {}
