#include "optics/OutputSpace.h"

#include <cmath>

#include "optics/Adaptation.h"
#include "optics/ClassicTables.h"
#include "optics/PortableMath.h"

namespace {

XyzNumber Fixed(const Vector3& v)
{
    const auto s15 = [](double x) { return static_cast<std::int32_t>(std::lround(x * 65536.0)); };
    return {s15(v[0]), s15(v[1]), s15(v[2])};
}

Vector3 FromChromaticity(double x, double y) { return {x / y, 1.0, (1 - x - y) / y}; }

const Vector3 D65White = FromChromaticity(0.3127, 0.3290);
// The ICC connection space's white.
const Vector3 D50White{0.9642, 1.0, 0.8249};

struct Primaries {
    double red[2], green[2], blue[2];
};

// IEC 61966-2-1 (sRGB) and SMPTE EG 432-1 (Display P3, the DCI-P3 primaries).
constexpr Primaries SrgbPrimaries = {{0.64, 0.33}, {0.30, 0.60}, {0.15, 0.06}};
constexpr Primaries DisplayP3Primaries = {{0.680, 0.320}, {0.265, 0.690}, {0.150, 0.060}};
constexpr Primaries AdobeRgbPrimaries = {{0.64, 0.33}, {0.21, 0.71}, {0.15, 0.06}};

// Linear RGB to XYZ for primaries and a white: the columns are the
// primaries' XYZ, weighted so that RGB (1, 1, 1) is the white.
Matrix3 RgbToXyz(const Primaries& p, const Vector3& white)
{
    const Vector3 r = FromChromaticity(p.red[0], p.red[1]), g = FromChromaticity(p.green[0], p.green[1]),
                  b = FromChromaticity(p.blue[0], p.blue[1]);
    const Matrix3 unweighted = {{{r[0], g[0], b[0]}, {r[1], g[1], b[1]}, {r[2], g[2], b[2]}}};
    const Vector3 w = Inverse(unweighted) * white;
    return {{{r[0] * w[0], g[0] * w[1], b[0] * w[2]}, {r[1] * w[0], g[1] * w[1], b[1] * w[2]},
             {r[2] * w[0], g[2] * w[1], b[2] * w[2]}}};
}

// The primaries' colorants as a profile holds them: adapted from D65 to the
// connection space's D50 by the Bradford transform, rounded to s15Fixed16Number.
Colorants D50Colorants(const Primaries& primaries)
{
    const Matrix3 toD50 = AdaptationMatrix(Adaptation::Bradford, D65White, D50White);
    const Matrix3 pcs = toD50 * RgbToXyz(primaries, D65White);
    const auto colorant = [&](int c) { return Fixed({pcs[0][c], pcs[1][c], pcs[2][c]}); };
    return {colorant(0), colorant(1), colorant(2)};
}

}  // namespace

Colorants DisplayP3Colorants() { return D50Colorants(DisplayP3Primaries); }
Colorants SrgbCurveColorants() { return D50Colorants(SrgbPrimaries); }
Colorants AdobeRgbColorants() { return D50Colorants(AdobeRgbPrimaries); }

Vector3 SpaceWhite(OutputSpace space) { return space == OutputSpace::CieRgb ? Vector3{1, 1, 1} : D65White; }

Matrix3 XyzToSpace(OutputSpace space)
{
    switch (space) {
    case OutputSpace::CieRgb: return Inverse(CieRgbToXyz);
    case OutputSpace::Srgb: return Inverse(RgbToXyz(SrgbPrimaries, D65White));
    case OutputSpace::DisplayP3: break;
    }
    return Inverse(RgbToXyz(DisplayP3Primaries, D65White));
}

Colorants SpaceColorants(OutputSpace space)
{
    switch (space) {
    case OutputSpace::CieRgb: return {CieRgbRedColorant, CieRgbGreenColorant, CieRgbBlueColorant};
    case OutputSpace::Srgb: return {SrgbRedColorant, SrgbGreenColorant, SrgbBlueColorant};
    case OutputSpace::DisplayP3: break;
    }
    return DisplayP3Colorants();
}

Matrix3 CieRgbToD50(Adaptation kind)
{
    const Matrix3 classic = ColorantMatrix({CieRgbRedColorant, CieRgbGreenColorant, CieRgbBlueColorant}) * Inverse(CieRgbToXyz);
    if (kind == Adaptation::None) return classic;
    return AdaptationMatrix(Adaptation::Bradford, D65White, D50White) * AdaptationMatrix(kind, {1, 1, 1}, D65White);
}

Colorants CieRgbColorants(Adaptation kind)
{
    if (kind == Adaptation::None) return {CieRgbRedColorant, CieRgbGreenColorant, CieRgbBlueColorant};
    const Matrix3 pcs = CieRgbToD50(kind) * CieRgbToXyz;
    const auto colorant = [&](int c) { return Fixed({pcs[0][c], pcs[1][c], pcs[2][c]}); };
    return {colorant(0), colorant(1), colorant(2)};
}

Matrix3 EqualEnergyWhite(OutputSpace space)
{
    if (space == OutputSpace::CieRgb) return {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    return AdaptationMatrix(Adaptation::Bradford, D50White, D65White) * CieRgbToD50(Adaptation::None);
}

Matrix3 ColorantMatrix(const Colorants& c)
{
    const double f = 65536.0;
    return {{{c.red.x / f, c.green.x / f, c.blue.x / f},
             {c.red.y / f, c.green.y / f, c.blue.y / f},
             {c.red.z / f, c.green.z / f, c.blue.z / f}}};
}

Matrix3 FromCieRgb(OutputSpace space)
{
    if (space == OutputSpace::CieRgb) return {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    return Inverse(ColorantMatrix(SpaceColorants(space))) * ColorantMatrix(SpaceColorants(OutputSpace::CieRgb));
}

double Encode(OutputSpace space, double linear)
{
    switch (space) {
    case OutputSpace::CieRgb: return linear;
    case OutputSpace::Srgb:
    case OutputSpace::DisplayP3: break;
    }
    return linear <= 0.0031308 ? 12.92 * linear : 1.055 * Pow(linear, 1 / 2.4) - 0.055;
}

double Decode(OutputSpace space, double encoded)
{
    if (space == OutputSpace::CieRgb) return encoded;
    return encoded <= 0.04045 ? encoded / 12.92 : Pow((encoded + 0.055) / 1.055, 2.4);
}
