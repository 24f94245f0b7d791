#pragma once
// The reasoning panel's figure of the red plate at work, for the page's
// light: the field's colours from 0 to 1650 nm, and the same with the
// plate added and subtracted, as an SVG of coloured bands in sRGB, with a
// caption that names the colours a first-order grey turns.

#include <string>

#include "optics/Engine.h"

struct RedPlateFigure {
    std::string svg;
    std::string caption;
};

RedPlateFigure MakeRedPlateFigure(const EngineSettings& light);
