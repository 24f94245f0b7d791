#include "web/ScreenPixels.h"

#include <array>

void AppendScreenRgba(const ScreenColours& colours, const std::uint8_t* rgb, std::size_t count,
                      std::vector<std::uint8_t>& rgba)
{
    rgba.reserve(rgba.size() + 4 * count);
    std::array<std::uint8_t, 3> from{0, 0, 0}, to = colours(0, 0, 0);
    for (std::size_t i = 0; i < 3 * count; i += 3) {
        if (rgb[i] != from[0] || rgb[i + 1] != from[1] || rgb[i + 2] != from[2]) {
            from = {rgb[i], rgb[i + 1], rgb[i + 2]};
            to = colours(from[0], from[1], from[2]);
        }
        rgba.insert(rgba.end(), {to[0], to[1], to[2], 255});
    }
}
