// The computed colour names stand where a teacher expects them, with D65
// and with CIE A as the eye adapted to each sees them.

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "chart/ColourName.h"
#include "cie/BuiltInCieData.h"
#include "optics/Light.h"

namespace {

// Both lights must give the same name at each retardation, though their spectra differ greatly.
// The cases leave gaps where one colour passes into the next, such as between 450 and 530 nm.
TEST(ColourNameTest, TheNamesStandWhereATeacherExpectsThem)
{
    const struct {
        double nm;
        const char* name;
    } cases[] = {
        {100, "1st-order grey"},  {150, "1st-order grey"},   {250, "1st-order white"},  {350, "1st-order yellow"},
        {400, "1st-order yellow"}, {450, "1st-order yellow"}, {530, "1st-order red"},    {600, "2nd-order blue"},
        {650, "2nd-order blue"},  {700, "2nd-order blue"},   {780, "2nd-order green"},  {800, "2nd-order green"},
        {1300, "3rd-order green"},
    };
    for (Illuminant code : {D65, CieA}) {
        EngineSettings s;
        s.light = IlluminantSpectrum(code, BuiltInCieData());
        for (const auto& c : cases) {
            const ColourName name = NameColour(s, c.nm);
            const std::string text = name.Text();
            // Drops the composition, so "2nd-order blue (hue: ...)" is compared as "2nd-order
            // blue". A grey has no bracket; find then returns npos and substr keeps the whole
            // text.
            EXPECT_EQ(c.name, text.substr(0, text.find(" ("))) << c.nm << " nm, illuminant " << code << ": " << text;
        }
    }
}

TEST(ColourNameTest, AHueNameCarriesItsComposition)
{
    EngineSettings s;
    s.light = IlluminantSpectrum(D65, BuiltInCieData());
    const ColourName blue = NameColour(s, 650);
    EXPECT_EQ(2, blue.order);
    EXPECT_EQ("2nd-order blue (hue: " + blue.composition + ")", blue.Text());
    // The dominant unique hue first, with the larger share.
    std::smatch m;
    // The second hue is optional. ASSERT stops the test here, because the lines below read the
    // match.
    ASSERT_TRUE(std::regex_match(blue.composition, m, std::regex(R"((\d+) blue(, (\d+) (red|green))?)"))) << blue.composition;
    EXPECT_GE(std::stoi(m[1]), 50);
    // Two shares, say 80 and 20, must still make 100 after rounding.
    if (m[3].matched) EXPECT_EQ(100, std::stoi(m[1]) + std::stoi(m[3]));
    EXPECT_EQ("1st-order grey", NameColour(s, 100).Text()) << "an achromatic name has no composition";
}

}  // namespace
