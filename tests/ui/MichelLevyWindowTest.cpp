// The Michel-Levy window through its real widgets: the engine's colours on
// screen, the read-out, the pin and its keys, the choices, refused input,
// saving, and opening it from the main dialog.

#include <gtest/gtest.h>

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <cmath>
#include <regex>
#include <set>
#include <tuple>

#include "chart/MichelLevyReading.h"
#include "cie/BuiltInCieData.h"
#include "cli/EngineOptions.h"
#include "export/ColorProfiles.h"
#include "optics/CieData.h"
#include "optics/Light.h"
#include "res/resource.h"
#include "support/CommandRun.h"
#include "support/MichelLevyPixel.h"
#include "support/Pixels.h"
#include "support/ProgramDriver.h"
#include "support/SaveDialogDriver.h"
#include "support/TempDir.h"
#include "ui/FocusRing.h"
#include "ui/MichelLevyDlg.h"

// After the layer's headers: its TRUE and FALSE are macros here.
#include <lcms2.h>

namespace {

const QString Title = QString::fromUtf8("vesk - Michel-L\u00E9vy chart");

// A table computed by the engine from vesk-export's own words for the choice.
ColorTable EngineTable(const EngineOptionValues& options, const std::string& light)
{
    const EngineChoiceOrError read = ReadEngineChoice(options, light, "sRGB");
    EXPECT_TRUE(read.choice) << read.error;
    const std::vector<ComputedRow> rows = ComputeTable(read.choice->settings, BuiltInCieData());
    ColorTable table;
    for (int r = 0; r < ColorTableRows; ++r) table[r] = {rows[r].value[0], rows[r].value[1], rows[r].value[2]};
    return table;
}

// The window's light as it opens: D65.
EngineSettings D65Light()
{
    EngineSettings s;
    s.light = IlluminantSpectrum(D65, BuiltInCieData());
    return s;
}

// The window made on its own, as `vesk --michel-levy` makes it.
class MichelLevyWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetProgramState();
        ASSERT_TRUE(dlg_.Create(IDD_MICHEL_LEVY));
        window_ = dlg_.GetWidget();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_));
    }

    QWidget* Item(int id) { return dlg_.GetDlgItem(id)->GetWidget(); }
    QWidget* Chart() { return Item(IDC_ML_CHART); }
    QString Readout() { return static_cast<QLabel*>(Item(IDC_ML_READOUT))->text(); }
    QLineEdit* Field(int id) { return static_cast<QLineEdit*>(Item(id)); }

    // Where the page lies in the chart frame, and its field, for the window's choice now.
    PageView View() { return MichelLevyPageView(SizeOf(dlg_.Page()), Chart()->width(), Chart()->height()); }
    MichelLevyField Field() { return dlg_.Field(); }
    QPoint At(double nm, double um)
    {
        const CPoint p = MichelLevyPixel({SizeOf(dlg_.Page()), dlg_.Field()}, Chart()->width(), Chart()->height(), nm, um);
        return {p.x, p.y};
    }

    // The colour shown at retardation nm is that of its row of table, or of
    // a neighbour where a row is narrower than a pixel.
    void ExpectRowColour(const ColorTable& table, double nm, double um, const char* what)
    {
        const QPoint p = At(nm, um);
        const Rgb shown = PixelOf(Rendered(Chart()), p.x(), p.y());
        const int row = static_cast<int>(nm / RetardationStep);
        std::set<Rgb> near;
        for (int r = std::max(0, row - 1); r <= std::min(ColorTableRows - 1, row + 1); ++r)
            near.insert(RowColour(table, r));
        EXPECT_TRUE(near.count(shown)) << what << " at " << nm << " nm: shows " << shown[0] << " " << shown[1] << " "
                                       << shown[2] << ", row " << row << " is " << RowColour(table, row)[0] << " "
                                       << RowColour(table, row)[1] << " " << RowColour(table, row)[2];
    }

    void ClickButton(const QString& caption) { Click(Button(window_, caption)); }

    void PointAt(double nm, double um) { QTest::mouseMove(Chart(), At(nm, um)); }

    CMichelLevyDlg dlg_;
    QWidget* window_ = nullptr;
};

