#pragma once
// What a student reads off an interference figure with the red plate in:
// which pair of quadrants turned bluer, and the optic sign that means.

#include <cstdint>
#include <string>
#include <vector>

#include "optics/InterferenceFigure.h"

// pixels: the figure's, three bytes a pixel, in the light of settings. One
// sentence, in the convention of the red plate's slow direction north-east
// to south-west (Nesse 2013, ch. 7 and 8), or what to do to read the sign:
// a uniaxial crystal's from the quadrants of its optic axis figure, a
// biaxial one's from the centre of its acute bisectrix figure turned to 45
// degrees, between the melatopes.
std::string RedPlateReading(const FigureSettings& figure, const EngineSettings& settings,
                            const std::vector<std::uint8_t>& pixels);

// The direction at (u, v) of the figure (east and north, 1 at the
// aperture's edge): its angle to the microscope's axis in air, its
// retardation and that retardation's colour by name in the light of
// settings; empty beyond the aperture.
std::string FigurePointText(const FigureSettings& figure, const EngineSettings& settings, double u, double v);
