// sRGB primaries relative to D65 with a pure 2.2 power curve (u8Fixed8: 563/256),
// a Bradford adaptation tag and a video-card gamma tag.

#include "export/ColorProfiles.h"
#include "export/IccWriter.h"

namespace {

constexpr std::string_view Notice = "Copyright 2026 the vesk developers";

// textDescriptionType: ASCII, UTF-16 (Japanese) and Shift-JIS texts of "sRGB Profile".
template <typename Writer>
constexpr void Description(Writer& w)
{
    w.ascii("desc").zeros(4).u32(13).asciiz("sRGB Profile").u32(0).u32(12);
    for (std::uint32_t unit : {0x0073, 0x0052, 0x0047, 0x0042, 0x0020, 0x30D7, 0x30ED, 0x30D5,
                               0x30A1, 0x30A4, 0x30EB, 0x0000})
        w.u16(unit);
    constexpr std::uint8_t ShiftJis[] = {0x73, 0x52, 0x47, 0x42, 0x20, 0x83, 0x76, 0x83, 0x8D,
                                         0x83, 0x74, 0x83, 0x40, 0x83, 0x43, 0x83, 0x8B, 0x00};
    w.u16(1).u8(sizeof ShiftJis);
    for (std::uint8_t b : ShiftJis) w.u8(b);
    w.zeros(IccScriptCodeField - sizeof ShiftJis);
}

constexpr auto Build()
{
    ByteBlock<SrgbProfileSize> p;
    // Version 2.2.0; flags: embedded and independent both clear; D50 to the
    // nearest values.
    WriteIccHeader(p, {SrgbProfileSize, IccSignature("appl"), 0x02200000, {2000, 8, 13, 3, 3, 11},
                       IccSignature("APPL"), 0x00020000, IccSignature("appl"), {0x0000F6D6, 0x00010000, 0x0000D32D},
                       IccSignature("appl")});
    IccTagWriter tags(p, 12);
    IccTextTag(tags.Tag("cprt"), Notice, 43);
    Description(tags.Tag("desc"));
    IccXyzTag(tags.Tag("wtpt"), XyzNumber{0x0000F351, 0x00010000, 0x000116CC});  // D65
    IccXyzTag(tags.Tag("bkpt"), XyzNumber{0, 0, 0});
    // The three tone curves share one block of data.
    IccGammaCurveTag(tags.Tag("rTRC"), SrgbToneCurveGamma);
    tags.Same("gTRC");
    tags.Same("bTRC");
    IccXyzTag(tags.Tag("rXYZ"), SrgbRedColorant);
    IccXyzTag(tags.Tag("gXYZ"), SrgbGreenColorant);
    IccXyzTag(tags.Tag("bXYZ"), SrgbBlueColorant);
    // Video-card gamma as a formula: gamma, minimum, maximum for red, green, blue.
    auto& vcgt = tags.Tag("vcgt").ascii("vcgt").zeros(4).u32(1);
    for (int channel = 0; channel < 3; ++channel) vcgt.s32(0x0000E148).s32(0).s32(0x00010000);
    // Bradford D65 to D50, row by row.
    tags.Tag("chad").ascii("sf32").zeros(4)
        .s32(0x00010C42).s32(0x000005DE).s32(static_cast<std::int32_t>(0xFFFFF326))
        .s32(0x00000793).s32(0x0000FD90).s32(static_cast<std::int32_t>(0xFFFFFBA2))
        .s32(static_cast<std::int32_t>(0xFFFFFDA3)).s32(0x000003DC).s32(0x0000C06E);
    tags.Done();
    return p.done();
}

}  // namespace

constinit const std::array<std::uint8_t, SrgbProfileSize> SrgbProfile = Build();