// Retardations where no line of birefringence crosses 1 um of thickness.
constexpr double Samples[] = {300, 690, 1400, 2300};

TEST_F(MichelLevyWindowTest, DrawsTheClassicTableOfTheLastOkOrSrgbD65)
{
    EXPECT_EQ(Title, window_->windowTitle());
    EXPECT_EQ(Srgb, dlg_.Choice().space);
    EXPECT_EQ(D65, dlg_.Choice().illuminant);
    for (double nm : Samples) ExpectRowColour(ColorTables.srgb[D65 - 1], nm, 1, "sRGB D65");
    // The page's frame around the field is drawn in black.
    const MichelLevyField f = Field();
    const CPoint corner = View().ToScreen(f.left, f.bottom);
    EXPECT_EQ(Black, PixelOf(Rendered(Chart()), corner.x, corner.y));
}

// On its own, as `vesk --michel-levy` opens it, the window shows the
// chart as the eye sees it; opened from the main dialog, that dialog's
// classic chart (above).
TEST(MichelLevyWindowAlone, OpensAsSeenByTheEye)
{
    ResetProgramState();
    CMichelLevyDlg dlg;
    ASSERT_TRUE(dlg.CreateAlone());
    EXPECT_TRUE(dlg.Choice().asSeen);
    EXPECT_FALSE(dlg.GetWidget()->windowIcon().isNull()) << "vesk's icon";
    EXPECT_EQ(BST_CHECKED, dlg.IsDlgButtonChecked(IDC_ML_AS_SEEN));
    dlg.DestroyWindow();
}

struct ChoiceCase {
    const char* buttons[2];
    EngineOptionValues options;
    const char* light;
};

TEST_F(MichelLevyWindowTest, EachChoiceShowsTheEnginesColours)
{
    const ChoiceCase cases[] = {
        {{"CIE A"}, {}, "CIE A"},
        {{"as seen by the eye"}, {{"--as-seen", ""}}, "D65"},
        {{"parallel"}, {{"--polars", "parallel"}}, "D65"},
        {{"Blackbody"}, {}, "blackbody:3200"},
        {{"D50", "mineral names"}, {}, "D50"},
    };
    for (const ChoiceCase& c : cases) {
        for (const char* b : c.buttons)
            if (b) ClickButton(b);
        const ColorTable expected = EngineTable(c.options, c.light);
        int differing = 0;
        for (double nm : Samples) {
            ExpectRowColour(expected, nm, 1, c.buttons[0]);
            differing += RowColour(expected, static_cast<int>(nm / 2.5)) !=
                         RowColour(ColorTables.srgb[D65 - 1], static_cast<int>(nm / 2.5));
        }
        EXPECT_GT(differing, 0) << c.buttons[0] << " changes the colours";
        // Back to sRGB D65, classic, crossed, with names.
        for (const char* b : {"D65", "classic tables", "crossed"}) ClickButton(b);
        if (!dlg_.Choice().minerals) ClickButton("mineral names");
    }
}

// Pointing at a compensator strip reads the strip: which plate, added or
// subtracted, and the retardation whose colour it shows.
TEST_F(MichelLevyWindowTest, PointingAtAStripReadsThePlateAndTheShiftedRetardation)
{
    ClickButton("red plate, 551 nm");
    const MichelLevyField f = Field();
    const PageView view = View();
    // The strips' middles: 3 points below the field, 10 high, 3 apart.
    for (const auto& [middle, sign, shift] :
         {std::tuple{f.bottom - 3 - 5, "\\+", 551.0}, std::tuple{f.bottom - 16 - 5, "\u2013", -551.0}}) {
        const CPoint p = view.ToScreen(f.X(1001.25), middle);
        QTest::mouseMove(Chart(), QPoint(p.x, p.y));
        const std::string text = Readout().toStdString();
        SCOPED_TRACE(text);
        std::smatch m;
        ASSERT_TRUE(std::regex_search(
            text, m,
            std::regex(std::string("^The ") + sign + R"( plate strip, red plate \(551 nm\) (added|subtracted): ([\d.]+) nm )" +
                       sign + R"( 551 nm = ([\d.]+) nm, (\d)\w\w order$)")));
        const double field = std::stod(m[2]), shown = std::stod(m[3]);
        EXPECT_NEAR(1000, field, 2.5);
        EXPECT_DOUBLE_EQ(std::abs(field + shift), shown);
        EXPECT_EQ(shift > 0 ? "3" : "1", m[4].str());
    }
}

