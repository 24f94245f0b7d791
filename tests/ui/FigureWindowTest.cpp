// The interference figure's window through its real widgets: the engine's
// figure on screen, the stage's keys and fields, the read-out at the
// pointer and with the red plate, saving, and opening it from the other
// windows.

#include <gtest/gtest.h>

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>

#include "chart/ChartData.h"
#include "cie/BuiltInCieData.h"
#include "optics/ScreenColours.h"
#include "res/resource.h"
#include "support/CommandRun.h"
#include "support/Pixels.h"
#include "support/ProgramDriver.h"
#include "support/SaveDialogDriver.h"
#include "support/TempDir.h"
#include "support/WindowOpening.h"
#include "ui/FigureDlg.h"
#include "ui/FocusRing.h"

namespace {

const QString Title = "vesk - Interference figure";

class FigureWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetProgramState();
        dlg_.Open(nullptr, ChoiceOf(ClassicChart{}));
        window_ = dlg_.GetWidget();
        ASSERT_NE(nullptr, window_);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_));
    }

    QWidget* Item(int id) { return dlg_.GetDlgItem(id)->GetWidget(); }
    QWidget* Frame() { return Item(IDC_FIG_FIGURE); }
    QString Readout() { return static_cast<QLabel*>(Item(IDC_FIG_READOUT))->text(); }
    QLineEdit* Field(int id) { return static_cast<QLineEdit*>(Item(id)); }
    void ClickButton(const QString& caption) { Click(Button(window_, caption)); }

    // The pixel of the frame where the figure's pixel (i, j) is shown.
    QPoint Shown(int i, int j) { return {dlg_.Corner().x + i, dlg_.Corner().y + j}; }

    // The figure shows the engine's pixels at its size, as a colour-managed
    // viewer shows the chart's bytes on an sRGB screen.
    void ExpectEngineFigure(const char* what)
    {
        FigureSettings f = dlg_.Figure().settings;
        f.size = dlg_.Side();
        const EngineSettings light = EngineChoiceOf(ChoiceOf(ClassicChart{})).settings;
        const std::vector<std::uint8_t> pixels = FigurePixels(f, light, BuiltInCieData());
        const ScreenColours colours(light);
        const QImage image = Rendered(Frame());
        const int n = f.size;
        for (const auto& [i, j] : {std::pair{n / 2, n / 2}, {n / 3, n / 2}, {n / 2 + n / 5, n / 3}, {n / 4, 2 * n / 3}}) {
            const std::uint8_t* p = &pixels[3 * (static_cast<std::size_t>(j) * n + i)];
            const auto expected = colours(p[0], p[1], p[2]);
            const QPoint at = Shown(i, j);
            EXPECT_EQ((Rgb{expected[0], expected[1], expected[2]}), PixelOf(image, at.x(), at.y()))
                << what << " at " << i << ", " << j;
        }
        // Beyond the aperture, black.
        const QPoint corner = Shown(n / 10, n / 10);
        EXPECT_EQ(Black, PixelOf(image, corner.x(), corner.y())) << what;
    }

    CFigureDlg dlg_;
    QWidget* window_ = nullptr;
};

TEST_F(FigureWindowTest, ShowsTheEngineFigureOfEachChoice)
{
    EXPECT_EQ(Title, window_->windowTitle());
    // The crystals as their data names them.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(QString::fromStdString(BuiltInCrystals()[static_cast<std::size_t>(i)].name),
                  Button(window_, QString::fromStdString(BuiltInCrystals()[static_cast<std::size_t>(i)].name))->text());
    ASSERT_GE(dlg_.Side(), 64);
    EXPECT_EQ("quartz", dlg_.Figure().crystal);
    ExpectEngineFigure("quartz, optic axis");

    ClickButton("muscovite");
    ClickButton("the acute bisectrix");
    ClickButton("red plate, 551 nm");
    ClickButton("NA 0.95");
    const FigureSettings& f = dlg_.Figure().settings;
    EXPECT_EQ("muscovite", dlg_.Figure().crystal);
    EXPECT_EQ(FigureView::AcuteBisectrix, f.view);
    EXPECT_EQ(551, f.accessory);
    EXPECT_EQ(0.95, f.aperture);
    ExpectEngineFigure("muscovite, acute bisectrix, red plate");

    // A smaller window shows a smaller figure, drawn whole.
    const int side = dlg_.Side();
    window_->resize(window_->width() - 200, window_->height() - 200);
    QApplication::processEvents();
    EXPECT_LT(dlg_.Side(), side);
    ExpectEngineFigure("after a resize");
}

