#pragma once
// The files of a choice as bytes, written by nothing: what "OK" then "SAVE"
// make of a classic choice; the strip, the table and the lab's charts
// computed with the optics engine's settings.

#include <string>
#include <string_view>
#include <vector>

#include "chart/BirefringenceChart.h"
#include "chart/ChartData.h"
#include "chart/MichelLevyChart.h"
#include "colour/ColorSpace.h"
#include "colour/Illuminant.h"

struct EngineChoice;
struct EngineSettings;

// The file name of a chart in a folder of all charts, e.g. "cie-rgb-cie-a.tif"
// (or ".pdf" for that extension).
std::string ChartFileName(ColorSpace space, Illuminant illuminant, std::string_view extension = ".tif");

// The chart file of one choice: what "OK" then "SAVE" write for it.
std::string ClassicChartFile(ColorSpace space, Illuminant illuminant);

// What a lab chart shows beside the colours.
struct LabChart {
    Paper paper = Paper::A4;
    std::vector<Mineral> minerals;
    double stripPlate = 0;  // the compensator of the strips, in nm; 0 for none
    bool bothPolars = false;  // a Michel-Levy chart's strip of parallel polars below its crossed field
    bool mineralLines = false;  // each mineral's own line on a Michel-Levy chart
    double retardation = ChartRetardation;  // nm across a Michel-Levy chart's field
};

enum class ChartKind { MichelLevy, Birefringence };
enum class ChartFormat { Pdf, Svg };

// The outputs of the engine's settings, each naming them: the table as CSV;
// the strip as TIFF (its ImageDescription) or as PNG with its profile; a
// chart as PDF or SVG (its title and footer). With the classic settings the
// colours are the classic tables'. Throw NoLightError for settings that
// show no light.
std::string TableFile(const EngineChoice& choice);
std::string EngineStripFile(const EngineChoice& choice);
std::string StripPngFile(const EngineChoice& choice);
std::string LabChartFile(ChartKind kind, ChartFormat format, const EngineChoice& choice, const LabChart& lab);
// Why the lab chart's minerals cannot be set legibly (their names and bars
// would leave the field less than half the page), or empty when they can.
std::string CheckMineralRoom(ChartKind kind, const LabChart& lab);

// The ICC profile of the space the settings' colours are encoded in.
std::string ProfileOf(const EngineSettings& settings);

// The birefringence chart's page of a choice, as its PDF and SVG draw it.
BirefringencePage LabBirefringencePage(const EngineChoice& choice, const LabChart& lab);

// The Michel-Levy page of a lab chart, as its PDF and SVG draw it. Throws NoLightError.
MichelLevyPage LabPage(const EngineChoice& choice, const LabChart& lab);
