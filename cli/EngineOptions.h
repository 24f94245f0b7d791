#pragma once
// The optics engine's options of vesk-export: reading them and checking
// them against each other into the engine's choice.

#include <map>
#include <optional>
#include <string>

#include "jobs/DataFile.h"
#include "jobs/EngineChoice.h"

// The options, as given on the command line: each name with its value
// (empty for the flags --subtract and --as-seen).
using EngineOptionValues = std::map<std::string, std::string>;

// Reads the engine's settings from the options and the illuminant's and
// colour space's words (empty for the defaults); readFile gives the text of
// a --spectrum file. Returns the settings, or the usage error's text.
struct EngineChoiceOrError {
    std::optional<EngineChoice> choice;
    std::string error;
};
// The text of a data file, or why it cannot be read.
using DataFileReader = FileBytes (*)(const std::string& path);
EngineChoiceOrError ReadEngineChoice(const EngineOptionValues& options, const std::string& illuminant,
                                     const std::string& colorSpace, DataFileReader readFile = nullptr);

// A compensator plate's retardation from red, quarter or a number of nm;
// returns the usage error's text, empty when the word names a plate.
std::string ReadPlate(const std::string& word, double& retardation);