TEST_F(FigureWindowTest, KeysTurnTheStageAndTheFieldsTakeWhatIsTyped)
{
    const int n = dlg_.Side();
    QTest::mouseClick(Frame(), Qt::LeftButton, {}, Shown(n / 2, n / 2));
    ASSERT_TRUE(Frame()->hasFocus()) << "a click gives the figure the keys";
    for (const auto& [key, stage] : {std::pair{Qt::Key_Left, "1"}, {Qt::Key_Up, "11"}, {Qt::Key_Right, "10"},
                                     {Qt::Key_Down, "0"}, {Qt::Key_Right, "359"}}) {
        QTest::keyClick(Frame(), key);
        EXPECT_EQ(stage, Field(IDC_FIG_STAGE)->text()) << "after key " << key;
        EXPECT_EQ(std::stod(stage), dlg_.Figure().settings.stageDegrees);
    }
    ClickButton("olivine");
    ClickButton("the acute bisectrix");
    ExpectEngineFigure("olivine at 359 degrees");

    // A decimal comma is a point; what is not a number within the limits is
    // refused beside what stays.
    for (const auto& [id, typed, kept] : {std::tuple{IDC_FIG_THICKNESS, "28,5", "28.5"}, {IDC_FIG_STAGE, "45", "45"},
                                          {IDC_FIG_STAGE, "-90", "270"}}) {
        Field(id)->setText(typed);
        QTest::keyClick(Field(id), Qt::Key_Return);
        EXPECT_EQ(kept, Field(id)->text()) << typed;
    }
    EXPECT_EQ(28.5, dlg_.Figure().settings.thickness);
    EXPECT_EQ(270, dlg_.Figure().settings.stageDegrees);
    ExpectEngineFigure("28.5 um at 270 degrees");
    Field(IDC_FIG_THICKNESS)->setText("abc");
    QTest::keyClick(Field(IDC_FIG_THICKNESS), Qt::Key_Return);
    EXPECT_NE(-1, Readout().indexOf("\"abc\" is not; 28.5 \u00B5m stays")) << Readout().toStdString();
    EXPECT_EQ("28.5", Field(IDC_FIG_THICKNESS)->text());

    // The figure shows while it has the keys: a ring inside its frame.
    EXPECT_NE(QColor(FocusRingColour & 0xFF, (FocusRingColour >> 8) & 0xFF, FocusRingColour >> 16).rgb(),
              Rendered(Frame()).pixel(1, 1)) << "the field has the focus";
    QTest::mouseClick(Frame(), Qt::LeftButton, {}, Shown(n / 2, n / 2));
    EXPECT_EQ((Rgb{FocusRingColour & 0xFF, (FocusRingColour >> 8) & 0xFF, FocusRingColour >> 16}), PixelOf(Rendered(Frame()), 1, 1));
}

// The 2Vz field shows the crystal's own angle to the degree, which Enter
// leaves as it is; a typed one replaces it until another crystal is chosen.
TEST_F(FigureWindowTest, TheTwoVFieldSetsTheCrystalsOpticAngle)
{
    const auto enter = [this](const char* text) {
        Field(IDC_FIG_TWO_V)->setText(text);
        QTest::keyClick(Field(IDC_FIG_TWO_V), Qt::Key_Return);
    };
    EXPECT_EQ("0", Field(IDC_FIG_TWO_V)->text()) << "quartz, uniaxial positive";
    ClickButton("calcite");
    EXPECT_EQ("180", Field(IDC_FIG_TWO_V)->text()) << "calcite, uniaxial negative";
    enter("180");
    EXPECT_FALSE(dlg_.Figure().twoVz) << "its own angle, as shown, stays its own";
    EXPECT_EQ(-1, Readout().indexOf("is not")) << Readout().toStdString();
    ClickButton("muscovite");
    EXPECT_EQ("143", Field(IDC_FIG_TWO_V)->text()) << "muscovite, negative: 2V 37 across X";
    const Crystal own = dlg_.Figure().settings.crystal;
    enter("60,5");
    ASSERT_TRUE(dlg_.Figure().twoVz);
    EXPECT_EQ(60.5, *dlg_.Figure().twoVz);
    EXPECT_NEAR(60.5, TwoVzOf(dlg_.Figure().settings.crystal), 1e-6);
    EXPECT_EQ(own.beta, dlg_.Figure().settings.crystal.beta);
    EXPECT_EQ("60.5", Field(IDC_FIG_TWO_V)->text());
    ClickButton("the acute bisectrix");
    ExpectEngineFigure("muscovite with 2Vz 60.5");
    enter("200");
    EXPECT_NE(-1, Readout().indexOf("\"200\" is not; 60.5 degrees stays")) << Readout().toStdString();
    EXPECT_EQ(60.5, *dlg_.Figure().twoVz);
    // Set again and again, the angle comes from the crystal's own indices, as vesk-export's --two-v.
    enter("30");
    enter("60");
    const Crystal once = BiaxialCrystal(own.beta, 60, own.gamma - own.alpha), now = dlg_.Figure().settings.crystal;
    EXPECT_TRUE(once.alpha == now.alpha && once.beta == now.beta && once.gamma == now.gamma);
    // Its own angle, typed, gives it back its own indices, as the page does.
    enter("143");
    EXPECT_FALSE(dlg_.Figure().twoVz);
    EXPECT_EQ(own.alpha, dlg_.Figure().settings.crystal.alpha);
    enter("60.5");
    ClickButton("olivine");
    EXPECT_FALSE(dlg_.Figure().twoVz) << "another crystal, its own angle";
    EXPECT_EQ("86", Field(IDC_FIG_TWO_V)->text());
}

