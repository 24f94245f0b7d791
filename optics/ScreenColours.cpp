#include "optics/ScreenColours.h"

#include <algorithm>
#include <cmath>

#include "optics/PortableMath.h"

ScreenColours::ScreenColours(const EngineSettings& settings) : m_same(settings.space == OutputSpace::Srgb)
{
    const bool linear = settings.space == OutputSpace::CieRgb;
    for (int v = 0; v < 256; ++v) {
        const double e = v / 255.0;
        m_linear[v] = linear ? e : e <= 0.04045 ? e / 12.92 : Pow((e + 0.055) / 1.055, 2.4);
    }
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
        const double v = std::clamp(srgb[c], 0.0, 1.0);
        const double e = v <= 0.0031308 ? 12.92 * v : 1.055 * Pow(v, 1 / 2.4) - 0.055;
        out[c] = static_cast<std::uint8_t>(std::lround(255 * e));
    }
    return out;
}
