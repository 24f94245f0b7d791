#pragma once
// The optics engine's choice as a value: the settings, the light's name,
// and whether it is one of the 22 classic charts. Both programs build it,
// vesk-export from its words and the Michel-Levy window from its controls,
// and every job takes it as it is.

#include <string>

#include "colour/ColorSpace.h"
#include "colour/Illuminant.h"
#include "optics/Engine.h"
#include "optics/MeasuredSpectrum.h"

struct EngineChoice {
    EngineSettings settings;
    std::string lightName;
    Illuminant illuminant = 0;  // the light's code when it is one of the eleven, 0 for any other light
    bool classic = true;        // the classic space and illuminant alone: the built-in tables' colours
    std::string dispersionName; // what a chart calls settings.dispersion, when it has one
};

// The choice of one of the eleven illuminants in sRGB, the engine's defaults
// otherwise: classic.
EngineChoice IlluminantChoice(Illuminant code);
// One of the 22 classic charts.
EngineChoice ClassicChoice(ColorSpace space, Illuminant code);

// A light at a temperature in kelvin: a blackbody, or CIE daylight. Returns
// the reason when the temperature lies outside what the light takes.
std::string SetTemperatureLight(EngineChoice& choice, bool blackbody, double kelvin);
void SetSpectrumLight(EngineChoice& choice, Spectrum light, const std::string& name);
void SetMeasuredLight(EngineChoice& choice, MeasuredLamp lamp, const std::string& name);
void SetOutputSpace(EngineChoice& choice, OutputSpace space);
// A birefringence that changes with the wavelength: the rows are then
// sections of it from 0 to settings.thickness um. The name is escaped.
void SetDispersion(EngineChoice& choice, Dispersion dispersion, const std::string& name);
// The eye adapted to the lamp: Bradford adaptation, hue-keeping gamut
// mapping, normalised to the lamp's white.
void SetAsSeen(EngineChoice& choice);

// What a chart's title says it shows, in the Michel-Levy window's words:
// the light and the colour space, and "as seen by the eye" for the eye's
// settings; every setting when the polars, the observer or a compensator
// differ from the classic chart's too.
std::string ChartTitle(const EngineChoice& choice);

// The colour space's name, as the radio buttons and profiles say it.
std::string SpaceName(OutputSpace space);

// A compensator plate's name, e.g. "red plate (551 nm)".
std::string PlateName(double retardation);

// One line naming every setting in effect but the range, e.g. "light D65,
// observer CIE 1931 2-degree, polars crossed, compensator none, ..."; on a
// lab chart, the compensator of the strips below the field, if any, and a
// strip of parallel polars below the crossed field.
std::string DescribeEngineChoice(const EngineChoice& choice, double stripPlate = 0, bool bothPolars = false);

// The range of a table, e.g. "range 0:2497.5:2.5 nm".
std::string DescribeRange(const RetardationRange& range);
