#include "optics/Transmission.h"

#include <cmath>

#include "optics/PortableMath.h"

namespace {

// sin and cos of whole right angles come out exactly, so that crossed and
// parallel polars give sin^2 and cos^2 of the phase with no residue. Whole
// turns go first: fmod is exact, and what is left keeps its precision.
double SinDegrees(double degrees) { return SinPi(std::fmod(degrees, 360.0) / 180); }

double CosDegrees(double degrees) { return SinDegrees(std::fmod(degrees, 360.0) + 90.0); }

}  // namespace

Polars PolarsAt(double analyserDegrees, double plateDegrees)
{
    const double alpha = std::fmod(plateDegrees, 360.0), beta = std::fmod(analyserDegrees, 360.0);
    const double c = CosDegrees(beta);
    return {c * c, SinDegrees(2 * alpha) * SinDegrees(2 * (alpha - beta))};
}

Polars PolarsAt(double analyserDegrees) { return PolarsAt(analyserDegrees, 45.0); }

double Transmission(double retardation, double wavelength, const Polars& polars)
{
    const double s = SinPi(retardation / wavelength);
    return polars.open - polars.modulated * (s * s);
}

double WithCompensator(double retardation, const Compensator& compensator)
{
    return compensator.subtract ? std::abs(retardation - compensator.retardation)
                                : retardation + compensator.retardation;
}
