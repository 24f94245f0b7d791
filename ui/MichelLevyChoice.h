#pragma once
// What the Michel-Levy window shows, as its controls set it, and the same
// chart as vesk-export's options would ask for it: the window draws and
// saves the page those options give.

#include <string>

#include "cli/ChartExport.h"
#include "cli/EngineOptions.h"
#include "colour/ColorSpace.h"
#include "colour/Illuminant.h"

struct MichelLevyChoice {
    ColorSpace space = Srgb;
    Illuminant illuminant = D65;  // 0: a blackbody at kelvin
    double kelvin = 3200;
    bool asSeen = false;
    double plate = 0;  // the strips' compensator, nm; 0 for none
    bool parallel = false;
    bool minerals = true;
};

// The engine's settings of the choice. Throws std::runtime_error with the
// reason when they cannot be read (a temperature out of range).
EngineChoice EngineChoiceOf(const MichelLevyChoice& choice);
LabChart LabChartOf(const MichelLevyChoice& choice);
