// vesk-export: writes interference colour charts without the window, for
// scripts and batch work. A chart it writes is byte for byte the file that
// "SAVE" writes after "OK" with the same choice.

#include <cctype>
#include <cstdio>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "jobs/ChartExport.h"
#include "cli/DataFile.h"
#include "cli/EngineOptions.h"
#include "jobs/OutputName.h"
#include "cli/ExportChoice.h"
#include "export/TiffImage.h"
#include "platform/CFileException.h"
#include "platform/CommandLine.h"
#include "platform/ConsoleText.h"
#include "platform/VersionInfo.h"
#include "text/NameText.h"

namespace {

constexpr int ExitFileError = 1;
constexpr int ExitUsage = 2;

const char Program[] = "vesk-export";

const char Usage[] =
    "Usage: vesk-export [--color-space NAME] [--illuminant NAME] [ENGINE OPTION...] -o FILE.tif|FILE.png\n"
    "       vesk-export --table [--color-space NAME] [--illuminant NAME] [ENGINE OPTION...] -o FILE.csv\n"
    "       vesk-export --all DIR\n"
    "       vesk-export --michel-levy [CHART OPTION...] [--color-space NAME] [--illuminant NAME]\n"
    "                   [ENGINE OPTION...] -o FILE.pdf|FILE.svg\n"
    "       vesk-export --birefringence-chart [CHART OPTION...] [--color-space NAME] [--illuminant NAME]\n"
    "                   [ENGINE OPTION...] -o FILE.pdf|FILE.svg\n"
    "       vesk-export --michel-levy [--paper a4|letter] [--minerals none|FILE.csv] --all DIR\n"
    "       vesk-export --help | --version\n"
    "\n"
    "Writes the interference colour chart as a TIFF file with an embedded ICC\n"
    "profile, the same bytes that vesk saves, or as PNG; the Michel-Levy chart\n"
    "or the birefringence-thickness chart as a colour-managed PDF or SVG; or the\n"
    "computed table as CSV. The file's extension says the format; a name\n"
    "without one gets the output's own. Defaults: sRGB, D65 and A4.\n"
    "  --color-space NAME  sRGB, CIE RGB or Display P3\n"
    "  --illuminant NAME   EEW, D32, D33, D40, D50, D55, D65, D68, D73, D95 or CIE A;\n"
    "                      blackbody:K or daylight:K for a temperature in kelvin\n"
    "  -o FILE             the file to write\n"
    "  --all DIR           write all 22 charts into DIR, named after space and illuminant\n"
    "  --michel-levy       the Michel-Levy chart instead of the strip\n"
    "  --birefringence-chart  birefringence (0 to 0.2) against thickness (0 to 50 um)\n"
    "  --table             the computed table as CSV: retardation, XYZ, linear RGB, bytes\n"
    "Chart options:\n"
    "  --paper SIZE        a4 or letter, landscape\n"
    "  --minerals LIST     none, or a CSV file of name,min,max,source lines; the\n"
    "                      built-in list of common minerals otherwise\n"
    "  --compensator C     strips below the Michel-Levy chart with the plate C\n"
    "                      (red, quarter or nm) added and subtracted\n"
    "Engine options, computing the colours for other lamps, polars, plates and eyes\n"
    "(the strip's ImageDescription and the chart's title then name them):\n"
    "  --spectrum FILE.csv a measured lamp: wavelength,power lines, 380 to 780 nm\n"
    "  --observer 2|10     the CIE 1931 2-degree or CIE 1964 10-degree observer\n"
    "  --polars P          crossed, parallel, or the analyser's angle in degrees\n"
    "  --compensator C     for the strip and the table: red (551 nm), quarter\n"
    "                      (147 nm) or a retardation in nm, added to the plate's\n"
    "  --subtract          the compensator's slow direction across the plate's\n"
    "  --adapt A           none, bradford or cat16: the eye adapted to the lamp\n"
    "  --gamut G           clip, or hue: keep lightness and hue, reduce chroma\n"
    "  --normalise N       max (the table's largest value is 1) or white (the lamp's)\n"
    "  --range A:B:S       retardations from A to B nm in steps of S, for --table\n"
    "  --as-seen           short for --adapt bradford --gamut hue --normalise white\n"
    "Names are matched without regard to case, spaces or hyphens.\n";

int UsageError(const std::string& message)
{
    std::fprintf(stderr, "%s: %s\nTry '%s --help'.\n", Program, message.c_str(), Program);
    return ExitUsage;
}

struct Options {
    ColorSpace space = Srgb;
    Illuminant illuminant = D65;
    std::string output;
    std::string allDir;
    std::optional<ChartKind> chart;
    std::optional<Paper> paper;
    std::optional<std::string> minerals;
};

std::optional<Paper> ParsePaper(const std::string& word)
{
    const std::string name = LowerAscii(word);
    if (name == "a4") return Paper::A4;
    if (name == "letter") return Paper::Letter;
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args = CommandLineArguments(argc, argv);
    Options options;
    EngineOptionValues engine;
    std::string spaceWord, illuminantWord;
    std::set<std::string> given;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        std::optional<std::string> value;
        if (const auto eq = arg.find('='); arg.starts_with("--") && eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg.resize(eq);
        }
        if (arg == "--help" || arg == "-h" || arg == "--version") {
            if (value) return UsageError("option " + arg + " takes no value");
            if (arg == "--version") return PrintForExit(Program, std::string(Program) + " " + Version.productVersionText + "\n");
            return PrintForExit(Program, Usage);
        }
        const bool engineOption = IsEngineOption(arg);
        const bool chartFlag = arg == "--michel-levy" || arg == "--birefringence-chart";
        if (chartFlag || (engineOption && !EngineOptionTakesValue(arg))) {
            if (value) return UsageError("option " + arg + " takes no value");
            if (!given.insert(arg).second) return UsageError("option " + arg + " given twice");
            if (chartFlag && options.chart) return UsageError("give --michel-levy or --birefringence-chart, not both");
            if (chartFlag)
                options.chart = arg == "--michel-levy" ? ChartKind::MichelLevy : ChartKind::Birefringence;
            else
                engine[arg] = "";
            continue;
        }
        const bool takesValue = engineOption || arg == "--color-space" || arg == "--illuminant" || arg == "-o" ||
                                arg == "--output" || arg == "--all" || arg == "--paper" || arg == "--minerals";
        if (!takesValue) return UsageError("unknown option " + arg);
        if (!given.insert(arg == "-o" ? "--output" : arg).second) return UsageError("option " + arg + " given twice");
        if (!value) {
            if (i + 1 >= args.size()) return UsageError("option " + arg + " needs a value");
            value = args[++i];
        }
        if (value->empty()) return UsageError("option " + arg + " needs a value");
        if (engineOption) {
            engine[arg] = *value;
        } else if (arg == "--color-space") {
            spaceWord = *value;
        } else if (arg == "--illuminant") {
            illuminantWord = *value;
        } else if (arg == "--paper") {
            options.paper = ParsePaper(*value);
            if (!options.paper) return UsageError("unknown paper \"" + *value + "\"; valid: a4, letter");
        } else if (arg == "--minerals") {
            options.minerals = *value;
        } else if (arg == "--all") {
            options.allDir = *value;
        } else {
            options.output = *value;
        }
    }
    if (!options.output.empty() && !options.allDir.empty()) return UsageError("give -o FILE or --all DIR, not both");
    if (options.output.empty() && options.allDir.empty()) return UsageError("give -o FILE or --all DIR");
    for (const char* chartOption : {"--paper", "--minerals"})
        if (given.count(chartOption) && !options.chart)
            return UsageError(std::string("option ") + chartOption + " is for --michel-levy and --birefringence-chart only");
    const bool table = engine.count("--table") > 0;
    if (table && options.chart) return UsageError("give --table or a chart, not both");

