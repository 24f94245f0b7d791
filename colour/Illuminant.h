#pragma once

#include <cstdint>

// The illuminant code; codes outside 1..11 name no illuminant.
using Illuminant = std::int32_t;

inline constexpr Illuminant Eew = 1;   // equal energy
inline constexpr Illuminant D32 = 2;   // CIE daylight, 3200 K
inline constexpr Illuminant D33 = 3;
inline constexpr Illuminant D40 = 4;
inline constexpr Illuminant D50 = 5;
inline constexpr Illuminant D55 = 6;
inline constexpr Illuminant D65 = 7;
inline constexpr Illuminant D68 = 8;
inline constexpr Illuminant D73 = 9;
inline constexpr Illuminant D95 = 10;
inline constexpr Illuminant CieA = 11;  // incandescent, 2856 K

inline constexpr int IlluminantCount = 11;
