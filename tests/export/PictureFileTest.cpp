// Photos read as cameras and phones write them: JPEG and PNG, their
// embedded profiles honoured as Little CMS converts the same pixels, an
// sRGB profile leaving the bytes as they are, and a file vesk cannot read
// refused with a message.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "export/D65Profiles.h"
#include "export/PictureFile.h"
#include "export/PngImage.h"

#include "support/JpegFile.h"

// After the layer's headers: its TRUE and FALSE are macros here.
#include <lcms2.h>

namespace {

constexpr int Width = 48, Height = 32;

// Four flat quarters of colour, so that JPEG keeps each close to its value.
std::vector<std::uint8_t> Quarters()
{
    static constexpr std::uint8_t Colours[4][3] = {{200, 100, 50}, {30, 160, 220}, {128, 128, 128}, {250, 240, 20}};
    std::vector<std::uint8_t> rgb(Width * Height * 3);
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            for (int c = 0; c < 3; ++c) rgb[3 * (y * Width + x) + c] = Colours[(y >= Height / 2) * 2 + (x >= Width / 2)][c];
    return rgb;
}

std::string Jpeg(const std::vector<std::uint8_t>& rgb, const std::string& profile = {})
{
    const std::string file = JpegFile(Width, Height, rgb.data(), 95);
    if (profile.empty()) return file;
    // The profile in one APP2 segment right after the start of the image.
    const std::string body = std::string("ICC_PROFILE\0", 12) + '\1' + '\1' + profile;
    const std::size_t length = body.size() + 2;
    return file.substr(0, 2) + "\xFF\xE2" + static_cast<char>(length >> 8) + static_cast<char>(length & 0xFF) + body +
           file.substr(2);
}

std::string Png(const std::vector<std::uint8_t>& rgb, const std::string& profile)
{
    return PngFile(Width, Height, rgb.data(), "embedded", profile, "quarters");
}

// Little CMS's sRGB of each pixel of rgb in the profile's space, as a viewer shows it.
std::vector<std::uint8_t> LittleCmsSrgb(const std::vector<std::uint8_t>& rgb, const std::string& profile)
{
    cmsHPROFILE from = cmsOpenProfileFromMem(profile.data(), static_cast<cmsUInt32Number>(profile.size()));
    cmsHPROFILE to = cmsCreate_sRGBProfile();
    cmsHTRANSFORM t = cmsCreateTransform(from, TYPE_RGB_8, to, TYPE_RGB_8, INTENT_RELATIVE_COLORIMETRIC, 0);
    std::vector<std::uint8_t> out(rgb.size());
    cmsDoTransform(t, rgb.data(), out.data(), static_cast<cmsUInt32Number>(rgb.size() / 3));
    cmsDeleteTransform(t);
    cmsCloseProfile(from);
    cmsCloseProfile(to);
    return out;
}

void ExpectNear(const std::vector<std::uint8_t>& expected, const Picture& read, int within, const char* what)
{
    ASSERT_EQ(Width, read.width) << what;
    ASSERT_EQ(Height, read.height) << what;
    ASSERT_EQ(expected.size(), read.rgb.size()) << what;
    int worst = 0;
    for (std::size_t i = 0; i < expected.size(); ++i) worst = std::max(worst, std::abs(expected[i] - read.rgb[i]));
    EXPECT_LE(worst, within) << what;
}

TEST(PictureFileTest, JpegAndPngReadWithTheirProfilesHonoured)
{
    const std::vector<std::uint8_t> rgb = Quarters();
    const std::string p3 = DisplayP3Profile();
    // Without a profile, or with sRGB's, the samples are sRGB as they stand.
    ExpectNear(rgb, ReadPicture(Jpeg(rgb)), 3, "a JPEG without a profile");
    EXPECT_EQ(rgb, ReadPicture(Png(rgb, SrgbCurveProfile())).rgb) << "a PNG with vesk's own sRGB profile";
    // Display P3, as phones embed it, in both formats: what Little CMS makes of the decoded samples.
    const Picture raw = ReadPicture(Jpeg(rgb));
    ExpectNear(LittleCmsSrgb(raw.rgb, p3), ReadPicture(Jpeg(rgb, p3)), 1, "a Display P3 JPEG");
    ExpectNear(LittleCmsSrgb(rgb, p3), ReadPicture(Png(rgb, p3)), 1, "a Display P3 PNG");
    EXPECT_NE(rgb, ReadPicture(Png(rgb, p3)).rgb) << "the profile changes the colours";
}

// What a camera says of its photo in EXIF (APP1), as TIFF directories in
// either byte order: an orientation in IFD0, and a colour space with an
// interoperability index in the Exif IFD and the one it points to.
struct Exif {
    bool little = false;
    int orientation = 0;  // none
    int colourSpace = 0;  // none; 1 sRGB, 0xFFFF uncalibrated
    std::string index;    // "R03": Adobe RGB; "R98": sRGB
};

std::string WithExif(const std::string& jpeg, const Exif& e)
{
    const auto u16 = [&](int v) {
        return e.little ? std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8 & 0xFF)}
                        : std::string{static_cast<char>(v >> 8 & 0xFF), static_cast<char>(v & 0xFF)};
    };
    const auto u32 = [&](int v) { return e.little ? u16(v & 0xFFFF) + u16(v >> 16) : u16(v >> 16) + u16(v & 0xFFFF); };
    const auto ifd = [&](const std::vector<std::string>& entries) {
        std::string d = u16(static_cast<int>(entries.size()));
        for (const std::string& entry : entries) d += entry;
        return d + u32(0);
    };
    const auto entry = [&](int tag, int type, const std::string& value) { return u16(tag) + u16(type) + u32(1) + value; };
    const auto size = [](int entries) { return 2 + 12 * entries + 4; };
    std::vector<std::string> first, exif, interop;
    if (e.orientation) first.push_back(entry(274, 3, u16(e.orientation) + u16(0)));
    const int exifAt = 8 + size(static_cast<int>(first.size()) + (e.colourSpace ? 1 : 0));
    if (e.colourSpace) first.push_back(entry(34665, 4, u32(exifAt)));
    if (e.colourSpace) exif.push_back(entry(40961, 3, u16(e.colourSpace) + u16(0)));
    if (!e.index.empty()) exif.push_back(entry(40965, 4, u32(exifAt + size(2))));
    if (!e.index.empty()) interop.push_back(u16(1) + u16(2) + u32(4) + e.index + std::string(1, '\0'));
    std::string body = std::string("Exif\0\0", 6) + (e.little ? "II" : "MM") + u16(42) + u32(8) + ifd(first);
    if (!exif.empty()) body += ifd(exif);
    if (!interop.empty()) body += ifd(interop);
    const std::size_t length = body.size() + 2;
    return jpeg.substr(0, 2) + "\xFF\xE1" + static_cast<char>(length >> 8) + static_cast<char>(length & 0xFF) + body +
           jpeg.substr(2);
}

