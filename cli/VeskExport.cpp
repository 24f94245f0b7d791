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

#include "colour/ChoiceLabels.h"
#include "cli/ChartExport.h"
#include "cli/ExportChoice.h"
#include "export/TiffImage.h"
#include "platform/CFileException.h"
#include "platform/CommandLine.h"
#include "platform/ConsoleText.h"
#include "platform/VersionInfo.h"

namespace {

constexpr int ExitFileError = 1;
constexpr int ExitUsage = 2;

const char Program[] = "vesk-export";

const char Usage[] =
    "Usage: vesk-export [--color-space NAME] [--illuminant NAME] -o FILE\n"
    "       vesk-export --all DIR\n"
    "       vesk-export --michel-levy [--paper a4|letter] [--color-space NAME] [--illuminant NAME] -o FILE.pdf\n"
    "       vesk-export --michel-levy [--paper a4|letter] --all DIR\n"
    "       vesk-export --help | --version\n"
    "\n"
    "Writes the interference colour chart as a TIFF file with an embedded ICC\n"
    "profile, the same bytes that vesk saves, or the Michel-Levy chart as a\n"
    "colour-managed PDF. Defaults: sRGB, D65 and A4.\n"
    "  --color-space NAME  sRGB or CIE RGB\n"
    "  --illuminant NAME   EEW, D32, D33, D40, D50, D55, D65, D68, D73, D95 or CIE A\n"
    "  -o FILE             the file to write\n"
    "  --all DIR           write all 22 charts into DIR, named after space and illuminant\n"
    "  --michel-levy       the Michel-Levy chart (PDF) instead of the strip (TIFF)\n"
    "  --paper SIZE        a4 or letter, landscape, for --michel-levy\n"
    "Names are matched without regard to case, spaces or hyphens.\n";

int UsageError(const std::string& message)
{
    std::fprintf(stderr, "%s: %s\nTry '%s --help'.\n", Program, message.c_str(), Program);
    return ExitUsage;
}

std::string ValidNames(bool spaces)
{
    std::string list;
    if (spaces) {
        list = std::string(ColorSpaceLabel(Srgb)) + ", " + std::string(ColorSpaceLabel(CieRgb));
    } else {
        for (std::string_view label : IlluminantLabels) list += (list.empty() ? "" : ", ") + std::string(label);
    }
    return list;
}

struct Options {
    ColorSpace space = Srgb;
    Illuminant illuminant = D65;
    std::string output;
    std::string allDir;
    bool michelLevy = false;
    std::optional<Paper> paper;
};

std::optional<Paper> ParsePaper(std::string name)
{
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (name == "a4") return Paper::A4;
    if (name == "letter") return Paper::Letter;
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args = CommandLineArguments(argc, argv);
    Options options;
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
        if (arg == "--michel-levy") {
            if (value) return UsageError("option " + arg + " takes no value");
            if (!given.insert(arg).second) return UsageError("option " + arg + " given twice");
            options.michelLevy = true;
            continue;
        }
        const bool takesValue = arg == "--color-space" || arg == "--illuminant" || arg == "-o" ||
                                arg == "--output" || arg == "--all" || arg == "--paper";
        if (!takesValue) return UsageError("unknown option " + arg);
        if (!given.insert(arg == "-o" ? "--output" : arg).second) return UsageError("option " + arg + " given twice");
        if (!value) {
            if (i + 1 >= args.size()) return UsageError("option " + arg + " needs a value");
            value = args[++i];
        }
        if (value->empty()) return UsageError("option " + arg + " needs a value");
        if (arg == "--color-space") {
            const auto space = ParseColorSpace(*value);
            if (!space) return UsageError("unknown colour space \"" + *value + "\"; valid: " + ValidNames(true));
            options.space = *space;
        } else if (arg == "--illuminant") {
            const auto code = ParseIlluminant(*value);
            if (!code) return UsageError("unknown illuminant \"" + *value + "\"; valid: " + ValidNames(false));
            options.illuminant = *code;
        } else if (arg == "--paper") {
            options.paper = ParsePaper(*value);
            if (!options.paper) return UsageError("unknown paper \"" + *value + "\"; valid: a4, letter");
        } else if (arg == "--all") {
            options.allDir = *value;
        } else {
            options.output = *value;
        }
    }
    if (!options.output.empty() && !options.allDir.empty()) return UsageError("give -o FILE or --all DIR, not both");
    if (options.output.empty() && options.allDir.empty()) return UsageError("give -o FILE or --all DIR");
    if (options.paper && !options.michelLevy) return UsageError("option --paper is for --michel-levy only");
    // --all writes every space and illuminant: a choice of one would be ignored.
    for (const char* choice : {"--color-space", "--illuminant"})
        if (!options.allDir.empty() && given.count(choice))
            return UsageError(std::string("option ") + choice + " does not go with --all");
    const Paper paper = options.paper.value_or(Paper::A4);

    InitTiffImage();
    try {
        if (options.michelLevy && !options.output.empty())
            ExportMichelLevy(options.space, options.illuminant, paper, options.output);
        else if (options.michelLevy)
            ExportAllMichelLevy(options.allDir, paper);
        else if (!options.output.empty())
            ExportChart(options.space, options.illuminant, options.output);
        else
            ExportAllCharts(options.allDir);
    } catch (const CFileException& e) {
        std::fprintf(stderr, "%s: %s\n", Program, e.GetErrorMessage().c_str());
        return ExitFileError;
    }
    return 0;
}
