#include "cli/ExportJob.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "chart/ChartData.h"
#include "jobs/DataFile.h"
#include "cli/EngineOptions.h"
#include "export/PdfText.h"
#include "export/TiffImage.h"
#include "platform/system/ConsoleText.h"
#include "platform/system/PathKind.h"
#include "text/InputText.h"
#include "text/NameText.h"
#include "text/NumberText.h"

namespace {

std::optional<Paper> ParsePaper(const std::string& word)
{
    const std::string name = LowerAscii(word);
    if (name == "a4") return Paper::A4;
    if (name == "letter") return Paper::Letter;
    return std::nullopt;
}

// A number option's value, within low to high, into into; nothing given
// leaves into as it is. The usage error, or empty.
std::string NumberOption(const GivenOptions& given, const char* option, double low, double high, double& into)
{
    if (!given.count(option)) return {};
    const std::string& word = given.at(option);
    const std::optional<double> v = ParseNumber(word);
    if (!v || *v < low || *v > high)
        return "option " + std::string(option) + " takes a number from " + ShortestText(low) + " to " +
               ShortestText(high) + ", not " + QuotedInput(word);
    into = *v;
    return {};
}

// An interference figure's options, and the thickness of its section,
// which the engine's options then do not read.
std::string ReadFigure(GivenOptions& given, FigureJob& figure)
{
    const auto value = [&given](const char* name) { return given.count(name) ? given.at(name) : std::string(); };
    const std::string crystal = given.count("--crystal") ? FoldName(value("--crystal")) : "quartz";
    std::string names;
    for (const CrystalExample& c : BuiltInCrystals()) {
        names += (names.empty() ? "" : ", ") + c.name;
        if (FoldName(c.name) == crystal) figure = {c.name, {c.crystal}, std::nullopt};
    }
    if (figure.crystal.empty()) return "unknown crystal " + QuotedInput(value("--crystal")) + "; valid: " + names;
    FigureSettings& s = figure.settings;
    if (given.count("--view")) {
        const std::string view = FoldName(value("--view"));
        if (view == "opticaxis") s.view = FigureView::OpticAxis;
        else if (view == "acutebisectrix") s.view = FigureView::AcuteBisectrix;
        else if (view == "opticnormal" || view == "flash") s.view = FigureView::OpticNormal;
        else return "unknown view " + QuotedInput(value("--view")) + "; valid: optic-axis, acute-bisectrix, optic-normal";
    }
    const auto number = [&](const char* option, double low, double high, double& into) {
        return NumberOption(given, option, low, high, into);
    };
    double size = s.size;
    for (const std::string& error : {number("--thickness", 0.1, 1000, s.thickness), number("--aperture", 0.05, 0.95, s.aperture),
                                     number("--stage", -360, 360, s.stageDegrees), number("--tilt", -60, 60, s.tiltDegrees),
                                     number("--size", 64, 2048, size)})
        if (!error.empty()) return error;
    if (size != static_cast<int>(size)) return "option --size takes a whole number of pixels, not " + QuotedInput(value("--size"));
    s.size = static_cast<int>(size);
    if (given.count("--plate") && FoldName(value("--plate")) != "none")
        if (const std::string error = ReadPlate(value("--plate"), s.accessory); !error.empty()) return error;
    if (given.count("--two-v")) {
        double twoVz = 0;
        if (const std::string error = number("--two-v", 0, LargestTwoVz, twoVz); !error.empty()) return error;
        SetTwoVz(figure, twoVz);
    }
    given.erase("--thickness");
    return {};
}

}  // namespace

// "X,Y" in whole pixels.
std::optional<PhotoPoint> ParsePoint(const std::string& word)
{
    const std::size_t comma = word.find(',');
    if (comma == std::string::npos) return std::nullopt;
    const auto x = ParseNumber(word.substr(0, comma)), y = ParseNumber(word.substr(comma + 1));
    if (!x || !y || *x != std::floor(*x) || *y != std::floor(*y) || std::abs(*x) > 1e6 || std::abs(*y) > 1e6)
        return std::nullopt;
    return PhotoPoint{static_cast<int>(*x), static_cast<int>(*y)};
}

// A photograph's spot, its white and the section's thickness.
std::string ReadPhotoSpotOptions(GivenOptions& given, Job& job)
{
    const auto value = [&given](const char* name) { return given.count(name) ? given.at(name) : std::string(); };
    job.photo = value("--read-photo");
    for (const char* option : {"--at", "--white"}) {
        if (!given.count(option)) continue;
        const std::optional<PhotoPoint> point = ParsePoint(value(option));
        if (!point) return "option " + std::string(option) + " takes X,Y in whole pixels, not " + QuotedInput(value(option));
        (std::string(option) == "--at" ? job.spot.at : job.spot.white.emplace()) = *point;
    }
    if (given.count("--spot")) {
        const std::optional<double> r = ParseNumber(value("--spot"));
        if (!r || *r < 0 || *r > 100 || *r != std::floor(*r))
            return "option --spot takes a radius of 0 to 100 whole pixels, not " + QuotedInput(value("--spot"));
        job.spot.radius = static_cast<int>(*r);
    }
    // --known X,Y:quartz[;X,Y:quartz ...]: grains of one mineral that set the thickness.
    if (given.count("--known")) {
        const std::string list = value("--known");
        for (std::size_t from = 0; from <= list.size();) {
            const std::size_t end = std::min(list.find(';', from), list.size());
            const std::string item = list.substr(from, end - from);
            const std::size_t colon = item.find(':');
            const std::optional<PhotoPoint> point = ParsePoint(item.substr(0, colon));
            const std::string name = colon == std::string::npos ? "" : FoldName(item.substr(colon + 1));
            const auto mineral = std::find_if(BuiltInMinerals().begin(), BuiltInMinerals().end(),
                                              [&](const Mineral& m) { return FoldName(m.name) == name; });
            if (!point || mineral == BuiltInMinerals().end() || !(mineral->max > 0) ||
                (!job.knownMineral.empty() && job.knownMineral != mineral->name))
                return "option --known takes X,Y:MINERAL of one mineral with a birefringence, such as 120,80:quartz, "
                       "separated by ';', not " + QuotedInput(item);
            job.knownMineral = mineral->name;
            job.known.push_back({*point, mineral->max});
            from = end + 1;
        }
    }
    if (given.count("--thickness")) {
        if (!job.known.empty()) return "give --thickness or --known grains that set it, not both";
        if (const std::string error = NumberOption(given, "--thickness", 0.1, 1000, job.spot.thickness); !error.empty())
            return error;
        given.erase("--thickness");
    }
    return {};
}

