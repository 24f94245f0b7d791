#pragma once
// The colour stimulus of white light through the polars and a plate: the
// light's spectrum times the transmission, summed with the observer's colour
// matching functions into XYZ.

#include <vector>

#include "optics/CieData.h"
#include "optics/Matrix3.h"
#include "optics/Transmission.h"

// Retardations start, start + step, ... up to stop, in nm.
// The largest retardation, plate and compensator together, that a table
// may reach: the 5 nm sums follow a plate's colours that far.
inline constexpr double MaxRetardation = 20000;

struct RetardationRange {
    double start = 0, stop = 2497.5, step = 2.5;

    // Rows from start to stop; a stop that the steps miss by a rounding
    // error still counts.
    int Count() const;
    // The shortest decimal within a billionth of a step of start + row x step:
    // 0:0.3:0.1 ends at 0.3, not at 0.30000000000000004.
    double At(int row) const;
};

// The wavelengths a sum takes, and the lamp and the observer at each: the
// 5 nm grid of Spectrum, or a finer one.
struct SpectralGrid {
    int count;
    double first, step;  // nm
    const double *light, *xbar, *ybar, *zbar;

    double Wavelength(int i) const { return first + step * i; }
};

// The 5 nm grid of a lamp and an observer.
SpectralGrid GridOf(const Spectrum& light, const Observer& observer);

// XYZ of one plate, whose retardation may vary with the wavelength.
Vector3 PlateXyz(const Retardation& retardation, const SpectralGrid& grid, double analyserDegrees,
                 const Compensator& compensator);
// The same with the polars and the plate's azimuth given as their terms.
Vector3 PlateXyz(const Retardation& retardation, const SpectralGrid& grid, const Polars& polars,
                 const Compensator& compensator);

// XYZ of the light itself, as open polars without a plate pass it.
Vector3 LightXyz(const SpectralGrid& grid);
Vector3 LightXyz(const Spectrum& light, const Observer& observer);

// XYZ of plates, one a row, each of a retardation at each wavelength.
std::vector<Vector3> PlateXyzRows(const std::vector<Retardation>& plates, const SpectralGrid& grid,
                                  double analyserDegrees, const Compensator& compensator);

// Plates without dispersion, one per retardation of the range.
std::vector<Retardation> RangePlates(const RetardationRange& range);

// XYZ of plates without dispersion, one per retardation of the range.
std::vector<Vector3> PlateXyzRows(const RetardationRange& range, const SpectralGrid& grid, double analyserDegrees,
                                  const Compensator& compensator);
std::vector<Vector3> PlateXyzRows(const RetardationRange& range, const Spectrum& light, const Observer& observer,
                                  double analyserDegrees, const Compensator& compensator);
