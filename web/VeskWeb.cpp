// What the page asks of the core, in plain numbers: its choice, the file
// of each kind vesk-export writes for it, the Michel-Levy page drawn for
// its canvas, where a point of that page lies, and the read-out of a point
// in the desktop window's words. The page's state is one object of the
// core's, which the page holds and hands to every call.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "chart/ChartImage.h"
#include "chart/MichelLevyReading.h"
#include "export/PdfText.h"
#include "export/TiffImage.h"
#include "jobs/FieldRule.h"
#include "jobs/MichelLevyChoice.h"
#include "jobs/SuggestedName.h"
#include "optics/Engine.h"
#include "optics/ScreenColours.h"
#include "res/Resources.h"
#include "text/NumberText.h"
#include "web/HelpSection.h"
#include "web/PageCommands.h"

struct WebPage {
    MichelLevyChoice choice;
    // The choice's page laid out, and its field: pointing asks for every
    // move of the pointer; none until the choice is drawn.
    std::optional<MichelLevyPage> page;
    EngineSettings settings;
    MichelLevyField field{};
    std::string result;  // the last answer, which the page copies out
    bool failed = false;
    std::vector<std::uint8_t> pixels;  // the last page's images, or its strip
};

namespace {

const char* Answer(WebPage* p, std::string text, bool failed)
{
    p->result = std::move(text);
    p->failed = failed;
    return p->result.data();
}

// The page's choice laid out, unless it already is.
const MichelLevyPage& Laid(WebPage* p)
{
    if (!p->page) {
        const EngineChoice choice = EngineChoiceOf(p->choice);
        p->settings = choice.settings;
        p->page = LabPage(choice, LabChartOf(p->choice));
        p->field = FieldOf(*p->page, TextWidth);
    }
    return *p->page;
}

// The kinds of file the page downloads, by their extensions.
constexpr const char* Extensions[] = {"pdf", "svg", "tif", "png", "csv"};
std::string ExtensionOf(int kind) { return Extensions[kind >= 0 && kind < 5 ? kind : 0]; }

// The window's inputs: 0 the section's thickness, 1 a blackbody's temperature.
const FieldRule& RuleOf(int input) { return input == 0 ? ThicknessField : KelvinField; }

}  // namespace

