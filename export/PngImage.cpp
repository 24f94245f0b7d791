#include "export/PngImage.h"

#include <algorithm>
#include <array>

#include "export/ByteWriter.h"
#include "export/Deflate.h"

namespace {

std::uint32_t Crc32(std::string_view bytes)
{
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : bytes) c = table[(c ^ b) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// tEXt holds Latin-1: the letters beyond it become "?" (vesk's descriptions
// are ASCII but for a few names).
std::string Latin1(std::string_view utf8)
{
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            out += static_cast<char>(c == 0 ? '?' : c);
            ++i;
        } else if ((c & 0xE0) == 0xC0 && i + 1 < utf8.size() && c <= 0xC3) {
            out += static_cast<char>((c & 0x1F) << 6 | (static_cast<unsigned char>(utf8[i + 1]) & 0x3F));
            i += 2;
        } else {
            out += '?';
            for (++i; i < utf8.size() && (static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80;) ++i;
        }
    }
    return out;
}

void Chunk(ByteWriter& png, std::string_view type, std::string_view data)
{
    png.u32(static_cast<std::uint32_t>(data.size()));
    const std::string typed = std::string(type) + std::string(data);
    png.bytes(typed).u32(Crc32(typed));
}

}  // namespace

std::string PngFile(int width, int height, const std::uint8_t* rgb, std::string_view profileName,
                    std::string_view iccProfile, std::string_view description)
{
    ByteWriter png;
    png.bytes("\x89PNG\r\n\x1a\n");
    ByteWriter header;
    header.u32(static_cast<std::uint32_t>(width)).u32(static_cast<std::uint32_t>(height));
    header.u8(8).u8(2).u8(0).u8(0).u8(0);  // 8 bits, RGB, deflate, adaptive filters, no interlace
    Chunk(png, "IHDR", header.str());
    Chunk(png, "iCCP", std::string(profileName) + '\0' + '\0' + Deflated(iccProfile));
    if (!description.empty()) Chunk(png, "tEXt", "Description" + std::string(1, '\0') + Latin1(description));
    std::string rows;
    rows.reserve(static_cast<std::size_t>(height) * (1 + 3 * width));
    for (int y = 0; y < height; ++y) {
        rows += '\0';  // no filter
        rows.append(reinterpret_cast<const char*>(rgb) + static_cast<std::size_t>(y) * 3 * width, 3 * width);
    }
    Chunk(png, "IDAT", Deflated(rows));
    Chunk(png, "IEND", {});
    return png.str();
}
