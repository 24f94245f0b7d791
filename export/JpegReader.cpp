#include "export/JpegReader.h"

#include <algorithm>
#include <limits>
#include <map>
#include <string>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#include <stb_image.h>

#include "export/BigEndian.h"

namespace {

// The profile's chunks, in their sequence, from the segments before the image data.
std::string EmbeddedProfile(std::string_view bytes)
{
    static constexpr std::string_view Marker("ICC_PROFILE\0", 12);
    std::map<int, std::string_view> chunks;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    for (std::size_t at = 2; at + 4 <= bytes.size() && p[at] == 0xFF;) {
        const int marker = p[at + 1];
        if (marker == 0xDA || marker == 0xD9) break;  // the scan begins, or the image ends
        const std::size_t length = Big16(bytes, at + 2);
        if (length < 2 || at + 2 + length > bytes.size()) break;
        const std::string_view body = bytes.substr(at + 4, length - 2);
        if (marker == 0xE2 && body.size() > Marker.size() + 2 && body.substr(0, Marker.size()) == Marker)
            chunks[static_cast<unsigned char>(body[Marker.size()])] = body.substr(Marker.size() + 2);
        at += 2 + length;
    }
    std::string profile;
    for (const auto& [sequence, chunk] : chunks) profile += chunk;
    return profile;
}

// The EXIF orientation (TIFF tag 274) of the APP1 segment, 1 to 8; 1,
// upright, without one.
int ExifOrientation(std::string_view bytes)
{
    static constexpr std::string_view Marker("Exif\0\0", 6);
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    for (std::size_t at = 2; at + 4 <= bytes.size() && p[at] == 0xFF;) {
        const int marker = p[at + 1];
        if (marker == 0xDA || marker == 0xD9) break;
        const std::size_t length = Big16(bytes, at + 2);
        if (length < 2 || at + 2 + length > bytes.size()) break;
        const std::string_view body = bytes.substr(at + 4, length - 2);
        at += 2 + length;
        if (marker != 0xE1 || body.size() < Marker.size() + 8 || body.substr(0, Marker.size()) != Marker) continue;
        const std::string_view tiff = body.substr(Marker.size());
        const bool little = tiff.substr(0, 2) == "II";
        if (!little && tiff.substr(0, 2) != "MM") return 1;
        const auto u16 = [&](std::size_t i) {
            return little ? static_cast<unsigned>(static_cast<unsigned char>(tiff[i]) | static_cast<unsigned char>(tiff[i + 1]) << 8)
                          : static_cast<unsigned>(Big16(tiff, i));
        };
        const auto u32 = [&](std::size_t i) { return little ? u16(i) | u16(i + 2) << 16 : Big32(tiff, i); };
        const std::size_t ifd = u32(4);
        if (ifd + 2 > tiff.size()) return 1;
        for (std::size_t e = 0, count = u16(ifd); e < count && ifd + 2 + 12 * (e + 1) <= tiff.size(); ++e) {
            const std::size_t entry = ifd + 2 + 12 * e;
            if (u16(entry) != 274) continue;
            const unsigned orientation = u16(entry + 8);
            return orientation >= 1 && orientation <= 8 ? static_cast<int>(orientation) : 1;
        }
        return 1;
    }
    return 1;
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
    picture.profile = EmbeddedProfile(bytes);
    TurnUpright(picture, ExifOrientation(bytes));
    return picture;
}