// A phone held sideways writes its photo as the sensor saw it and says in
// EXIF how to turn it: the photo is read upright, as a viewer shows it.
TEST(PictureFileTest, AJpegIsTurnedUprightByItsExifOrientation)
{
    // The quarters as EXIF's orientations show them: top left, top right,
    // bottom left, bottom right (0 to 3: the photo's own quarters in order).
    const struct {
        int orientation;
        int shown[4];
    } cases[] = {
        {1, {0, 1, 2, 3}}, {2, {1, 0, 3, 2}}, {3, {3, 2, 1, 0}}, {4, {2, 3, 0, 1}},
        {5, {0, 2, 1, 3}}, {6, {2, 0, 3, 1}}, {7, {3, 1, 2, 0}}, {8, {1, 3, 0, 2}},
    };
    const std::vector<std::uint8_t> rgb = Quarters();
    const std::string plain = Jpeg(rgb);
    const Picture upright = ReadPicture(plain);
    const auto quarter = [](const Picture& p, int q) {
        const int x = q % 2 ? p.width - 4 : 3, y = q / 2 ? p.height - 4 : 3;
        const std::uint8_t* px = &p.rgb[3 * (static_cast<std::size_t>(y) * p.width + x)];
        return std::array<int, 3>{px[0], px[1], px[2]};
    };
    for (const bool little : {false, true})
        for (const auto& c : cases) {
            const Picture read = ReadPicture(WithExif(plain, {little, c.orientation}));
            const bool across = c.orientation >= 5;
            EXPECT_EQ(across ? Height : Width, read.width) << c.orientation;
            EXPECT_EQ(across ? Width : Height, read.height) << c.orientation;
            for (int q = 0; q < 4; ++q)
                EXPECT_EQ(quarter(upright, c.shown[q]), quarter(read, q))
                    << "orientation " << c.orientation << (little ? " (II)" : " (MM)") << ", shown quarter " << q;
        }
}

