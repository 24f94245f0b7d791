#pragma once

#include <cstdint>

// The output colour space. Held as a plain 32-bit integer: any value but
// CieRgb counts as sRGB.
using ColorSpace = std::int32_t;

inline constexpr ColorSpace CieRgb = 1;  // linear CIE 1931 RGB
inline constexpr ColorSpace Srgb = 2;
