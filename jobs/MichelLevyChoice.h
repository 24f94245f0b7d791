#pragma once
// What the Michel-Levy window shows, as its controls set it, and the
// engine's choice and lab chart it draws and saves: the same that
// vesk-export's options for it give.

#include <string>

#include "colour/ColorSpace.h"
#include "colour/Illuminant.h"
#include "jobs/ChartExport.h"
#include "jobs/EngineChoice.h"
#include "jobs/Job.h"

// One of the 22 classic charts: the main dialog's last "OK", sRGB D65
// before any.
struct ClassicChart {
    ColorSpace space = Srgb;
    Illuminant illuminant = D65;
};

struct MichelLevyChoice {
    ColorSpace space = Srgb;
    Illuminant illuminant = D65;  // when not a blackbody
    bool blackbody = false;
    double kelvin = 3200;
    bool asSeen = false;
    double plate = 0;  // the strips' compensator, nm; 0 for none
    bool parallel = false;
    bool bothPolars = false;  // crossed in the field, parallel in a strip below it
    bool minerals = true;
    int anomalous = 0;        // a strip of ExampleDispersions[anomalous - 1]; 0 for none
    Paper paper = Paper::A4;
    bool mineralLines = false;              // each mineral's own line
    bool birefringenceChart = false;        // the birefringence-thickness chart instead
    double retardation = ChartRetardation;  // nm across the field

    bool operator==(const MichelLevyChoice&) const = default;
};

// The choice of a window opened from a classic chart: its colours, as the
// classic tables have them (a camera without white balance records those).
MichelLevyChoice ChoiceOf(const ClassicChart& chart);
// The choice of a window opened on its own: sRGB D65 as seen by the eye.
MichelLevyChoice AsSeenChoice();

// The engine's settings of the choice. Throws std::runtime_error with the
// reason when they cannot be read (a temperature out of range).
EngineChoice EngineChoiceOf(const MichelLevyChoice& choice);
LabChart LabChartOf(const MichelLevyChoice& choice);

// The job that writes the choice's file of a kind, by its extension: the
// chart (pdf, svg), or the strip (tif, png) or the table (csv) of its field
// alone, without the strips below it (compensator, parallel polars,
// anomalous). The same file vesk-export writes for the same options.
Job JobOf(const MichelLevyChoice& choice, const std::string& extension);
