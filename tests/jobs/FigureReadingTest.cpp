// The red plate's sentence names the quadrants the figure itself shows
// bluer, and the sign they mean; without the plate, or where the quadrants
// tell nothing, it says what to do.

#include <gtest/gtest.h>

#include "cie/BuiltInCieData.h"
#include "chart/ColourName.h"
#include "jobs/FigureReading.h"
#include "optics/Light.h"

namespace {

std::string Reading(const Crystal& crystal, double plate, FigureView view = FigureView::OpticAxis)
{
    FigureSettings f;
    f.crystal = crystal;
    f.accessory = plate;
    f.view = view;
    f.size = 128;
    EngineSettings s;
    s.light = IlluminantSpectrum(D65, BuiltInCieData());
    return RedPlateReading(f, FigurePixels(f, s, BuiltInCieData()));
}

TEST(FigureReadingTest, TheSentenceFollowsTheQuadrantsTheFigureShows)
{
    const Crystal quartz = UniaxialCrystal(1.544, 1.553), calcite = UniaxialCrystal(1.658, 1.485);
    EXPECT_NE(std::string::npos, Reading(quartz, RedPlate).find("north-east and south-west quadrants turned blue"));
    EXPECT_NE(std::string::npos, Reading(quartz, RedPlate).find("optically positive"));
    EXPECT_NE(std::string::npos, Reading(calcite, RedPlate).find("north-west and south-east quadrants turned blue"));
    EXPECT_NE(std::string::npos, Reading(calcite, RedPlate).find("optically negative"));
    EXPECT_EQ(0u, Reading(quartz, 0).find("Put the red plate in"));
    EXPECT_EQ(0u, Reading(Crystal{1.636, 1.651, 1.669}, RedPlate).find("The quadrants tell the sign of a uniaxial crystal"));
    EXPECT_EQ(0u, Reading(quartz, RedPlate, FigureView::OpticNormal).find("The quadrants tell the sign"));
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
