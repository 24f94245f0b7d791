#pragma once
// The CIE data compiled into the programs: what the table generator read
// from data/cie/, written out by it as source.

#include "optics/CieData.h"

const CieData& BuiltInCieData();
