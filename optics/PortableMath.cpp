#include "optics/PortableMath.h"

#include <cmath>
#include <limits>

namespace {

// A value carried as the unevaluated sum of two doubles, for the steps whose
// rounding would otherwise show in the result's last bit.
struct Wide {
    double hi, lo;
};

Wide TwoSum(double a, double b)
{
    const double s = a + b, bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

// |a| >= |b|.
Wide FastTwoSum(double a, double b)
{
    const double s = a + b;
    return {s, b - (s - a)};
}

// Dekker's exact product, without a fused multiply-add, which not every
// target does in hardware.
Wide TwoProduct(double a, double b)
{
    const auto split = [](double v) {
        const double c = 134217729.0 * v, hi = c - (c - v);
        return Wide{hi, v - hi};
    };
    const double p = a * b;
    const Wide x = split(a), y = split(b);
    return {p, ((x.hi * y.hi - p) + x.hi * y.lo + x.lo * y.hi) + x.lo * y.lo};
}

// Horner's rule over coefficients from the lowest power up.
template <std::size_t N>
double Polynomial(const double (&c)[N], double t)
{
    double sum = c[N - 1];
    for (std::size_t i = N - 1; i-- > 0;) sum = sum * t + c[i];
    return sum;
}

// pi, and ln 2 with only 32 bits in its upper part, so that k ln 2 is exact
// there for any exponent k of a double.
constexpr double PiHi = 0x1.921fb54442d18p+1, PiLo = 0x1.1a62633145c07p-53;
constexpr double Ln2Hi = 0x1.62e42ffp-1, Ln2Lo = -0x1.718432a1b0e26p-35;
constexpr double InverseLn2 = 0x1.71547652b82fep+0;

// Taylor series, far enough that the first term left out lies below 1e-19
// of the result over the reduced ranges below.
constexpr double SinTail[] = {-1.0 / 6, 1.0 / 120, -1.0 / 5040, 1.0 / 362880, -1.0 / 39916800,
                              1.0 / 6227020800, -1.0 / 1307674368000, 1.0 / 355687428096000,
                              -1.0 / 121645100408832000};
constexpr double CosTail[] = {1.0 / 24, -1.0 / 720, 1.0 / 40320, -1.0 / 3628800, 1.0 / 479001600,
                              -1.0 / 87178291200, 1.0 / 20922789888000, -1.0 / 6402373705728000,
                              1.0 / 2432902008176640000};
constexpr double ExpTail[] = {1.0 / 2, 1.0 / 6, 1.0 / 24, 1.0 / 120, 1.0 / 720, 1.0 / 5040, 1.0 / 40320,
                              1.0 / 362880, 1.0 / 3628800, 1.0 / 39916800, 1.0 / 479001600,
                              1.0 / 6227020800, 1.0 / 87178291200, 1.0 / 1307674368000};
// 2 atanh(f) = 2f + 2f^3 (1/3 + f^2/5 + f^4/7 + ...).
constexpr double AtanhTail[] = {1.0 / 3,  1.0 / 5,  1.0 / 7,  1.0 / 9,  1.0 / 11, 1.0 / 13,
                                1.0 / 15, 1.0 / 17, 1.0 / 19, 1.0 / 21, 1.0 / 23, 1.0 / 25};

Wide PiTimes(double a)
{
    const Wide p = TwoProduct(PiHi, a);
    return {p.hi, p.lo + PiLo * a};
}

// sin(pi a) and cos(pi a) for 0 <= a <= 1/4.
double SinPiNear0(double a)
{
    // Where pi a's lower part would fall below the least double, the
    // product is formed 2^600 higher.
    if (a < 0x1p-500) {
        const Wide y = PiTimes(a * 0x1p600);
        return std::ldexp(y.hi + y.lo, -600);
    }
    const Wide y = PiTimes(a);
    const double z = y.hi * y.hi;
    return y.hi + (y.lo * (1 - 0.5 * z) + y.hi * z * Polynomial(SinTail, z));
}

double CosPiNear0(double a)
{
    const Wide y = PiTimes(a);
    const Wide z = TwoProduct(y.hi, y.hi);
    const double halfLo = 0.5 * (z.lo + 2 * y.hi * y.lo);
    const Wide w = FastTwoSum(1, -0.5 * z.hi);
    return w.hi + ((w.lo - halfLo) + z.hi * z.hi * Polynomial(CosTail, z.hi));
}

// e^(hi + lo), |lo| far below |hi|'s last bit.
double ExpWide(double hi, double lo)
{
    if (std::isnan(hi)) return hi;
    if (hi > 710) return std::numeric_limits<double>::infinity();
    if (hi < -746) return 0;
    const double k = std::round(hi * InverseLn2);
    // hi - k ln2's upper part is exact: the two lie within a factor of two.
    const Wide r = TwoSum(hi - k * Ln2Hi, lo - k * Ln2Lo);
    const Wide w = FastTwoSum(1, r.hi);
    const double rest = r.lo * (1 + r.hi) + r.hi * r.hi * Polynomial(ExpTail, r.hi);
    return std::ldexp(w.hi + (w.lo + rest), static_cast<int>(k));
}

// ln x for finite x > 0, as e ln 2 + 2 atanh((m - 1) / (m + 1)) with
// x = m 2^e and m within a factor sqrt 2 of 1.
Wide LogWide(double x)
{
    int e = 0;
    double m = std::frexp(x, &e);
    if (m < 0x1.6a09e667f3bcdp-1) {
        m *= 2;
        --e;
    }
    const double numerator = m - 1;  // exact so near 1
    const Wide denominator = TwoSum(m, 1);
    const double f = numerator / denominator.hi;
    const Wide p = TwoProduct(f, denominator.hi);
    const double fLo = (((numerator - p.hi) - p.lo) - f * denominator.lo) / denominator.hi;
    const double t = f * f;
    const double rest = 2 * fLo * (1 + t) + 2 * f * t * Polynomial(AtanhTail, t) + e * Ln2Lo;
    const Wide upper = TwoSum(e * Ln2Hi, 2 * f);
    return FastTwoSum(upper.hi, upper.lo + rest);
}

}  // namespace

double SinPi(double x)
{
    if (!std::isfinite(x)) return std::numeric_limits<double>::quiet_NaN();
    // Whole turns off, exactly: what is left is a multiple of x's last bit
    // no larger than 1.
    const double r = x - 2 * std::round(x / 2);
    double a = std::fabs(r);
    if (a > 0.5) a = 1 - a;
    const double s = a <= 0.25 ? SinPiNear0(a) : CosPiNear0(0.5 - a);
    if (s == 0) return std::copysign(0.0, x);
    return r < 0 ? -s : s;
}

double Exp(double x) { return ExpWide(x, 0); }

double Pow(double x, double y)
{
    if (!(x > 0) || std::isinf(x)) return std::numeric_limits<double>::quiet_NaN();
    if (y == 0 || x == 1) return 1;
    const Wide l = LogWide(x);
    const Wide p = TwoProduct(l.hi, y);
    return ExpWide(p.hi, p.lo + l.lo * y);
}

double Cbrt(double x)
{
    if (x == 0 || !std::isfinite(x)) return x;
    int e = 0;
    double m = std::frexp(std::fabs(x), &e);
    const int q = (e >= 0 ? e : e - 2) / 3;
    m = std::ldexp(m, e - 3 * q);  // in [0.5, 4)
    // A first root within 4% (a quadratic fitted over [0.5, 4)); two of
    // Halley's steps, each cubing the error; and a Newton step with the
    // exact residual m - y^3.
    double y = 0.636 + m * (0.393 - 0.0404 * m);
    for (int step = 0; step < 2; ++step) {
        const double c = y * y * y;
        y *= (c + 2 * m) / (2 * c + m);
    }
    const Wide square = TwoProduct(y, y);
    const Wide cube = TwoProduct(square.hi, y);
    const double residual = ((m - cube.hi) - cube.lo) - square.lo * y;
    const double root = std::ldexp(y + residual / (3 * y * y), q);
    return x < 0 ? -root : root;
}
