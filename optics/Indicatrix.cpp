#include "optics/Indicatrix.h"

#include <cmath>

#include "optics/PortableMath.h"

namespace {

Vector3 Cross(const Vector3& a, const Vector3& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

double Dot(const Vector3& a, const Vector3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

Vector3 Unit(const Vector3& v)
{
    const double n = std::sqrt(Dot(v, v));
    return {v[0] / n, v[1] / n, v[2] / n};
}

}  // namespace

Crystal UniaxialCrystal(double omega, double epsilon)
{
    return epsilon > omega ? Crystal{omega, omega, epsilon} : Crystal{epsilon, omega, omega};
}

bool IsUniaxial(const Crystal& c) { return c.alpha == c.beta || c.beta == c.gamma; }

HalfAngle VzOf(const Crystal& c)
{
    const double a = 1 / (c.alpha * c.alpha), b = 1 / (c.beta * c.beta), g = 1 / (c.gamma * c.gamma);
    // Uniaxial: the optic axis is Z (Vz = 0) or X (Vz = 90 degrees).
    if (c.beta == c.gamma) return {0, 1};
    const double tan2 = (a - b) / (b - g), cos = std::sqrt(1 / (1 + tan2));
    return {cos, std::sqrt(tan2) * cos};
}

double TwoVzOf(const Crystal& c)
{
    const HalfAngle v = VzOf(c);
    return 2 * std::atan2(v.sin, v.cos) * 180 / std::acos(-1.0);
}

Crystal BiaxialCrystal(double beta, double twoVzDegrees, double birefringence)
{
    // With u = 1/n^2: tan^2 Vz (ub - ug) = ua - ub; gamma - alpha = the
    // birefringence. Solved for gamma by bisection, since u is monotonic in n.
    const double s = SinPi(twoVzDegrees / 360), c = SinPi(twoVzDegrees / 360 + 0.5);
    const double tan2 = (s * s) / (c * c), ub = 1 / (beta * beta);
    const auto alphaFor = [&](double gamma) {
        const double ug = 1 / (gamma * gamma);
        return 1 / std::sqrt(ub + tan2 * (ub - ug));
    };
    double low = beta, high = beta + birefringence;
    for (int i = 0; i < 200; ++i) {
        const double mid = (low + high) / 2;
        (mid - alphaFor(mid) < birefringence ? low : high) = mid;
    }
    return {alphaFor(high), beta, high};
}

Waves WavesAlong(const Crystal& c, const Matrix3& axes, const Vector3& k)
{
    // The inverse dielectric tensor in k's frame: sum of u_i a_i a_i^T.
    const double u[3] = {1 / (c.alpha * c.alpha), 1 / (c.beta * c.beta), 1 / (c.gamma * c.gamma)};
    Matrix3 b{};
    for (int i = 0; i < 3; ++i)
        for (int r = 0; r < 3; ++r)
            for (int q = 0; q < 3; ++q) b[r][q] += u[i] * axes[r][i] * axes[q][i];
    // Two unit vectors across k, and the tensor's 2 x 2 section on them.
    const Vector3 helper = std::abs(k[2]) < 0.9 ? Vector3{0, 0, 1} : Vector3{1, 0, 0};
    const Vector3 e1 = Unit(Cross(helper, k)), e2 = Cross(k, e1);
    const auto form = [&b](const Vector3& x, const Vector3& y) {
        double sum = 0;
        for (int r = 0; r < 3; ++r)
            for (int q = 0; q < 3; ++q) sum += x[r] * b[r][q] * y[q];
        return sum;
    };
    const double p = form(e1, e1), q = form(e1, e2), r = form(e2, e2);
    const double mean = (p + r) / 2, half = std::sqrt((p - r) * (p - r) / 4 + q * q);
    // The larger 1/n^2 is the fast wave's.
    const double fastU = mean + half, slowU = mean - half;
    // Its eigenvector, from whichever row is the better conditioned.
    const double x = std::abs(p - fastU) > std::abs(r - fastU) ? -q : fastU - r;
    const double y = std::abs(p - fastU) > std::abs(r - fastU) ? p - fastU : q;
    const double length = std::sqrt(x * x + y * y);
    const Vector3 v = length > 0 ? Vector3{(x * e1[0] + y * e2[0]) / length, (x * e1[1] + y * e2[1]) / length,
                                           (x * e1[2] + y * e2[2]) / length}
                                 : e1;
    return {1 / std::sqrt(fastU), 1 / std::sqrt(slowU), v};
}
