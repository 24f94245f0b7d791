#pragma once
// A measured lamp summed every 1 nm: its lines count at their own
// wavelengths, with their whole power, where the 5 nm grid would miss one
// between its points or count one on a point five times. The observer's
// 5 nm tables are interpolated to 1 nm by Sprague's method, as CIE 15:2004
// recommends for them (the coefficients of CIE 167:2005).

#include <vector>

#include "optics/CieData.h"
#include "optics/Matrix3.h"
#include "optics/PlateColours.h"

inline constexpr int FineCount = 401;  // 380, 381, ..., 780 nm
inline constexpr double FineWavelength(int i) { return 380.0 + i; }

// Values at FineWavelength(0..400).
using FineSpectrum = std::vector<double>;

// A 5 nm table at 1 nm, by Sprague's interpolation.
FineSpectrum SpragueOneNanometre(const Spectrum& fiveNanometre);

// The lamp's power per 1 nm band, summed with the observer.
Vector3 FineLightXyz(const FineSpectrum& light, const Observer& observer);

// As PlateXyzRows, every 1 nm.
std::vector<Vector3> FinePlateXyzRows(const std::vector<Retardation>& plates, const FineSpectrum& light,
                                      const Observer& observer, double analyserDegrees, const Compensator& compensator);
