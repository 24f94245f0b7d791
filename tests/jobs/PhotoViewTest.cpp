// The photograph's view without a screen, one table: opening, taps in each
// mode, the white set once, quartz grains and the thickness they give, the
// keys and their focus, the fields' text and the notice above the reading,
// a new photo and a new lamp. The window's and the page's tests drive the
// same through their widgets.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "export/PictureFile.h"
#include "jobs/PhotoView.h"
#include "support/GrainsPhoto.h"

namespace {

const Picture& Grains3()
{
    static const Picture photo = ReadPicture(GrainsPhoto());
    return photo;
}

// The same with a dark corner in its white band, 20 pixels square.
Picture DarkCorner()
{
    Picture photo = Grains3();
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) std::fill_n(photo.rgb.begin() + 3 * (y * photo.width + x), 3, 12);
    return photo;
}

// The same with a first-order grey of 150 nm in the white band's left 40 pixels: quartz of 16.7 um.
Picture ThinGrain()
{
    Picture photo = Grains3();
    const auto grey = ChartColour(150);
    for (int y = 0; y < WhiteRows; ++y)
        for (int x = 0; x < 40; ++x) std::copy(grey.begin(), grey.end(), photo.rgb.begin() + 3 * (y * photo.width + x));
    return photo;
}

using Step = std::function<void(PhotoView&)>;

Step Open() { return [](PhotoView& v) { v.Open(Grains3(), "Dünnschliff.png"); }; }
Step OpenDark() { return [](PhotoView& v) { v.Open(DarkCorner(), "dark.png"); }; }
Step OpenThin() { return [](PhotoView& v) { v.Open(ThinGrain(), "thin.png"); }; }
Step Tap(int x, int y) { return [=](PhotoView& v) { v.Tap({x, y}); }; }
Step TapGrain(int g) { return Tap(GrainMiddle(g), 90); }
Step Choose(PhotoMode mode) { return [=](PhotoView& v) { v.Choose(mode); }; }
Step Key(PhotoKey key, int step = 1) { return [=](PhotoView& v) { v.Key(key, step); }; }
Step Focus(bool focused) { return [=](PhotoView& v) { v.Focus(focused); }; }
Step Fields(const char* thickness, const char* radius)
{
    return [=](PhotoView& v) { v.FieldsDone(thickness, radius); };
}
Step Touch() { return [](PhotoView& v) { v.UseTouch(true); }; }

struct Case {
    const char* what;
    std::vector<Step> steps;
    std::vector<std::string> says;   // each found in the read-out
    std::vector<std::string> never;  // none found in it
    PhotoMode mode = PhotoMode::Read;
    double thickness = 30;
    std::optional<PhotoPoint> spot = std::nullopt;
};

