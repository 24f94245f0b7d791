#include "optics/ScreenColours.h"

#include <algorithm>
#include <cmath>


ScreenColours::ScreenColours(const EngineSettings& settings) : m_same(settings.space == OutputSpace::Srgb)
{
    for (int v = 0; v < 256; ++v) m_linear[v] = Decode(settings.space, v / 255.0);
    const Colorants chart =
        settings.space == OutputSpace::CieRgb ? CieRgbColorants(settings.adaptation) : DisplayP3Colorants();
    m_toSrgb = Inverse(ColorantMatrix(SrgbCurveColorants())) * ColorantMatrix(chart);
}

std::array<std::uint8_t, 3> ScreenColours::operator()(std::uint8_t red, std::uint8_t green, std::uint8_t blue) const
{
    if (m_same) return {red, green, blue};
    const Vector3 srgb = m_toSrgb * Vector3{m_linear[red], m_linear[green], m_linear[blue]};
    std::array<std::uint8_t, 3> out;
    for (int c = 0; c < 3; ++c) {
        const double e = Encode(OutputSpace::Srgb, std::clamp(srgb[c], 0.0, 1.0));
        out[c] = static_cast<std::uint8_t>(std::lround(255 * e));
    }
    return out;
}