TEST_F(MichelLevyWindowTest, ARedPlateAddsStripsThatShowTheFieldShifted)
{
    ClickButton("red plate, 551 nm");
    EXPECT_EQ(551, dlg_.Choice().plate);
    const MichelLevyField f = Field();
    ASSERT_LT(f.stripsBottom, f.bottom);
    // The upper strip shows the field's colours 551 nm further on: the plate
    // added. 551 nm is no whole number of rows, so the colour lies between
    // the two rows around it.
    const PageView view = View();
    const ColorTable& field = ColorTables.srgb[D65 - 1];
    for (double nm : {100.0, 700.0}) {
        const double stripMiddle = f.bottom - 3 - 5;  // 3 points below the field, half a 10-point strip
        const CPoint p = view.ToScreen(f.X(nm + 1.25), stripMiddle);
        const Rgb shown = PixelOf(Rendered(Chart()), p.x, p.y);
        const int row = static_cast<int>((nm + 551) / 2.5);
        for (int c = 0; c < 3; ++c) {
            int low = 255, high = 0;
            for (int r = row - 1; r <= row + 2; ++r) {
                low = std::min(low, RowColour(field, r)[c]);
                high = std::max(high, RowColour(field, r)[c]);
            }
            EXPECT_LE(low - 1, shown[c]) << "the added strip at " << nm << " nm, channel " << c;
            EXPECT_GE(high + 1, shown[c]) << "the added strip at " << nm << " nm, channel " << c;
        }
    }
}

// The anomalous strip below the field: the example's sections from 0 to
// 50 um across, in vesk-export's colours for them.
TEST_F(MichelLevyWindowTest, AnAnomalousStripShowsTheExamplesSections)
{
    ClickButton("anomalous strip (example)");
    EXPECT_TRUE(dlg_.Choice().anomalous);
    const MichelLevyField f = Field();
    ASSERT_LT(f.stripsBottom, f.bottom);
    const ColorTable sections = EngineTable({{"--dispersion", "example:zero-near-550"}}, "D65");
    const PageView view = View();
    for (int row : {300, 600, 900}) {
        const CPoint p = view.ToScreen(f.left + (f.right - f.left) * (row + 0.5) / ColorTableRows, f.bottom - 3 - 5);
        const Rgb shown = PixelOf(Rendered(Chart()), p.x, p.y);
        std::set<Rgb> near;
        for (int r = row - 1; r <= row + 1; ++r) near.insert(RowColour(sections, r));
        EXPECT_TRUE(near.count(shown)) << "section " << row * 0.05 << " um";
    }
    ClickButton("anomalous strip (example)");
    EXPECT_EQ(Field().bottom, Field().stripsBottom) << "no strip once it is unchecked";
}

TEST_F(MichelLevyWindowTest, PointingReadsRetardationThicknessBirefringenceAndMinerals)
{
    EXPECT_EQ("Point at the chart to read it; a click pins a point, and the arrow keys move it.", Readout());
    for (double nm : {100.0, 690.0, 1200.0, 2000.0}) {
        PointAt(nm, 20);
        const std::string text = Readout().toStdString();
        // The pointer's column holds this row or a neighbour of it.
        const double shown = std::stod(text);
        EXPECT_LE(std::abs(shown - nm), RetardationStep) << text;
        EXPECT_EQ(PointReadingText(shown, 30, D65Light()), text);
    }
    // Off the field the read-out falls back to the hint.
    QTest::mouseMove(Chart(), QPoint(2, 2));
    EXPECT_EQ(0, Readout().indexOf("Point at the chart"));

    // In a small window a long reading takes the lines it needs, below the chart.
    window_->resize(560, 420);
    QApplication::processEvents();
    PointAt(1005, 20);
    auto* label = static_cast<QLabel*>(Item(IDC_ML_READOUT));
    EXPECT_GE(label->height(), label->heightForWidth(label->width())) << Readout().toStdString();
    EXPECT_LT(Chart()->geometry().bottom(), label->geometry().top());
    EXPECT_LE(label->geometry().right(), label->parentWidget()->width()) << "beside the scroll bar, not under it";
    // The chart's page is laid out for the frame: its smallest text still 9 pixels.
    EXPECT_GE(View().scale * SheetSmallestText, 9 - 1e-9);
    EXPECT_TRUE(dlg_.Page().screen.has_value());
}

