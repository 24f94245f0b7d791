#include "optics/PlateColours.h"

#include <cmath>

#include "text/NumberText.h"

int RetardationRange::Count() const { return static_cast<int>(std::floor((stop - start) / step + 1e-9)) + 1; }

double RetardationRange::At(int row) const
{
    const double exact = start + step * row;
    for (int decimals = 0; decimals <= 17; ++decimals)
        if (const auto named = ParseNumber(FixedText(exact, decimals)); named && std::abs(*named - exact) <= step * 1e-9)
            return *named;
    return exact;
}

Vector3 PlateXyz(const Retardation& retardation, const Spectrum& light, const Observer& o, double analyserDegrees,
                 const Compensator& compensator)
{
    const Polars polars = PolarsAt(analyserDegrees);
    Vector3 xyz{};
    for (int i = 0; i < WavelengthCount; ++i) {
        const double gamma = WithCompensator(retardation(Wavelength(i)), compensator);
        const double power = light[i] * Transmission(gamma, Wavelength(i), polars);
        xyz[0] += power * o.xbar[i];
        xyz[1] += power * o.ybar[i];
        xyz[2] += power * o.zbar[i];
    }
    return xyz;
}

Vector3 LightXyz(const Spectrum& light, const Observer& o)
{
    Vector3 xyz{};
    for (int i = 0; i < WavelengthCount; ++i) {
        xyz[0] += light[i] * o.xbar[i];
        xyz[1] += light[i] * o.ybar[i];
        xyz[2] += light[i] * o.zbar[i];
    }
    return xyz;
}

std::vector<Vector3> PlateXyzRows(const RetardationRange& range, const Spectrum& light, const Observer& observer,
                                  double analyserDegrees, const Compensator& compensator)
{
    std::vector<Vector3> rows;
    rows.reserve(range.Count());
    for (int r = 0; r < range.Count(); ++r) {
        const double gamma = range.At(r);
        rows.push_back(PlateXyz([gamma](double) { return gamma; }, light, observer, analyserDegrees, compensator));
    }
    return rows;
}