// A camera set to Adobe RGB marks its JPEG so in EXIF rather than by a
// profile (DCF's option file): it reads as Little CMS shows it with Adobe
// RGB's primaries and power curve. An embedded profile, or EXIF's sRGB,
// leaves the samples as they are.
TEST(PictureFileTest, AJpegMarkedAdobeRgbInExifIsConverted)
{
    const std::vector<std::uint8_t> rgb = Quarters();
    const std::string plain = Jpeg(rgb);
    const Picture raw = ReadPicture(plain);
    cmsCIExyY d65{0.3127, 0.3290, 1};
    const cmsCIExyYTRIPLE primaries{{0.64, 0.33, 1}, {0.21, 0.71, 1}, {0.15, 0.06, 1}};
    cmsToneCurve* power = cmsBuildGamma(nullptr, 563 / 256.0);
    cmsToneCurve* curves[3] = {power, power, power};
    cmsHPROFILE adobe = cmsCreateRGBProfile(&d65, &primaries, curves);
    std::vector<std::uint8_t> icc;
    cmsUInt32Number bytes = 0;
    cmsSaveProfileToMem(adobe, nullptr, &bytes);
    icc.resize(bytes);
    cmsSaveProfileToMem(adobe, icc.data(), &bytes);
    cmsCloseProfile(adobe);
    cmsFreeToneCurve(power);
    for (const bool little : {false, true})
        ExpectNear(LittleCmsSrgb(raw.rgb, {icc.begin(), icc.end()}),
                   ReadPicture(WithExif(plain, {little, 0, 0xFFFF, "R03"})), 1, little ? "Adobe RGB (II)" : "Adobe RGB (MM)");
    EXPECT_NE(raw.rgb, ReadPicture(WithExif(plain, {false, 0, 0xFFFF, "R03"})).rgb) << "the marking changes the colours";
    EXPECT_EQ(raw.rgb, ReadPicture(WithExif(plain, {false, 0, 1, "R98"})).rgb) << "EXIF's sRGB";
    EXPECT_EQ(raw.rgb, ReadPicture(WithExif(plain, {false, 0, 0xFFFF, ""})).rgb) << "uncalibrated, with no index";
    EXPECT_EQ(ReadPicture(Jpeg(rgb, DisplayP3Profile())).rgb,
              ReadPicture(WithExif(Jpeg(rgb, DisplayP3Profile()), {false, 0, 0xFFFF, "R03"})).rgb)
        << "an embedded profile stands";
}

TEST(PictureFileTest, WhatCannotBeReadIsRefusedWithWhy)
{
    const std::vector<std::uint8_t> rgb = Quarters();
    std::string cmyk = DisplayP3Profile();
    cmyk.replace(16, 4, "CMYK");
    const std::string jpeg = Jpeg(rgb);
    for (const auto& [bytes, says] : {std::pair{Png(rgb, cmyk), "not an RGB matrix profile"},
                                      std::pair{Jpeg(rgb, cmyk), "not an RGB matrix profile"},
                                      std::pair{jpeg.substr(0, jpeg.size() / 3), "damaged or cut short"},
                                      std::pair{std::string("GIF89a"), "neither a PNG nor a JPEG"}}) {
        try {
            ReadPicture(bytes);
            ADD_FAILURE() << "read: " << says;
        } catch (const PictureError& e) {
            EXPECT_NE(std::string::npos, std::string(e.what()).find(says)) << e.what();
        }
    }
}

}  // namespace
