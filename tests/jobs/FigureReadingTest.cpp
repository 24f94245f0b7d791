// The red plate's sentence names the quadrants the figure itself shows
// bluer, or the colour the centre of a biaxial figure rises or falls to,
// and the sign they mean; without the plate, or where the figure tells
// nothing, it says what to do.

#include <gtest/gtest.h>

#include <tuple>

#include "cie/BuiltInCieData.h"
#include "chart/ColourName.h"
#include "colour/ColorByte.h"
#include "jobs/FigureReading.h"
#include "optics/Light.h"
#include "text/NumberText.h"

namespace {

EngineSettings D65Light()
{
    EngineSettings s;
    s.light = IlluminantSpectrum(D65, BuiltInCieData());
    return s;
}

std::string Reading(const Crystal& crystal, double plate, FigureView view = FigureView::OpticAxis, double stage = 0)
{
    FigureSettings f;
    f.crystal = crystal;
    f.accessory = plate;
    f.view = view;
    f.stageDegrees = stage;
    f.size = 128;
    return RedPlateReading(f, D65Light(), FigurePixels(f, D65Light(), BuiltInCieData()));
}

TEST(FigureReadingTest, TheSentenceFollowsTheQuadrantsTheFigureShows)
{
    const Crystal quartz = UniaxialCrystal(1.544, 1.553), calcite = UniaxialCrystal(1.658, 1.485);
    EXPECT_NE(std::string::npos, Reading(quartz, RedPlate).find("north-east and south-west quadrants turned blue"));
    EXPECT_NE(std::string::npos, Reading(quartz, RedPlate).find("optically positive"));
    EXPECT_NE(std::string::npos, Reading(calcite, RedPlate).find("north-west and south-east quadrants turned blue"));
    EXPECT_NE(std::string::npos, Reading(calcite, RedPlate).find("optically negative"));
    EXPECT_EQ(0u, Reading(quartz, 0).find("Put the red plate in"));
    EXPECT_EQ(0u, Reading(Crystal{1.636, 1.651, 1.669}, RedPlate).find("Centre the acute bisectrix"));
    EXPECT_EQ(0u, Reading(quartz, RedPlate, FigureView::OpticNormal).find("Centre the optic axis"));
}

// Muscovite is negative (X the acute bisectrix), forsterite positive; at
// 45 degrees from the optic axial plane's east-west start, the centre's two
// waves and the plate's stand parallel, so the centre shows the chart's
// colour of the plate's retardation plus or minus the centre's, which the
// sentence names.
TEST(FigureReadingTest, ABiaxialSignIsReadBetweenTheMelatopesAtFortyFiveDegrees)
{
    const Crystal muscovite{1.564, 1.5985, 1.6025}, forsterite{1.636, 1.651, 1.669};
    for (const auto& [crystal, stage, plane, moved, sign] :
         {std::tuple{muscovite, 45.0, "north-east to south-west", "rose", "negative"},
          {muscovite, 135.0, "north-west to south-east", "fell", "negative"},
          {forsterite, 45.0, "north-east to south-west", "fell", "positive"},
          {forsterite, -45.0, "north-west to south-east", "rose", "positive"}}) {
        FigureSettings f;
        f.crystal = crystal;
        f.accessory = RedPlate;
        f.view = FigureView::AcuteBisectrix;
        f.stageDegrees = stage;
        f.size = 65;  // a pixel at the very centre
        const std::vector<std::uint8_t> pixels = FigurePixels(f, D65Light(), BuiltInCieData());
        const std::string text = RedPlateReading(f, D65Light(), pixels);
        const double centre = RayAt(f, 0, 0).retardation;
        const double seen = std::string(moved) == "rose" ? RedPlate + centre : RedPlate - centre;
        EXPECT_NE(std::string::npos, text.find(std::string("optic axial plane ") + plane)) << text;
        EXPECT_NE(std::string::npos, text.find(std::string(moved) + " to " + NameColour(D65Light(), seen).Text())) << text;
        EXPECT_NE(std::string::npos, text.find(std::string("optically ") + sign)) << text;
        EngineSettings chart = D65Light();
        chart.range = {seen, seen, 1};
        const ComputedRow row = ComputeTable(chart, BuiltInCieData()).front();
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(ColorByte(row.value[c]), pixels[3 * (32 * 65 + 32) + c], 1) << text << ", channel " << c;
    }
    EXPECT_EQ(0u, Reading(muscovite, RedPlate, FigureView::AcuteBisectrix, 0).find("Turn the stage to 45 degrees"));
    // A centre of more retardation than the plate's falls by the plate, the larger first.
    FigureSettings thick;
    thick.crystal = forsterite;
    thick.accessory = RedPlate;
    thick.view = FigureView::AcuteBisectrix;
    thick.stageDegrees = 45;
    thick.thickness = 60;
    thick.size = 65;
    const std::string fell = RedPlateReading(thick, D65Light(), FigurePixels(thick, D65Light(), BuiltInCieData()));
    EXPECT_NE(std::string::npos, fell.find("(" + FixedText(RayAt(thick, 0, 0).retardation, 0) + " \u2212 551 nm)")) << fell;
}

TEST(FigureReadingTest, APointReadsItsAngleRetardationAndColour)
{
    FigureSettings f;
    f.crystal = UniaxialCrystal(1.658, 1.485);
    EngineSettings s;
    s.light = IlluminantSpectrum(D65, BuiltInCieData());
    EXPECT_EQ("", FigurePointText(f, s, 0.8, 0.8)) << "beyond the aperture";
    EXPECT_EQ(0u, FigurePointText(f, s, 0, 0).find("0.0\u00B0 from the axis, retardation 0 nm: 1st-order black"));
    // Half-way out the ray makes asin(0.85 x 0.5) = 25.2 degrees with the axis in air.
    const std::string halfway = FigurePointText(f, s, 0.5, 0);
    EXPECT_EQ(0u, halfway.find("25.2\u00B0 from the axis, retardation ")) << halfway;
    const double gamma = RayAt(f, 0.5, 0).retardation;
    EXPECT_NE(std::string::npos, halfway.find(NameColour(s, gamma).Text())) << halfway;
}

}  // namespace
