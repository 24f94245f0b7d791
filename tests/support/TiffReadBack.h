#pragma once
// Opens an export file with libtiff, recording every warning and error the
// reader reports, so a test can require a clean read.

#include <gtest/gtest.h>
#include <tiffio.h>

#include <cstdarg>
#include <cstring>
#include <cstdio>
#include <string>
#include <vector>

#include "export/TiffImage.h"

class TiffReadBack {
public:
    explicit TiffReadBack(const std::string& path)
    {
        Complaints().clear();
        TIFFSetWarningHandler(&Record);
        TIFFSetErrorHandler(&Record);
        // "c": no strip chopping, so the reader reports the strips as stored.
        tif_ = TIFFOpen(path.c_str(), "rc");
    }
    ~TiffReadBack()
    {
        if (tif_) TIFFClose(tif_);
    }
    TiffReadBack(const TiffReadBack&) = delete;
    TiffReadBack& operator=(const TiffReadBack&) = delete;

    TIFF* get() const { return tif_; }
    static std::vector<std::string>& Complaints()
    {
        static std::vector<std::string> complaints;
        return complaints;
    }

private:
    static void Record(const char* module, const char* fmt, va_list ap)
    {
        char text[512];
        std::vsnprintf(text, sizeof text, fmt, ap);
        Complaints().push_back(std::string(module ? module : "") + ": " + text);
    }
    TIFF* tif_ = nullptr;
};

// Reads the file with libtiff and checks every field a reader sees.
// The pixels must equal those of g_tiffImage.
inline void ExpectReadableExportFile(const std::string& path, std::size_t profileSize,
                              const std::uint8_t* profile)
{
    TiffReadBack file(path);
    TIFF* tif = file.get();
    ASSERT_NE(nullptr, tif);

    std::uint32_t width = 0, length = 0, rowsPerStrip = 0;
    std::uint16_t bits = 0, samples = 0, compression = 0, photometric = 0, planar = 0, unit = 0;
    float xres = 0, yres = 0;
    EXPECT_TRUE(TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &width));
    EXPECT_TRUE(TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &length));
    EXPECT_TRUE(TIFFGetField(tif, TIFFTAG_BITSPERSAMPLE, &bits));
    EXPECT_TRUE(TIFFGetField(tif, TIFFTAG_SAMPLESPERPIXEL, &samples));
    EXPECT_TRUE(TIFFGetField(tif, TIFFTAG_COMPRESSION, &compression));
    EXPECT_TRUE(TIFFGetField(tif, TIFFTAG_PHOTOMETRIC, &photometric));
    EXPECT_TRUE(TIFFGetField(tif, TIFFTAG_PLANARCONFIG, &planar));
    EXPECT_TRUE(TIFFGetField(tif, TIFFTAG_ROWSPERSTRIP, &rowsPerStrip));
    EXPECT_TRUE(TIFFGetField(tif, TIFFTAG_RESOLUTIONUNIT, &unit));
    EXPECT_TRUE(TIFFGetField(tif, TIFFTAG_XRESOLUTION, &xres));
    EXPECT_TRUE(TIFFGetField(tif, TIFFTAG_YRESOLUTION, &yres));
    EXPECT_EQ(600u, width);
    EXPECT_EQ(1100u, length);
    EXPECT_EQ(8, bits);
    EXPECT_EQ(3, samples);
    EXPECT_EQ(COMPRESSION_NONE, compression);
    EXPECT_EQ(PHOTOMETRIC_RGB, photometric);
    EXPECT_EQ(PLANARCONFIG_CONTIG, planar);
    EXPECT_EQ(1100u, rowsPerStrip);
    EXPECT_EQ(RESUNIT_INCH, unit);
    EXPECT_FLOAT_EQ(72.0f, xres);
    EXPECT_FLOAT_EQ(72.0f, yres);

    char* software = nullptr;
    char* copyright = nullptr;
    ASSERT_TRUE(TIFFGetField(tif, TIFFTAG_SOFTWARE, &software));
    ASSERT_TRUE(TIFFGetField(tif, TIFFTAG_COPYRIGHT, &copyright));
    EXPECT_EQ(33u, std::strlen(software));
    EXPECT_EQ(59u, std::strlen(copyright));

    EXPECT_EQ(1u, TIFFNumberOfStrips(tif));
    std::uint64_t* offsets = nullptr;
    std::uint64_t* counts = nullptr;
    ASSERT_TRUE(TIFFGetField(tif, TIFFTAG_STRIPOFFSETS, &offsets));
    ASSERT_TRUE(TIFFGetField(tif, TIFFTAG_STRIPBYTECOUNTS, &counts));
    EXPECT_EQ(TiffImageSize, offsets[0] + counts[0]) << "the strip ends at the end of the file";

    std::uint32_t iccCount = 0;
    void* icc = nullptr;
    ASSERT_TRUE(TIFFGetField(tif, TIFFTAG_ICCPROFILE, &iccCount, &icc));
    EXPECT_EQ(profileSize, iccCount);
    if (profile) {
        EXPECT_EQ(0, std::memcmp(profile, icc, profileSize));
    }

    // The pixels a reader decodes are the bytes of the pixel area.
    std::vector<std::uint8_t> row(TIFFScanlineSize(tif));
    for (std::uint32_t y : {0u, 549u, 1099u}) {
        ASSERT_EQ(1, TIFFReadScanline(tif, row.data(), y));
        EXPECT_EQ(0, std::memcmp(row.data(), g_tiffImage.data() + PixelAreaOffset + 1800 * y, 1800));
    }
    EXPECT_FALSE(TIFFReadDirectory(tif)) << "one image only";
    for (const auto& complaint : TiffReadBack::Complaints()) ADD_FAILURE() << complaint;
}
