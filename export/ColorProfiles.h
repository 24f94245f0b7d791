#pragma once
// The two ICC profiles (version 2, display class, matrix and tone curves)
// that an export file embeds, one per colour space.

#include <array>
#include <cstdint>

inline constexpr std::size_t CieRgbProfileSize = 524;
inline constexpr std::size_t SrgbProfileSize = 664;

extern const std::array<std::uint8_t, CieRgbProfileSize> CieRgbProfile;
extern const std::array<std::uint8_t, SrgbProfileSize> SrgbProfile;
