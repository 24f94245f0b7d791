#include "export/TiffTemplates.h"

#include "export/ByteBlock.h"
#include "export/ColorProfiles.h"

namespace {

enum FieldType : std::uint16_t { Ascii = 2, Short = 3, Long = 4, Rational = 5, Undefined = 7 };

// A SHORT value stands in the first two bytes of its value field.
constexpr void ShortEntry(ByteBlock<206>& b, std::uint16_t tag, std::uint16_t value)
{
    b.u16(tag).u16(Short).u32(1).u16(value).u16(0);
}

constexpr void Entry(ByteBlock<206>& b, std::uint16_t tag, FieldType type, std::uint32_t count,
                     std::uint32_t valueOrOffset)
{
    b.u16(tag).u16(type).u32(count).u32(valueOrOffset);
}

constexpr auto BuildHeader()
{
    ByteBlock<206> b;
    b.at(0).ascii("MM").u16(42).u32(8);
    b.at(8).u16(16);
    ShortEntry(b, 256, 600);                               // ImageWidth
    ShortEntry(b, 257, 1100);                              // ImageLength
    Entry(b, 258, Short, 3, 256);                          // BitsPerSample at 256
    ShortEntry(b, 259, 1);                                 // Compression: none
    ShortEntry(b, 262, 2);                                 // PhotometricInterpretation: RGB
    Entry(b, 273, Long, 1, 1280);                          // StripOffsets
    ShortEntry(b, 277, 3);                                 // SamplesPerPixel
    ShortEntry(b, 278, 1100);                              // RowsPerStrip: one strip
    Entry(b, 279, Long, 1, 1'980'000);                     // StripByteCounts
    Entry(b, 282, Rational, 1, 262);                       // XResolution
    Entry(b, 283, Rational, 1, 270);                       // YResolution
    ShortEntry(b, 284, 1);                                 // PlanarConfiguration: interleaved
    ShortEntry(b, 296, 2);                                 // ResolutionUnit: inch
    Entry(b, 305, Ascii, 34, 278);                         // Software
    Entry(b, 33432, Ascii, 60, 384);                       // Copyright
    b.at(190);
    Entry(b, 34675, Undefined, CieRgbProfileSize, 512);    // ICC profile
    b.at(202).u32(0);                                      // no next directory
    return b.done();
}

constexpr auto BuildValues()
{
    ByteBlock<56> b;
    b.u16(8).u16(8).u16(8);
    b.u32(720000).u32(10000);                 // 72 pixels per inch, as stored
    b.u32(720000).u32(10000);
    b.asciiz("vesk Version 1.0 by the vesk team");
    return b.done();
}

}  // namespace

constinit const std::array<std::uint8_t, 206> TiffHeaderTemplate = BuildHeader();
constinit const std::array<std::uint8_t, 56> TiffValueTemplate = BuildValues();
const char TiffCopyrightText[60] = "Copyright (c) 2026 the vesk developers. All rights reserved";
