#include "export/JpegReader.h"

#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#include <stb_image.h>

#include "export/BigEndian.h"
#include "export/D65Profiles.h"

namespace {

struct Segment {
    int marker;  // 0xE1 for APP1, ...
    std::string_view body;
};

// The segments before the image data, in the file's order; a damaged one
// ends them.
std::vector<Segment> Segments(std::string_view bytes)
{
    std::vector<Segment> segments;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    for (std::size_t at = 2; at + 4 <= bytes.size() && p[at] == 0xFF;) {
        const int marker = p[at + 1];
        if (marker == 0xDA || marker == 0xD9) break;  // the scan begins, or the image ends
        const std::size_t length = Big16(bytes, at + 2);
        if (length < 2 || at + 2 + length > bytes.size()) break;
        segments.push_back({marker, bytes.substr(at + 4, length - 2)});
        at += 2 + length;
    }
    return segments;
}

// The profile's chunks (APP2 ICC_PROFILE), in their sequence.
std::string EmbeddedProfile(const std::vector<Segment>& segments)
{
    static constexpr std::string_view Marker("ICC_PROFILE\0", 12);
    std::map<int, std::string_view> chunks;
    for (const auto& [marker, body] : segments)
        if (marker == 0xE2 && body.size() > Marker.size() + 2 && body.substr(0, Marker.size()) == Marker)
            chunks[static_cast<unsigned char>(body[Marker.size()])] = body.substr(Marker.size() + 2);
    std::string profile;
    for (const auto& [sequence, chunk] : chunks) profile += chunk;
    return profile;
}

// What the EXIF segment (APP1) says of the photo: how to turn it upright
// (tag 274, 1 to 8; 1, upright, without one), and whether a camera marked
// it as Adobe RGB without a profile: its colour space "uncalibrated"
// (40961 = 0xFFFF) and its interoperability index "R03", DCF 2.0's
// option file (JEITA CP-3461).
struct ExifFacts {
    int orientation = 1;
    bool adobeRgb = false;
};

ExifFacts ReadExif(const std::vector<Segment>& segments)
{
    static constexpr std::string_view Marker("Exif\0\0", 6);
    ExifFacts facts;
    for (const auto& [marker, body] : segments) {
        if (marker != 0xE1 || body.size() < Marker.size() + 8 || body.substr(0, Marker.size()) != Marker) continue;
        const std::string_view tiff = body.substr(Marker.size());
        const bool little = tiff.substr(0, 2) == "II";
        if (!little && tiff.substr(0, 2) != "MM") return facts;
        const auto u16 = [&](std::size_t i) -> std::uint32_t {
            if (i + 2 > tiff.size()) return 0;
            return little ? static_cast<unsigned char>(tiff[i]) | static_cast<unsigned char>(tiff[i + 1]) << 8 : Big16(tiff, i);
        };
        const auto u32 = [&](std::size_t i) { return little ? u16(i) | u16(i + 2) << 16 : u16(i) << 16 | u16(i + 2); };
        // The offset of tag's 12-byte entry in the directory at ifd, if it has one.
        const auto entry = [&](std::size_t ifd, std::uint32_t tag) -> std::optional<std::size_t> {
            if (ifd >= tiff.size()) return std::nullopt;  // before the sums below could wrap
            for (std::size_t e = 0, count = u16(ifd); ifd + 2 + 12 * (e + 1) <= tiff.size() && e < count; ++e)
                if (u16(ifd + 2 + 12 * e) == tag) return ifd + 2 + 12 * e;
            return std::nullopt;
        };
        const std::size_t first = u32(4);
        if (const auto o = entry(first, 274); o && u16(*o + 8) >= 1 && u16(*o + 8) <= 8)
            facts.orientation = static_cast<int>(u16(*o + 8));
        const auto exif = entry(first, 34665);
        const auto space = exif ? entry(u32(*exif + 8), 40961) : std::nullopt;
        const auto interop = exif ? entry(u32(*exif + 8), 40965) : std::nullopt;
        const auto index = interop ? entry(u32(*interop + 8), 1) : std::nullopt;
        facts.adobeRgb = space && u16(*space + 8) == 0xFFFF && index && tiff.substr(*index + 8, 3) == "R03";
        return facts;
    }
    return facts;
}

// The samples turned upright as the orientation says, as a viewer shows them.
void TurnUpright(Picture& picture, int orientation)
{
    if (orientation == 1) return;
    const int w = picture.width, h = picture.height;
    const bool across = orientation >= 5;  // rows become columns
    const int shownWidth = across ? h : w, shownHeight = across ? w : h;
    std::vector<std::uint8_t> upright(picture.rgb.size());
    for (int y = 0; y < shownHeight; ++y)
        for (int x = 0; x < shownWidth; ++x) {
            int sx = x, sy = y;
            switch (orientation) {
            case 2: sx = w - 1 - x; break;
            case 3: sx = w - 1 - x; sy = h - 1 - y; break;
            case 4: sy = h - 1 - y; break;
            case 5: sx = y; sy = x; break;
            case 6: sx = y; sy = h - 1 - x; break;
            case 7: sx = w - 1 - y; sy = h - 1 - x; break;
            default: sx = w - 1 - y; sy = x; break;
            }
            const std::uint8_t* from = &picture.rgb[3 * (static_cast<std::size_t>(sy) * w + sx)];
            std::copy(from, from + 3, &upright[3 * (static_cast<std::size_t>(y) * shownWidth + x)]);
        }
    picture.rgb = std::move(upright);
    picture.width = shownWidth;
    picture.height = shownHeight;
}

}  // namespace

Picture ReadJpeg(std::string_view bytes)
{
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        throw PictureError("the JPEG image is too large a file");
    int width = 0, height = 0, channels = 0;
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    if (!stbi_info_from_memory(data, static_cast<int>(bytes.size()), &width, &height, &channels))
        throw PictureError("it is not a JPEG image vesk reads, or it is damaged");
    if (static_cast<long long>(width) * height > LargestPicture)
        throw PictureError("the JPEG image of " + std::to_string(width) + " x " + std::to_string(height) +
                           " pixels is larger than the 100 million pixels vesk reads");
    stbi_uc* pixels = stbi_load_from_memory(data, static_cast<int>(bytes.size()), &width, &height, &channels, 3);
    if (!pixels) throw PictureError("the JPEG image is damaged or cut short");
    Picture picture;
    picture.width = width;
    picture.height = height;
    picture.rgb.assign(pixels, pixels + static_cast<std::size_t>(width) * height * 3);
    stbi_image_free(pixels);
    const std::vector<Segment> segments = Segments(bytes);
    picture.profile = EmbeddedProfile(segments);
    const ExifFacts exif = ReadExif(segments);
    if (picture.profile.empty() && exif.adobeRgb) picture.profile = AdobeRgbProfile();
    TurnUpright(picture, exif.orientation);
    return picture;
}
