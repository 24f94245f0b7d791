#include "cli/ExportChoice.h"

#include <cctype>

#include "colour/ChoiceLabels.h"

namespace {

std::string Folded(std::string_view name)
{
    std::string key;
    for (char c : name)
        if (c != ' ' && c != '-') key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

std::string Slug(std::string_view label)
{
    std::string slug;
    for (char c : label) slug += c == ' ' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return slug;
}

}  // namespace

std::optional<ColorSpace> ParseColorSpace(std::string_view name)
{
    const std::string key = Folded(name);
    for (ColorSpace space : {Srgb, CieRgb})
        if (key == Folded(ColorSpaceLabel(space))) return space;
    return std::nullopt;
}

std::optional<Illuminant> ParseIlluminant(std::string_view name)
{
    const std::string key = Folded(name);
    // CIE illuminant A is as often called plain "A".
    if (key == "a") return CieA;
    for (Illuminant code = 1; code <= IlluminantCount; ++code)
        if (key == Folded(IlluminantLabels[code - 1])) return code;
    return std::nullopt;
}

std::string ChartFileName(ColorSpace space, Illuminant illuminant, std::string_view extension)
{
    return Slug(ColorSpaceLabel(space)) + "-" + Slug(IlluminantLabels[illuminant - 1]) + std::string(extension);
}
