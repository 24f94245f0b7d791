#pragma once
// A photo of three grains under a band of the lamp's white, each grain the
// chart's colour of its retardation as the eye sees it in the light of the
// main dialog's first chart, as a PNG file with an sRGB profile.

#include <array>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "cie/BuiltInCieData.h"
#include "export/D65Profiles.h"
#include "export/PngImage.h"
#include "jobs/MichelLevyChoice.h"

// nm: quartz at 30 um, a second-order colour, quartz at 27.8 um.
inline constexpr double Grains[] = {270, 700, 250};
inline constexpr int GrainWidth = 80, GrainsHeight = 120, WhiteRows = 30;

inline int GrainMiddle(int grain) { return grain * GrainWidth + GrainWidth / 2; }

inline std::array<std::uint8_t, 3> ChartColour(double retardation)
{
    EngineSettings s = EngineChoiceOf(ChoiceOf(ClassicChart{})).settings;
    s.adaptation = Adaptation::Bradford;
    s.gamut = GamutMapping::Hue;
    s.normalisation = Normalisation::LampWhite;
    s.range = {retardation, retardation, 1};
    const ComputedRow row = ComputeTable(s, BuiltInCieData()).front();
    std::array<std::uint8_t, 3> rgb{};
    for (int c = 0; c < 3; ++c) rgb[c] = static_cast<std::uint8_t>(std::lround(255 * row.value[c]));
    return rgb;
}

inline std::string GrainsPhoto()
{
    const int width = GrainWidth * static_cast<int>(std::size(Grains));
    std::vector<std::uint8_t> rgb(3 * static_cast<std::size_t>(width) * GrainsHeight, 255);
    for (int g = 0; g < static_cast<int>(std::size(Grains)); ++g) {
        const std::array<std::uint8_t, 3> colour = ChartColour(Grains[g]);
        for (int y = WhiteRows; y < GrainsHeight; ++y)
            for (int x = g * GrainWidth; x < (g + 1) * GrainWidth; ++x)
                for (int c = 0; c < 3; ++c) rgb[3 * (static_cast<std::size_t>(y) * width + x) + c] = colour[c];
    }
    return PngFile(width, GrainsHeight, rgb.data(), "sRGB", SrgbCurveProfile());
}
