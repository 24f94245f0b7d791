// The Michel-Levy view without a screen, one table: pointing, pins, keys,
// taps, the fields' text (comma and point), notices and their clearing, and
// the read-out's words. The window's tests drive the same through its widgets.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "chart/MichelLevyReading.h"
#include "cie/BuiltInCieData.h"
#include "export/PdfText.h"
#include "jobs/FieldRule.h"
#include "jobs/MichelLevyView.h"
#include "jobs/EngineChoice.h"
#include "optics/Light.h"

namespace {

// A view laid out as a page of the PDF's own font would be.
struct Laid {
    MichelLevyView view;
    Laid() { Layout(); }
    void Layout() { view.Laid(FieldOf(view.Page(), TextWidth)); }
    PagePoint At(double nm, double um) const { return {view.Field().X(nm), view.Field().Y(um)}; }
    // Just below the field, on the first strip.
    PagePoint OnStrip(double nm) const { return {view.Field().X(nm), view.Field().bottom - 8}; }
};

using Step = std::function<void(Laid&)>;

struct Case {
    const char* what;
    std::vector<Step> steps;
    std::function<std::string()> readout;
    std::optional<double> pin;
    double thickness;
};

const std::string Hint = "Point at the chart to read it; a click pins a point, and the arrow keys move it.";

Step Point(double nm, double um) { return [=](Laid& l) { l.view.Point(l.At(nm, um)); }; }
Step Off() { return [](Laid& l) { l.view.Point(std::nullopt); }; }
Step Tap(double nm, double um) { return [=](Laid& l) { l.view.Tap(l.At(nm, um)); }; }
Step Key(ViewKey key) { return [=](Laid& l) { l.view.Key(key); }; }
Step Fields(const char* thickness, const char* kelvin = "3200")
{
    return [=](Laid& l) { l.view.FieldsDone(thickness, kelvin); };
}
Step Choose(const std::function<void(MichelLevyChoice&)>& change)
{
    return [=](Laid& l) {
        MichelLevyChoice c = l.view.Choice();
        change(c);
        l.view.Choose(c);
        l.Layout();
    };
}

TEST(MichelLevyViewTest, EventsGiveTheReadOutThePinAndTheThickness)
{
    EngineSettings d65;
    d65.light = IlluminantSpectrum(D65, BuiltInCieData());
    const auto reading = [d65](double nm, double um) { return [=] { return PointReadingText(nm, um, d65); }; };
    const auto refusal = [](const FieldRule& rule, const char* text, double current) {
        return [=, &rule] { return RefusalText(rule, text, current); };
    };
    const Case cases[] = {
        {"a new view", {}, [] { return Hint; }, std::nullopt, 30},
        {"pointing reads the column", {Point(691.25, 20)}, reading(690, 30), std::nullopt, 30},
        {"leaving the chart", {Point(691.25, 20), Off()}, [] { return Hint; }, std::nullopt, 30},
        {"a tap pins", {Tap(1001.25, 20)}, reading(1000, 30), 1000, 30},
        {"off the pin, the pin is read", {Tap(1001.25, 20), Point(300, 5), Off()}, reading(1000, 30), 1000, 30},
        {"a tap off the field", {Tap(-100, 20)}, [] { return Hint; }, std::nullopt, 30},
        {"the arrows start in the middle", {Key(ViewKey::Right)}, reading(1250, 30), 1250, 30},
        {"a row across", {Key(ViewKey::Right), Key(ViewKey::Right), Key(ViewKey::Right), Key(ViewKey::Left)},
         reading(1252.5, 30), 1252.5, 30},
        {"a micrometre up and down", {Tap(1001.25, 20), Key(ViewKey::Up), Key(ViewKey::Up), Key(ViewKey::Down)},
         reading(1000, 31), 1000, 31},
        {"the pin stays on the chart", {Tap(2499, 20), Key(ViewKey::Right)}, reading(2497.5, 30), 2497.5, 30},
        {"Escape drops the pin", {Tap(1001.25, 20), Key(ViewKey::Escape)}, [] { return Hint; }, std::nullopt, 30},
        {"a decimal comma", {Tap(1001.25, 20), Fields("28,5")}, reading(1000, 28.5), 1000, 28.5},
        {"spaces round it, as a phone's keyboard adds", {Tap(1001.25, 20), Fields(" 28,5 ")}, reading(1000, 28.5), 1000, 28.5},
        {"a decimal point", {Fields("27.5")}, [] { return Hint; }, std::nullopt, 27.5},
        {"a refused thickness", {Fields("28,5"), Fields("3O")}, refusal(ThicknessField, "3O", 28.5), std::nullopt, 28.5},
        {"a refused temperature", {Fields("30", "500")}, refusal(KelvinField, "500", 3200), std::nullopt, 30},
        {"a notice stays off the chart", {Fields("abc"), Point(-50, 10)}, refusal(ThicknessField, "abc", 30),
         std::nullopt, 30},
        {"the pointer on the chart clears it", {Fields("abc"), Point(691.25, 20)}, reading(690, 30), std::nullopt, 30},
        {"a value taken clears it", {Fields("abc"), Fields("30")}, [] { return Hint; }, std::nullopt, 30},
        {"a strip reads its plate",
         {Choose([](MichelLevyChoice& c) { c.plate = RedPlate; }), [](Laid& l) { l.view.Point(l.OnStrip(1001.25)); }},
         [] { return StripReadingText(1000, RedPlate, PlateName(RedPlate), true); }, std::nullopt, 30},
        {"a choice that shows no chart",
         {Choose([](MichelLevyChoice& c) {
             c.blackbody = true;
             c.kelvin = 500;
         })},
         [] {
             return std::string("This choice shows no chart: the temperature 500 K is out of range: a blackbody takes "
                                "1000 to 25000 K.");
         },
         std::nullopt, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Laid l;
        for (const Step& step : c.steps) step(l);
        EXPECT_EQ(c.readout(), l.view.Readout());
        EXPECT_EQ(c.pin, l.view.Pin());
        EXPECT_EQ(c.thickness, l.view.Thickness());
        EXPECT_EQ(l.view.Pin().has_value(), !l.view.PinLabel().empty());
    }
}

// Each event says what to show again: a pointer the read-out alone, a pin
// the chart too, a field its text.
TEST(MichelLevyViewTest, EventsSayWhatToDrawAgain)
{
    Laid l;
    const Redraw pointed = l.view.Point(l.At(500, 10));
    EXPECT_TRUE(pointed.readout && !pointed.chart);
    const Redraw tapped = l.view.Tap(l.At(500, 10));
    EXPECT_TRUE(tapped.readout && tapped.chart);
    const Redraw up = *l.view.Key(ViewKey::Up);
    EXPECT_TRUE(up.chart && up.thicknessField && !up.kelvinField);
    EXPECT_EQ("31", l.view.ThicknessText());
    const Redraw refused = l.view.FieldsDone("31", "x");
    EXPECT_TRUE(refused.kelvinField && !refused.thicknessField && !refused.chart);
    EXPECT_EQ("3200", l.view.KelvinText());
    EXPECT_TRUE(l.view.Key(ViewKey::Escape));
    EXPECT_FALSE(l.view.Key(ViewKey::Escape)) << "without a pin, Escape is the window's";
}

// The sizes of the texts a page sets, and the field's frame.
struct TextSizes : Canvas {
    std::vector<double> sizes;
    bool frame = false;
    void Line(double, double, double, double) override {}
    void Rectangle(double, double, double, double) override { frame = true; }
    void Text(std::string_view, double size, double, double, bool) override { sizes.push_back(size); }
    void Image(const Samples&, double, double, double, double) override {}
};

// A frame too small for the sheet's text gets a page of its own shape, at
// the scale that sets every text at the smallest size asked or more; the
// minerals' names go where they would crowd the field; a frame large
// enough shows the sheet itself, as the files have it.
TEST(MichelLevyViewTest, AFrameGetsAPageWhoseTextsItShowsLegibly)
{
    const struct {
        double width, height, smallest;
        bool sheet, minerals;
    } frames[] = {
        {1200, 850, 9, true, true},    // a large window at 96 dpi: the sheet at 1.4 pixels a point
        {960, 700, 9, false, true},    // the window as it opens
        {450, 420, 9, false, false},   // the window at 800 x 550
        {980, 497, 11, false, false},  // a laptop's page
        {358, 506, 11, false, false},  // a phone's
        {358, 506, 0, true, true},     // printed
        {50, 50, 9, true, true},       // the window's smallest chart: too small for a page of its own
        {0, 300, 11, true, true},      // a page not laid out yet
    };
    for (const auto& f : frames) {
        SCOPED_TRACE(std::to_string(f.width) + " x " + std::to_string(f.height));
        MichelLevyView view(ChoiceOf(ClassicChart{}));
        const MichelLevyPage sheet = view.Page();
        view.ShowIn(f.width, f.height, f.smallest);
        const MichelLevyPage& page = view.Page();
        EXPECT_EQ(f.sheet, !page.screen.has_value());
        EXPECT_EQ(f.minerals, !page.minerals.empty());
        const PageSize size = SizeOf(page);
        const double scale = std::min(f.width / size.width, f.height / size.height);
        if (f.sheet && f.width * f.height > 0 && f.width < 300) {
            EXPECT_LT(scale * SheetSmallestText, f.smallest) << "small, where nothing else fits";
            continue;
        }
        if (!f.sheet) {
            EXPECT_NEAR(f.width / f.height, size.width / size.height, 1e-9) << "the frame's shape";
        }
        TextSizes texts;
        view.Laid(DrawMichelLevy(texts, page));
        ASSERT_FALSE(texts.sizes.empty());
        if (f.smallest > 0 && scale > 0) {
            EXPECT_GE(*std::min_element(texts.sizes.begin(), texts.sizes.end()) * scale, f.smallest - 1e-9);
        }
        // The field keeps its share of the page, and reads as the sheet's does.
        const MichelLevyField& field = view.Field();
        EXPECT_GE(field.right - field.left, FieldShareLeast * size.width);
        view.Tap({field.X(690), field.Y(20)});
        ASSERT_TRUE(view.Pin());
        EXPECT_NEAR(690, *view.Pin(), RetardationStep);
        EXPECT_EQ(sheet.table.size(), page.table.size());
    }
}

}  // namespace
