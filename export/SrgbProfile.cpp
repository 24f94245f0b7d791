// sRGB primaries relative to D65 with a pure 2.2 power curve (u8Fixed8: 563/256),
// a Bradford adaptation tag and a video-card gamma tag.

#include "export/ColorProfiles.h"
#include "export/IccBlock.h"

namespace {

constexpr std::string_view Notice = "Copyright 2026 the vesk developers";

constexpr auto Build()
{
    ByteBlock<SrgbProfileSize> p;

    // Header
    // Version 2.2.0; flags: embedded and independent both clear; D50 to the
    // nearest values.
    WriteIccHeader(p.at(0), {SrgbProfileSize, IccSignature("appl"), 0x02200000, {2000, 8, 13, 3, 3, 11},
                             IccSignature("APPL"), 0x00020000, IccSignature("appl"), {0x0000F6D6, 0x00010000, 0x0000D32D},
                             IccSignature("appl")});

    // Tag table; the three tone curves share one block of data.
    p.at(128).u32(12);
    IccTagEntry(p, "cprt", 276, 51);
    IccTagEntry(p, "desc", 328, 127);
    IccTagEntry(p, "wtpt", 456, 20);
    IccTagEntry(p, "bkpt", 476, 20);
    IccTagEntry(p, "rTRC", 496, 14);
    IccTagEntry(p, "gTRC", 496, 14);
    IccTagEntry(p, "bTRC", 496, 14);
    IccTagEntry(p, "rXYZ", 512, 20);
    IccTagEntry(p, "gXYZ", 532, 20);
    IccTagEntry(p, "bXYZ", 552, 20);
    IccTagEntry(p, "vcgt", 572, 48);
    IccTagEntry(p, "chad", 620, 44);

    // Tag data
    IccTextTag(p.at(276), Notice, 43);

    // textDescriptionType: ASCII, UTF-16 (Japanese) and Shift-JIS texts of "sRGB Profile".
    p.padTo(328).ascii("desc").zeros(4)
        .u32(13).asciiz("sRGB Profile")
        .u32(0).u32(12);
    for (std::uint32_t unit : {0x0073, 0x0052, 0x0047, 0x0042, 0x0020, 0x30D7, 0x30ED, 0x30D5,
                               0x30A1, 0x30A4, 0x30EB, 0x0000})
        p.u16(unit);
    constexpr std::uint8_t ShiftJis[] = {0x73, 0x52, 0x47, 0x42, 0x20, 0x83, 0x76, 0x83, 0x8D,
                                         0x83, 0x74, 0x83, 0x40, 0x83, 0x43, 0x83, 0x8B, 0x00};
    p.u16(1).u8(sizeof ShiftJis);
    for (std::uint8_t b : ShiftJis) p.u8(b);
    p.zeros(IccScriptCodeField - sizeof ShiftJis);

    IccXyzTag(p.padTo(456), XyzNumber{0x0000F351, 0x00010000, 0x000116CC});  // D65
    IccXyzTag(p.at(476), XyzNumber{0, 0, 0});
    IccGammaCurveTag(p.at(496), SrgbToneCurveGamma);
    IccXyzTag(p.padTo(512), SrgbRedColorant);
    IccXyzTag(p.at(532), SrgbGreenColorant);
    IccXyzTag(p.at(552), SrgbBlueColorant);

    // Video-card gamma as a formula: gamma, minimum, maximum for red, green, blue.
    p.at(572).ascii("vcgt").zeros(4).u32(1);
    for (int channel = 0; channel < 3; ++channel) p.s32(0x0000E148).s32(0).s32(0x00010000);

    // Bradford D65 to D50, row by row.
    p.at(620).ascii("sf32").zeros(4)
        .s32(0x00010C42).s32(0x000005DE).s32(static_cast<std::int32_t>(0xFFFFF326))
        .s32(0x00000793).s32(0x0000FD90).s32(static_cast<std::int32_t>(0xFFFFFBA2))
        .s32(static_cast<std::int32_t>(0xFFFFFDA3)).s32(0x000003DC).s32(0x0000C06E);
    return p.done();
}

}  // namespace

constinit const std::array<std::uint8_t, SrgbProfileSize> SrgbProfile = Build();
