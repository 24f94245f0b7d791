#include "export/EmbeddedProfile.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "export/BigEndian.h"
#include "optics/OutputSpace.h"
#include "optics/PortableMath.h"

namespace {

// Within this, a profile's matrix and curves are sRGB's: the profiles
// that carry sRGB round its numbers to s15Fixed16 or to tables of 16 bits.
constexpr double SameAsSrgb = 2e-3;

const char NotRead[] = "its embedded colour profile is not an RGB matrix profile, the kind vesk reads: save it as sRGB";

struct Reader {
    std::string_view bytes;

    std::uint32_t U32(std::size_t at) const
    {
        if (at + 4 > bytes.size()) throw PictureError(NotRead);
        return Big32(bytes, at);
    }
    std::uint32_t U16(std::size_t at) const
    {
        if (at + 2 > bytes.size()) throw PictureError(NotRead);
        return Big16(bytes, at);
    }
    double S15Fixed16(std::size_t at) const { return static_cast<std::int32_t>(U32(at)) / 65536.0; }
    std::string_view Signature(std::size_t at) const
    {
        if (at + 4 > bytes.size()) throw PictureError(NotRead);
        return bytes.substr(at, 4);
    }
    // The tag's data, or none.
    std::optional<std::size_t> Tag(std::string_view signature) const
    {
        const std::uint32_t count = U32(128);
        for (std::uint32_t i = 0; i < count && i < 1000; ++i)
            if (Signature(132 + 12 * i) == signature) {
                const std::uint32_t offset = U32(136 + 12 * i), size = U32(140 + 12 * i);
                if (offset + static_cast<std::size_t>(size) > bytes.size() || size < 12) throw PictureError(NotRead);
                return offset;
            }
        return std::nullopt;
    }
};

XyzNumber Colorant(const Reader& r, std::string_view tag)
{
    const std::optional<std::size_t> at = r.Tag(tag);
    if (!at || r.Signature(*at) != "XYZ ") throw PictureError(NotRead);
    const auto raw = [&r](std::size_t from) { return static_cast<std::int32_t>(r.U32(from)); };
    return {raw(*at + 8), raw(*at + 12), raw(*at + 16)};
}

// x^g for x >= 0, 0 for less.
double Power(double x, double g) { return x > 0 ? Pow(x, g) : 0.0; }

// The tone curve's linear value of each 8-bit sample.
std::array<double, 256> ToneCurve(const Reader& r, std::string_view tag)
{
    const std::optional<std::size_t> at = r.Tag(tag);
    if (!at) throw PictureError(NotRead);
    std::array<double, 256> linear{};
    if (r.Signature(*at) == "curv") {
        const std::uint32_t count = r.U32(*at + 8);
        for (int v = 0; v < 256; ++v) {
            const double x = v / 255.0;
            if (count == 0) {
                linear[v] = x;
            } else if (count == 1) {
                linear[v] = Power(x, r.U16(*at + 12) / 256.0);
            } else {
                // A table over [0, 1], read between its entries.
                const double p = x * (count - 1);
                const std::uint32_t i = std::min(static_cast<std::uint32_t>(p), count - 2);
                const double a = r.U16(*at + 12 + 2 * i) / 65535.0, b = r.U16(*at + 14 + 2 * i) / 65535.0;
                linear[v] = a + (p - i) * (b - a);
            }
        }
        return linear;
    }
    if (r.Signature(*at) != "para") throw PictureError(NotRead);
    const std::uint32_t kind = r.U16(*at + 8);
    static constexpr int Parameters[] = {1, 3, 4, 5, 7};
    if (kind > 4) throw PictureError(NotRead);
    double p[7] = {};
    for (int i = 0; i < Parameters[kind]; ++i) p[i] = r.S15Fixed16(*at + 12 + 4 * i);
    const double g = p[0], a = p[1], b = p[2], c = p[3], d = p[4], e = p[5], f = p[6];
    for (int v = 0; v < 256; ++v) {
        const double x = v / 255.0;
        const auto power = [g](double base) { return Power(base, g); };
        switch (kind) {
        case 0: linear[v] = power(x); break;
        case 1: linear[v] = x >= -b / a ? power(a * x + b) : 0; break;
        case 2: linear[v] = (x >= -b / a ? power(a * x + b) : 0) + c; break;
        case 3: linear[v] = x >= d ? power(a * x + b) : c * x; break;
        default: linear[v] = x >= d ? power(a * x + b) + e : c * x + f; break;
        }
    }
    return linear;
}

}  // namespace

void ConvertToSrgb(Picture& picture)
{
    if (picture.profile.empty()) return;
    const std::string profile = std::move(picture.profile);
    picture.profile.clear();
    const Reader r{profile};
    if (profile.size() < 132) throw PictureError(NotRead);
    if (r.Signature(16) == "GRAY") return;
    if (r.Signature(16) != "RGB " || r.Signature(20) != "XYZ ") throw PictureError(NotRead);
    const Colorants own{Colorant(r, "rXYZ"), Colorant(r, "gXYZ"), Colorant(r, "bXYZ")};
    const std::array<std::array<double, 256>, 3> curves{ToneCurve(r, "rTRC"), ToneCurve(r, "gTRC"), ToneCurve(r, "bTRC")};
    const Matrix3 toSrgb = Inverse(ColorantMatrix(SrgbCurveColorants())) * ColorantMatrix(own);
    // An sRGB profile, vesk's own among them, leaves the samples as they are.
    bool srgb = true;
    for (int c = 0; c < 3; ++c) {
        for (int k = 0; k < 3; ++k) srgb = srgb && std::abs(toSrgb[c][k] - (c == k)) < SameAsSrgb;
        for (int v = 0; v < 256; ++v) srgb = srgb && std::abs(curves[c][v] - Decode(OutputSpace::Srgb, v / 255.0)) < SameAsSrgb;
    }
    if (srgb) return;
    // sRGB's curve, encoded once for every 1/65536 of linear light: finer
    // than an 8-bit sample's steps even in the shadows.
    constexpr int Steps = 1 << 16;
    std::vector<std::uint8_t> encoded(Steps + 1);
    for (int i = 0; i <= Steps; ++i)
        encoded[i] = static_cast<std::uint8_t>(std::lround(255 * Encode(OutputSpace::Srgb, static_cast<double>(i) / Steps)));
    const auto encode = [&](double linear) { return encoded[static_cast<int>(std::clamp(linear, 0.0, 1.0) * Steps + 0.5)]; };
    // Each sample's share of each sRGB channel, multiplied out once: a pixel
    // then costs three sums of three.
    std::vector<std::array<double, 3>> share(3 * 256);
    for (int c = 0; c < 3; ++c)
        for (int v = 0; v < 256; ++v)
            for (int k = 0; k < 3; ++k) share[c * 256 + v][k] = toSrgb[k][c] * curves[c][v];
    for (std::size_t at = 0; at + 2 < picture.rgb.size(); at += 3) {
        std::uint8_t* px = &picture.rgb[at];
        const auto& r = share[px[0]];
        const auto& g = share[256 + px[1]];
        const auto& b = share[512 + px[2]];
        for (int k = 0; k < 3; ++k) px[k] = encode(r[k] + g[k] + b[k]);
    }
}
