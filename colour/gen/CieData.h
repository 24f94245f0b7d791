#pragma once
// The published CIE data the colour tables are computed from, on the 81
// wavelengths 380, 385, ..., 780 nm.

#include <array>
#include <string>

inline constexpr int WavelengthCount = 81;
using Spectrum = std::array<double, WavelengthCount>;

inline constexpr double Wavelength(int i) { return 380.0 + 5.0 * i; }

struct CieData {
    Spectrum xbar, ybar, zbar;  // CIE 1931 2-degree observer
    Spectrum s0, s1, s2;        // daylight basis; 5-nm points are the means of their 10-nm neighbours
};

// Reads the observer (5 nm) and daylight basis (10 nm) files; throws
// std::runtime_error naming the file when one is missing or incomplete.
CieData ReadCieData(const std::string& observerPath, const std::string& daylightPath);