    // On a chart, a compensator makes the strips below it: the field itself
    // shows the plate alone, as a Michel-Levy chart does.
    LabChart lab;
    lab.paper = options.paper.value_or(Paper::A4);
    if (options.chart && engine.count("--compensator")) {
        if (*options.chart == ChartKind::Birefringence)
            return UsageError("option --compensator makes strips of the Michel-Levy chart, not of the birefringence chart");
        if (engine.count("--subtract"))
            return UsageError("option --subtract is for the strip and the table: a chart's strips show the plate added "
                              "and subtracted");
        const std::string error = ReadPlate(engine["--compensator"], lab.stripPlate);
        if (!error.empty()) return UsageError(error);
        engine.erase("--compensator");
    }
    if (options.chart) {
        if (!options.minerals) {
            lab.minerals = BuiltInMinerals();
        } else if (*options.minerals != "none") {
            const std::optional<std::string> text = ReadDataFile(*options.minerals);
            if (!text)
                return UsageError("cannot read the minerals file \"" + *options.minerals +
                                  "\": it must be a readable file of at most 1 MiB");
            try {
                lab.minerals = ParseMinerals(*text);
            } catch (const DataError& e) {
                return UsageError("the minerals file \"" + *options.minerals + "\", " + e.what());
            }
        }
    }
    // --all writes every space and illuminant of the classic charts: a choice
    // of one, or the engine's settings, would be ignored.
    if (!options.allDir.empty()) {
        for (const char* choice : {"--color-space", "--illuminant"})
            if (given.count(choice)) return UsageError(std::string("option ") + choice + " does not go with --all");
        if (!engine.empty()) return UsageError("option " + engine.begin()->first + " does not go with --all");
        if (options.chart == ChartKind::Birefringence)
            return UsageError("option --birefringence-chart does not go with --all");
        if (lab.stripPlate > 0) return UsageError("option --compensator does not go with --all");
    }
    const EngineChoiceOrError read = ReadEngineChoice(engine, illuminantWord, spaceWord, ReadDataFile);
    if (!read.choice) return UsageError(read.error);
    const EngineChoice& choice = *read.choice;
    if (engine.count("--range") && !table)
        return UsageError("option --range is for --table only: the strip and the charts show 0 to 2497.5 nm");

