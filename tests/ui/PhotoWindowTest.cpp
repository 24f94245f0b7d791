// The photograph's window through its real widgets: opening a photo by the
// file dialog and by a drop, the photo on screen, a click read against the
// lamp's chart, the white and the quartz grains, the keys, the fields, bad
// files, and opening the window from the other windows.

#include <gtest/gtest.h>

#include <QDropEvent>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QUrl>
#include <fstream>
#include <regex>

#include "res/resource.h"
#include "support/GrainsPhoto.h"
#include "support/ModalDriver.h"
#include "support/Pixels.h"
#include "support/ProgramDriver.h"
#include "support/TempDir.h"
#include "support/WindowOpening.h"
#include "ui/PhotoDlg.h"

namespace {

const QString Title = "vesk - Photograph";

class PhotoWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetProgramState();
        photo_ = (dir_.path() / "D\u00FCnnschliff.png").string();
        std::ofstream(photo_, std::ios::binary) << GrainsPhoto();
        dlg_.Open(nullptr, ChoiceOf(ClassicChart{}));
        window_ = dlg_.GetWidget();
        ASSERT_NE(nullptr, window_);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_));
    }

    QWidget* Item(int id) { return dlg_.GetDlgItem(id)->GetWidget(); }
    QWidget* Frame() { return Item(IDC_PH_PHOTO); }
    std::string Readout() { return static_cast<QLabel*>(Item(IDC_PH_READOUT))->text().toStdString(); }
    QLineEdit* Field(int id) { return static_cast<QLineEdit*>(Item(id)); }
    void Enter(int id, const char* text)
    {
        QTest::mouseClick(Field(id), Qt::LeftButton);
        Field(id)->setText(text);
        QTest::keyClick(Field(id), Qt::Key_Return);
    }

    // "Open..." and the file dialog, as a user types the name; then what comes next, if anything.
    void OpenByDialog(const std::string& path, std::function<void(QWidget*)> next = {})
    {
        WhenModalAppears([=](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(nullptr, dialog);
            auto* box = dialog->findChild<QLineEdit*>("fileNameEdit");
            box->setText(QString::fromStdString(path));
            if (next) WhenModalAppears(next);
            QTest::keyClick(box, Qt::Key_Return);
        });
        Click(Button(window_, "Open..."));
    }
    void Drop(const std::string& path)
    {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(QString::fromStdString(path))});
        const QPoint at = Frame()->geometry().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(window_, &enter);
        ASSERT_TRUE(enter.isAccepted()) << "the window takes a dragged file";
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(window_, &drop);
    }
    // The frame's pixel that shows the photo's pixel (x, y).
    QPoint Shown(int x, int y)
    {
        const PhotoPoint p = dlg_.Shown().ShownPixel({x, y});
        return {dlg_.Corner().x + p.x, dlg_.Corner().y + p.y};
    }
    void ClickPhoto(int x, int y) { QTest::mouseClick(Frame(), Qt::LeftButton, {}, Shown(x, y)); }
    // The first choice's order and retardation, from "First choice 2nd-order blue, 698 nm" on a line of its own.
    std::pair<int, double> FirstChoice()
    {
        std::smatch m;
        const std::string text = Readout();
        if (!std::regex_search(text, m, std::regex("(?:^|\\n)First choice (\\d)\\w\\w-order [a-z ]+, (\\d+) nm"))) return {0, -1};
        return {std::stoi(m[1]), std::stod(m[2])};
    }
    // The number that follows what in the read-out.
    double After(const std::string& what)
    {
        const std::string text = Readout();
        const std::size_t at = text.find(what);
        if (at == std::string::npos) return -1;
        return std::stod(text.substr(at + what.size()));
    }

    TempDir dir_;
    std::string photo_;
    CPhotoDlg dlg_;
    QWidget* window_ = nullptr;
};

