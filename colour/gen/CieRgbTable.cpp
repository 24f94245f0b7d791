/*
 * Computes one illuminant's table by summing the light passed at each wavelength into XYZ,
 * converting it to RGB and scaling all rows together.
 */
#include "colour/gen/CieRgbTable.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "colour/gen/Matrix3.h"
#include "colour/gen/Round6.h"

namespace {

// CIE 1931 RGB to XYZ.
const Matrix3 CieRgbToXyz = {{{0.49, 0.31, 0.20}, {0.17697, 0.81240, 0.01063}, {0.00, 0.01, 0.99}}};

}  // namespace

ColorTable MakeCieRgbTable(const Spectrum& illuminant, const CieData& d)
{
    const Matrix3 xyzToRgb = Inverse(CieRgbToXyz);
    std::array<Vector3, ColorTableRows> rgb;
    double largest = 0;
    for (int r = 0; r < ColorTableRows; ++r) {
        const double retardation = RetardationStep * r;
        Vector3 xyz{};
        for (int i = 0; i < WavelengthCount; ++i) {
            // The share of this wavelength that passes the crossed polarisers.
            const double s = std::sin(std::numbers::pi * retardation / Wavelength(i));
            const double power = illuminant[i] * s * s;
            xyz[0] += power * d.xbar[i];
            xyz[1] += power * d.ybar[i];
            xyz[2] += power * d.zbar[i];
        }
        rgb[r] = xyzToRgb * xyz;
        // The maximum spans all rows and channels, so scaling has to wait for a second loop.
        largest = std::max({largest, rgb[r][0], rgb[r][1], rgb[r][2]});
    }
    ColorTable table;
    // One common divisor keeps the ratios between colours; negative components, outside the RGB
    // gamut, become 0.
    auto value = [largest](double v) { return Round6(std::max(v / largest, 0.0)); };
    for (int r = 0; r < ColorTableRows; ++r)
        table[r] = {value(rgb[r][0]), value(rgb[r][1]), value(rgb[r][2])};
    return table;
}
