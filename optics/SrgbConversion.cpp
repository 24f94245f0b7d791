#include "optics/SrgbConversion.h"

#include <algorithm>
#include <cmath>

#include "colour/ColorByte.h"
#include "optics/OutputSpace.h"
#include "optics/PortableMath.h"
#include "optics/Round6.h"

Matrix3 CieToSrgbMatrix() { return FromCieRgb(OutputSpace::Srgb); }

Vector3 SrgbLinear(std::array<int, 3> n)
{
    static const Matrix3 m = CieToSrgbMatrix();
    Vector3 linear;
    for (int c = 0; c < 3; ++c)
        linear[c] = std::clamp((m[c][0] * n[0] + m[c][1] * n[1] + m[c][2] * n[2]) / 255.0, 0.0, 1.0);
    return linear;
}

std::array<int, 3> SrgbLevels(std::array<int, 3> n)
{
    const Vector3 linear = SrgbLinear(n);
    std::array<int, 3> levels;
    for (int c = 0; c < 3; ++c) {
        // The inverse of the sRGB profile's 563/256 power curve.
        const double e = linear[c] > 0 ? Pow(linear[c], 256.0 / SrgbToneCurveGamma) : 0.0;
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
