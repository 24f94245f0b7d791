// The classic chart's file as the jobs make it, in an image of their own:
// the bytes of a fresh program's "OK", whatever the program's own state
// holds, and that state left as it was.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "colour/ColorSelection.h"
#include "jobs/ChartFiles.h"
#include "support/FreshOk.h"

namespace {

std::string Image() { return {reinterpret_cast<const char*>(g_tiffImage.data()), TiffImageSize}; }

TEST(ClassicChartFileTest, IsAFreshOksImageAndLeavesTheProgramsStateAlone)
{
    for (ColorSpace space : {CieRgb, Srgb})
        for (Illuminant code : {Eew, D65, CieA}) {
            SCOPED_TRACE(testing::Message() << "space " << space << ", illuminant " << code);
            ComposeAsAfterOk(space, code);
            const std::string fresh = Image();
            // The program's own image after an sRGB "OK": its profile slot
            // holds the longer sRGB profile's tail.
            ComposeAsAfterOk(Srgb, D95);
            g_colorSpace = space == CieRgb ? Srgb : CieRgb;
            g_illuminant = D50;
            const std::string before = Image();
            EXPECT_EQ(fresh, ClassicChartFile(space, code));
            EXPECT_EQ(before, Image()) << "the program's image is untouched";
            EXPECT_EQ(space == CieRgb ? Srgb : CieRgb, g_colorSpace);
            EXPECT_EQ(D50, g_illuminant);
        }
}

}  // namespace
