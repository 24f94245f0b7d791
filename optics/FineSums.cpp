#include "optics/FineSums.h"

#include <algorithm>
#include <array>

namespace {

// Sprague's quintic through six neighbours, two beyond each end made by the
// CIE's extrapolation.
constexpr double EndWeights[2][6] = {{884, -1960, 3033, -2648, 1080, -180}, {508, -540, 488, -367, 144, -24}};
constexpr double Polynomial[5][6] = {{2, -16, 0, 16, -2, 0},
                                     {-1, 16, -30, 16, -1, 0},
                                     {-9, 39, -70, 66, -33, 7},
                                     {13, -64, 126, -124, 61, -12},
                                     {-5, 25, -50, 50, -25, 5}};

struct FineObserver {
    FineSpectrum xbar, ybar, zbar;
};

FineObserver AtOneNanometre(const Observer& o)
{
    return {SpragueOneNanometre(o.xbar), SpragueOneNanometre(o.ybar), SpragueOneNanometre(o.zbar)};
}

SpectralGrid FineGrid(const FineSpectrum& light, const FineObserver& o)
{
    return {FineCount, FineWavelength(0), 1, light.data(), o.xbar.data(), o.ybar.data(), o.zbar.data()};
}

// A sum every 1 nm on the scale of the 5 nm grid's, which takes a point for every 5 nm.
Vector3 OnFiveNanometreScale(const Vector3& xyz) { return {xyz[0] / 5, xyz[1] / 5, xyz[2] / 5}; }

}  // namespace

FineSpectrum SpragueOneNanometre(const Spectrum& f)
{
    // f extended by two points at each end: e[k + 2] = f[k].
    std::array<double, WavelengthCount + 4> e{};
    for (int k = 0; k < WavelengthCount; ++k) e[k + 2] = f[k];
    for (int j = 0; j < 2; ++j) {
        double head = 0, tail = 0;
        for (int k = 0; k < 6; ++k) {
            head += EndWeights[j][k] * f[k];
            tail += EndWeights[j][k] * f[WavelengthCount - 1 - k];
        }
        e[j] = head / 209;
        e[WavelengthCount + 3 - j] = tail / 209;
    }
    FineSpectrum out(FineCount);
    for (int n = 0; n < FineCount; ++n) {
        const int i = std::min(n / 5, WavelengthCount - 2);  // the interval from f[i] to f[i + 1]
        const double x = (n - 5 * i) / 5.0;
        double a[6] = {e[i + 2], 0, 0, 0, 0, 0};
        for (int p = 0; p < 5; ++p)
            for (int k = 0; k < 6; ++k) a[p + 1] += Polynomial[p][k] * e[i + k] / 24;
        out[n] = a[0] + x * (a[1] + x * (a[2] + x * (a[3] + x * (a[4] + x * a[5]))));
    }
    return out;
}

Vector3 FineLightXyz(const FineSpectrum& light, const Observer& observer)
{
    const FineObserver o = AtOneNanometre(observer);
    return OnFiveNanometreScale(LightXyz(FineGrid(light, o)));
}

std::vector<Vector3> FinePlateXyzRows(const std::vector<Retardation>& plates, const FineSpectrum& light,
                                      const Observer& observer, double analyserDegrees, const Compensator& compensator)
{
    const FineObserver o = AtOneNanometre(observer);
    std::vector<Vector3> rows = PlateXyzRows(plates, FineGrid(light, o), analyserDegrees, compensator);
    for (Vector3& row : rows) row = OnFiveNanometreScale(row);
    return rows;
}