TEST_F(MichelLevyWindowTest, AClickPinsAndTheArrowsMoveThePin)
{
    const Rgb ring{FocusRingColour & 0xFF, (FocusRingColour >> 8) & 0xFF, FocusRingColour >> 16};
    EXPECT_FALSE(dlg_.Pin());
    EXPECT_EQ(White, PixelOf(Rendered(Chart()), 2, 2)) << "the page's white margin, with the focus elsewhere";
    QTest::mouseClick(Chart(), Qt::LeftButton, {}, At(1000, 20));
    ASSERT_TRUE(dlg_.Pin());
    const double pinned = *dlg_.Pin();
    EXPECT_LE(std::abs(pinned - 1000), RetardationStep);
    EXPECT_TRUE(Chart()->hasFocus()) << "the click gives the chart the keys";
    EXPECT_EQ(ring, PixelOf(Rendered(Chart()), 2, 2)) << "and the chart shows it";
    // The cross stands where the pin and the section's thickness meet.
    EXPECT_EQ(Black, PixelOf(Rendered(Chart()), At(pinned, 30).x(), At(pinned, 30).y() - 5));

    QTest::keyClick(Chart(), Qt::Key_Right);
    EXPECT_DOUBLE_EQ(pinned + 2.5, *dlg_.Pin());
    QTest::keyClick(Chart(), Qt::Key_Left);
    QTest::keyClick(Chart(), Qt::Key_Left);
    EXPECT_DOUBLE_EQ(pinned - 2.5, *dlg_.Pin());
    QTest::keyClick(Chart(), Qt::Key_Up);
    EXPECT_EQ("31", Field(IDC_ML_THICKNESS)->text());
    EXPECT_EQ(31, dlg_.Thickness());
    EXPECT_EQ(PointReadingText(pinned - 2.5, 31, D65Light()), Readout().toStdString());
    QTest::keyClick(Chart(), Qt::Key_Down);
    QTest::keyClick(Chart(), Qt::Key_Down);
    EXPECT_EQ(29, dlg_.Thickness());
    Field(IDC_ML_THICKNESS)->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(White, PixelOf(Rendered(Chart()), 2, 2)) << "the ring goes with the focus";
    Chart()->setFocus();
    QApplication::processEvents();
    // Escape drops the pin first, and keeps the window; with no pin it closes it.
    QTest::keyClick(Chart(), Qt::Key_Escape);
    EXPECT_FALSE(dlg_.Pin());
    EXPECT_TRUE(window_->isVisible());
    EXPECT_EQ(0, Readout().indexOf("Point at the chart"));
    QTest::keyClick(Chart(), Qt::Key_Escape);
    EXPECT_FALSE(dlg_.GetWidget() && dlg_.GetWidget()->isVisible()) << "a second Escape closes the window";
}

