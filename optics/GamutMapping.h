#pragma once
// Bringing a colour the output space cannot show into its gamut.

#include "optics/Matrix3.h"
#include "optics/OutputSpace.h"

enum class GamutMapping {
    Clip,  // each channel to 0..1 on its own: hue and lightness may shift
    Hue,   // Oklab lightness (at most white's) and hue kept, chroma reduced
};

// Oklab of linear RGB of the space, with the space's white at L 1, a 0, b 0.
Vector3 SpaceOklab(OutputSpace space, const Vector3& linear);

// Linear RGB of the space, each channel within 0..1.
Vector3 MapIntoGamut(GamutMapping mapping, OutputSpace space, const Vector3& linear);
