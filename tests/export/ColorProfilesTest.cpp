#include <gtest/gtest.h>
#include <lcms2.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "colour/ProfileColorants.h"
#include "export/ColorProfiles.h"

namespace {

std::uint32_t Be32(std::span<const std::uint8_t> p, std::size_t at)
{
    return std::uint32_t(p[at]) << 24 | std::uint32_t(p[at + 1]) << 16 | std::uint32_t(p[at + 2]) << 8 |
           p[at + 3];
}
std::string Sig(std::span<const std::uint8_t> p, std::size_t at)
{
    return std::string(reinterpret_cast<const char*>(p.data() + at), 4);
}

struct ProfileCase {
    const char* name;
    std::span<const std::uint8_t> bytes;
    std::uint32_t version;
    std::uint32_t illuminant[3];
    std::map<std::string, std::string> tagTypes;  // tag signature -> data type
};

const std::vector<ProfileCase>& Profiles()
{
    static const std::vector<ProfileCase> cases = {
        {"CIE RGB", CieRgbProfile, 0x02000000, {0xF6D5, 0x10000, 0xD32C},
         {{"rXYZ", "XYZ "}, {"gXYZ", "XYZ "}, {"bXYZ", "XYZ "}, {"wtpt", "XYZ "}, {"rTRC", "curv"},
          {"gTRC", "curv"}, {"bTRC", "curv"}, {"desc", "desc"}, {"cprt", "text"}}},
        {"sRGB", SrgbProfile, 0x02200000, {0xF6D6, 0x10000, 0xD32D},
         {{"cprt", "text"}, {"desc", "desc"}, {"wtpt", "XYZ "}, {"bkpt", "XYZ "}, {"rTRC", "curv"},
          {"gTRC", "curv"}, {"bTRC", "curv"}, {"rXYZ", "XYZ "}, {"gXYZ", "XYZ "}, {"bXYZ", "XYZ "},
          {"vcgt", "vcgt"}, {"chad", "sf32"}}},
    };
    return cases;
}

TEST(ColorProfilesTest, HeadersAndTagLayoutAreWellFormed)
{
    for (const ProfileCase& c : Profiles()) {
        SCOPED_TRACE(c.name);
        const auto p = c.bytes;
        EXPECT_EQ(p.size(), Be32(p, 0));
        EXPECT_EQ(0u, p.size() % 4);
        EXPECT_EQ("appl", Sig(p, 4));
        EXPECT_EQ(c.version, Be32(p, 8));
        EXPECT_EQ("mntr", Sig(p, 12));
        EXPECT_EQ("RGB ", Sig(p, 16));
        EXPECT_EQ("XYZ ", Sig(p, 20));
        EXPECT_EQ("acsp", Sig(p, 36));
        EXPECT_EQ(0x00020000u, Be32(p, 44));
        for (int i = 0; i < 3; ++i) EXPECT_EQ(c.illuminant[i], Be32(p, 68 + 4 * i));
        EXPECT_TRUE(std::all_of(p.begin() + 84, p.begin() + 128, [](auto b) { return b == 0; }));

        // Every tag's data lies inside, at a multiple of 4, begins with its type
        // and four zero bytes; gaps between blocks are zero; the last ends the profile.
        const std::uint32_t count = Be32(p, 128);
        ASSERT_EQ(c.tagTypes.size(), count);
        std::map<std::uint32_t, std::uint32_t> blocks;  // offset -> size
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::size_t entry = 132 + 12 * i;
            const std::string sig = Sig(p, entry);
            const std::uint32_t offset = Be32(p, entry + 4), size = Be32(p, entry + 8);
            SCOPED_TRACE(sig);
            ASSERT_TRUE(c.tagTypes.count(sig));
            EXPECT_EQ(0u, offset % 4);
            ASSERT_LE(offset + size, p.size());
            EXPECT_EQ(c.tagTypes.at(sig), Sig(p, offset));
            EXPECT_EQ(0u, Be32(p, offset + 4));
            blocks[offset] = size;
        }
        std::size_t end = 132 + 12 * count;
        for (auto [offset, size] : blocks) {
            EXPECT_TRUE(std::all_of(p.begin() + end, p.begin() + offset, [](auto b) { return b == 0; }))
                << "gap before " << offset;
            end = offset + size;
        }
        EXPECT_EQ(p.size(), end);
    }
}

