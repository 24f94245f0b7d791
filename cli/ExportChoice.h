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
