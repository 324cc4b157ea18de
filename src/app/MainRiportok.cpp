// The report commands: the report family and its text lists.

#include "AkcioTar.h"
#include "Main.h"

void Tfrm_Main::riportokBekot() {}
