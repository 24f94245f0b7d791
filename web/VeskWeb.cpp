// What the page asks of the core: every file vesk-export writes, from the
// same options, as bytes; where a point of a Michel-Levy page lies; and the
// read-out of a point, in the desktop window's words.

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "chart/MichelLevyReading.h"
#include "cli/ExportJob.h"
#include "export/PdfText.h"
#include "export/TiffImage.h"
#include "optics/Engine.h"
#include "text/NumberText.h"

namespace {

std::string g_result;  // the last answer, which the page copies out
bool g_failed = false;

// vesk-export's arguments, one a line.
std::vector<std::string> Words(const char* lines)
{
    std::vector<std::string> words;
    std::istringstream in(lines);
    for (std::string word; std::getline(in, word);) words.push_back(word);
    return words;
}

// The job the arguments ask for, or why not.
bool ReadArguments(const char* lines, Job& job)
{
    const ReadCommand read = ReadCommandLine(Words(lines));
    std::string error = read.error;
    if (error.empty()) error = CheckCombination(read.given);
    if (error.empty()) error = ReadJob(read.given, job);
    if (error.empty()) return true;
    g_result = error;
    return false;
}

// The Michel-Levy page of the last arguments asked about, and its field:
// pointing asks for every move of the pointer.
struct LaidOutPage {
    std::string arguments;
    MichelLevyPage page;
    MichelLevyField field;
};

const LaidOutPage* PageOf(const char* arguments)
{
    static LaidOutPage last;
    if (!last.arguments.empty() && last.arguments == arguments) return &last;
    Job job;
    if (!ReadArguments(arguments, job)) return nullptr;
    last.page = LabPage(job.choice, job.lab);
    last.field = FieldOf(last.page, TextWidth);
    last.arguments = arguments;
    return &last;
}

const char* Answer(std::string text, bool failed)
{
    g_result = std::move(text);
    g_failed = failed;
    return g_result.data();
}

}  // namespace

extern "C" {

// The file vesk-export writes for these arguments (with -o naming the
// format), or the message it gives; vesk_failed says which.
const char* vesk_export(const char* arguments)
{
    Job job;
    if (!ReadArguments(arguments, job)) return Answer(g_result, true);
    try {
        // As a fresh vesk-export: the classic chart's image starts over
        // from zeros, profile slot included.
        g_tiffImage.fill(0);
        InitTiffImage();
        // A Michel-Levy chart's page is laid out once, for the chart and
        // for pointing at it.
        if (job.chart == ChartKind::MichelLevy && job.allDir.empty() && !job.output.standardOutput)
            if (const LaidOutPage* laid = PageOf(arguments))
                return Answer(MichelLevyFile(job.output.extension == "svg" ? ChartFormat::Svg : ChartFormat::Pdf,
                                             job.choice, job.lab, laid->page),
                              false);
        return Answer(JobFile(job), false);
    } catch (const NoLightError& e) {
        return Answer(e.what(), true);
    }
}

int vesk_size() { return static_cast<int>(g_result.size()); }
int vesk_failed() { return g_failed; }

// What lies at a point (x, y, in points from the page's bottom left) of the
// Michel-Levy page these arguments draw: "field", "added" or "subtracted"
// and the retardation of the column there, or nothing off the field.
const char* vesk_locate(const char* arguments, double x, double y)
{
    try {
        const LaidOutPage* laid = PageOf(arguments);
        if (!laid) return Answer("", true);
        const MichelLevyField& f = laid->field;
        if (x < f.left || x >= f.right || y < f.stripsBottom || y > f.top) return Answer("", false);
        const double step = ChartRetardation / ColorTableRows;
        const double retardation = std::floor(f.Retardation(x) / step) * step;
        const ChartPart part = PartAt(laid->page, f, y);
        const char* name = part == ChartPart::AddedStrip        ? "added"
                           : part == ChartPart::SubtractedStrip ? "subtracted"
                           : part == ChartPart::Field           ? "field"
                                                                : "";
        return Answer(std::string(name) + " " + ShortestText(retardation), false);
    } catch (const NoLightError& e) {
        return Answer(e.what(), true);
    }
}

// The field's edges and the page's size, in points: "left bottom right top width height".
const char* vesk_field(const char* arguments)
{
    try {
        const LaidOutPage* laid = PageOf(arguments);
        if (!laid) return Answer("", true);
        const MichelLevyField& f = laid->field;
        const PageSize size = SizeOf(laid->page.paper);
        std::string text;
        for (double v : {f.left, f.bottom, f.right, f.top, size.width, size.height})
            text.append(ShortestText(v)).append(" ");
        return Answer(text, false);
    } catch (const NoLightError& e) {
        return Answer(e.what(), true);
    }
}

// The read-out of the field at a retardation and a section's thickness.
const char* vesk_reading(double retardation, double thickness)
{
    return Answer(PointReadingText(retardation, thickness), false);
}

// The read-out of a compensator strip of a plate of so many nm.
const char* vesk_strip_reading(double retardation, double plate, int added)
{
    return Answer(StripReadingText(retardation, plate, PlateName(plate), added != 0), false);
}

}  // extern "C"
