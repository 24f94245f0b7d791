#pragma once
// vesk-export's command line: the table of its options, reading the words
// into the options given, and the table of options that do not go
// together.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class OptionKind {
    Answer,  // answered at once: --help, --version
    Output,  // where the files go
    Choice,  // the classic colour space and illuminant
    Chart,   // a lab chart and what it shows
    Engine,  // the optics engine's settings
    Figure,  // an interference figure and what it shows
    Photo,   // a photograph read at a spot
};

struct OptionSpec {
    std::string_view name;
    bool takesValue;
    OptionKind kind;
    std::string_view same = {};  // the name this one is another spelling of
};

inline constexpr OptionSpec CommandOptions[] = {
    {"--help", false, OptionKind::Answer},
    {"-h", false, OptionKind::Answer, "--help"},
    {"--version", false, OptionKind::Answer},
    {"--output", true, OptionKind::Output},
    {"-o", true, OptionKind::Output, "--output"},
    {"--all", true, OptionKind::Output},
    {"--color-space", true, OptionKind::Choice},
    {"--illuminant", true, OptionKind::Choice},
    {"--michel-levy", false, OptionKind::Chart},
    {"--birefringence-chart", false, OptionKind::Chart},
    {"--paper", true, OptionKind::Chart},
    {"--minerals", true, OptionKind::Chart},
    {"--mineral-lines", false, OptionKind::Chart},
    {"--retardation", true, OptionKind::Chart},
    {"--observer", true, OptionKind::Engine},
    {"--polars", true, OptionKind::Engine},
    {"--compensator", true, OptionKind::Engine},
    {"--adapt", true, OptionKind::Engine},
    {"--gamut", true, OptionKind::Engine},
    {"--normalise", true, OptionKind::Engine},
    {"--range", true, OptionKind::Engine},
    {"--spectrum", true, OptionKind::Engine},
    {"--dispersion", true, OptionKind::Engine},
    {"--thickness", true, OptionKind::Engine},
    {"--subtract", false, OptionKind::Engine},
    {"--as-seen", false, OptionKind::Engine},
    {"--table", false, OptionKind::Engine},
    {"--interference-figure", false, OptionKind::Figure},
    {"--crystal", true, OptionKind::Figure},
    {"--view", true, OptionKind::Figure},
    {"--aperture", true, OptionKind::Figure},
    {"--plate", true, OptionKind::Figure},
    {"--stage", true, OptionKind::Figure},
    {"--tilt", true, OptionKind::Figure},
    {"--two-v", true, OptionKind::Figure},
    {"--size", true, OptionKind::Figure},
    {"--read-photo", true, OptionKind::Photo},
    {"--at", true, OptionKind::Photo},
    {"--white", true, OptionKind::Photo},
    {"--spot", true, OptionKind::Photo},
    {"--known", true, OptionKind::Photo},
};

// The options given, each under its own name (--output for -o), with its
// value (empty for a flag).
using GivenOptions = std::map<std::string, std::string>;

// What the words ask for: the options, or --help or --version to answer at
// once, or the usage error's text.
struct ReadCommand {
    GivenOptions given;
    std::string answer;  // "--help" or "--version"
    std::string error;
};
ReadCommand ReadCommandLine(const std::vector<std::string>& words);

// The usage error's text for the first pair of options given that do not
// go together, or for an option given without the one it needs; empty when
// the options fit.
std::string CheckCombination(const GivenOptions& given);
