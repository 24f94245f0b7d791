#include "optics/GamutMapping.h"

#include <algorithm>
#include <cmath>

#include "optics/PortableMath.h"

namespace {

// B. Ottosson, "A perceptual color space for image processing" (2020): XYZ to
// cone responses, and their cube roots to L, a, b.
constexpr Matrix3 XyzToLms = {{{0.8189330101, 0.3618667424, -0.1288597137},
                               {0.0329845436, 0.9293118715, 0.0361456387},
                               {0.0482003018, 0.2643662691, 0.6338517070}}};
constexpr Matrix3 LmsToLab = {{{0.2104542553, 0.7936177850, -0.0040720468},
                               {1.9779984951, -2.4285922050, 0.4505937099},
                               {0.0259040371, 0.7827717662, -0.8086757660}}};

struct Oklab {
    Matrix3 toLms, fromLms;
};

// The cone responses are scaled so that the space's white gives 1, 1, 1 and
// so exactly L 1, a 0, b 0: the greys the chroma shrinks towards are the
// space's own, whatever its white.
const Oklab& OklabOf(OutputSpace space)
{
    static const auto make = [](OutputSpace s) {
        Matrix3 m = XyzToLms * Inverse(XyzToSpace(s));
        const Vector3 white = m * Vector3{1, 1, 1};
        for (int r = 0; r < 3; ++r)
            for (double& c : m[r]) c /= white[r];
        return Oklab{m, Inverse(m)};
    };
    static const Oklab spaces[] = {make(OutputSpace::CieRgb), make(OutputSpace::Srgb), make(OutputSpace::DisplayP3)};
    return spaces[static_cast<int>(space)];
}

Vector3 ToLab(const Oklab& ok, const Vector3& linear)
{
    Vector3 lms = ok.toLms * linear;
    for (double& c : lms) c = Cbrt(c);
    return LmsToLab * lms;
}

Vector3 FromLab(const Oklab& ok, const Vector3& lab)
{
    static const Matrix3 labToLms = Inverse(LmsToLab);
    Vector3 lms = labToLms * lab;
    for (double& c : lms) c = c * c * c;
    return ok.fromLms * lms;
}

double Square(double v) { return v * v; }

double Distance(const Vector3& a, const Vector3& b)
{
    return std::sqrt(Square(a[0] - b[0]) + Square(a[1] - b[1]) + Square(a[2] - b[2]));
}

bool InGamut(const Vector3& v)
{
    const double slack = 1e-12;
    return std::all_of(v.begin(), v.end(), [slack](double c) { return c >= -slack && c <= 1 + slack; });
}

Vector3 Clipped(Vector3 v)
{
    for (double& c : v) c = std::clamp(c, 0.0, 1.0);
    return v;
}

}  // namespace

Vector3 SpaceOklab(OutputSpace space, const Vector3& linear) { return ToLab(OklabOf(space), linear); }

// CSS Color 4's gamut mapping ("binary search with local MINDE"): halve the
// chroma's interval until clipping the colour moves it by just under a
// just-noticeable difference (0.02 in Oklab), and take the clipped colour.
// Along a line of constant lightness and hue the gamut's edge can bulge out
// and back; clipping what lies within that difference of the gamut steps
// over such bulges, so the mapped colour follows the input without jumps.
// A lightness beyond white's is taken as white's, not as white itself: a
// colour just above and one just below map alike.
Vector3 MapIntoGamut(GamutMapping mapping, OutputSpace space, const Vector3& linear)
{
    if (mapping == GamutMapping::Clip || InGamut(linear)) return Clipped(linear);
    const Oklab& ok = OklabOf(space);
    Vector3 origin = ToLab(ok, linear);
    origin[0] = std::clamp(origin[0], 0.0, 1.0);
    const double jnd = 0.02, epsilon = 0.0001;
    Vector3 clipped = Clipped(FromLab(ok, origin));
    if (Distance(ToLab(ok, clipped), origin) < jnd) return clipped;

    const double chroma = std::sqrt(Square(origin[1]) + Square(origin[2]));
    double low = 0, high = 1;
    bool lowInGamut = true;
    while ((high - low) * chroma > epsilon) {
        const double k = (low + high) / 2;
        const Vector3 current{origin[0], k * origin[1], k * origin[2]};
        const Vector3 v = FromLab(ok, current);
        if (lowInGamut && InGamut(v)) {
            low = k;
            continue;
        }
        clipped = Clipped(v);
        const double e = Distance(ToLab(ok, clipped), current);
        if (e >= jnd) {
            high = k;
            continue;
        }
        if (jnd - e < epsilon) return clipped;
        lowInGamut = false;
        low = k;
    }
    return Clipped(FromLab(ok, {origin[0], low * origin[1], low * origin[2]}));
}
