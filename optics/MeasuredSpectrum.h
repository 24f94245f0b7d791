#pragma once
// A lamp's spectrum as measured: CSV lines of wavelength (nm) and power.

#include <stdexcept>
#include <string>
#include <string_view>

#include "optics/FineSums.h"
#include "optics/Spectrum.h"

// A fault in the text: its message begins with the number of the line it
// is on, unless it is the file's as a whole.
class SpectrumError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A measured lamp, scaled so that its largest measured power is 1: on the
// 5 nm grid (the spectrum between its points taken as straight), and as
// the power in each 1 nm band (that line's integral over the band), which
// the engine sums.
struct MeasuredLamp {
    Spectrum grid;
    FineSpectrum bands;
};

// Reads "wavelength,power" lines: blank lines and lines starting with '#'
// are skipped, a first line of names is allowed. Wavelengths rise, powers
// are not negative, and the points cover 380 to 780 nm.
MeasuredLamp ParseSpectrumCsv(std::string_view text);