extern "C" {

WebPage* vesk_new_page()
{
    UseProgramResources(VeskResources());
    return new WebPage;
}

int vesk_size(WebPage* p) { return static_cast<int>(p->result.size()); }
int vesk_failed(WebPage* p) { return p->failed; }
const std::uint8_t* vesk_pixels(WebPage* p) { return p->pixels.data(); }

// The choice, as the form sets it: space 0 sRGB, 1 CIE RGB; illuminant 1 to
// 11 (EEW ... CIE A), or 0 for a blackbody at kelvin; the plate's nm, 0 for
// none; polars 0 crossed, 1 parallel, 2 both; anomalous 0 or an example's
// number; paper 0 A4, 1 Letter.
void vesk_choose(WebPage* p, int space, int illuminant, double kelvin, int asSeen, double plate, int polars,
                 int minerals, int anomalous, int paper)
{
    MichelLevyChoice c;
    c.space = space == 1 ? CieRgb : Srgb;
    c.blackbody = illuminant == 0;
    c.illuminant = illuminant >= 1 && illuminant <= IlluminantCount ? illuminant : D65;
    c.kelvin = kelvin;
    c.asSeen = asSeen != 0;
    c.plate = plate;
    c.parallel = polars == 1;
    c.bothPolars = polars == 2;
    c.minerals = minerals != 0;
    c.anomalous = anomalous >= 0 && anomalous <= static_cast<int>(std::size(ExampleDispersions)) ? anomalous : 0;
    c.paper = paper == 1 ? Paper::Letter : Paper::A4;
    if (c == p->choice && p->page) return;
    p->choice = c;
    p->page.reset();
}

// The file of a kind (0 PDF, 1 SVG, 2 TIFF, 3 PNG, 4 CSV) that vesk-export
// writes for the choice, or why there is none.
const char* vesk_export(WebPage* p, int kind)
{
    try {
        return Answer(p, JobFile(JobOf(p->choice, ExtensionOf(kind))), false);
    } catch (const std::exception& e) {
        return Answer(p, e.what(), true);
    }
}

// The name a download of that kind is offered under.
const char* vesk_suggested_name(WebPage* p, int kind)
{
    try {
        const std::string extension = ExtensionOf(kind);
        const Job job = JobOf(p->choice, extension);
        return Answer(p, SuggestedName(job.chart ? "michel-levy" : job.table ? "table" : "strip", job.choice, job.lab,
                                       extension),
                      false);
    } catch (const std::exception& e) {
        return Answer(p, e.what(), true);
    }
}

// The Michel-Levy page of the choice, as commands for the page's canvas
// (see PageCommands), its images' pixels at vesk_pixels.
const char* vesk_page(WebPage* p)
{
    try {
        p->page.reset();
        const MichelLevyPage& page = Laid(p);
        const ScreenColours colours(p->settings);
        PageCommands canvas(colours);
        p->field = DrawMichelLevy(canvas, page);
        p->pixels = canvas.Pixels();
        return Answer(p, canvas.Commands(), false);
    } catch (const std::exception& e) {
        p->page.reset();
        return Answer(p, e.what(), true);
    }
}

// The strip of the choice, as RGBA pixels in sRGB at vesk_pixels: the image
// of vesk-export's strip, its colours converted by the engine as the page's
// are. Answers the image's width and height.
const char* vesk_strip(WebPage* p)
{
    try {
        const MichelLevyPage& page = Laid(p);
        const auto image = std::make_unique<TiffImage>();
        DrawChartPixels(*image, page.table);
        const ScreenColours colours(p->settings);
        const std::uint8_t* rgb = image->data() + PixelAreaOffset;
        p->pixels.resize(std::size_t{4} * TiffImageWidth * TiffImageHeight);
        // The strip is runs of one colour: each is converted once.
        std::array<std::uint8_t, 3> from{0, 0, 0}, to = colours(0, 0, 0);
        for (std::size_t i = 0, o = 0; o < p->pixels.size(); i += 3, o += 4) {
            if (rgb[i] != from[0] || rgb[i + 1] != from[1] || rgb[i + 2] != from[2]) {
                from = {rgb[i], rgb[i + 1], rgb[i + 2]};
                to = colours(from[0], from[1], from[2]);
            }
            p->pixels[o] = to[0];
            p->pixels[o + 1] = to[1];
            p->pixels[o + 2] = to[2];
            p->pixels[o + 3] = 255;
        }
        return Answer(p, ShortestText(TiffImageWidth) + " " + ShortestText(TiffImageHeight), false);
    } catch (const std::exception& e) {
        return Answer(p, e.what(), true);
    }
}

// What lies at a point (x, y, in points from the page's bottom left):
// "field", "added" or "subtracted" and the retardation of the column there,
// or nothing off the field.
const char* vesk_locate(WebPage* p, double x, double y)
{
    try {
        const MichelLevyPage& page = Laid(p);
        const std::optional<double> retardation = p->field.ColumnAt(x, y);
        if (!retardation) return Answer(p, "", false);
        const ChartPart part = PartAt(page, p->field, y);
        const char* name = part == ChartPart::AddedStrip        ? "added"
                           : part == ChartPart::SubtractedStrip ? "subtracted"
                           : part == ChartPart::Field           ? "field"
                                                                : "";
        return Answer(p, std::string(name) + " " + ShortestText(*retardation), false);
    } catch (const std::exception& e) {
        return Answer(p, e.what(), true);
    }
}

// The field's edges and the page's size, in points: "left bottom right top width height".
const char* vesk_field(WebPage* p)
{
    try {
        const MichelLevyPage& page = Laid(p);
        const MichelLevyField& f = p->field;
        const PageSize size = SizeOf(page.paper);
        std::string text;
        for (double v : {f.left, f.bottom, f.right, f.top, size.width, size.height})
            text.append(ShortestText(v)).append(" ");
        return Answer(p, text, false);
    } catch (const std::exception& e) {
        return Answer(p, e.what(), true);
    }
}

// An input's limits, "low high".
const char* vesk_input_limits(WebPage* p, int input)
{
    return Answer(p, ShortestText(RuleOf(input).low) + " " + ShortestText(RuleOf(input).high), false);
}

// The number an input's text is, or why it is refused and the current value stays.
const char* vesk_input_value(WebPage* p, int input, const char* text, double current)
{
    if (const auto value = NumberWithin(RuleOf(input), text)) return Answer(p, ShortestText(*value), false);
    return Answer(p, RefusalText(RuleOf(input), text, current), true);
}

// The read-out of the field at a retardation and a section's thickness.
const char* vesk_reading(WebPage* p, double retardation, double thickness)
{
    return Answer(p, PointReadingText(retardation, thickness, p->settings), false);
}

// What the pin carries beside it, as the window's pin does.
const char* vesk_pin_label(WebPage* p, double retardation, double thickness)
{
    return Answer(p, PinLabelText(retardation, thickness), false);
}

// The read-out of a compensator strip of a plate of so many nm.
const char* vesk_strip_reading(WebPage* p, double retardation, double plate, int added)
{
    return Answer(p, StripReadingText(retardation, plate, PlateName(plate), added != 0), false);
}

// The help's section on reading the colours, as HTML: the page's panel says what the window's help says.
const char* vesk_reasoning(WebPage* p)
{
    return Answer(p, HelpSectionHtml(HelpText, "Reading interference colours"), false);
}

}  // extern "C"
