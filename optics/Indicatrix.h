#pragma once
// The optical indicatrix of a crystal and the two waves it lets through in
// a direction: for a wave normal k, the section of the indicatrix
// perpendicular to k is an ellipse whose semi-axes are the two waves'
// refractive indices and whose axes are their vibration directions
// (Nesse, Introduction to Optical Mineralogy, 4th ed. 2013, ch. 7; Bloss,
// An Introduction to the Methods of Optical Crystallography, 1961, ch. 8).

#include "optics/Matrix3.h"

// The principal refractive indices, alpha <= beta <= gamma, along the
// indicatrix's axes X, Y and Z.
struct Crystal {
    double alpha, beta, gamma;
};

// A uniaxial crystal: positive where epsilon > omega (the optic axis is Z),
// negative otherwise (the optic axis is X).
Crystal UniaxialCrystal(double omega, double epsilon);
bool IsUniaxial(const Crystal& c);

// The cosine and sine of V about Z, half the angle between the optic axes
// measured across Z (Nesse eq. 8.1: tan^2 Vz = (1/a^2 - 1/b^2) / (1/b^2 - 1/g^2)).
// Z is the acute bisectrix where Vz < 45 degrees (positive), X otherwise.
struct HalfAngle {
    double cos, sin;
};
HalfAngle VzOf(const Crystal& c);
// 2Vz in degrees: 0 to 180, under 90 for a positive crystal.
double TwoVzOf(const Crystal& c);

// A biaxial crystal of index beta, birefringence gamma - alpha and the
// angle 2Vz about Z in degrees, its alpha and gamma by that relation.
Crystal BiaxialCrystal(double beta, double twoVzDegrees, double birefringence);

// The two waves along a unit wave normal k: their indices, and the fast
// wave's vibration direction, a unit vector perpendicular to k. The
// crystal's axes X, Y, Z are the columns of axes, in the frame k is given in.
struct Waves {
    double fast, slow;
    Vector3 fastVibration;
};
Waves WavesAlong(const Crystal& c, const Matrix3& axes, const Vector3& k);
