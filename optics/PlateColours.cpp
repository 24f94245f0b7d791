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

SpectralGrid GridOf(const Spectrum& light, const Observer& o)
{
    return {WavelengthCount, Wavelength(0), Wavelength(1) - Wavelength(0), light.data(), o.xbar.data(), o.ybar.data(),
            o.zbar.data()};
}

Vector3 PlateXyz(const Retardation& retardation, const SpectralGrid& g, double analyserDegrees,
                 const Compensator& compensator)
{
    return PlateXyz(retardation, g, PolarsAt(analyserDegrees), compensator);
}

Vector3 PlateXyz(const Retardation& retardation, const SpectralGrid& g, const Polars& polars,
                 const Compensator& compensator)
{
    Vector3 xyz{};
    for (int i = 0; i < g.count; ++i) {
        const double gamma = WithCompensator(retardation(g.Wavelength(i)), compensator);
        const double power = g.light[i] * Transmission(gamma, g.Wavelength(i), polars);
        xyz[0] += power * g.xbar[i];
        xyz[1] += power * g.ybar[i];
        xyz[2] += power * g.zbar[i];
    }
    return xyz;
}

Vector3 LightXyz(const SpectralGrid& g)
{
    Vector3 xyz{};
    for (int i = 0; i < g.count; ++i) {
        xyz[0] += g.light[i] * g.xbar[i];
        xyz[1] += g.light[i] * g.ybar[i];
        xyz[2] += g.light[i] * g.zbar[i];
    }
    return xyz;
}

Vector3 LightXyz(const Spectrum& light, const Observer& o) { return LightXyz(GridOf(light, o)); }

std::vector<Vector3> PlateXyzRows(const std::vector<Retardation>& plates, const SpectralGrid& grid,
                                  double analyserDegrees, const Compensator& compensator)
{
    std::vector<Vector3> rows;
    rows.reserve(plates.size());
    for (const Retardation& plate : plates) rows.push_back(PlateXyz(plate, grid, analyserDegrees, compensator));
    return rows;
}

std::vector<Retardation> RangePlates(const RetardationRange& range)
{
    std::vector<Retardation> plates;
    plates.reserve(range.Count());
    for (int r = 0; r < range.Count(); ++r) {
        const double gamma = range.At(r);
        plates.push_back([gamma](double) { return gamma; });
    }
    return plates;
}

std::vector<Vector3> PlateXyzRows(const RetardationRange& range, const SpectralGrid& grid, double analyserDegrees,
                                  const Compensator& compensator)
{
    return PlateXyzRows(RangePlates(range), grid, analyserDegrees, compensator);
}

std::vector<Vector3> PlateXyzRows(const RetardationRange& range, const Spectrum& light, const Observer& observer,
                                  double analyserDegrees, const Compensator& compensator)
{
    return PlateXyzRows(range, GridOf(light, observer), analyserDegrees, compensator);
}