TEST_F(MichelLevyWindowTest, ABadThicknessIsRefusedAndTheLastGoodValueStays)
{
    QLineEdit* field = Field(IDC_ML_THICKNESS);
    for (const char* bad : {"abc", "0", "-5", "1e999", "", "30 um", "1,2,5", "0.05", "1001", "3O"}) {
        field->setText(bad);
        EXPECT_EQ(30, dlg_.Thickness()) << "nothing is taken while typing: " << bad;
        QTest::keyClick(field, Qt::Key_Return);  // done with: refused
        EXPECT_EQ("30", field->text()) << bad;
        EXPECT_EQ(30, dlg_.Thickness()) << bad;
        EXPECT_NE(-1, Readout().indexOf(QString::fromUtf8("\"%1\" is not; 30 \u00B5m stays").arg(bad))) << bad;
    }
    // A value taken, even the one that stayed, clears the refusal.
    field->setText("30");
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(-1, Readout().indexOf("stays")) << Readout().toStdString();
    field->setText("27,5");  // a decimal comma, as a German keypad types it
    EXPECT_EQ(30, dlg_.Thickness());
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(27.5, dlg_.Thickness());
    EXPECT_EQ("27.5", field->text());
    field->setText("x");
    Field(IDC_ML_KELVIN)->setFocus();  // leaving the field is being done with it too
    EXPECT_EQ("27.5", field->text());
    EXPECT_EQ(27.5, dlg_.Thickness());
    // A temperature out of the lamp's range is refused the same way.
    ClickButton("Blackbody");
    for (const char* bad : {"500", "25001"}) {
        Field(IDC_ML_KELVIN)->setText(bad);
        QTest::keyClick(Field(IDC_ML_KELVIN), Qt::Key_Return);
        EXPECT_EQ(3200, dlg_.Choice().kelvin) << bad;
        EXPECT_EQ("3200", Field(IDC_ML_KELVIN)->text()) << bad;
    }
    EXPECT_NE(-1, Readout().indexOf("stays"));
    Field(IDC_ML_KELVIN)->setText("5000");
    QTest::keyClick(Field(IDC_ML_KELVIN), Qt::Key_Return);
    EXPECT_EQ(5000, dlg_.Choice().kelvin);
    EXPECT_EQ(-1, Readout().indexOf("stays")) << Readout().toStdString();
    ExpectRowColour(EngineTable({}, "blackbody:5000"), 1400, 1, "a blackbody at 5000 K");
}

// Opened on a CIE RGB chart, the window shows what a colour-managed viewer
// shows of the file it would save: Little CMS's conversion of the CIE RGB
// profile's values to sRGB, within one level.
TEST(MichelLevyWindowColours, ACieRgbChartShowsAsAColourManagedViewerShowsIt)
{
    ResetProgramState();
    CMichelLevyDlg dlg;
    dlg.Open(nullptr, {CieRgb, CieA});
    QWidget* window = dlg.GetWidget();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QWidget* chart = dlg.GetDlgItem(IDC_ML_CHART)->GetWidget();
    const QImage shown = Rendered(chart);
    cmsHPROFILE cie = cmsOpenProfileFromMem(CieRgbProfile.data(), static_cast<cmsUInt32Number>(CieRgbProfile.size()));
    cmsHPROFILE srgb = cmsCreate_sRGBProfile();
    const cmsHTRANSFORM toScreen =
        cmsCreateTransform(cie, TYPE_RGB_8, srgb, TYPE_RGB_8, INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_NOCACHE);
    const ColorTable& table = ColorTables.cieRgb[CieA - 1];
    int far = 0;
    for (double nm : {300.0, 690.0, 1000.0, 1400.0, 2300.0}) {
        const CPoint p = MichelLevyPixel({SizeOf(dlg.Page()), dlg.Field()}, chart->width(), chart->height(), nm, 1);
        const Rgb pixel = PixelOf(shown, p.x, p.y);
        int best = 256;
        for (int r = static_cast<int>(nm / 2.5) - 1; r <= static_cast<int>(nm / 2.5) + 1; ++r) {
            const Rgb bytes = RowColour(table, r);
            const std::uint8_t in[3] = {static_cast<std::uint8_t>(bytes[0]), static_cast<std::uint8_t>(bytes[1]),
                                        static_cast<std::uint8_t>(bytes[2])};
            std::uint8_t out[3];
            cmsDoTransform(toScreen, in, out, 1);
            int worst = 0;
            for (int c = 0; c < 3; ++c) worst = std::max(worst, std::abs(out[c] - pixel[c]));
            best = std::min(best, worst);
        }
        EXPECT_LE(best, 1) << nm << " nm shows " << pixel[0] << " " << pixel[1] << " " << pixel[2];
        far += pixel != RowColour(table, static_cast<int>(nm / 2.5));
    }
    EXPECT_GT(far, 0) << "the linear bytes themselves are not what a viewer shows";
    cmsDeleteTransform(toScreen);
    cmsCloseProfile(cie);
    cmsCloseProfile(srgb);
    window->close();
}

