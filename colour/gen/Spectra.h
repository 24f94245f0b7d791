#pragma once
// Relative spectral power of each illuminant, known up to a constant factor.

#include "colour/Illuminant.h"
#include "colour/gen/CieData.h"

struct DaylightParameters {
    double xD, yD, m1, m2;
};

// The CIE method for daylight at temperature t (K), t used unchanged.
DaylightParameters Daylight(double t);

// The spectrum of an illuminant code 1..11.
Spectrum IlluminantSpectrum(Illuminant code, const CieData& data);
