#include "ui/ShownPhoto.h"

#include <algorithm>
#include <cmath>

namespace {

// Where each shown pixel's share of the photo begins. Scaled up, a share
// is empty: the shown pixel repeats the photo's pixel where it begins.
std::vector<int> Starts(int shown, int photo)
{
    std::vector<int> at(static_cast<std::size_t>(shown) + 1);
    for (int i = 0; i <= shown; ++i) at[i] = static_cast<int>(static_cast<long long>(i) * photo / shown);
    return at;
}

}  // namespace

ShownPhoto ShowPhoto(const Picture& photo, int roomWidth, int roomHeight)
{
    ShownPhoto shown;
    if (photo.width <= 0 || photo.height <= 0) return shown;
    const double scale = std::min(static_cast<double>(std::max(1, roomWidth)) / photo.width,
                                  static_cast<double>(std::max(1, roomHeight)) / photo.height);
    shown.width = std::max(1, static_cast<int>(std::lround(photo.width * scale)));
    shown.height = std::max(1, static_cast<int>(std::lround(photo.height * scale)));
    shown.photoWidth = photo.width;
    shown.photoHeight = photo.height;
    const std::vector<int> columns = Starts(shown.width, photo.width), rows = Starts(shown.height, photo.height);
    const auto end = [](const std::vector<int>& starts, int i) { return std::max(starts[i] + 1, starts[i + 1]); };
    shown.rgb.resize(3 * static_cast<std::size_t>(shown.width) * shown.height);
    std::vector<std::uint32_t> sums(3 * static_cast<std::size_t>(shown.width));
    for (int j = 0; j < shown.height; ++j) {
        std::fill(sums.begin(), sums.end(), 0);
        const int y0 = rows[j], y1 = end(rows, j);
        for (int y = y0; y < y1; ++y) {
            const std::uint8_t* line = photo.rgb.data() + 3 * static_cast<std::size_t>(y) * photo.width;
            for (int i = 0; i < shown.width; ++i) {
                std::uint32_t* sum = &sums[3 * static_cast<std::size_t>(i)];
                const int x1 = end(columns, i);
                for (int x = columns[i]; x < x1; ++x)
                    for (int c = 0; c < 3; ++c) sum[c] += line[3 * static_cast<std::size_t>(x) + c];
            }
        }
        std::uint8_t* out = shown.rgb.data() + 3 * static_cast<std::size_t>(j) * shown.width;
        for (int i = 0; i < shown.width; ++i) {
            const auto count = static_cast<std::uint32_t>((y1 - y0) * (end(columns, i) - columns[i]));
            for (int c = 0; c < 3; ++c)
                out[3 * i + c] = static_cast<std::uint8_t>((sums[3 * static_cast<std::size_t>(i) + c] + count / 2) / count);
        }
    }
    return shown;
}

std::optional<PhotoPoint> ShownPhoto::PhotoPixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width || y >= height) return std::nullopt;
    // The middle of the share the shown pixel averages, or the one it repeats.
    const auto middle = [](int i, int shown, int photo) {
        const int start = static_cast<int>(static_cast<long long>(i) * photo / shown);
        const int end = std::max(start + 1, static_cast<int>(static_cast<long long>(i + 1) * photo / shown));
        return (start + end - 1) / 2;
    };
    return PhotoPoint{middle(x, width, photoWidth), middle(y, height, photoHeight)};
}

PhotoPoint ShownPhoto::ShownPixel(PhotoPoint at) const
{
    return {static_cast<int>((at.x + 0.5) * width / photoWidth), static_cast<int>((at.y + 0.5) * height / photoHeight)};
}