// A section thicker than the chart's scale: the read-out says that the pin
// stands at the top edge, not at the section's thickness.
TEST_F(MichelLevyWindowTest, AThicknessAboveTheScaleIsNamedInTheReadOut)
{
    QLineEdit* field = Field(IDC_ML_THICKNESS);
    field->setText("80");
    QTest::keyClick(field, Qt::Key_Return);
    QTest::mouseClick(Chart(), Qt::LeftButton, {}, At(1000, 30));
    const std::string text = Readout().toStdString();
    EXPECT_NE(std::string::npos, text.find("at 80 \u00B5m: \u0394n \u2248 0.01")) << "1000 nm over 80 um: " << text;
    EXPECT_NE(std::string::npos, text.find(". The section's 80 \u00B5m lie above the chart")) << text;
    field->setText("30");
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(std::string::npos, Readout().toStdString().find("above the chart"));
}

// What was typed shows escaped in the refusal: a right-to-left override
// cannot turn the line around, and a very long value is cut so that the
// line stays in its place under the chart.
TEST_F(MichelLevyWindowTest, ARefusedValueShowsEscapedAndCut)
{
    QLineEdit* field = Field(IDC_ML_THICKNESS);
    field->setText(QString::fromUtf8("\u202E03"));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_NE(-1, Readout().indexOf("\"\\u202e03\" is not; 30 \u00B5m stays")) << Readout().toStdString();
    EXPECT_FALSE(Readout().contains(QChar(0x202E)));

    field->setText(QString(10000, '9'));
    QTest::keyClick(field, Qt::Key_Return);
    const QString cut = "\"" + QString(48, '9') + "..." + QString(29, '9') + "\" is not";
    EXPECT_NE(-1, Readout().indexOf(cut)) << Readout().toStdString();
    auto* readout = static_cast<QLabel*>(Item(IDC_ML_READOUT));
    EXPECT_LE(readout->heightForWidth(readout->width()), readout->height()) << "the refusal runs out of its place";
}

TEST_F(MichelLevyWindowTest, SavingWritesWhatVeskExportWritesForTheSameChoice)
{
    TempDir dir;
    const std::string exporter = VESK_EXPORT;
    const std::string window = (dir.path() / "window").string(), cli = (dir.path() / "cli").string();

    SaveAs(window_, window);  // no extension: a PDF
    ASSERT_EQ(0, Command(exporter + " --michel-levy -o " + cli + ".pdf").status);
    EXPECT_EQ(ReadFileBytes(cli + ".pdf"), ReadFileBytes(window + ".pdf"));

    for (const char* b : {"CIE A", "red plate, 551 nm", "parallel", "as seen by the eye", "mineral names"})
        ClickButton(b);
    SaveAs(window_, window + ".svg");
    ASSERT_EQ(0, Command(exporter + " --michel-levy --illuminant 'CIE A' --compensator red --polars parallel "
                                    "--as-seen --minerals none -o " + cli + ".svg")
                     .status);
    EXPECT_EQ(ReadFileBytes(cli + ".svg"), ReadFileBytes(window + ".svg"));

    // Each mineral's own line, with the names back on, over a field of 10000 nm: the page's and vesk-export's choices.
    for (const char* b : {"mineral names", "each mineral's own line", "10000 nm"}) ClickButton(b);
    EXPECT_TRUE(dlg_.Choice().mineralLines);
    EXPECT_EQ(10000, dlg_.Choice().retardation);
    SaveAs(window_, window + "-wide.pdf");
    ASSERT_EQ(0, Command(exporter + " --michel-levy --illuminant 'CIE A' --compensator red --polars parallel "
                                    "--as-seen --mineral-lines --retardation 10000 -o " + cli + "-wide.pdf")
                     .status);
    EXPECT_EQ(ReadFileBytes(cli + "-wide.pdf"), ReadFileBytes(window + "-wide.pdf"));
    ClickButton("2500");

    // A format the window does not write is a message, nothing is written,
    // and the save dialog comes back with the name, to mend or to cancel.
    QString message, offered;
    const auto refused = RefusedAndBack(message, offered);
    SaveAs(window_, window + ".png", refused);
    EXPECT_NE(-1, message.indexOf("png")) << message.toStdString();
    EXPECT_TRUE(offered.endsWith("window.png")) << offered.toStdString();
    EXPECT_FALSE(std::filesystem::exists(window + ".png"));
    // A name ending in a dot would become another file than the one the
    // dialog asked about replacing: a message, and the PDF stays as it was.
    const std::vector<unsigned char> before = ReadFileBytes(window + ".pdf");
    SaveAs(window_, window + ".", refused);
    EXPECT_NE(-1, message.indexOf("no extension")) << message.toStdString();
    EXPECT_EQ(before, ReadFileBytes(window + ".pdf"));
}

