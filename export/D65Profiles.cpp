#include "export/D65Profiles.h"

#include <cmath>
#include <utility>
#include <vector>

#include "export/ByteWriter.h"
#include "export/IccBlock.h"
#include "optics/Adaptation.h"
#include "optics/OutputSpace.h"
#include "optics/PortableMath.h"

namespace {

constexpr std::string_view Notice = "Copyright 2026 the vesk developers";
constexpr int CurvePoints = 1024;

std::int32_t S15(double v) { return static_cast<std::int32_t>(std::lround(v * 65536.0)); }

void Xyz(ByteWriter& w, XyzNumber v) { w.bytes("XYZ ").zeros(4).s32(v.x).s32(v.y).s32(v.z); }

// The sRGB transfer function from encoded to linear values.
double Decode(double v) { return v <= 0.04045 ? v / 12.92 : Pow((v + 0.055) / 1.055, 2.4); }

// A display profile of a white, colorants, one curve for every channel (the
// sRGB transfer function, or linear) and the adaptation from the white to D50.
std::string MatrixProfile(std::string_view description, const Vector3& white, const Colorants& c, bool srgbCurve,
                          const Matrix3& toD50)
{
    struct Tag {
        const char* signature;
        std::size_t offset, size;
    };
    ByteWriter data;  // the tags' data, placed after the header and the tag table
    std::vector<Tag> tags;
    const auto begin = [&](const char* signature) { tags.push_back({signature, data.size(), 0}); };
    const auto end = [&] {
        tags.back().size = data.size() - tags.back().offset;
        data.align(4);
    };

    begin("desc");
    data.bytes("desc").zeros(4).u32(static_cast<std::uint32_t>(description.size() + 1)).bytes(description).u8(0);
    data.u32(0).u32(0).u16(0).u8(0).zeros(67);  // no Unicode, no ScriptCode text
    end();
    begin("cprt");
    data.bytes("text").zeros(4).bytes(Notice).u8(0);
    end();
    begin("wtpt");
    Xyz(data, {S15(white[0]), S15(white[1]), S15(white[2])});
    end();
    for (auto [signature, colorant] : {std::pair{"rXYZ", c.red}, std::pair{"gXYZ", c.green}, std::pair{"bXYZ", c.blue}}) {
        begin(signature);
        Xyz(data, colorant);
        end();
    }
    begin("rTRC");
    data.bytes("curv").zeros(4).u32(srgbCurve ? CurvePoints : 0);  // no points: the identity
    for (int i = 0; srgbCurve && i < CurvePoints; ++i)
        data.u16(static_cast<std::uint16_t>(std::lround(Decode(i / double(CurvePoints - 1)) * 65535.0)));
    end();
    tags.push_back({"gTRC", tags.back().offset, tags.back().size});
    tags.push_back({"bTRC", tags.back().offset, tags.back().size});
    begin("chad");
    data.bytes("sf32").zeros(4);
    for (const auto& row : toD50)
        for (double v : row) data.s32(S15(v));
    end();

    const std::size_t dataStart = 128 + 4 + 12 * tags.size();
    const std::size_t size = dataStart + data.size();
    ByteWriter p;
    WriteIccHeader(p, {static_cast<std::uint32_t>(size), 0, 0x02100000, {2026, 1, 1, 0, 0, 0}, 0, 0, 0,
                       {S15(0.9642), S15(1.0), S15(0.8249)}, 0});
    p.u32(static_cast<std::uint32_t>(tags.size()));
    for (const Tag& t : tags)
        p.bytes(t.signature).u32(static_cast<std::uint32_t>(dataStart + t.offset)).u32(static_cast<std::uint32_t>(t.size));
    p.bytes(data.str());
    return p.str();
}

const Vector3 D65{0.3127 / 0.3290, 1.0, (1 - 0.3127 - 0.3290) / 0.3290};

std::string D65Profile(std::string_view description, const Colorants& c)
{
    return MatrixProfile(description, D65, c, true, AdaptationMatrix(Adaptation::Bradford, D65, {0.9642, 1.0, 0.8249}));
}

}  // namespace

std::string DisplayP3Profile() { return D65Profile("Display P3 (vesk)", DisplayP3Colorants()); }
std::string SrgbCurveProfile() { return D65Profile("sRGB IEC 61966-2-1 (vesk)", SrgbCurveColorants()); }

std::string CieRgbAdaptedProfile(Adaptation kind)
{
    return MatrixProfile(kind == Adaptation::Bradford ? "CIE RGB, Bradford-adapted (vesk)" : "CIE RGB, CAT16-adapted (vesk)",
                         {1, 1, 1}, CieRgbColorants(kind), false, CieRgbToD50(kind));
}