TEST_F(PhotoWindowTest, OpensAPhotoAndShowsItWholeInTheFrame)
{
    EXPECT_EQ(Title, window_->windowTitle());
    EXPECT_NE(std::string::npos, Readout().find("drop one here")) << Readout();
    OpenByDialog(photo_);
    EXPECT_NE(std::string::npos, Readout().find("\"D\u00FCnnschliff.png\", 240 x 120 pixels")) << Readout();
    // Scaled to the frame, its shape kept, each grain shows its own colour.
    const ShownPhoto& shown = dlg_.Shown();
    EXPECT_NEAR(2.0, static_cast<double>(shown.width) / shown.height, 0.02);
    EXPECT_GT(shown.width, 240) << "a small photo is shown larger";
    const QImage image = Rendered(Frame());
    for (int g = 0; g < 3; ++g) {
        const auto colour = ChartColour(Grains[g]);
        const QPoint at = Shown(GrainMiddle(g), 90);
        EXPECT_EQ((Rgb{colour[0], colour[1], colour[2]}), PixelOf(image, at.x(), at.y())) << "grain " << g;
    }
    const QPoint white = Shown(10, 5);
    EXPECT_EQ(White, PixelOf(image, white.x(), white.y()));

    // A smaller window shows it smaller, still whole.
    const int width = shown.width;
    window_->resize(window_->width() - 200, window_->height() - 100);
    QApplication::processEvents();
    EXPECT_LT(dlg_.Shown().width, width);
    const QPoint corner = Shown(239, 119);
    EXPECT_LT(corner.x(), Frame()->width());
    EXPECT_LT(corner.y(), Frame()->height());
}

TEST_F(PhotoWindowTest, AClickReadsTheColourAndTheWhiteAndQuartzGrainsCalibrate)
{
    dlg_.OpenPhoto(photo_);
    ClickPhoto(GrainMiddle(1), 90);
    EXPECT_EQ(2, FirstChoice().first) << Readout();
    EXPECT_NEAR(700, FirstChoice().second, 15) << Readout();
    EXPECT_NE(std::string::npos, Readout().find("at 30 \u00B5m")) << Readout();
    EXPECT_NE(std::string::npos, Readout().find("grey world")) << "balanced without a white spot: " << Readout();
    // The read-out holds its whole text below the photo, in a smaller window too.
    auto* label = static_cast<QLabel*>(Item(IDC_PH_READOUT));
    for (const QSize size : {window_->size(), QSize(560, 420)}) {
        window_->resize(size);
        QApplication::processEvents();
        EXPECT_GE(label->height(), label->heightForWidth(label->width())) << size.width() << ": " << Readout();
        EXPECT_LT(Frame()->geometry().bottom(), label->geometry().top()) << size.width();
    }

    Click(Button(window_, "sets the white"));
    ClickPhoto(10, 5);
    EXPECT_EQ(0u, Readout().find("White set at ")) << Readout();
    EXPECT_TRUE(Button(window_, "reads the colour")->isChecked()) << "the white is set once";
    ClickPhoto(GrainMiddle(1), 90);
    EXPECT_EQ(std::string::npos, Readout().find("grey world")) << Readout();

    // Quartz grains at their highest colour give the section's thickness,
    // 0.009 of it: 270 nm at 30 um and 250 nm at 27.8 um.
    Click(Button(window_, "is a quartz grain"));
    ClickPhoto(GrainMiddle(0), 90);
    EXPECT_NEAR(30, After("from 1 quartz grain: "), 0.3) << Readout();
    EXPECT_NEAR(30, Field(IDC_PH_THICKNESS)->text().toDouble(), 0.3);
    ClickPhoto(GrainMiddle(2), 90);
    const double mean = After("from 2 quartz grains: ");
    EXPECT_NEAR((30 + 250 / 9.0) / 2, mean, 0.3) << Readout();
    EXPECT_NEAR(1.6, After("(spread "), 0.3) << Readout();
    EXPECT_EQ(mean, Field(IDC_PH_THICKNESS)->text().toDouble());
    Click(Button(window_, "reads the colour"));
    ClickPhoto(GrainMiddle(1), 90);
    EXPECT_EQ(mean, After(" at ")) << "read at the thickness found: " << Readout();
}

