#pragma once

// The stock count's differences list "Leltár eltérések" ("qrGyujto2"): the
// live holders by category and code with the computed and the counted
// quantity and their difference (computed minus counted, 0 for a holder not
// counted), per category and in all the number of holders and their value.

#include "Riport.h"

// The narrow layout ("qrGyujto260") is for 57 mm rolls.
RiportDef TqrGyujto2(bool keskeny = false);