std::string ReadJob(GivenOptions given, Job& job)
{
    const auto value = [&given](const char* name) { return given.count(name) ? given.at(name) : std::string(); };
    if (given.count("--read-photo"))
        if (const std::string error = ReadPhotoSpotOptions(given, job); !error.empty()) return error;
    if (given.count("--michel-levy")) job.chart = ChartKind::MichelLevy;
    if (given.count("--birefringence-chart")) job.chart = ChartKind::Birefringence;
    if (given.count("--interference-figure")) {
        job.figure.emplace();
        if (const std::string error = ReadFigure(given, *job.figure); !error.empty()) return error;
    }
    job.table = given.count("--table") > 0;
    job.allDir = value("--all");
    if (const PathKind kind = job.allDir.empty() ? PathKind::Missing : KindOfPath(job.allDir);
        kind == PathKind::File || kind == PathKind::Other)
        return QuotedInput(job.allDir) + " is not a folder: --all writes its charts into one";
    if (given.count("--paper")) {
        const std::optional<Paper> paper = ParsePaper(value("--paper"));
        if (!paper) return "unknown paper " + QuotedInput(value("--paper")) + "; valid: a4, letter";
        job.lab.paper = *paper;
    }
    if (job.chart) {
        // Both polars on a Michel-Levy chart: the field crossed, a strip
        // parallel. Elsewhere the engine's options refuse "both".
        if (*job.chart == ChartKind::MichelLevy && given.count("--polars") && FoldName(value("--polars")) == "both") {
            job.lab.bothPolars = true;
            given.erase("--polars");
        }
        // On a chart, a compensator makes the strips below it: the field
        // itself shows the plate alone, as a Michel-Levy chart does.
        if (given.count("--compensator")) {
            const std::string error = ReadPlate(value("--compensator"), job.lab.stripPlate);
            if (!error.empty()) return error;
            given.erase("--compensator");
        }
        const std::string minerals = value("--minerals");
        if (minerals.empty()) {
            job.lab.minerals = BuiltInMinerals();
        } else if (minerals != "none") {
            const FileBytes file = ReadDataFile(minerals);
            if (!file.error.empty()) return "cannot read the minerals file " + QuotedInput(minerals) + ": " + file.error;
            try {
                job.lab.minerals = ParseMinerals(file.bytes);
            } catch (const DataError& e) {
                return "the minerals file " + QuotedInput(minerals) + ", " + e.what();
            }
        }
        job.lab.mineralLines = given.count("--mineral-lines") > 0;
        if (given.count("--retardation")) {
            const std::optional<double> nm = ParseNumber(value("--retardation"));
            if (!nm || *nm < 500 || *nm > MaxRetardation)
                return "the retardation " + QuotedInput(value("--retardation")) + " is not a field's width of 500 to " +
                       ShortestText(MaxRetardation) + " nm";
            job.lab.retardation = *nm;
        }
        if (job.lab.mineralLines && job.lab.minerals.empty())
            return "option --mineral-lines draws the minerals' lines: it does not go with --minerals none";
        if (const std::string error = CheckMineralRoom(*job.chart, job.lab); !error.empty()) return error;
    }
    EngineOptionValues engine;
    for (const OptionSpec& o : CommandOptions)
        if (o.kind == OptionKind::Engine && given.count(std::string(o.name)))
            engine[std::string(o.name)] = given.at(std::string(o.name));
    const EngineChoiceOrError read = ReadEngineChoice(engine, value("--illuminant"), value("--color-space"), ReadDataFile);
    if (!read.choice) return read.error;
    job.choice = *read.choice;
    if (given.count("--output")) {
        const std::string name = value("--output");
        job.output = CheckOutputName(name,
                                     job.table    ? OutputKind::Table
                                     : job.figure ? OutputKind::Figure
                                     : job.chart  ? OutputKind::Chart
                                                  : OutputKind::Strip,
                                     KindOfPath(name));
        if (!job.output.error.empty()) return job.output.error;
        if (job.output.standardOutput && StandardOutputIsTerminal())
            return "-o - writes the file to standard output, which is a terminal here: redirect it to a file or a pipe";
    }
    // A PDF sets a name in Helvetica or in the font it embeds; an SVG leaves
    // the letters to the viewer's fonts.
    if (job.chart && job.output.extension != "svg") {
        for (const Mineral& m : job.lab.minerals)
            if (const std::optional<char32_t> letter = LetterPdfLacks(m.name)) {
                char code[16];
                std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(*letter));
                return "the minerals file " + QuotedInput(value("--minerals")) + ", line " + std::to_string(m.line) +
                       ": no font of the PDF has the letter " + code + " of " + QuotedInput(m.name) +
                       "; an SVG chart shows it in the viewer's fonts";
            }
    }
    return {};
}
