#include "colour/gen/SrgbConversion.h"

#include <algorithm>
#include <cmath>

#include "colour/ColorByte.h"
#include "colour/gen/Round6.h"
#include "colour/ProfileColorants.h"

namespace {

Matrix3 ColorantMatrix(XyzNumber red, XyzNumber green, XyzNumber blue)
{
    const double f = 65536.0;
    return {{{red.x / f, green.x / f, blue.x / f},
             {red.y / f, green.y / f, blue.y / f},
             {red.z / f, green.z / f, blue.z / f}}};
}

}  // namespace

Matrix3 CieToSrgbMatrix()
{
    return Inverse(ColorantMatrix(SrgbRedColorant, SrgbGreenColorant, SrgbBlueColorant)) *
           ColorantMatrix(CieRgbRedColorant, CieRgbGreenColorant, CieRgbBlueColorant);
}

std::array<int, 3> SrgbLevels(std::array<int, 3> n)
{
    static const Matrix3 m = CieToSrgbMatrix();
    // The inverse of the sRGB profile's single-value tone curve.
    const double exponent = 256.0 / SrgbToneCurveGamma;
    std::array<int, 3> levels;
    for (int c = 0; c < 3; ++c) {
        const double linear = (m[c][0] * n[0] + m[c][1] * n[1] + m[c][2] * n[2]) / 255.0;
        const double x = std::clamp(linear, 0.0, 1.0);
        const double e = x > 0 ? std::pow(x, exponent) : 0.0;
        levels[c] = static_cast<int>(std::floor(255.0 * e + 0.5));
    }
    return levels;
}

ColorTable MakeSrgbTable(const ColorTable& cieRgb)
{
    ColorTable table;
    for (int r = 0; r < ColorTableRows; ++r) {
        const ColorRow& row = cieRgb[r];
        const auto l = SrgbLevels({ColorByte(row.red), ColorByte(row.green), ColorByte(row.blue)});
        table[r] = {Round6(l[0] / 255.0), Round6(l[1] / 255.0), Round6(l[2] / 255.0)};
    }
    return table;
}
