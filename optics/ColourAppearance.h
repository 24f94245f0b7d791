#pragma once
// CIECAM02, the CIE's colour appearance model (CIE 159:2004), as far as a
// colour's name needs it: lightness J, chroma C, hue angle h and hue
// quadrature H, whose unique hues are red (h 20.14), yellow (90),
// green (164.25) and blue (237.53).

#include "optics/Matrix3.h"

struct ViewingConditions {
    Vector3 white;              // XYZ of the adopted white, Y = 100
    double adaptingLuminance;   // L_A, cd/m^2
    double background;          // Y_b, relative to Y of the white
    // The surround's factors; average: F 1.0, c 0.69, N_c 1.0.
    double F = 1.0, c = 0.69, Nc = 1.0;
};

struct Appearance {
    double J, C, h, H;
};

// Of XYZ on the white's scale (Y = 100 for the white).
Appearance Ciecam02(const Vector3& xyz, const ViewingConditions& conditions);

// The unique hues that hue quadrature H lies between, and the share of
// each, in percent: H 240.9 is 59 green and 41 blue.
struct HueComposition {
    const char* first;
    int firstShare;
    const char* second;
    int secondShare;  // 0 where the hue is the first alone
};
HueComposition ComposeHue(double H);