// The save dialog offers a name after what the chart shows, and both formats.
TEST_F(MichelLevyWindowTest, TheSaveDialogOffersANameAfterTheChoice)
{
    for (const char* b : {"CIE A", "red plate, 551 nm", "as seen by the eye"}) ClickButton(b);
    QString offered;
    QStringList types;
    WhenModalAppears([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(nullptr, dialog);
        offered = dialog->findChild<QLineEdit*>("fileNameEdit")->text();
        types = dialog->nameFilters();
        dialog->reject();
    });
    Click(Button(window_, "Save..."));
    EXPECT_EQ("michel-levy-cie-a-as-seen-red-plate.pdf", offered.toStdString());
    EXPECT_EQ((QStringList{"PDF (*.pdf)", "SVG (*.svg)"}), types);
}

TEST(MichelLevyWindowOpening, OpensFromTheSystemMenuAndCtrlMAndEscapeClosesIt)
{
    ResetProgramState();
    const auto windowOpen = [] { return ShownWindow(Title); };
    RunProgram(theApp, [&](QDialog* main) {
        QTest::keyClick(main, Qt::Key_M, Qt::ControlModifier);
        QWidget* window = windowOpen();
        ASSERT_NE(nullptr, window) << "Ctrl+M opens the window";
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window, Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_EQ(nullptr, windowOpen()) << "Escape closes it";
        EXPECT_TRUE(main->isVisible()) << "and the main dialog goes on";

        // After "OK" with CIE RGB and CIE A, the window opens on that chart.
        Click(Button(main, "CIE RGB"));
        Click(Button(main, "CIE A"));
        Click(Button(main, "OK"));
        QStringList items;
        QKeySequence shortcut;
        WhenMenuOpens([&](QMenu* menu) {
            items = MenuItems(menu);
            for (QAction* a : menu->actions())
                if (a->text() == QString::fromUtf8("Michel-L\u00E9vy chart...")) shortcut = a->shortcut();
            ChooseMenuItem(menu, QString::fromUtf8("Michel-L\u00E9vy chart..."));
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 1000), main->mapToGlobal(QPoint(5, 1000)));
        QApplication::sendEvent(main, &event);
        ASSERT_GE(items.size(), 4);
        EXPECT_EQ(QString::fromUtf8("Michel-L\u00E9vy chart..."), items[items.size() - 4]);
        EXPECT_EQ(QKeySequence(Qt::CTRL | Qt::Key_M), shortcut) << "the entry shows its shortcut";
        EXPECT_EQ("&About vesk...", items.back());
        window = windowOpen();
        ASSERT_NE(nullptr, window) << "the menu opens the window";
        EXPECT_TRUE(Button(window, "CIE A")->isChecked()) << "on the chart of the last OK";
        EXPECT_FALSE(Button(window, "D65")->isChecked());
        window->close();
        QApplication::processEvents();
        EXPECT_EQ(nullptr, windowOpen()) << "the close button closes it";
    });
}

}  // namespace
