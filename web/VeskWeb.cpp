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

// Reads the job the arguments ask for; returns why not, or nothing.
std::string ReadArguments(const char* lines, Job& job)
{
    const ReadCommand read = ReadCommandLine(Words(lines));
    std::string error = read.error;
    if (error.empty()) error = CheckCombination(read.given);
    if (error.empty()) error = ReadJob(read.given, job);
    return error;
}

// The Michel-Levy page of the last arguments laid out, and its field:
// pointing asks for every move of the pointer.
struct LaidOutPage {
    std::string arguments;
    MichelLevyPage page;
    MichelLevyField field;
};
LaidOutPage g_page;

// The page of a job read from these arguments, laid out unless it is the last one.
const LaidOutPage& LayOut(const char* arguments, const Job& job)
{
    if (g_page.arguments.empty() || g_page.arguments != arguments) {
        g_page.page = LabPage(job.choice, job.lab);
        g_page.field = FieldOf(g_page.page, TextWidth);
        g_page.arguments = arguments;
    }
    return g_page;
}

// The page of these arguments, or none when they ask for no page.
const LaidOutPage* PageOf(const char* arguments)
{
    if (!g_page.arguments.empty() && g_page.arguments == arguments) return &g_page;
    Job job;
    if (!ReadArguments(arguments, job).empty()) return nullptr;
    return &LayOut(arguments, job);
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
    if (std::string error = ReadArguments(arguments, job); !error.empty()) return Answer(std::move(error), true);
    try {
        // As a fresh vesk-export: the classic chart's image starts over
        // from zeros, profile slot included.
        g_tiffImage.fill(0);
        InitTiffImage();
        // A Michel-Levy chart's page is laid out once, for the chart and
        // for pointing at it.
        if (job.chart == ChartKind::MichelLevy && job.allDir.empty() && !job.output.standardOutput)
            return Answer(MichelLevyFile(ChartFormatOf(job), job.choice, job.lab, LayOut(arguments, job).page), false);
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
