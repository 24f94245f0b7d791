// Reading a point of the Michel-Levy chart: the order, the birefringence as
// printed and the minerals whose range holds it.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "chart/ChartData.h"
#include "chart/MichelLevyReading.h"
#include "colour/ColorTable.h"

namespace {

TEST(MichelLevyReading, ThirtyMicrometresAt690NanometresIsAugitesBirefringence)
{
    const MichelLevyReading r = ReadChart(690, 30, BuiltInMinerals());
    EXPECT_EQ("0.023", BirefringenceText(r.birefringence));
    EXPECT_EQ(2, r.order);
    EXPECT_NE(r.minerals.end(), std::find(r.minerals.begin(), r.minerals.end(), "augite"));
    EXPECT_NE(r.minerals.end(), std::find(r.minerals.begin(), r.minerals.end(), "hornblende"));
    EXPECT_EQ(r.minerals.end(), std::find(r.minerals.begin(), r.minerals.end(), "quartz"));
    EXPECT_EQ(0u, ReadingText(r).find("690 nm, 2nd order, at 30 \u00B5m: \u0394n \u2248 0.023: "));
    // Quartz's single value is met as it is shown, to three decimals.
    const MichelLevyReading q = ReadChart(270, 30, BuiltInMinerals());
    EXPECT_NE(q.minerals.end(), std::find(q.minerals.begin(), q.minerals.end(), "quartz"));
    EXPECT_EQ(1, q.order);
    EXPECT_EQ(3, ReadChart(1102.5, 30, {}).order);
    // At 270 nm and 30 um, 0.009 is quartz's largest value, and the read-out says why that matters.
    EXPECT_NE(q.atLargest.end(), std::find(q.atLargest.begin(), q.atLargest.end(), "quartz"));
    EXPECT_NE(std::string::npos, ReadingText(q).find("quartz (its largest)"));
    EXPECT_NE(std::string::npos, ReadingText(q).find("the highest colour is the one to read"));
    EXPECT_EQ(r.atLargest.end(), std::find(r.atLargest.begin(), r.atLargest.end(), "augite")) << "augite reaches 0.033";
}

// The list agrees with the number printed beside it, whichever way the
// printing rounds (0.0095 is a little less in binary and prints 0.009).
TEST(MichelLevyReading, TheMineralsAreThoseOfTheBirefringenceAsPrinted)
{
    const std::vector<Mineral>& minerals = BuiltInMinerals();
    int wrong = 0;
    for (double thickness : {20.0, 25.0, 27.5, 30.0, 35.0})
        for (int row = 0; row < ColorTableRows; ++row) {
            const MichelLevyReading r = ReadChart(row * RetardationStep, thickness, minerals);
            const double printed = std::stod(BirefringenceText(r.birefringence));
            std::vector<std::string> expected;
            for (const Mineral& m : minerals)
                if (m.min <= printed + 1e-9 && printed <= m.max + 1e-9) expected.push_back(m.name);
            wrong += r.minerals != expected;
        }
    EXPECT_EQ(0, wrong);
    const MichelLevyReading quartz = ReadChart(190, 20, minerals);
    EXPECT_EQ("0.009", BirefringenceText(quartz.birefringence));
    EXPECT_NE(quartz.minerals.end(), std::find(quartz.minerals.begin(), quartz.minerals.end(), "quartz"));
}

// A strip's read-out names the plate and the retardation it shows: the sum,
// or the smaller of the two taken from the larger.
TEST(MichelLevyReadingTest, AStripReadsThePlateAndTheRetardationItShows)
{
    EXPECT_EQ("The + plate strip, red plate (551 nm) added: 1000 nm + 551 nm = 1551 nm, 3rd order",
              StripReadingText(1000, 551, "red plate (551 nm)", true));
    EXPECT_EQ("The \u2013 plate strip, red plate (551 nm) subtracted: 1000 nm \u2013 551 nm = 449 nm, 1st order",
              StripReadingText(1000, 551, "red plate (551 nm)", false));
    EXPECT_EQ("The \u2013 plate strip, quarter-wave plate (147 nm) subtracted: 147 nm \u2013 100 nm = 47 nm, 1st order",
              StripReadingText(100, 147, "quarter-wave plate (147 nm)", false));
}

}  // namespace
