#pragma once
// Light through the polariser, a birefringent plate at 45 degrees to it, and
// the analyser.

#include <functional>

// The analyser's angle to the polariser, in degrees.
inline constexpr double CrossedPolars = 90, ParallelPolars = 0;

// The share of light of a wavelength that passes a plate of a retardation
// (both in nm) is cos^2 b - sin 2a sin 2(a - b) sin^2(pi G / l), a the
// plate's azimuth (45 degrees) and b the analyser's angle. These are the two
// terms of that sum that depend on the polars alone, cos^2 b and
// sin 2a sin 2(a - b), worked out once for a whole table.
struct Polars {
    double open, modulated;
};
Polars PolarsAt(double analyserDegrees);
// The same for a plate whose vibration directions stand at plateDegrees to
// the polariser.
Polars PolarsAt(double analyserDegrees, double plateDegrees);
// The share that passes.
double Transmission(double retardation, double wavelength, const Polars& polars);

// A compensator plate in the light path beside the plate under study.
struct Compensator {
    double retardation = 0;  // nm; 0 for none
    bool subtract = false;   // slow directions crossed rather than parallel
};

inline constexpr double RedPlate = 551, QuarterWavePlate = 147;

// The retardation of plate and compensator together.
double WithCompensator(double retardation, const Compensator& compensator);

// The retardation of a plate at each wavelength (nm to nm): a constant for a
// plate without dispersion of its birefringence.
using Retardation = std::function<double(double wavelength)>;
