#include "optics/ColourAppearance.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "optics/PortableMath.h"

namespace {

// CIE 159:2004: the CAT02 matrix, and Hunt-Pointer-Estevez's.
const Matrix3 Cat02 = {{{0.7328, 0.4296, -0.1624}, {-0.7036, 1.6975, 0.0061}, {0.0030, 0.0136, 0.9834}}};
const Matrix3 Hpe = {{{0.38971, 0.68898, -0.07868}, {-0.22981, 1.18340, 0.04641}, {0.0, 0.0, 1.0}}};

struct UniqueHue {
    const char* name;
    double h, e, H;
};
// The unique hues' angles, eccentricities and quadratures, red again at 380.14.
constexpr UniqueHue UniqueHues[] = {
    {"red", 20.14, 0.8, 0}, {"yellow", 90.00, 0.7, 100}, {"green", 164.25, 1.0, 200},
    {"blue", 237.53, 1.2, 300}, {"red", 380.14, 0.8, 400},
};

// x^y for x >= 0, which Pow takes only above 0.
double Power(double x, double y) { return x > 0 ? Pow(x, y) : 0; }

double Compress(double FL, double value)
{
    const double p = Power(FL * std::abs(value) / 100, 0.42);
    return std::copysign(400 * p / (27.13 + p), value) + 0.1;
}

}  // namespace

Appearance Ciecam02(const Vector3& xyz, const ViewingConditions& v)
{
    const double LA = v.adaptingLuminance;
    const Vector3 rgb = Cat02 * xyz, rgbW = Cat02 * v.white;
    const double D = std::clamp(v.F * (1 - (1 / 3.6) * Exp((-LA - 42) / 92)), 0.0, 1.0);
    const double Yw = v.white[1];
    const double k = 1 / (5 * LA + 1), k4 = k * k * k * k;
    const double FL = 0.2 * k4 * 5 * LA + 0.1 * (1 - k4) * (1 - k4) * Cbrt(5 * LA);
    const double n = v.background / Yw, z = 1.48 + std::sqrt(n);
    const double Nbb = 0.725 * Pow(1 / n, 0.2), Ncb = Nbb;
    const Matrix3 toHpe = Hpe * Inverse(Cat02);
    const auto adapted = [&](const Vector3& c) {
        Vector3 out;
        for (int i = 0; i < 3; ++i) out[i] = (Yw * D / rgbW[i] + 1 - D) * c[i];
        const Vector3 hpe = toHpe * out;
        return Vector3{Compress(FL, hpe[0]), Compress(FL, hpe[1]), Compress(FL, hpe[2])};
    };
    const Vector3 p = adapted(rgb), w = adapted(rgbW);
    const double a = p[0] - 12 * p[1] / 11 + p[2] / 11, b = (p[0] + p[1] - 2 * p[2]) / 9;
    double h = std::atan2(b, a) * 180 / std::numbers::pi;
    if (h < 0) h += 360;
    const auto achromatic = [&](const Vector3& q) { return (2 * q[0] + q[1] + q[2] / 20 - 0.305) * Nbb; };
    const double J = 100 * Power(std::max(achromatic(p), 0.0) / achromatic(w), v.c * z);
    const double et = 0.25 * (std::cos(h * std::numbers::pi / 180 + 2) + 3.8);
    const double t = 50000.0 / 13 * v.Nc * Ncb * et * std::sqrt(a * a + b * b) / (p[0] + p[1] + 21 * p[2] / 20);
    const double C = Power(t, 0.9) * std::sqrt(J / 100) * Pow(1.64 - Pow(0.29, n), 0.73);
    // Hue quadrature, between the unique hues on either side.
    const double hp = h < UniqueHues[0].h ? h + 360 : h;
    int i = 0;
    while (hp >= UniqueHues[i + 1].h) ++i;
    const UniqueHue& lo = UniqueHues[i];
    const UniqueHue& hi = UniqueHues[i + 1];
    const double H = lo.H + 100 * ((hp - lo.h) / lo.e) / ((hp - lo.h) / lo.e + (hi.h - hp) / hi.e);
    return {J, C, h, H};
}

HueComposition ComposeHue(double H)
{
    const int i = std::clamp(static_cast<int>(H / 100), 0, 3);
    const int toNext = static_cast<int>(std::lround(H - 100 * i));
    const UniqueHue& lo = UniqueHues[i];
    const UniqueHue& hi = UniqueHues[i + 1];
    // The larger share first.
    if (toNext >= 100) return {hi.name, 100, lo.name, 0};
    if (toNext <= 0) return {lo.name, 100, hi.name, 0};
    return toNext > 50 ? HueComposition{hi.name, toNext, lo.name, 100 - toNext}
                       : HueComposition{lo.name, 100 - toNext, hi.name, toNext};
}
