// Linear CIE 1931 RGB relative to white E: gamma 1.0 on each channel, no
// chromatic adaptation tag.

#include "export/ColorProfiles.h"
#include "export/IccBlock.h"

namespace {

constexpr std::string_view Description = "CIE RGB color space (1.0)";
constexpr std::string_view Notice = "Copyright 2026 vesk developers";

constexpr auto Build()
{
    ByteBlock<CieRgbProfileSize> p;

    // Header
    // Version 2.0.0; flags: embedded and independent both clear; D50 with X
    // and Z truncated; the creator a number.
    WriteIccHeader(p.at(0), {CieRgbProfileSize, IccSignature("appl"), 0x02000000, {1999, 2, 17, 19, 19, 38},
                             IccSignature("APPL"), 0x00020000, IccSignature("appl"), {0x0000F6D5, 0x00010000, 0x0000D32C},
                             0x000000F0});

    // Tag table
    p.at(128).u32(9);
    IccTagEntry(p, "rXYZ", 240, 20);
    IccTagEntry(p, "gXYZ", 260, 20);
    IccTagEntry(p, "bXYZ", 280, 20);
    IccTagEntry(p, "wtpt", 300, 20);
    IccTagEntry(p, "rTRC", 320, 14);
    IccTagEntry(p, "gTRC", 336, 14);
    IccTagEntry(p, "bTRC", 352, 14);
    IccTagEntry(p, "desc", 368, 116);
    IccTagEntry(p, "cprt", 484, 40);

    // Tag data
    IccXyzTag(p.at(240), CieRgbRedColorant);
    IccXyzTag(p.at(260), CieRgbGreenColorant);
    IccXyzTag(p.at(280), CieRgbBlueColorant);
    IccXyzTag(p.at(300), XyzNumber{0x0000FFFF, 0x0000FFFF, 0x0000FFFE});  // white E
    IccGammaCurveTag(p.at(320), 0x0100);
    IccGammaCurveTag(p.padTo(336), 0x0100);
    IccGammaCurveTag(p.padTo(352), 0x0100);

    // textDescriptionType: ASCII text, no Unicode text, the ASCII text again as ScriptCode.
    const auto count = static_cast<std::uint32_t>(Description.size() + 1);
    p.padTo(368).ascii("desc").zeros(4)
        .u32(count).asciiz(Description)
        .u32(0).u32(0)
        .u16(0).u8(count).asciiz(Description).zeros(IccScriptCodeField - count);

    IccTextTag(p.at(484), Notice, 32);
    return p.done();
}

}  // namespace

constinit const std::array<std::uint8_t, CieRgbProfileSize> CieRgbProfile = Build();
