#include "cli/ExportJob.h"

#include <cstdio>

#include "chart/ChartData.h"
#include "cli/DataFile.h"
#include "cli/EngineOptions.h"
#include "export/PdfText.h"
#include "export/TiffImage.h"
#include "platform/ConsoleText.h"
#include "platform/PathKind.h"
#include "text/InputText.h"
#include "text/NameText.h"

namespace {

std::optional<Paper> ParsePaper(const std::string& word)
{
    const std::string name = LowerAscii(word);
    if (name == "a4") return Paper::A4;
    if (name == "letter") return Paper::Letter;
    return std::nullopt;
}

}  // namespace

std::string ReadJob(GivenOptions given, Job& job)
{
    const auto value = [&given](const char* name) { return given.count(name) ? given.at(name) : std::string(); };
    if (given.count("--michel-levy")) job.chart = ChartKind::MichelLevy;
    if (given.count("--birefringence-chart")) job.chart = ChartKind::Birefringence;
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
            const DataFileText file = ReadDataFile(minerals);
            if (!file.error.empty()) return "cannot read the minerals file " + QuotedInput(minerals) + ": " + file.error;
            try {
                job.lab.minerals = ParseMinerals(file.text);
            } catch (const DataError& e) {
                return "the minerals file " + QuotedInput(minerals) + ", " + e.what();
            }
        }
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
        job.output = CheckOutputName(name, job.table ? OutputKind::Table : job.chart ? OutputKind::Chart : OutputKind::Strip,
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
