#pragma once
// The chart's colours: one table per colour space and illuminant, 1000 rows
// from the top of the chart down, row r for a retardation of r x 2.5 nm.
// Every value is the double nearest to a number with 6 decimals.

#include <array>

#include "colour/Illuminant.h"

struct ColorRow {
    double red, green, blue;
};

inline constexpr int ColorTableRows = 1000;
inline constexpr double RetardationStep = 2.5;  // nm per row

using ColorTable = std::array<ColorRow, ColorTableRows>;

// The 22 tables, indexed by illuminant code - 1.
struct ColorTableSet {
    ColorTable cieRgb[IlluminantCount];
    ColorTable srgb[IlluminantCount];
};

// Computed at build time from the CIE data; decoded before main.
extern const ColorTableSet& ColorTables;
