#pragma once
// The optics engine's options of vesk-export: reading them, checking them
// against each other, and naming the settings in effect.

#include <map>
#include <optional>
#include <string>

#include "colour/ColorSpace.h"
#include "colour/Illuminant.h"
#include "optics/Engine.h"
#include "text/NumberText.h"

struct EngineChoice {
    EngineSettings settings;
    std::string lightName;
    Illuminant illuminant = 0;  // the light's code when it is one of the eleven
    bool given = false;         // some option beyond the classic space and illuminant
};

// The options, as given on the command line: each name with its value
// (empty for the flags --subtract and --as-seen).
using EngineOptionValues = std::map<std::string, std::string>;

// Whether name is one of the engine's options, and whether it takes a value.
bool IsEngineOption(const std::string& name);
bool EngineOptionTakesValue(const std::string& name);

// Reads the engine's settings from the options and the illuminant's and
// colour space's words (empty for the defaults); readFile gives the text of
// a --spectrum file. Returns the settings, or the usage error's text.
struct EngineChoiceOrError {
    std::optional<EngineChoice> choice;
    std::string error;
};
// The text of a data file, or nothing when it cannot be read.
using DataFileReader = std::optional<std::string> (*)(const std::string& path);
EngineChoiceOrError ReadEngineChoice(const EngineOptionValues& options, const std::string& illuminant,
                                     const std::string& colorSpace, DataFileReader readFile = nullptr);

// A compensator plate's retardation from red, quarter or a number of nm;
// returns the usage error's text, empty when the word names a plate.
std::string ReadPlate(const std::string& word, double& retardation);

// What a chart's title says it shows: the illuminant and the colour space
// for the classic settings, every setting otherwise.
std::string ChartTitle(const EngineChoice& choice);

// The colour space's name, as the radio buttons and profiles say it.
std::string SpaceName(OutputSpace space);

// A compensator plate's name, e.g. "red plate (551 nm)".
std::string PlateName(double retardation);

// One line naming every setting in effect but the range, e.g. "light D65,
// observer CIE 1931 2-degree, polars crossed, compensator none, ...".
std::string DescribeEngineChoice(const EngineChoice& choice);

// The range of a table, e.g. "range 0:2497.5:2.5 nm".
std::string DescribeRange(const RetardationRange& range);