TEST(ColorProfilesTest, ColorantsSumToTheConnectionWhite)
{
    for (const ProfileCase& c : Profiles()) {
        SCOPED_TRACE(c.name);
        const auto p = c.bytes;
        std::map<std::string, std::uint32_t> offsets;
        for (std::uint32_t i = 0; i < Be32(p, 128); ++i) offsets[Sig(p, 132 + 12 * i)] = Be32(p, 136 + 12 * i);
        for (int axis = 0; axis < 3; ++axis) {
            std::int64_t sum = 0;
            for (const char* tag : {"rXYZ", "gXYZ", "bXYZ"})
                sum += static_cast<std::int32_t>(Be32(p, offsets[tag] + 8 + 4 * axis));
            EXPECT_LE(std::llabs(sum - c.illuminant[axis]), 1) << "axis " << axis;
        }
    }
}

class LcmsProfile {
public:
    explicit LcmsProfile(std::span<const std::uint8_t> bytes)
        : h_(cmsOpenProfileFromMem(bytes.data(), static_cast<cmsUInt32Number>(bytes.size())))
    {
    }
    ~LcmsProfile()
    {
        if (h_) cmsCloseProfile(h_);
    }
    cmsHPROFILE get() const { return h_; }
    cmsCIEXYZ Xyz(cmsTagSignature sig) const
    {
        auto* v = static_cast<cmsCIEXYZ*>(cmsReadTag(h_, sig));
        return v ? *v : cmsCIEXYZ{NAN, NAN, NAN};
    }
    double Gamma(cmsTagSignature sig) const
    {
        auto* curve = static_cast<cmsToneCurve*>(cmsReadTag(h_, sig));
        return curve ? cmsEstimateGamma(curve, 0.001) : NAN;
    }
    std::string Info(cmsInfoType what) const
    {
        char text[256] = {};
        cmsGetProfileInfoASCII(h_, what, "en", "US", text, sizeof text);
        return text;
    }

private:
    cmsHPROFILE h_;
};

void ExpectXyz(cmsCIEXYZ got, double x, double y, double z)
{
    EXPECT_NEAR(x, got.X, 1e-6);
    EXPECT_NEAR(y, got.Y, 1e-6);
    EXPECT_NEAR(z, got.Z, 1e-6);
}

// A colorant as Little CMS reads it, against the raw numbers the tables are
// converted with.
void ExpectColorant(cmsCIEXYZ got, XyzNumber raw) { ExpectXyz(got, raw.x / 65536.0, raw.y / 65536.0, raw.z / 65536.0); }

TEST(ColorProfilesTest, CieRgbProfileReadsBackWithLittleCms)
{
    LcmsProfile cie(CieRgbProfile);
    ASSERT_NE(nullptr, cie.get());
    EXPECT_EQ(cmsSigRgbData, cmsGetColorSpace(cie.get()));
    EXPECT_EQ(cmsSigXYZData, cmsGetPCS(cie.get()));
    EXPECT_EQ(cmsSigDisplayClass, cmsGetDeviceClass(cie.get()));
    EXPECT_TRUE(cmsIsMatrixShaper(cie.get()));
    ExpectColorant(cie.Xyz(cmsSigRedColorantTag), CieRgbRedColorant);
    ExpectColorant(cie.Xyz(cmsSigGreenColorantTag), CieRgbGreenColorant);
    ExpectColorant(cie.Xyz(cmsSigBlueColorantTag), CieRgbBlueColorant);
    ExpectXyz(cie.Xyz(cmsSigMediaWhitePointTag), 65535 / 65536.0, 65535 / 65536.0, 65534 / 65536.0);
    for (auto trc : {cmsSigRedTRCTag, cmsSigGreenTRCTag, cmsSigBlueTRCTag}) {
        EXPECT_NEAR(1.0, cie.Gamma(trc), 1e-3);
        EXPECT_EQ(cmsTagSignature(0), cmsTagLinkedTo(cie.get(), trc)) << "three blocks of their own";
    }
    EXPECT_FALSE(cmsIsTag(cie.get(), cmsSigChromaticAdaptationTag));
    EXPECT_EQ("CIE RGB color space (1.0)", cie.Info(cmsInfoDescription));
    EXPECT_FALSE(cie.Info(cmsInfoCopyright).empty());
}

