// The browser's way of writing doubles (printf) gives the text std::to_chars
// gives, over values of every magnitude: built here with the C library of
// the build machine, which rounds exactly as the browser's does.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

#include "text/DoubleText.h"

std::string PrintfWriteDouble(double value, DoubleStyle style, int precision);

TEST(DoubleText, PrintfWritesWhatToCharsWrites)
{
    std::vector<double> values = {0.0, -0.0, 1, -1, 0.1, 0.3, 2497.5, 1e20, 1e21, 1e-7, 123456789012345678.0,
                                  5e-324, 1.7976931348623157e308, 0.30000000000000004, 1e16, 1e15, 9.5, 0.5};
    std::mt19937_64 random(2026);
    for (int i = 0; i < 30000; ++i) {
        const double bits = std::bit_cast<double>(random());
        if (std::isfinite(bits)) values.push_back(bits);
        values.push_back(std::ldexp(static_cast<double>(random() >> 11), -static_cast<int>(random() % 80)));
        values.push_back(static_cast<double>(random() % 100000) / 1000);
    }
    int differing = 0;
    for (double v : values) {
        for (const auto& [style, precision] : {std::pair{DoubleStyle::Shortest, 0}, {DoubleStyle::General, 6},
                                               {DoubleStyle::Fixed, 3}, {DoubleStyle::Fixed, 0}}) {
            if (style == DoubleStyle::Fixed && std::abs(v) > 1e30) continue;
            const std::string a = WriteDouble(v, style, precision), b = PrintfWriteDouble(v, style, precision);
            if (a != b && ++differing < 10) ADD_FAILURE() << a << " written as " << b;
        }
    }
    EXPECT_EQ(0, differing);
}