    OutputName output;
    if (!options.output.empty()) {
        output = CheckOutputName(options.output, table           ? OutputKind::Table
                                                 : options.chart ? OutputKind::Chart
                                                                 : OutputKind::Strip);
        if (!output.error.empty()) return UsageError(output.error);
    }
    // The classic strip keeps the classic path: its bytes stay those of the window's "SAVE".
    if (choice.classic) {
        if (!spaceWord.empty()) options.space = *ParseColorSpace(spaceWord);
        if (!illuminantWord.empty()) options.illuminant = *ParseIlluminant(illuminantWord);
    }

    InitTiffImage();
    try {
        if (!options.allDir.empty() && options.chart)
            ExportAllMichelLevy(options.allDir, lab);
        else if (!options.allDir.empty())
            ExportAllCharts(options.allDir);
        else if (table)
            ExportTable(choice, output.path);
        else if (options.chart)
            ExportLabChart(*options.chart, output.extension == "svg" ? ChartFormat::Svg : ChartFormat::Pdf, choice, lab,
                           output.path);
        else if (output.extension == "png")
            ExportStripPng(choice, output.path);
        else if (!choice.classic)
            ExportEngineChart(choice, output.path);
        else
            ExportChart(options.space, options.illuminant, output.path);
    } catch (const CFileException& e) {
        std::fprintf(stderr, "%s: %s\n", Program, e.GetErrorMessage().c_str());
        return ExitFileError;
    } catch (const NoLightError& e) {
        return UsageError(e.what());
    }
    return 0;
}
