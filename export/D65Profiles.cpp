#include "export/D65Profiles.h"

#include <cmath>

#include "export/ByteWriter.h"
#include "export/IccWriter.h"
#include "optics/Adaptation.h"
#include "optics/OutputSpace.h"

namespace {

constexpr std::string_view Notice = "Copyright 2026 the vesk developers";
constexpr int CurvePoints = 1024;

std::int32_t S15(double v) { return static_cast<std::int32_t>(std::lround(v * 65536.0)); }

// The tone curve of every channel: the sRGB transfer function, linear, or
// Adobe RGB's power of 563/256 (2.19921875, as its encoding gives it).
enum class Tone { Srgb, Linear, AdobeRgb };

// A display profile of a white, colorants, one curve for every channel and
// the adaptation from the white to D50.
std::string MatrixProfile(std::string_view description, const Vector3& white, const Colorants& c, Tone tone,
                          const Matrix3& toD50)
{
    ByteWriter p;
    WriteIccHeader(p, {0, 0, 0x02100000, {2026, 1, 1, 0, 0, 0}, 0, 0, 0, {S15(0.9642), S15(1.0), S15(0.8249)}, 0});
    IccTagWriter tags(p, 10);
    tags.Tag("desc").ascii("desc").zeros(4).u32(static_cast<std::uint32_t>(description.size() + 1)).ascii(description).u8(0);
    p.u32(0).u32(0).u16(0).u8(0).zeros(IccScriptCodeField);  // no Unicode, no ScriptCode text
    tags.Tag("cprt").ascii("text").zeros(4).ascii(Notice).u8(0);
    IccXyzTag(tags.Tag("wtpt"), {S15(white[0]), S15(white[1]), S15(white[2])});
    IccXyzTag(tags.Tag("rXYZ"), c.red);
    IccXyzTag(tags.Tag("gXYZ"), c.green);
    IccXyzTag(tags.Tag("bXYZ"), c.blue);
    if (tone == Tone::AdobeRgb) {
        IccGammaCurveTag(tags.Tag("rTRC"), 563);  // u8Fixed8Number
    } else {
        tags.Tag("rTRC").ascii("curv").zeros(4).u32(tone == Tone::Srgb ? CurvePoints : 0);  // no points: the identity
        for (int i = 0; tone == Tone::Srgb && i < CurvePoints; ++i)
            p.u16(static_cast<std::uint16_t>(std::lround(Decode(OutputSpace::Srgb, i / double(CurvePoints - 1)) * 65535.0)));
    }
    tags.Same("gTRC");
    tags.Same("bTRC");
    tags.Tag("chad").ascii("sf32").zeros(4);
    for (const auto& row : toD50)
        for (double v : row) p.s32(S15(v));
    tags.Done();
    return p.str();
}

const Vector3 D65{0.3127 / 0.3290, 1.0, (1 - 0.3127 - 0.3290) / 0.3290};

std::string D65Profile(std::string_view description, const Colorants& c, Tone tone = Tone::Srgb)
{
    return MatrixProfile(description, D65, c, tone, AdaptationMatrix(Adaptation::Bradford, D65, {0.9642, 1.0, 0.8249}));
}

}  // namespace

std::string DisplayP3Profile() { return D65Profile("Display P3 (vesk)", DisplayP3Colorants()); }
std::string SrgbCurveProfile() { return D65Profile("sRGB IEC 61966-2-1 (vesk)", SrgbCurveColorants()); }
std::string AdobeRgbProfile() { return D65Profile("Adobe RGB (1998) (vesk)", AdobeRgbColorants(), Tone::AdobeRgb); }

std::string CieRgbAdaptedProfile(Adaptation kind)
{
    return MatrixProfile(kind == Adaptation::Bradford ? "CIE RGB, Bradford-adapted (vesk)" : "CIE RGB, CAT16-adapted (vesk)",
                         {1, 1, 1}, CieRgbColorants(kind), Tone::Linear, CieRgbToD50(kind));
}
