#pragma once
// How a colour-managed viewer shows a chart's bytes on an sRGB screen, for
// the window that shows the chart it would save: each byte decoded with the
// curve of the profile the file embeds, through that profile's colorants to
// the D50 connection space, through the sRGB profile's (IEC 61966-2-1,
// adapted to D50 by Bradford) to linear sRGB, clipped, encoded with the
// sRGB curve and rounded. sRGB charts show their bytes: the screen's space
// is theirs.

#include <array>
#include <cstdint>

#include "optics/Engine.h"

class ScreenColours {
public:
    explicit ScreenColours(const EngineSettings& settings);

    std::array<std::uint8_t, 3> operator()(std::uint8_t red, std::uint8_t green, std::uint8_t blue) const;

private:
    bool m_same;  // the chart's bytes are sRGB already
    std::array<double, 256> m_linear{};
    Matrix3 m_toSrgb{};
};