TEST(ColorProfilesTest, SrgbProfileReadsBackWithLittleCms)
{
    LcmsProfile srgb(SrgbProfile);
    ASSERT_NE(nullptr, srgb.get());
    EXPECT_EQ(cmsSigRgbData, cmsGetColorSpace(srgb.get()));
    EXPECT_EQ(cmsSigDisplayClass, cmsGetDeviceClass(srgb.get()));
    EXPECT_TRUE(cmsIsMatrixShaper(srgb.get()));
    ExpectColorant(srgb.Xyz(cmsSigRedColorantTag), SrgbRedColorant);
    ExpectColorant(srgb.Xyz(cmsSigGreenColorantTag), SrgbGreenColorant);
    ExpectColorant(srgb.Xyz(cmsSigBlueColorantTag), SrgbBlueColorant);
    ExpectXyz(srgb.Xyz(cmsSigMediaWhitePointTag), 0xF351 / 65536.0, 1.0, 0x116CC / 65536.0);
    ExpectXyz(srgb.Xyz(cmsSigMediaBlackPointTag), 0, 0, 0);
    EXPECT_NEAR(2.19921875, srgb.Gamma(cmsSigRedTRCTag), 1e-3);
    // One curve, read from one block.
    EXPECT_EQ(cmsSigRedTRCTag, cmsTagLinkedTo(srgb.get(), cmsSigGreenTRCTag));
    EXPECT_NE(cmsTagSignature(0), cmsTagLinkedTo(srgb.get(), cmsSigBlueTRCTag));
    EXPECT_EQ(cmsReadTag(srgb.get(), cmsSigRedTRCTag), cmsReadTag(srgb.get(), cmsSigBlueTRCTag));
    EXPECT_EQ("sRGB Profile", srgb.Info(cmsInfoDescription));
    EXPECT_FALSE(srgb.Info(cmsInfoCopyright).empty());

    // Taken back through the Bradford matrix, the colorants are the sRGB primaries.
    auto* chad = static_cast<cmsFloat64Number*>(cmsReadTag(srgb.get(), cmsSigChromaticAdaptationTag));
    ASSERT_NE(nullptr, chad);
    EXPECT_NEAR(1.047882, chad[0], 1e-5);
    EXPECT_NEAR(-0.009232, chad[6], 1e-5);
    EXPECT_NEAR(0.751678, chad[8], 1e-5);
    const double (*m)[3] = reinterpret_cast<const double (*)[3]>(chad);
    const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                       m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                       m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    ASSERT_NE(0.0, det);
    const double primaries[3][2] = {{0.64, 0.33}, {0.30, 0.60}, {0.15, 0.06}};
    const cmsTagSignature colorants[3] = {cmsSigRedColorantTag, cmsSigGreenColorantTag,
                                          cmsSigBlueColorantTag};
    for (int i = 0; i < 3; ++i) {
        const cmsCIEXYZ c = srgb.Xyz(colorants[i]);
        const double v[3] = {c.X, c.Y, c.Z};
        // Cramer's rule: solve m * out = v.
        double out[3];
        for (int k = 0; k < 3; ++k) {
            double a[3][3];
            for (int r = 0; r < 3; ++r)
                for (int col = 0; col < 3; ++col) a[r][col] = col == k ? v[r] : m[r][col];
            out[k] = (a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
                      a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
                      a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0])) / det;
        }
        const double sum = out[0] + out[1] + out[2];
        EXPECT_NEAR(primaries[i][0], out[0] / sum, 5e-4);
        EXPECT_NEAR(primaries[i][1], out[1] / sum, 5e-4);
    }
}

TEST(ColorProfilesTest, LittleCmsConvertsCieRgbGreysToTheSrgbLevels)
{
    LcmsProfile cie(CieRgbProfile), srgb(SrgbProfile);
    cmsHTRANSFORM t = cmsCreateTransform(cie.get(), TYPE_RGB_8, srgb.get(), TYPE_RGB_8,
                                         INTENT_PERCEPTUAL, cmsFLAGS_NOCACHE);
    ASSERT_NE(nullptr, t);
    struct Case {
        std::uint8_t in, out;
    };
    for (Case c : {Case{255, 255}, Case{128, 186}}) {
        const std::uint8_t in[3] = {c.in, c.in, c.in};
        std::uint8_t out[3] = {};
        cmsDoTransform(t, in, out, 1);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(c.out, out[i], 1) << "grey " << int(c.in);
    }
    cmsDeleteTransform(t);
}

}  // namespace