TEST_F(FigureWindowTest, ReadsThePointAndWhatTheRedPlateShows)
{
    EXPECT_NE(-1, Readout().indexOf("Put the red plate in")) << Readout().toStdString();
    const int n = dlg_.Side();
    QTest::mouseMove(Frame(), Shown(n / 2, n / 2));
    EXPECT_TRUE(Readout().startsWith("0.")) << Readout().toStdString();
    EXPECT_NE(-1, Readout().indexOf("from the axis, retardation 0 nm")) << Readout().toStdString();
    QTest::mouseMove(Frame(), Shown(n - 2, n / 2));
    EXPECT_NE(-1, Readout().indexOf("retardation")) << Readout().toStdString();
    const QString edge = Readout();
    EXPECT_FALSE(edge.startsWith("0.")) << "a direction at the aperture's edge lies far from the axis";

    ClickButton("red plate, 551 nm");
    EXPECT_NE(-1, Readout().indexOf("optically positive")) << "quartz: " << Readout().toStdString();
    ClickButton("calcite");
    EXPECT_NE(-1, Readout().indexOf("optically negative")) << "calcite: " << Readout().toStdString();
}

TEST_F(FigureWindowTest, SavingWritesWhatVeskExportWritesAndARefusedNameComesBack)
{
    TempDir dir;
    const std::string exporter = VESK_EXPORT;
    const std::string window = (dir.path() / "window").string(), cli = (dir.path() / "cli").string();
    SaveAs(window_, window);  // no extension: a PNG
    ASSERT_EQ(0, Command(exporter + " --interference-figure -o " + cli + ".png").status);
    EXPECT_EQ(ReadFileBytes(cli + ".png"), ReadFileBytes(window + ".png"));

    for (const char* b : {"muscovite", "the acute bisectrix", "red plate, 551 nm", "NA 0.65"}) ClickButton(b);
    Field(IDC_FIG_STAGE)->setText("30");
    Field(IDC_FIG_TWO_V)->setText("60");
    QTest::keyClick(Field(IDC_FIG_STAGE), Qt::Key_Return);
    for (const char* extension : {".pdf", ".svg"}) {
        SaveAs(window_, window + extension);
        ASSERT_EQ(0, Command(exporter + " --interference-figure --crystal muscovite --view acute-bisectrix "
                                        "--plate red --aperture 0.65 --stage 30 --two-v 60 -o " + cli + extension)
                         .status);
        EXPECT_EQ(ReadFileBytes(cli + extension), ReadFileBytes(window + extension)) << extension;
    }

    // A format the figure is not written in is said whole, and the dialog
    // comes back with the name, to mend or to cancel.
    QString message, offered;
    SaveAs(window_, window + ".tif", RefusedAndBack(message, offered));
    EXPECT_NE(-1, message.indexOf(".png, .pdf, .svg, not .tif")) << message.toStdString();
    EXPECT_TRUE(offered.endsWith("window.tif")) << offered.toStdString();
    EXPECT_FALSE(std::filesystem::exists(window + ".tif"));
}

TEST(FigureWindowOpening, OpensFromTheMainDialogAndTheMichelLevyWindow)
{
    ExpectOpensFromMainAndMichelLevy(Title, Qt::Key_I, "Interference figure...");
}

}  // namespace