TEST_F(PhotoWindowTest, TheKeysMoveTheSpotAndTheFieldsTakeWhatIsTyped)
{
    dlg_.OpenPhoto(photo_);
    ClickPhoto(GrainMiddle(0) + 30, 90);
    ASSERT_TRUE(Frame()->hasFocus()) << "a click gives the photo the keys";
    const std::string first = Readout();
    // Right, across the grain's edge into the second-order grain.
    for (int i = 0; i < 20 && FirstChoice().first != 2; ++i) QTest::keyClick(Frame(), Qt::Key_Right);
    EXPECT_EQ(2, FirstChoice().first) << "from " << first << " to " << Readout();

    Enter(IDC_PH_THICKNESS, "28,5");
    EXPECT_EQ("28.5", Field(IDC_PH_THICKNESS)->text());
    Enter(IDC_PH_RADIUS, "101");
    EXPECT_NE(std::string::npos, Readout().find("from 0 to 100: \"101\" is not; 5 px stays")) << Readout();
    EXPECT_EQ("5", Field(IDC_PH_RADIUS)->text());
    // Typed and left for the photo, a refusal stays above the reading the click gives.
    Field(IDC_PH_RADIUS)->setText("101");
    ClickPhoto(GrainMiddle(1), 90);
    EXPECT_NE(std::string::npos, Readout().find("\"101\" is not")) << Readout();
    EXPECT_EQ(2, FirstChoice().first) << Readout();
    Enter(IDC_PH_RADIUS, "12");
    EXPECT_EQ(std::string::npos, Readout().find("is not")) << Readout();
    EXPECT_EQ(28.5, After(" at ")) << "read again at once: " << Readout();
}

TEST_F(PhotoWindowTest, ADroppedPhotoOpensAndABadFileChangesNothing)
{
    Drop(photo_);
    EXPECT_NE(std::string::npos, Readout().find("240 x 120 pixels")) << Readout();
    const int width = dlg_.Shown().width;
    ASSERT_GT(width, 0);

    const struct {
        const char* name;
        std::string bytes;
        const char* says;
    } bad[] = {
        {"notes.txt", "not a picture", "it is neither a PNG nor a JPEG image"},
        {"cut.png", GrainsPhoto().substr(0, 200), "cut short"},
        {"none.jpg", "", "neither a PNG nor a JPEG"},
    };
    for (const auto& b : bad) {
        const std::string path = (dir_.path() / b.name).string();
        std::ofstream(path, std::ios::binary) << b.bytes;
        QString message;
        OpenByDialog(path, [&message](QWidget* box) { message = AcceptMessageBox(box); });
        EXPECT_NE(-1, message.indexOf(QString("\"") + b.name + "\" cannot be opened as a photograph")) << message.toStdString();
        EXPECT_NE(-1, message.indexOf(b.says)) << message.toStdString();
        EXPECT_EQ(width, dlg_.Shown().width) << "the photo shown stays, after " << b.name;
    }
    QString message;
    WhenModalAppears([&message](QWidget* box) { message = AcceptMessageBox(box); });
    Drop(dir_.path().string());
    EXPECT_NE(-1, message.indexOf("it is a folder, not a file")) << message.toStdString();
    EXPECT_EQ(width, dlg_.Shown().width) << "a folder opens nothing";
}

// A click reads the photo's pixel that the shown pixel under it shows:
// scaled up, the one it repeats; scaled down, one of those it averages.
TEST(ShownPhotoTest, AShownPixelReadsThePhotoPixelItShows)
{
    for (const auto& [photoWidth, room] : {std::pair{2, 3}, {2, 7}, {3, 5}, {240, 560}, {300, 100}, {4000, 800}}) {
        // One row, each pixel its own colour; scaled down, whole shares of one colour each.
        const int share = std::max(1, photoWidth / room);
        Picture photo{photoWidth, 1, {}, {}};
        for (int x = 0; x < photoWidth; ++x)
            for (int c = 0; c < 3; ++c) photo.rgb.push_back(static_cast<std::uint8_t>(x / share * 7 % 251 + c));
        const ShownPhoto shown = ShowPhoto(photo, room, 1000);
        ASSERT_EQ(room, shown.width) << photoWidth << " in " << room;
        for (int x = 0; x < shown.width; ++x) {
            const std::optional<PhotoPoint> at = shown.PhotoPixel(x, 0);
            ASSERT_TRUE(at);
            EXPECT_EQ(photo.rgb[3 * static_cast<std::size_t>(at->x)], shown.rgb[3 * static_cast<std::size_t>(x)])
                << "shown pixel " << x << " of " << photoWidth << " in " << room;
        }
    }
}

TEST(PhotoWindowOpening, OpensFromTheMainDialogAndTheMichelLevyWindow)
{
    ExpectOpensFromMainAndMichelLevy(Title, Qt::Key_R, "Read a photograph...");
}

}  // namespace
