#include <gtest/gtest.h>

#include <string>

#include "optics/MeasuredSpectrum.h"

namespace {

TEST(MeasuredSpectrumTest, ReadsPointsAndInterpolatesOntoTheWavelengths)
{
    // Scaled so that the largest power, 9, is 1.
    const Spectrum s = ParseSpectrumCsv("# a halogen lamp\r\nnm,power\r\n370,0.5\r\n\r\n400, 1.0\r\n800,+9e0\r\n");
    EXPECT_DOUBLE_EQ((0.5 + 0.5 * 10 / 30) / 9, s[0]);
    EXPECT_DOUBLE_EQ(1.0 / 9, s[4]);
    EXPECT_DOUBLE_EQ((1.0 + 8.0 * 380 / 400) / 9, s[80]);
    // Powers near the ends of the doubles come out as the same shape.
    const Spectrum big = ParseSpectrumCsv("380,1e308\n780,1e308\n"), tiny = ParseSpectrumCsv("380,1e-320\n780,1e-320\n");
    EXPECT_EQ(1.0, big[40]);
    EXPECT_EQ(1.0, tiny[40]);
}

// Lines end as their system ends them: LF, CR LF, or CR alone; a file of
// CR-ended lines once read as one header line.
TEST(MeasuredSpectrumTest, EveryLineEndReadsTheSame)
{
    const Spectrum lf = ParseSpectrumCsv("nm,power\n380,1\n500,3\n780,2\n");
    for (const char* text : {"nm,power\r\n380,1\r\n500,3\r\n780,2\r\n", "nm,power\r380,1\r500,3\r780,2\r",
                             "nm,power\r380,1\n500,3\r\n780,2"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(lf, ParseSpectrumCsv(text));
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
        int line;
        const char* message;
    };
    const Case cases[] = {
        {"380,1\n400;1\n780,1\n", 2, "line 2: expected \"wavelength,power\" with two numbers, got \"400;1\""},
        {"380,1\n500,x\n780,1\n", 2, "line 2: expected \"wavelength,power\" with two numbers, got \"500,x\""},
        {"380,1\n500,1,2\n780,1\n", 2, "line 2: expected \"wavelength,power\" with two numbers, got \"500,1,2\""},
        {"nm,power\nwavelength,power\n", 2, "line 2: expected \"wavelength,power\" with two numbers, got \"wavelength,power\""},
        {"38O,1\n400,1\n780,1\n", 1, "line 1: expected \"wavelength,power\" with two numbers, got \"38O,1\""},
        {"380,1\n500,-1\n780,1\n", 2, "line 2: the power is negative"},
        {"380,1\n# falling\n780,1\n500,1\n", 4, "line 4: the wavelengths must rise"},
        {"380,1\n500,nan\n780,1\n", 2, "line 2: expected \"wavelength,power\" with two numbers, got \"500,nan\""},
        {"400,1\n780,1\n", 0, "the spectrum must cover 380 to 780 nm"},
        {"", 0, "the spectrum must cover 380 to 780 nm"},
        {"380,0\n780,0\n", 0, "the spectrum has no power between 380 and 780 nm"},
    };
    for (const Case& c : cases) {
        try {
            ParseSpectrumCsv(c.text);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const SpectrumError& e) {
            EXPECT_EQ(c.line, e.Line()) << c.text;
            EXPECT_STREQ(c.message, e.what());
        }
    }
}

}  // namespace
