#include "export/DescribedTiff.h"

#include <cstring>

#include "export/ByteWriter.h"
#include "export/TiffTemplates.h"

namespace {

enum FieldType : std::uint16_t { Ascii = 2, Short = 3, Long = 4, Rational = 5, Undefined = 7 };

struct Entry {
    std::uint16_t tag, type;
    std::uint32_t count, value;  // a SHORT value stands in the field's first two bytes
};

}  // namespace

std::string DescribedTiff(const TiffImage& image, std::string_view description, std::string_view profile,
                          std::string_view software)
{
    constexpr std::uint32_t Entries = 17, PixelBytes = TiffImageWidth * TiffImageHeight * 3;
    // The values follow the directory in the order of the export image's own.
    const std::uint32_t values = 8 + 2 + 12 * Entries + 4;
    const auto softwareCount = static_cast<std::uint32_t>(software.size() + 1);
    const std::uint32_t bits = values, xres = bits + 6, yres = xres + 8, softwareAt = yres + 8;
    const std::uint32_t copyright = (softwareAt + softwareCount + 1) & ~1u, text = copyright + sizeof TiffCopyrightText;
    const auto textCount = static_cast<std::uint32_t>(description.size() + 1);
    const std::uint32_t icc = (text + textCount + 1) & ~1u;
    const std::uint32_t pixels = (icc + static_cast<std::uint32_t>(profile.size()) + 1) & ~1u;

    const Entry entries[Entries] = {
        {256, Short, 1, TiffImageWidth << 16},  {257, Short, 1, TiffImageHeight << 16},
        {258, Short, 3, bits},                  {259, Short, 1, 1u << 16},
        {262, Short, 1, 2u << 16},              {270, Ascii, textCount, text},
        {273, Long, 1, pixels},                 {277, Short, 1, 3u << 16},
        {278, Short, 1, TiffImageHeight << 16}, {279, Long, 1, PixelBytes},
        {282, Rational, 1, xres},               {283, Rational, 1, yres},
        {284, Short, 1, 1u << 16},              {296, Short, 1, 2u << 16},
        {305, Ascii, softwareCount, softwareAt},             {33432, Ascii, sizeof TiffCopyrightText, copyright},
        {34675, Undefined, static_cast<std::uint32_t>(profile.size()), icc},
    };
    ByteWriter w;
    w.bytes("MM").u16(42).u32(8).u16(Entries);
    for (const Entry& e : entries) w.u16(e.tag).u16(e.type).u32(e.count).u32(e.value);
    w.u32(0);
    // Bits per sample and resolutions as the export image holds them.
    w.bytes({reinterpret_cast<const char*>(TiffValueTemplate.data()), softwareAt - bits});
    w.bytes(software).u8(0).align(2);
    w.bytes({TiffCopyrightText, sizeof TiffCopyrightText});
    w.bytes(description).u8(0).align(2);
    w.bytes(profile).align(2);
    w.bytes({reinterpret_cast<const char*>(image.data()) + PixelAreaOffset, PixelBytes});
    return w.str();
}
