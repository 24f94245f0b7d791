#pragma once
// The colorants and tone curve of the two embedded profiles, as stored there
// (s15Fixed16Number and u8Fixed8Number raw values). The colour-table
// generator converts CIE RGB to sRGB with these very numbers, so the tables
// and the profiles cannot drift apart.

#include <cstdint>

struct XyzNumber {
    std::int32_t x, y, z;
};

// CIE 1931 RGB primaries for white E, carried into the D50 connection space.
inline constexpr XyzNumber CieRgbRedColorant{0x000078F2, 0x00002D4D, 0x00000000};
inline constexpr XyzNumber CieRgbGreenColorant{0x00004C82, 0x0000CFF9, 0x0000021D};
inline constexpr XyzNumber CieRgbBlueColorant{0x00003160, 0x000002B9, 0x0000D10F};

// sRGB primaries adapted to D50 by the Bradford transform.
inline constexpr XyzNumber SrgbRedColorant{0x00006FA0, 0x000038F5, 0x00000391};
inline constexpr XyzNumber SrgbGreenColorant{0x00006297, 0x0000B787, 0x000018DA};
inline constexpr XyzNumber SrgbBlueColorant{0x0000249F, 0x00000F84, 0x0000B6C3};

// 2.19921875 = 563/256, the sRGB profile's single-value tone curve.
inline constexpr std::uint16_t SrgbToneCurveGamma = 0x0233;
