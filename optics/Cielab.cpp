#include "optics/Cielab.h"

#include <cmath>

#include "optics/OutputSpace.h"
#include "optics/PortableMath.h"

namespace {

constexpr double Pi = 3.14159265358979323846;

double F(double t) { return t > 216.0 / 24389 ? Cbrt(t) : (24389.0 / 27 * t + 16) / 116; }

double Degrees(double radians) { return radians * 180 / Pi; }
double Radians(double degrees) { return degrees * Pi / 180; }

}  // namespace

Lab SrgbToLab(const std::array<double, 3>& levels)
{
    const Matrix3 toXyz = Inverse(XyzToSpace(OutputSpace::Srgb));
    const Vector3 rgb{Decode(OutputSpace::Srgb, levels[0] / 255), Decode(OutputSpace::Srgb, levels[1] / 255),
                      Decode(OutputSpace::Srgb, levels[2] / 255)};
    Vector3 xyz{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) xyz[i] += toXyz[i][j] * rgb[j];
    // D65, the white of the space: X and Z of its Y = 1.
    const double xn = 0.3127 / 0.3290, zn = (1 - 0.3127 - 0.3290) / 0.3290;
    const double fx = F(xyz[0] / xn), fy = F(xyz[1]), fz = F(xyz[2] / zn);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

double DeltaE2000(const Lab& p, const Lab& q, double kL)
{
    const double c1 = std::hypot(p.a, p.b), c2 = std::hypot(q.a, q.b), cMean = (c1 + c2) / 2;
    const double c7 = std::pow(cMean, 7), g = 0.5 * (1 - std::sqrt(c7 / (c7 + std::pow(25.0, 7))));
    const double a1 = (1 + g) * p.a, a2 = (1 + g) * q.a;
    const double C1 = std::hypot(a1, p.b), C2 = std::hypot(a2, q.b);
    const auto hue = [](double b, double a) {
        if (a == 0 && b == 0) return 0.0;
        const double h = Degrees(std::atan2(b, a));
        return h < 0 ? h + 360 : h;
    };
    const double h1 = hue(p.b, a1), h2 = hue(q.b, a2);
    const double dL = q.l - p.l, dC = C2 - C1;
    double dh = 0;
    if (C1 * C2 != 0) dh = h2 - h1 > 180 ? h2 - h1 - 360 : h2 - h1 < -180 ? h2 - h1 + 360 : h2 - h1;
    const double dH = 2 * std::sqrt(C1 * C2) * std::sin(Radians(dh / 2));
    const double lMean = (p.l + q.l) / 2, CMean = (C1 + C2) / 2;
    double hMean = h1 + h2;
    if (C1 * C2 != 0) hMean = std::abs(h1 - h2) <= 180 ? (h1 + h2) / 2 : h1 + h2 < 360 ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
    const double t = 1 - 0.17 * std::cos(Radians(hMean - 30)) + 0.24 * std::cos(Radians(2 * hMean)) +
                     0.32 * std::cos(Radians(3 * hMean + 6)) - 0.20 * std::cos(Radians(4 * hMean - 63));
    const double dTheta = 30 * std::exp(-std::pow((hMean - 275) / 25, 2));
    const double C7 = std::pow(CMean, 7), rc = 2 * std::sqrt(C7 / (C7 + std::pow(25.0, 7)));
    const double l50 = (lMean - 50) * (lMean - 50);
    const double sl = 1 + 0.015 * l50 / std::sqrt(20 + l50), sc = 1 + 0.045 * CMean, sh = 1 + 0.015 * CMean * t;
    const double rt = -std::sin(Radians(2 * dTheta)) * rc;
    const double l = dL / (kL * sl), c = dC / sc, h = dH / sh;
    return std::sqrt(l * l + c * c + h * h + rt * c * h);
}
