// What the page asks of the core: every file vesk-export writes, from the
// same options, as bytes; the Michel-Levy page drawn for its canvas; where a
// point of that page lies; and the read-out of a point, in the desktop
// window's words.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "chart/ChartImage.h"
#include "chart/MichelLevyReading.h"
#include "cli/ExportJob.h"
#include "jobs/FieldRule.h"
#include "jobs/SuggestedName.h"
#include "export/PdfText.h"
#include "export/TiffImage.h"
#include "optics/Engine.h"
#include "optics/ScreenColours.h"
#include "text/NumberText.h"
#include "platform/HelpText.h"
#include "web/HelpSection.h"
#include "web/PageCommands.h"

namespace {

std::string g_result;  // the last answer, which the page copies out
bool g_failed = false;
std::vector<std::uint8_t> g_pixels;  // the last page's images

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
    EngineSettings settings;
    MichelLevyPage page;
    MichelLevyField field;
};
LaidOutPage g_page;

// The page of these arguments, laid out unless it is the last one, or none
// when they ask for no page.
const LaidOutPage* PageOf(const char* arguments)
{
    if (!g_page.arguments.empty() && g_page.arguments == arguments) return &g_page;
    Job job;
    if (!ReadArguments(arguments, job).empty()) return nullptr;
    g_page.arguments.clear();
    g_page.settings = job.choice.settings;
    g_page.page = LabPage(job.choice, job.lab);
    g_page.field = FieldOf(g_page.page, TextWidth);
    g_page.arguments = arguments;
    return &g_page;
}

// The window's inputs: 0 the section's thickness, 1 a blackbody's temperature.
const FieldRule& RuleOf(int input) { return input == 0 ? ThicknessField : KelvinField; }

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
        return Answer(JobFile(job), false);
    } catch (const NoLightError& e) {
        return Answer(e.what(), true);
    }
}

// The Michel-Levy page these arguments draw, as commands for the page's
// canvas (see PageCommands), its images' pixels at vesk_pixels. The page is
// laid out once here, for drawing and for pointing at it.
const char* vesk_page(const char* arguments)
{
    Job job;
    if (std::string error = ReadArguments(arguments, job); !error.empty()) return Answer(std::move(error), true);
    try {
        g_page.arguments.clear();
        g_page.settings = job.choice.settings;
        g_page.page = LabPage(job.choice, job.lab);
        const ScreenColours colours(job.choice.settings);
        PageCommands canvas(colours);
        g_page.field = DrawMichelLevy(canvas, g_page.page);
        g_page.arguments = arguments;
        g_pixels = canvas.Pixels();
        return Answer(canvas.Commands(), false);
    } catch (const NoLightError& e) {
        return Answer(e.what(), true);
    }
}

// The last page's images or strip, RGBA, until the next call.
const std::uint8_t* vesk_pixels() { return g_pixels.data(); }

// The strip of the page last drawn, as RGBA pixels in sRGB at vesk_pixels:
// the image of vesk-export's strip, its colours converted by the engine as
// the page's are. Answers the image's width and height.
const char* vesk_strip()
{
    if (g_page.arguments.empty()) return Answer("", true);
    const auto image = std::make_unique<TiffImage>();
    DrawChartPixels(*image, g_page.page.table);
    const ScreenColours colours(g_page.settings);
    const std::uint8_t* rgb = image->data() + PixelAreaOffset;
    g_pixels.resize(std::size_t{4} * TiffImageWidth * TiffImageHeight);
    // The strip is runs of one colour: each is converted once.
    std::array<std::uint8_t, 3> from{0, 0, 0}, to = colours(0, 0, 0);
    for (std::size_t i = 0, o = 0; o < g_pixels.size(); i += 3, o += 4) {
        if (rgb[i] != from[0] || rgb[i + 1] != from[1] || rgb[i + 2] != from[2]) {
            from = {rgb[i], rgb[i + 1], rgb[i + 2]};
            to = colours(from[0], from[1], from[2]);
        }
        g_pixels[o] = to[0];
        g_pixels[o + 1] = to[1];
        g_pixels[o + 2] = to[2];
        g_pixels[o + 3] = 255;
    }
    return Answer(ShortestText(TiffImageWidth) + " " + ShortestText(TiffImageHeight), false);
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
        const std::optional<double> retardation = laid->field.ColumnAt(x, y);
        if (!retardation) return Answer("", false);
        const ChartPart part = PartAt(laid->page, laid->field, y);
        const char* name = part == ChartPart::AddedStrip        ? "added"
                           : part == ChartPart::SubtractedStrip ? "subtracted"
                           : part == ChartPart::Field           ? "field"
                                                                : "";
        return Answer(std::string(name) + " " + ShortestText(*retardation), false);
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

// An input's limits, "low high".
const char* vesk_input_limits(int input)
{
    return Answer(ShortestText(RuleOf(input).low) + " " + ShortestText(RuleOf(input).high), false);
}

// The number an input's text is, or why it is refused and the current value stays.
const char* vesk_input_value(int input, const char* text, double current)
{
    if (const auto value = NumberWithin(RuleOf(input), text)) return Answer(ShortestText(*value), false);
    return Answer(RefusalText(RuleOf(input), text, current), true);
}

// The read-out of the field at a retardation and a section's thickness.
const char* vesk_reading(double retardation, double thickness)
{
    return Answer(PointReadingText(retardation, thickness, g_page.settings), false);
}

// What the pin carries beside it, as the window's pin does.
const char* vesk_pin_label(double retardation, double thickness)
{
    return Answer(PinLabelText(retardation, thickness), false);
}

// The read-out of a compensator strip of a plate of so many nm.
const char* vesk_strip_reading(double retardation, double plate, int added)
{
    return Answer(StripReadingText(retardation, plate, PlateName(plate), added != 0), false);
}

// The name a download of these arguments is offered under.
const char* vesk_suggested_name(const char* arguments)
{
    Job job;
    if (std::string error = ReadArguments(arguments, job); !error.empty()) return Answer(std::move(error), true);
    const char* what = !job.chart                             ? (job.table ? "table" : "strip")
                       : *job.chart == ChartKind::MichelLevy ? "michel-levy"
                                                              : "birefringence-chart";
    return Answer(SuggestedName(what, job.choice, job.lab, job.output.extension), false);
}

// The help's section on reading the colours, as HTML: the page's panel says what the window's help says.
const char* vesk_reasoning() { return Answer(HelpSectionHtml(HelpText, "Reading interference colours"), false); }

}  // extern "C"
