// Linear CIE 1931 RGB relative to white E: gamma 1.0 on each channel, no
// chromatic adaptation tag.

#include "export/ColorProfiles.h"
#include "export/IccWriter.h"

namespace {

constexpr std::string_view Description = "CIE RGB color space (1.0)";
constexpr std::string_view Notice = "Copyright 2026 vesk developers";

constexpr auto Build()
{
    ByteBlock<CieRgbProfileSize> p;
    // Version 2.0.0; flags: embedded and independent both clear; D50 with X
    // and Z truncated; the creator a number.
    WriteIccHeader(p, {CieRgbProfileSize, IccSignature("appl"), 0x02000000, {1999, 2, 17, 19, 19, 38},
                       IccSignature("APPL"), 0x00020000, IccSignature("appl"), {0x0000F6D5, 0x00010000, 0x0000D32C},
                       0x000000F0});
    IccTagWriter tags(p, 9);
    IccXyzTag(tags.Tag("rXYZ"), CieRgbRedColorant);
    IccXyzTag(tags.Tag("gXYZ"), CieRgbGreenColorant);
    IccXyzTag(tags.Tag("bXYZ"), CieRgbBlueColorant);
    IccXyzTag(tags.Tag("wtpt"), XyzNumber{0x0000FFFF, 0x0000FFFF, 0x0000FFFE});  // white E
    for (const char* curve : {"rTRC", "gTRC", "bTRC"}) IccGammaCurveTag(tags.Tag(curve), 0x0100);
    // textDescriptionType: ASCII text, no Unicode text, the ASCII text again as ScriptCode.
    const auto count = static_cast<std::uint32_t>(Description.size() + 1);
    tags.Tag("desc").ascii("desc").zeros(4)
        .u32(count).asciiz(Description)
        .u32(0).u32(0)
        .u16(0).u8(count).asciiz(Description).zeros(IccScriptCodeField - count);
    IccTextTag(tags.Tag("cprt"), Notice, 32);
    tags.Done();
    return p.done();
}

}  // namespace

constinit const std::array<std::uint8_t, CieRgbProfileSize> CieRgbProfile = Build();
