#pragma once
// An interference colour's name as a teacher says it, computed: its order
// (a new one every 551 nm) and its hue by CIECAM02's hue quadrature, as an
// eye adapted to the lamp sees it; grey, white or black where its chroma is
// low. "2nd-order blue (hue: 85 blue, 15 green)".

#include <string>

#include "optics/Engine.h"

struct ColourName {
    int order;
    std::string hue;          // "blue", "grey", ...
    std::string composition;  // "85 blue, 15 green"; empty for grey, white and black
    std::string Text() const; // "2nd-order blue (hue: 85 blue, 15 green)"
};

// The colour of a plate of the retardation between the polars of settings,
// in its lamp's light.
ColourName NameColour(const EngineSettings& settings, double retardation);
