#pragma once
// CIELAB (CIE 15:2004) of sRGB colours, and the CIEDE2000 colour difference
// (CIE 142:2001, in the form and with the test data of Sharma, Wu and
// Dalal, Color Res. Appl. 30, 21-30, 2005).

#include <array>

#include "optics/Matrix3.h"

struct Lab {
    double l, a, b;
};

// An sRGB colour (8-bit levels, IEC 61966-2-1) in CIELAB, D65 its white.
Lab SrgbToLab(const std::array<double, 3>& levels);

// CIEDE2000; kL > 1 weighs lightness less than hue and chroma.
double DeltaE2000(const Lab& one, const Lab& other, double kL = 1);
