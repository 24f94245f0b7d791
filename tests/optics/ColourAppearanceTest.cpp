// CIECAM02's correlates against CIE 159:2004's worked example, and the hue
// composition of a hue quadrature.

#include <gtest/gtest.h>

#include <string>

#include "optics/ColourAppearance.h"

namespace {

TEST(ColourAppearanceTest, TheWorkedExampleOfCie159)
{
    // CIE 159:2004, section 9: a sample under a white of Y 90, L_A 200, Y_b 18, average surround.
    const Appearance a = Ciecam02({19.31, 23.93, 10.14}, {{98.88, 90.00, 32.03}, 200, 18});
    EXPECT_NEAR(48.0314, a.J, 5e-4);
    EXPECT_NEAR(38.7789, a.C, 5e-4);
    EXPECT_NEAR(191.0452, a.h, 5e-4);
    EXPECT_NEAR(240.8885, a.H, 5e-4);
}

TEST(ColourAppearanceTest, AHueQuadratureIsComposedOfItsUniqueHues)
{
    const struct {
        double H;
        std::string first;
        int firstShare;
        std::string second;
        int secondShare;
    } cases[] = {
        {240.8885, "green", 59, "blue", 41}, {0, "red", 100, "yellow", 0},     {100, "yellow", 100, "green", 0},
        {385, "red", 85, "blue", 15},        {399.7, "red", 100, "blue", 0}, {150, "yellow", 50, "green", 50},
    };
    for (const auto& c : cases) {
        const HueComposition h = ComposeHue(c.H);
        EXPECT_EQ(c.first, h.first) << c.H;
        EXPECT_EQ(c.firstShare, h.firstShare) << c.H;
        if (c.secondShare > 0) EXPECT_EQ(c.second, h.second) << c.H;
        EXPECT_EQ(c.secondShare, h.secondShare) << c.H;
    }
}

}  // namespace
