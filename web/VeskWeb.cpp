// What the page asks of the core, in plain numbers: its choice, the file
// of each kind vesk-export writes for it, the Michel-Levy page drawn for
// its canvas, where a point of that page lies, and the read-out of a point
// in the desktop window's words. The page's state is one object of the
// core's, which the page holds and hands to every call.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "chart/BirefringenceChart.h"
#include "chart/ChartData.h"
#include "chart/ChartImage.h"
#include "chart/MichelLevyReading.h"
#include "cie/BuiltInCieData.h"
#include "export/PdfText.h"
#include "export/TiffImage.h"
#include "jobs/FieldRule.h"
#include "jobs/MichelLevyChoice.h"
#include "jobs/FigureReading.h"
#include "jobs/MichelLevyView.h"
#include "jobs/PhotoView.h"
#include "jobs/SuggestedName.h"
#include "optics/Engine.h"
#include "optics/ScreenColours.h"
#include "res/Resources.h"
#include "text/NumberText.h"
#include "web/HelpSection.h"
#include "web/PageCommands.h"
#include "web/RedPlateFigure.h"
#include "web/ScreenPixels.h"

struct WebPage {
    // The window's own view: the choice, the thickness, the pin and what the
    // read-out says, which the page shows.
    MichelLevyView view;
    // The birefringence chart, when the choice shows it instead.
    std::optional<BirefringencePage> birefringence;
    // The interference figure last drawn, which its downloads write.
    FigureJob figure;
    // The photograph the page opened, read in the chart's light at its thickness.
    PhotoView photo;
    std::vector<std::uint8_t> photoRoom;  // the browser's RGBA pixels of a photo being opened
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

const char* Readout(WebPage* p, bool failed = false) { return Answer(p, p->view.Readout(), failed); }

// The kinds of file the page downloads, by their extensions.
constexpr const char* Extensions[] = {"pdf", "svg", "tif", "png", "csv"};
std::string ExtensionOf(int kind) { return Extensions[kind >= 0 && kind < 5 ? kind : 0]; }

// The page's fields: the thickness, a blackbody's temperature, the photo's spot radius.
const FieldRule& RuleOf(int input) { return input == 0 ? ThicknessField : input == 1 ? KelvinField : SpotRadiusField; }

constexpr ViewKey Keys[] = {ViewKey::Left, ViewKey::Right, ViewKey::Up, ViewKey::Down, ViewKey::Escape};

constexpr PhotoMode PhotoModes[] = {PhotoMode::Read, PhotoMode::White, PhotoMode::Quartz};
constexpr PhotoKey PhotoKeys[] = {PhotoKey::Left, PhotoKey::Right, PhotoKey::Up, PhotoKey::Down, PhotoKey::Enter};

// The photo is read in the chart's light and at its thickness.
void PhotoFollowsChart(WebPage* p)
{
    p->photo.Light(p->view.Choice());
    p->photo.FieldsDone(p->view.ThicknessText(), p->photo.RadiusText());
}

// What the photo's view said; quartz grains set the chart's thickness too.
const char* PhotoAnswer(WebPage* p, const PhotoRedraw& redraw)
{
    if (redraw.fields && p->photo.ThicknessText() != p->view.ThicknessText())
        p->view.FieldsDone(p->photo.ThicknessText(), p->view.KelvinText());
    return Answer(p, p->photo.Readout(), false);
}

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
// number; paper 0 A4, 1 Letter; the minerals' own lines 1; the field's
// retardation in nm.
void vesk_choose(WebPage* p, int space, int illuminant, double kelvin, int asSeen, double plate, int polars,
                 int minerals, int anomalous, int paper, int mineralLines, double retardation, int birefringenceChart)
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
    c.mineralLines = mineralLines != 0;
    c.retardation = std::clamp(retardation, 500.0, MaxRetardation);
    c.birefringenceChart = birefringenceChart != 0;
    if (!(c == p->view.Choice())) p->view.Choose(c);
}

// The file of a kind (0 PDF, 1 SVG, 2 TIFF, 3 PNG, 4 CSV) that vesk-export
// writes for the choice, or why there is none.
const char* vesk_export(WebPage* p, int kind)
{
    try {
        return Answer(p, JobFile(JobOf(p->view.Choice(), ExtensionOf(kind))), false);
    } catch (const std::exception& e) {
        return Answer(p, e.what(), true);
    }
}

