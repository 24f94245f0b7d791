#pragma once
// Reading the user's words for a colour space or an illuminant.

#include <optional>
#include <string>
#include <string_view>

#include "colour/ColorSpace.h"
#include "colour/Illuminant.h"

// Names as on the radio buttons, without regard to case, spaces or hyphens.
std::optional<ColorSpace> ParseColorSpace(std::string_view name);
std::optional<Illuminant> ParseIlluminant(std::string_view name);

// The file name of a chart in a folder of all charts, e.g. "cie-rgb-cie-a.tif"
// (or ".pdf" for that extension).
std::string ChartFileName(ColorSpace space, Illuminant illuminant, std::string_view extension = ".tif");
