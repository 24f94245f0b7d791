#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "cie/BuiltInCieData.h"
#include "optics/Engine.h"
#include "optics/MeasuredSpectrum.h"
#include "optics/Transmission.h"

namespace {

TEST(MeasuredSpectrumTest, ReadsPointsAndInterpolatesOntoTheWavelengths)
{
    // Scaled so that the largest power, 9, is 1.
    const Spectrum s = ParseSpectrumCsv("# a halogen lamp\r\nnm,power\r\n370,0.5\r\n\r\n400, 1.0\r\n800,+9e0\r\n").grid;
    EXPECT_DOUBLE_EQ((0.5 + 0.5 * 10 / 30) / 9, s[0]);
    EXPECT_DOUBLE_EQ(1.0 / 9, s[4]);
    EXPECT_DOUBLE_EQ((1.0 + 8.0 * 380 / 400) / 9, s[80]);
    // Powers near the ends of the doubles come out as the same shape.
    const Spectrum big = ParseSpectrumCsv("380,1e308\n780,1e308\n").grid,
                   tiny = ParseSpectrumCsv("380,1e-320\n780,1e-320\n").grid;
    EXPECT_EQ(1.0, big[40]);
    EXPECT_EQ(1.0, tiny[40]);
}

// Lines end as their system ends them: LF, CR LF, or CR alone; a file of
// CR-ended lines once read as one header line.
TEST(MeasuredSpectrumTest, EveryLineEndReadsTheSame)
{
    const Spectrum lf = ParseSpectrumCsv("nm,power\n380,1\n500,3\n780,2\n").grid;
    for (const char* text : {"nm,power\r\n380,1\r\n500,3\r\n780,2\r\n", "nm,power\r380,1\r500,3\r780,2\r",
                             "nm,power\r380,1\n500,3\r\n780,2"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(lf, ParseSpectrumCsv(text).grid);
    }
    try {
        ParseSpectrumCsv("nm,power\r380,1\r500,x\r780,2\r");
        ADD_FAILURE() << "a bad line is refused";
    } catch (const SpectrumError& e) {
        EXPECT_EQ(std::string("line 3: expected \"wavelength,power\" with two numbers, got \"500,x\""), e.what());
    }
}

TEST(MeasuredSpectrumTest, ABadLineIsNamed)
{
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"380,1\n400;1\n780,1\n", "line 2: expected \"wavelength,power\" with two numbers, got \"400;1\""},
        {"380,1\n500,x\n780,1\n", "line 2: expected \"wavelength,power\" with two numbers, got \"500,x\""},
        {"380,1\n500,1,2\n780,1\n", "line 2: expected \"wavelength,power\" with two numbers, got \"500,1,2\""},
        {"nm,power\nwavelength,power\n", "line 2: expected \"wavelength,power\" with two numbers, got \"wavelength,power\""},
        {"38O,1\n400,1\n780,1\n", "line 1: expected \"wavelength,power\" with two numbers, got \"38O,1\""},
        {"380,1\n500,-1\n780,1\n", "line 2: the power is negative"},
        {"380,1\n# falling\n780,1\n500,1\n", "line 4: the wavelengths must rise"},
        {"380,1\n500,nan\n780,1\n", "line 2: expected \"wavelength,power\" with two numbers, got \"500,nan\""},
        {"400,1\n780,1\n", "the spectrum must cover 380 to 780 nm"},
        {"", "the spectrum must cover 380 to 780 nm"},
        {"380,0\n780,0\n", "the spectrum has no power between 380 and 780 nm"},
    };
    for (const Case& c : cases) {
        try {
            ParseSpectrumCsv(c.text);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const SpectrumError& e) {
            EXPECT_STREQ(c.message, e.what());
        }
    }
}

// Sprague's interpolation passes through the 5 nm points and follows a
// quintic between 390 and 770 nm; in the two intervals at each end, which
// the CIE's extra points shape, it stays close.
TEST(MeasuredSpectrumTest, SpragueInterpolationIsExactForAQuintic)
{
    const auto quintic = [](double nm) {
        const double x = (nm - 580) / 200;
        return 1 + x - 2 * x * x + 0.5 * x * x * x + 0.3 * x * x * x * x - 0.7 * x * x * x * x * x;
    };
    Spectrum five{};
    for (int i = 0; i < WavelengthCount; ++i) five[i] = quintic(Wavelength(i));
    const FineSpectrum one = SpragueOneNanometre(five);
    ASSERT_EQ(static_cast<std::size_t>(FineCount), one.size());
    for (int n = 0; n < FineCount; ++n) {
        const bool end = n < 10 || n > FineCount - 11;
        EXPECT_NEAR(quintic(FineWavelength(n)), one[n], n % 5 == 0 ? 1e-12 : end ? 1e-3 : 1e-8) << FineWavelength(n);
    }
}

// A lamp with narrow mercury lines, measured every 1 nm: its white is the
// white of its own 1 nm sum, where the 5 nm grid counted a line on a grid
// point five times and lost one between points.
TEST(MeasuredSpectrumTest, NarrowLinesCountAtTheirWavelengthsWithTheirWholePower)
{
    std::string text = "nm,power\n";
    std::vector<std::pair<double, double>> points;
    for (int nm = 380; nm <= 780; ++nm) {
        const double x = nm / 560.0;
        double power = 100 / (x * x * x * x * x) / (std::exp(1.4388e7 / (2856 * nm)) - 1) * 1e-3;  // a warm lamp
        for (int line : {405, 436, 546, 578}) power += nm == line ? 40.0 : 0.0;
        points.push_back({double(nm), power});
        text += std::to_string(nm) + "," + std::to_string(power) + "\n";
    }
    const MeasuredLamp lamp = ParseSpectrumCsv(text);
    EngineSettings s;
    s.light = lamp.grid;
    s.measured = lamp.bands;
    s.analyserDegrees = ParallelPolars;
    s.range = {0, 2.5, 2.5};
    s.normalisation = Normalisation::LampWhite;
    s.space = OutputSpace::CieRgb;  // whose rows' XYZ is the lamp's own
    const Vector3 white = ComputeTable(s, BuiltInCieData())[0].xyz;

    const Observer& o = BuiltInCieData().observer2;
    const FineSpectrum x = SpragueOneNanometre(o.xbar), y = SpragueOneNanometre(o.ybar), z = SpragueOneNanometre(o.zbar);
    Vector3 own{};
    for (int n = 0; n < FineCount; ++n) {
        own[0] += points[n].second * x[n];
        own[1] += points[n].second * y[n];
        own[2] += points[n].second * z[n];
    }
    const auto xy = [](const Vector3& v) { return std::pair{v[0] / (v[0] + v[1] + v[2]), v[1] / (v[0] + v[1] + v[2])}; };
    EXPECT_NEAR(xy(own).first, xy(white).first, 1e-4);
    EXPECT_NEAR(xy(own).second, xy(white).second, 1e-4);
}

}  // namespace
