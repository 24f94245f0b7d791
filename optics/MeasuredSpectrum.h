#pragma once
// A lamp's spectrum as measured: CSV lines of wavelength (nm) and power.

#include <stdexcept>
#include <string>
#include <string_view>

#include "optics/FineSums.h"
#include "optics/Spectrum.h"

// A fault in the text, with the number of the line it is on (0 for the file as a whole).
class SpectrumError : public std::runtime_error {
public:
    SpectrumError(int line, const std::string& what) : std::runtime_error(what), m_line(line) {}
    int Line() const { return m_line; }

private:
    int m_line;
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
