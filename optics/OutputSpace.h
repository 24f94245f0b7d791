#pragma once
// The colour spaces a chart is written in, each with the ICC colorants it is
// embedded with.

#include <array>

#include "colour/ProfileColorants.h"
#include "optics/Adaptation.h"
#include "optics/Matrix3.h"

enum class OutputSpace { CieRgb, Srgb, DisplayP3 };

struct Colorants {
    XyzNumber red, green, blue;
};

// Display P3: the DCI-P3 primaries (0.680, 0.320), (0.265, 0.690),
// (0.150, 0.060) with the D65 white (0.3127, 0.3290), adapted to D50 by the
// Bradford transform and rounded to s15Fixed16Number.
Colorants DisplayP3Colorants();

// sRGB's primaries (IEC 61966-2-1) the same way, for the engine's sRGB
// charts; the classic sRGB profile holds its own.
Colorants SrgbCurveColorants();

// Adobe RGB (1998): the primaries (0.64, 0.33), (0.21, 0.71), (0.15, 0.06)
// with the D65 white (Adobe RGB (1998) Color Image Encoding, 2005, 4.3.1),
// for the photos a camera marks as such in EXIF rather than by a profile.
Colorants AdobeRgbColorants();

Colorants SpaceColorants(OutputSpace space);

// The colorants of an engine CIE RGB file's profile, which carries white E
// to D50 as the engine's adaptation does: with none, the classic profile's
// (XYZ scaling, as the classic charts have it); with Bradford or CAT16, the
// CIE RGB primaries carried from E to D65 by that adaptation, then to D50
// by Bradford, as the D65 spaces' profiles are. A colour-managed viewer then
// shows the same colour from every space.
Colorants CieRgbColorants(Adaptation kind);

// Its chromatic adaptation matrix, from E to D50, for the profile's chad tag.
Matrix3 CieRgbToD50(Adaptation kind);

// Without adaptation the chart's white is the CIE RGB chart's, equal
// energy: this matrix carries such XYZ into the space as a colour-managed
// viewer shows the classic CIE RGB chart there (the classic profile's XYZ
// scaling from E to D50, then Bradford from D50 to D65). The identity for
// CIE RGB itself.
Matrix3 EqualEnergyWhite(OutputSpace space);

// Colorants as a matrix from linear RGB to D50 XYZ.
Matrix3 ColorantMatrix(const Colorants& c);

// Linear CIE RGB to the space's linear RGB through the profiles' D50: how a
// colour-managed viewer shows the classic CIE RGB chart in the space.
Matrix3 FromCieRgb(OutputSpace space);

// The white each space shows as white, as XYZ with Y = 1: CIE D65
// (x 0.3127, y 0.3290) for sRGB and Display P3, equal energy for CIE RGB.
Vector3 SpaceWhite(OutputSpace space);

// XYZ to the space's linear RGB, colorimetrically: its own primaries and
// white (for CIE RGB the CIE 1931 matrix), no adaptation on the way.
Matrix3 XyzToSpace(OutputSpace space);

// Linear values (0..1) to the space's encoded values: CIE RGB stays linear,
// sRGB and Display P3 take the sRGB transfer function (the classic sRGB
// charts take their profile's 563/256 power curve, SrgbConversion).
double Encode(OutputSpace space, double linear);
// Encoded values (0..1) back to linear ones, as Encode's inverse.
double Decode(OutputSpace space, double encoded);
