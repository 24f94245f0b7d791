#pragma once

#include "colour/ColorTable.h"
#include "colour/gen/CieData.h"

// The linear CIE 1931 RGB chart of light with the given spectrum between
// crossed polarisers: scaled so its largest value is 1.0, negatives clipped
// to 0, each value rounded to 6 decimals.
ColorTable MakeCieRgbTable(const Spectrum& illuminant, const CieData& data);
