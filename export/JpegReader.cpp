#include "export/JpegReader.h"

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
    return picture;
}
