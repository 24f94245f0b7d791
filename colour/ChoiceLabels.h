#pragma once
// The names users see for each choice, as on the radio buttons.

#include <string_view>

#include "colour/ColorSpace.h"
#include "colour/Illuminant.h"

// Indexed by illuminant code - 1.
inline constexpr std::string_view IlluminantLabels[IlluminantCount] = {
    "EEW", "D32", "D33", "D40", "D50", "D55", "D65", "D68", "D73", "D95", "CIE A"};

inline constexpr std::string_view ColorSpaceLabel(ColorSpace space)
{
    return space == CieRgb ? "CIE RGB" : "sRGB";
}
