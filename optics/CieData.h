#pragma once
// The published CIE data the colours are computed from, on the wavelengths
// of Spectrum.

#include <string>

#include "optics/Spectrum.h"

struct Observer {
    Spectrum xbar, ybar, zbar;
};

struct CieData {
    Observer observer2;   // CIE 1931, 2 degrees
    Observer observer10;  // CIE 1964, 10 degrees
    Spectrum s0, s1, s2;  // daylight basis; 5-nm points are the means of their 10-nm neighbours
};

// Reads the two observers (5 nm) and the daylight basis (10 nm); throws
// std::runtime_error naming the file when one is missing or incomplete.
CieData ReadCieData(const std::string& observer2Path, const std::string& observer10Path,
                    const std::string& daylightPath);
