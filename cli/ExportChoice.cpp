/*
 * Finds the code for a typed name by folding both the name and the labels before comparing them; a
 * name without a match gives an empty optional.
 */
#include "cli/ExportChoice.h"

#include "colour/ChoiceLabels.h"
#include "text/NameText.h"

std::optional<ColorSpace> ParseColorSpace(std::string_view name)
{
    const std::string key = FoldName(name);
    for (ColorSpace space : {Srgb, CieRgb})
        if (key == FoldName(ColorSpaceLabel(space))) return space;
    return std::nullopt;
}

std::optional<Illuminant> ParseIlluminant(std::string_view name)
{
    const std::string key = FoldName(name);
    // CIE illuminant A is as often called plain "A".
    if (key == "a") return CieA;
    // Codes start at 1 and the labels at index 0.
    for (Illuminant code = 1; code <= IlluminantCount; ++code)
        if (key == FoldName(IlluminantLabels[code - 1])) return code;
    return std::nullopt;
}