TEST(PhotoViewTest, EventsInReadoutOut)
{
    const Case cases[] = {
        {"before a photo", {}, {"Open a photograph taken through the microscope", "drop one here"}, {}},
        {"a photo opened", {Open()}, {"\"Dünnschliff.png\", 240 x 120 pixels: click a grain at its highest colour"}, {}},
        {"a finger taps", {Touch(), Open()}, {"pixels: tap a grain"}, {"click"}},
        {"a tap reads", {Open(), TapGrain(1)}, {"First choice 2nd-order", "at 30 \u00B5m", "grey world"}, {},
         PhotoMode::Read, 30, PhotoPoint{GrainMiddle(1), 90}},
        {"no photo, no reading", {TapGrain(1)}, {"drop one here"}, {"First choice"}},
        {"the white is set once",
         {Open(), Choose(PhotoMode::White), Tap(10, 5)},
         {"White set at 10, 5: click a spot to read it."},
         {}},
        {"a white tap takes the grey world's place",
         {Open(), Choose(PhotoMode::White), Tap(10, 5), TapGrain(1)},
         {"First choice 2nd-order"},
         {"grey world"}},
        {"a new photo forgets the white",
         {Open(), Choose(PhotoMode::White), Tap(10, 5), Open(), TapGrain(1)},
         {"grey world"},
         {}},
        // 270 nm at 30 um and 250 nm at 27.8 um: quartz's 0.009.
        {"quartz grains set the thickness",
         {Open(), Choose(PhotoMode::White), Tap(10, 5), Choose(PhotoMode::Quartz), TapGrain(0), TapGrain(2)},
         {"Set the section's thickness from 2 quartz grains: 28.", "(spread 1."},
         {},
         PhotoMode::Quartz,
         28.9},
        {"a reading at the thickness found",
         {Open(), Choose(PhotoMode::White), Tap(10, 5), Choose(PhotoMode::Quartz), TapGrain(0), TapGrain(2),
          Choose(PhotoMode::Read), TapGrain(1)},
         {"First choice 2nd-order"},
         {},
         PhotoMode::Read,
         28.9},
        {"quartz chosen again starts afresh",
         {Open(), Choose(PhotoMode::White), Tap(100, 5), Choose(PhotoMode::Quartz), TapGrain(0), TapGrain(2),
          Choose(PhotoMode::Read), Choose(PhotoMode::Quartz), TapGrain(2)},
         {"from 1 quartz grain: 27."},
         {"disagree"},
         PhotoMode::Quartz,
         27.7},
        {"grains that disagree are said to",
         {OpenThin(), Choose(PhotoMode::White), Tap(100, 5), Choose(PhotoMode::Quartz), TapGrain(0), Tap(20, 15)},
         {"The grains disagree: check that each is quartz at its highest colour"},
         {},
         PhotoMode::Quartz,
         (30 + 150 / 9.0) / 2},
        {"a spot outside the photo", {Open(), Tap(240, 10)}, {"The spot 240,10 lies outside the photo"}, {}},
        {"a dark spot is no white: the next tap tries again",
         {OpenDark(), Choose(PhotoMode::White), Tap(8, 8)},
         {"The spot 8,8 is too dark to set the white"},
         {},
         PhotoMode::White},
        {"a second-order grain is no quartz: the thickness stays",
         {Open(), Choose(PhotoMode::White), Tap(100, 5), Choose(PhotoMode::Quartz), TapGrain(1)},
         {"The grain at 120,90 reads as 2nd-order blue, not a first-order colour of quartz"},
         {},
         PhotoMode::Quartz},
        {"keys wait for the focus", {Open(), Key(PhotoKey::Right)}, {"pixels: click"}, {}},
        {"focus puts the spot in the middle", {Open(), Focus(true)}, {}, {}, PhotoMode::Read, 30, PhotoPoint{120, 60}},
        {"the arrows move it and read",
         {Open(), Focus(true), Key(PhotoKey::Right, 10), Key(PhotoKey::Down, 30)},
         {"First choice 2nd-order"},
         {},
         PhotoMode::Read,
         30,
         PhotoPoint{130, 90}},
        {"and stop at the photo's edge",
         {Open(), Focus(true), Key(PhotoKey::Left, 1000), Key(PhotoKey::Up, 1000)},
         {},
         {},
         PhotoMode::Read,
         30,
         PhotoPoint{0, 0}},
        {"an arrow in the white's mode asks for Enter",
         {Open(), Focus(true), Choose(PhotoMode::White), Key(PhotoKey::Up, 50)},
         {"Press Enter to set the white here."},
         {},
         PhotoMode::White},
        {"Enter taps the spot",
         {Open(), Focus(true), Choose(PhotoMode::White), Key(PhotoKey::Up, 50), Key(PhotoKey::Enter)},
         {"White set at 120, 10"},
         {}},
        {"a comma is a point", {Open(), Fields("28,5", "5")}, {}, {}, PhotoMode::Read, 28.5},
        {"a refused radius keeps the last, the reading below",
         {Open(), TapGrain(1), Fields("30", "101")},
         {"from 0 to 100: \"101\" is not; 5 px stays.\nFirst choice 2nd-order"},
         {}},
        {"the same values taken again after a refusal keep the reading",
         {Open(), TapGrain(1), Fields("0", "5"), Fields("30", "5")},
         {"First choice 2nd-order"},
         {"is not"}},
        {"the refusal stays above a reading",
         {Open(), Fields("30", "101"), TapGrain(1)},
         {"\"101\" is not; 5 px stays.\nFirst choice 2nd-order"},
         {}},
        {"fields taken clear it, and read again",
         {Open(), TapGrain(1), Fields("0", "5"), Fields("28.5", "12")},
         {"First choice 2nd-order", "at 28.5 \u00B5m"},
         {"is not"},
         PhotoMode::Read,
         28.5},
    };
    for (const Case& c : cases) {
        PhotoView view;
        view.Light(ChoiceOf(ClassicChart{}));
        for (const Step& step : c.steps) step(view);
        const std::string readout = view.Readout();
        for (const std::string& s : c.says) EXPECT_NE(std::string::npos, readout.find(s)) << c.what << ": " << readout;
        for (const std::string& s : c.never) EXPECT_EQ(std::string::npos, readout.find(s)) << c.what << ": " << readout;
        EXPECT_EQ(c.mode, view.Mode()) << c.what;
        EXPECT_NEAR(c.thickness, view.Thickness(), 0.15) << c.what;
        // A reading is at the thickness the view holds, and lists the best of each of the first four orders.
        if (readout.find("First choice") != std::string::npos) {
            EXPECT_NE(std::string::npos, readout.find(" at " + view.ThicknessText() + " \u00B5m")) << c.what << ": " << readout;
            for (const char* order : {"1st-order ", "2nd-order ", "3rd-order ", "4th-order "})
                EXPECT_NE(std::string::npos, readout.find(order)) << c.what << ": " << readout;
        }
        if (c.spot) {
            ASSERT_TRUE(view.Spot()) << c.what;
            EXPECT_EQ(c.spot->x, view.Spot()->x) << c.what;
            EXPECT_EQ(c.spot->y, view.Spot()->y) << c.what;
        }
    }
}

// What each event asks the shell to show again.
TEST(PhotoViewTest, EventsSayWhatToDrawAgain)
{
    PhotoView view;
    view.Light(ChoiceOf(ClassicChart{}));
    EXPECT_FALSE(view.Key(PhotoKey::Right, 1)) << "no photo, no keys";
    EXPECT_TRUE(view.Open(Grains3(), "a.png").photo);
    view.Choose(PhotoMode::White);
    const PhotoRedraw white = view.Tap({10, 5});
    EXPECT_TRUE(white.mode && white.photo && white.readout && !white.fields);
    view.Choose(PhotoMode::Quartz);
    const PhotoRedraw quartz = view.Tap({GrainMiddle(0), 90});
    EXPECT_TRUE(quartz.fields && quartz.readout && !quartz.mode);
    EXPECT_TRUE(view.FieldsDone("30", "9").photo) << "a new radius, its ring drawn again, in any mode";
    EXPECT_FALSE(view.FieldsDone("30", "9").photo);
    view.Choose(PhotoMode::Read);
    view.Tap({GrainMiddle(1), 90});
    const std::string daylight = view.Readout();

    // A plate on the strips is not the photo's lamp; another lamp reads the spot again.
    MichelLevyChoice choice = ChoiceOf(ClassicChart{});
    choice.plate = 1;
    EXPECT_FALSE(view.Light(choice).readout);
    choice.blackbody = true;
    choice.kelvin = 2000;
    EXPECT_TRUE(view.Light(choice).readout);
    EXPECT_NE(daylight, view.Readout());
}

}  // namespace
