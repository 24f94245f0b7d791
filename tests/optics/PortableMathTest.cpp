// The portable elementary functions against quadruple precision, and the
// identities that must hold exactly.

#include <gtest/gtest.h>
#include <quadmath.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "colour/ProfileColorants.h"
#include "optics/PortableMath.h"

namespace {

// How many units in the last place of the true value (a double's, in its
// binade, or a subnormal's) lie between it and got.
double UlpsFrom(double got, __float128 truth)
{
    const __float128 ulp = truth == 0 ? 0x1p-1074 : ldexpq(1, std::max(ilogbq(truth) - 52, -1074));
    return static_cast<double>(fabsq(static_cast<__float128>(got) - truth) / ulp);
}

__float128 Pi() { return acosq(-1); }

struct Case {
    std::string name;
    std::function<double(double)> function;
    std::function<__float128(__float128)> truth;
    double from, to;
    bool logarithmic = false;  // sample log(|x|) evenly rather than x
};

}  // namespace

TEST(PortableMathTest, EachFunctionIsWithinAnUlpOverTheRangesTheOpticsUses)
{
    // The sRGB profile's tone curve, as the classic tables encode with it.
    const double gamma = 256.0 / SrgbToneCurveGamma;
    const std::vector<Case> cases = {
        {"sin(pi x), one turn", SinPi, [](__float128 x) { return sinq(Pi() * x); }, -1, 1},
        {"sin(pi x), a plate's phase", SinPi, [](__float128 x) { return sinq(Pi() * x); }, 0, 60},
        {"sin(pi x), subnormal", SinPi, [](__float128 x) { return sinq(Pi() * x); }, 1e-320, 2e-308, true},
        {"e^x", Exp, [](__float128 x) { return expq(x); }, -40, 40},
        {"e^x, to the limits", Exp, [](__float128 x) { return expq(x); }, -700, 709},
        {"e^x, subnormal", Exp, [](__float128 x) { return expq(x); }, -744, -709},
        {"x^(1/2.4)", [](double x) { return Pow(x, 1 / 2.4); }, [](__float128 x) { return powq(x, 1 / 2.4); }, 0.003, 1},
        {"x^2.4", [](double x) { return Pow(x, 2.4); }, [](__float128 x) { return powq(x, 2.4); }, 0.04, 1},
        {"x^(1/gamma)", [gamma](double x) { return Pow(x, gamma); }, [gamma](__float128 x) { return powq(x, gamma); },
         1e-6, 1},
        {"lambda^-5", [](double x) { return Pow(x, -5); }, [](__float128 x) { return powq(x, -5); }, 3.6e-7, 8e-7},
        {"x^-0.7, wide", [](double x) { return Pow(x, -0.7); }, [](__float128 x) { return powq(x, -0.7); }, 1e-250,
         1e250, true},
        {"x^8, the largest power promised", [](double x) { return Pow(x, 8); }, [](__float128 x) { return powq(x, 8); },
         1e-38, 1e38, true},
        {"cube root", Cbrt, [](__float128 x) { return cbrtq(x); }, -2, 2},
        {"cube root, wide", Cbrt, [](__float128 x) { return cbrtq(x); }, 1e-300, 1e300, true},
    };
    std::mt19937_64 random(20261216);
    for (const Case& c : cases) {
        std::uniform_real_distribution<double> pick(c.logarithmic ? std::log(c.from) : c.from,
                                                    c.logarithmic ? std::log(c.to) : c.to);
        double worst = 0, worstAt = 0;
        for (int i = 0; i < 100000; ++i) {
            const double x = c.logarithmic ? std::exp(pick(random)) : pick(random);
            const double ulps = UlpsFrom(c.function(x), c.truth(x));
            if (ulps > worst) worst = ulps, worstAt = x;
        }
        EXPECT_LT(worst, 1.0) << c.name << ", at " << worstAt;
    }
}

TEST(PortableMathTest, ExactValuesAndIdentitiesHoldToTheBit)
{
    for (int k = -8; k <= 8; ++k) {
        const double quarter[] = {0, 1, 0, -1};
        EXPECT_EQ(SinPi(k / 2.0), quarter[(k % 4 + 4) % 4]) << k << " half turns";
    }
    // Multiples of 2^-40 in [-1, 1], so that x + 64 and 1 - x are exact.
    std::mt19937_64 random(7);
    std::uniform_int_distribution<std::int64_t> pick(-(std::int64_t{1} << 40), std::int64_t{1} << 40);
    for (int i = 0; i < 10000; ++i) {
        const double x = std::ldexp(static_cast<double>(pick(random)), -40);
        EXPECT_EQ(SinPi(-x), -SinPi(x)) << x;
        // Whole turns, at the magnitudes of a thick plate's phase.
        EXPECT_EQ(SinPi(x + 64), SinPi(x)) << x;
        EXPECT_EQ(SinPi(1 - x), SinPi(x)) << x;
    }
    // Exact zeros carry x's sign.
    EXPECT_FALSE(std::signbit(SinPi(1)) || std::signbit(SinPi(0)) || std::signbit(SinPi(1e300)));
    EXPECT_TRUE(std::signbit(SinPi(-1)) && std::signbit(SinPi(-0.0)) && std::signbit(SinPi(-4)));
    EXPECT_TRUE(std::isnan(SinPi(INFINITY)));

    EXPECT_EQ(Exp(0), 1);
    EXPECT_EQ(Exp(-800), 0);
    EXPECT_EQ(Exp(800), INFINITY);
    EXPECT_EQ(Pow(2, 10), 1024);
    EXPECT_EQ(Pow(0.25, -0.5), 2);
    EXPECT_EQ(Pow(7, 0), 1);
    EXPECT_TRUE(std::isnan(Pow(0, 2)) && std::isnan(Pow(-8, 1 / 3.0)) && std::isnan(Pow(INFINITY, 2)));
    for (int n = -20; n <= 20; ++n) EXPECT_EQ(Cbrt(n * n * n), n);
    EXPECT_EQ(Cbrt(0x1p-1074), 0x1p-358) << "the least subnormal";
}