// The name a download of that kind is offered under.
const char* vesk_suggested_name(WebPage* p, int kind)
{
    try {
        const std::string extension = ExtensionOf(kind);
        const Job job = JobOf(p->view.Choice(), extension);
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
    if (!p->view.Problem().empty()) return Answer(p, p->view.Problem(), true);
    const ScreenColours colours(p->view.Light());
    PageCommands canvas(colours);
    p->birefringence.reset();
    if (p->view.Choice().birefringenceChart) {
        p->birefringence = LabBirefringencePage(EngineChoiceOf(p->view.Choice()), LabChartOf(p->view.Choice()));
        DrawBirefringenceChart(canvas, *p->birefringence);
        p->pixels = canvas.Pixels();
        return Answer(p, canvas.Commands(), false);
    }
    p->view.Laid(DrawMichelLevy(canvas, p->view.Page()));
    p->pixels = canvas.Pixels();
    return Answer(p, canvas.Commands(), false);
}

// The strip of the choice, as RGBA pixels in sRGB at vesk_pixels: the image
// of vesk-export's strip, its colours converted by the engine as the page's
// are. Answers the image's width and height.
const char* vesk_strip(WebPage* p)
{
    try {
        const auto image = std::make_unique<TiffImage>();
        DrawChartPixels(*image, p->view.Page().table);
        const ScreenColours colours(p->view.Light());
        p->pixels.clear();
        AppendScreenRgba(colours, image->data() + PixelAreaOffset, std::size_t{TiffImageWidth} * TiffImageHeight, p->pixels);
        return Answer(p, ShortestText(TiffImageWidth) + " " + ShortestText(TiffImageHeight), false);
    } catch (const std::exception& e) {
        return Answer(p, e.what(), true);
    }
}

// The field's edges and the page's size, in points, and the field's
// retardation in nm: "left bottom right top width height retardation".
const char* vesk_field(WebPage* p)
{
    const MichelLevyField& f = p->view.Field();
    const PageSize size = p->birefringence ? SizeOf(p->birefringence->paper) : SizeOf(p->view.Page());
    std::string text;
    const double named = !p->birefringence && !p->view.Page().minerals.empty();
    for (double v : {f.left, f.bottom, f.right, f.top, size.width, size.height, f.retardation, named})
        text.append(ShortestText(v)).append(" ");
    return Answer(p, text, false);
}

// The number an input's text is, or why it is refused and the current value stays.
const char* vesk_input_value(WebPage* p, int input, const char* text, double current)
{
    if (const auto value = NumberWithin(RuleOf(input), text)) return Answer(p, ShortestText(*value), false);
    return Answer(p, RefusalText(RuleOf(input), text, current), true);
}

// The pointer at a point of the page (x, y, in points from its bottom left),
// or off it: the read-out.
const char* vesk_view_point(WebPage* p, double x, double y, int on)
{
    p->view.Point(on ? std::optional<PagePoint>(PagePoint{x, y}) : std::nullopt);
    return Readout(p);
}

// On the birefringence chart, the reading at a point of the page, or the
// hint off its panels.
const char* vesk_birefringence_point(WebPage* p, double x, double y)
{
    if (!p->birefringence) return Answer(p, "", true);
    const std::optional<BirefringencePoint> at = BirefringenceAt(*p->birefringence, TextWidth, x, y);
    if (!at) return Answer(p, "Point at either panel to read a thickness and a birefringence.", false);
    // Read to the nanometre and the tenth of a micrometre, as the Michel-Levy chart's rows and fields are.
    const double thickness = std::round(at->thickness * 10) / 10;
    const double retardation = std::round(1000 * thickness * at->birefringence);
    return Answer(p, PointReadingText(retardation, thickness, p->view.Light()), false);
}

// A tap or a click there pins its column; failed when it lies off the field.
const char* vesk_view_tap(WebPage* p, double x, double y)
{
    return Readout(p, !p->view.Tap({x, y}).chart);
}

// A key on the chart (0 left, 1 right, 2 up, 3 down, 4 Escape); failed when
// the view leaves it to the page, as Escape without a pin.
const char* vesk_view_key(WebPage* p, int key)
{
    const bool taken = key >= 0 && key < 5 && p->view.Key(Keys[key]);
    return Readout(p, !taken);
}

// The fields' text once done with, each within its rule.
const char* vesk_view_fields(WebPage* p, const char* thickness, const char* kelvin)
{
    p->view.FieldsDone(thickness, kelvin);
    return Readout(p);
}

// "thickness pin", the pin's retardation left out when there is none.
const char* vesk_view_state(WebPage* p)
{
    const std::optional<double> pin = p->view.Pin();
    return Answer(p, p->view.ThicknessText() + (pin ? " " + ShortestText(*pin) : ""), false);
}

const char* vesk_readout(WebPage* p) { return Readout(p); }

// What the pin carries beside it, as the window's pin does.
const char* vesk_pin_label(WebPage* p)
{
    const std::optional<double> pin = p->view.Pin();
    return Answer(p, pin ? PinLabelText(*pin, p->view.Thickness()) : "", false);
}

// The chart's frame on the page, in CSS pixels, and the smallest text it
// shows there: the page is laid out for it (0 x 0 for the sheet, as printed).
void vesk_view_frame(WebPage* p, double width, double height, double smallest)
{
    p->view.ShowIn(width, height, smallest);
}

// The hint speaks of a finger (touch 1) or of a mouse and keys.
void vesk_use_touch(WebPage* p, int touch)
{
    p->view.UseTouch(touch != 0);
    p->photo.UseTouch(touch != 0);
}

// The crystals a figure offers, one a line: its name, a tab, and its own
// 2Vz as its field shows it.
const char* vesk_crystals(WebPage* p)
{
    std::string names;
    for (const CrystalExample& c : BuiltInCrystals()) names += c.name + "\t" + OwnTwoVzText(c.crystal) + "\n";
    return Answer(p, names, false);
}

// An interference figure (crystal by its place in vesk_crystals; view 0 an
// optic axis, 1 the acute bisectrix, 2 the optic normal; the accessory's
// nm, 0 for none; the objective's aperture; a tilt in degrees) in the
// page's light, as RGBA pixels in sRGB at
// vesk_pixels, size pixels across: answers what the red plate shows. twoVz:
// the 2Vz field's text, the crystal's own as vesk_crystals shows it, or
// another that replaces it; a refusal when it is no angle it may be.
const char* vesk_figure(WebPage* p, int crystal, int view, double thickness, double plate, double stage, int size,
                        double aperture, double tilt, const char* twoVz)
{
    const std::vector<CrystalExample>& crystals = BuiltInCrystals();
    const CrystalExample& c = crystals[crystal >= 0 && static_cast<std::size_t>(crystal) < crystals.size() ? crystal : 0];
    // The same crystal keeps the angle it was drawn with, to take the field's
    // text from; a refused 2Vz leaves the last figure as it was.
    FigureJob next = p->figure.crystal == c.name ? p->figure : FigureJob{c.name, {c.crystal}, std::nullopt};
    if (const std::string refused = TakeTwoVz(next, twoVz); !refused.empty()) return Answer(p, refused, true);
    p->figure = next;
    FigureSettings& f = p->figure.settings;
    f.view = view == 1 ? FigureView::AcuteBisectrix : view == 2 ? FigureView::OpticNormal : FigureView::OpticAxis;
    f.thickness = thickness;
    f.accessory = plate;
    f.stageDegrees = stage;
    f.aperture = std::clamp(aperture, 0.05, 0.95);
    f.tiltDegrees = std::clamp(tilt, -60.0, 60.0);
    f.size = std::clamp(size, 64, 1024);
    try {
        const std::vector<std::uint8_t> rgb = FigurePixels(f, p->view.Light(), BuiltInCieData());
        const ScreenColours colours(p->view.Light());
        p->pixels.clear();
        AppendScreenRgba(colours, rgb.data(), rgb.size() / 3, p->pixels);
        return Answer(p, RedPlateReading(f, p->view.Light(), rgb), false);
    } catch (const std::exception& e) {
        return Answer(p, e.what(), true);
    }
}

// The read-out of the last figure's point (u, v): east and north, 1 at the
// aperture's edge; empty beyond it.
const char* vesk_figure_point(WebPage* p, double u, double v)
{
    return Answer(p, FigurePointText(p->figure.settings, p->view.Light(), u, v), false);
}

// The last figure's file of a kind (0 PDF, 1 SVG, 3 PNG), as vesk-export
// --interference-figure writes it.
const char* vesk_figure_file(WebPage* p, int kind)
{
    try {
        MichelLevyChoice choice = p->view.Choice();
        choice.plate = 0;
        Job job = JobOf(choice, ExtensionOf(kind));
        job.figure = p->figure;
        return Answer(p, JobFile(job), false);
    } catch (const std::exception& e) {
        return Answer(p, e.what(), true);
    }
}

// Room for the RGBA pixels of a photo of width x height that the page
// decoded, which the browser writes straight into; none (0) beyond what
// vesk reads, or beyond the memory there is.
std::uint8_t* vesk_photo_room(WebPage* p, int width, int height)
{
    if (width <= 0 || height <= 0 || static_cast<long long>(width) * height > LargestPicture) return nullptr;
    try {
        p->photoRoom.resize(4 * static_cast<std::size_t>(width) * height);
        return p->photoRoom.data();
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

// The photograph whose pixels fill the room, from the named file: kept as
// RGB, the room let go, and what the view says of it; failed, the photo
// before kept, when there is not memory enough for it.
const char* vesk_photo_set(WebPage* p, int width, int height, const char* name)
{
    const std::vector<std::uint8_t> rgba = std::move(p->photoRoom);
    p->photoRoom = {};
    Picture photo;
    try {
        photo = {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 3), {}};
    } catch (const std::bad_alloc&) {
        return Answer(p, "", true);
    }
    for (std::size_t i = 0, o = 0; o < photo.rgb.size() && i + 2 < rgba.size(); i += 4, o += 3) {
        photo.rgb[o] = rgba[i];
        photo.rgb[o + 1] = rgba[i + 1];
        photo.rgb[o + 2] = rgba[i + 2];
    }
    p->photo.Open(std::move(photo), name);
    return Answer(p, p->photo.Readout(), false);
}

// What a tap does, as the page's radios choose: 0 reads, 1 sets the white, 2 takes quartz.
void vesk_photo_mode(WebPage* p, int mode) { p->photo.Choose(PhotoModes[mode >= 0 && mode < 3 ? mode : 0]); }

// A tap on the photo's pixel (x, y).
const char* vesk_photo_tap(WebPage* p, int x, int y)
{
    PhotoFollowsChart(p);
    return PhotoAnswer(p, p->photo.Tap({x, y}));
}

// A key on the focused photo (left, right, up, down, Enter), the arrows
// moving the spot by step pixels; failed when the photo leaves it to the page.
const char* vesk_photo_key(WebPage* p, int key, int step)
{
    PhotoFollowsChart(p);
    const std::optional<PhotoRedraw> redraw = p->photo.Key(PhotoKeys[key >= 0 && key < 5 ? key : 0], step);
    if (!redraw) return Answer(p, "", true);
    return PhotoAnswer(p, *redraw);
}

void vesk_photo_focus(WebPage* p, int focused) { p->photo.Focus(focused != 0); }

// The spot's radius as typed: refused by its rule, the last one kept.
const char* vesk_photo_radius(WebPage* p, const char* radius)
{
    PhotoFollowsChart(p);
    return PhotoAnswer(p, p->photo.FieldsDone(p->view.ThicknessText(), radius));
}

const char* vesk_photo_readout(WebPage* p) { return Answer(p, p->photo.Readout(), false); }

// The photo's reading after the chart's light or thickness changed: read
// again there, or failed when it says nothing new.
const char* vesk_photo_follow(WebPage* p)
{
    const std::string before = p->photo.Readout();
    PhotoFollowsChart(p);
    return Answer(p, p->photo.Readout(), p->photo.Readout() == before);
}

// The mode, the spot (x y, or none) and its radius, for the page to show.
const char* vesk_photo_state(WebPage* p)
{
    const std::optional<PhotoPoint> spot = p->photo.Spot();
    return Answer(p,
                  std::to_string(static_cast<int>(p->photo.Mode())) + " " + p->photo.RadiusText() +
                      (spot ? " " + std::to_string(spot->x) + " " + std::to_string(spot->y) : ""),
                  false);
}

// The reasoning's figure of the red plate in the page's light: its SVG, a
// line break, and its caption.
const char* vesk_red_plate_figure(WebPage* p)
{
    try {
        const RedPlateFigure figure = MakeRedPlateFigure(p->view.Light());
        return Answer(p, figure.svg + "\n" + figure.caption, false);
    } catch (const std::exception& e) {
        return Answer(p, e.what(), true);
    }
}

// The help's section on reading the colours, as HTML: the page's panel says what the window's help says.
const char* vesk_reasoning(WebPage* p)
{
    return Answer(p, HelpSectionHtml(HelpText, "Reading interference colours"), false);
}

}  // extern "C"
