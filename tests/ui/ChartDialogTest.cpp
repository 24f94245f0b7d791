// The main dialog as users meet it: start state, "OK", the radio buttons,
// repaints and closing.

#include <gtest/gtest.h>

#include <algorithm>

#include <QRadioButton>
#include <QTextBrowser>

#include "platform/window/qt/Backing.h"
#include "platform/window/qt/CIcon.h"
#include "res/resource.h"
#include "support/Pixels.h"
#include "support/ProgramDriver.h"

namespace {

const QStringList RadioCaptions = {"sRGB", "CIE RGB", "EEW", "D32", "D33", "D40", "D50", "D55",
                                   "D65", "D68", "D73", "D95", "CIE A"};

QStringList Checked(QDialog* d)
{
    QStringList checked;
    for (const QString& caption : RadioCaptions)
        if (Button(d, caption)->isChecked()) checked << caption;
    return checked;
}

QImage Frame() { return Rendered(g_chartFrame->GetWidget()); }

class ChartDialogTest : public ::testing::Test {
protected:
    void SetUp() override { ResetProgramState(); }
};

TEST_F(ChartDialogTest, StartsWithSrgbAndD65AndNoChart)
{
    const bool result = RunProgram(theApp, [](QDialog* d) {
        EXPECT_EQ((QStringList{"sRGB", "D65"}), Checked(d));
        EXPECT_EQ(Srgb, g_colorSpace);
        EXPECT_EQ(D65, g_illuminant);
        EXPECT_EQ(Button(d, "OK"), QApplication::focusWidget());
        EXPECT_EQ("vesk", d->windowTitle().toStdString());
        EXPECT_GE(g_chartFrame->GetWidget()->width(), 503);
        EXPECT_GE(g_chartFrame->GetWidget()->height(), 1005);
        EXPECT_LE(d->frameGeometry().width(), 1920);
        EXPECT_LE(d->frameGeometry().height(), 1080);

        const QImage before = Frame();
        const std::vector<std::uint8_t> image = CurrentImage();
        Click(Button(d, "SAVE"));
        EXPECT_EQ(d, QApplication::activeModalWidget()) << "SAVE before OK opens nothing";
        d->repaint();
        EXPECT_EQ(before, Frame()) << "a repaint draws no chart";
        EXPECT_EQ(Black, PixelOf(before, 0, 0)) << "the frame's outline";
        EXPECT_NE(Black, PixelOf(before, 5, 5));
        EXPECT_EQ(image, CurrentImage());
    });
    EXPECT_FALSE(result) << "InitInstance ends the program";
}

TEST_F(ChartDialogTest, OkDrawsAndComposesTheCheckedChoice)
{
    RunProgram(theApp, [](QDialog* d) {
        Click(Button(d, "D40"));
        Click(Button(d, "OK"));
        const ColorTable& d40 = ColorTables.srgb[D40 - 1];
        const QImage shown = Frame();
        EXPECT_EQ(RowColour(d40, 100), PixelOf(shown, 50, 105));
        EXPECT_EQ(RowColour(d40, 700), PixelOf(shown, 50, 705));
        EXPECT_EQ(ImageAfterOk(Srgb, D40), CurrentImage());
        EXPECT_EQ(1, g_chartDrawn);

        Click(Button(d, "OK"));
        EXPECT_EQ(ImageAfterOk(Srgb, D40), CurrentImage()) << "OK twice leaves the image as it was";
        EXPECT_EQ(shown, Frame());
    });
}

TEST_F(ChartDialogTest, RadioClicksAfterOkChangeNeitherScreenRepaintNorImage)
{
    RunProgram(theApp, [](QDialog* d) {
        Click(Button(d, "CIE RGB"));
        Click(Button(d, "EEW"));
        Click(Button(d, "OK"));
        const QImage shown = Frame();
        const std::vector<std::uint8_t> image = CurrentImage();

        Click(Button(d, "sRGB"));
        Click(Button(d, "D95"));
        EXPECT_EQ(shown, Frame());
        d->repaint();
        EXPECT_EQ(shown, Frame()) << "a repaint shows the chart of the last OK";
        EXPECT_EQ(image, CurrentImage());
        EXPECT_EQ(ImageAfterOk(CieRgb, Eew), image);
    });
}

TEST_F(ChartDialogTest, ColourSpaceButtonsStayExclusiveThroughTheirHandlers)
{
    RunProgram(theApp, [](QDialog* d) {
        Click(Button(d, "CIE RGB"));
        EXPECT_EQ((QStringList{"CIE RGB", "D65"}), Checked(d));
        EXPECT_EQ(CieRgb, g_colorSpace);
        Click(Button(d, "sRGB"));
        EXPECT_EQ((QStringList{"sRGB", "D65"}), Checked(d));
        EXPECT_EQ(Srgb, g_colorSpace);
        Click(Button(d, "CIE A"));
        EXPECT_EQ((QStringList{"sRGB", "CIE A"}), Checked(d));
        EXPECT_EQ(CieA, g_illuminant);
    });
}

TEST_F(ChartDialogTest, TheTitleNamesTheChartOfTheLastOk)
{
    RunProgram(theApp, [](QDialog* d) {
        Click(Button(d, "OK"));
        EXPECT_EQ("vesk - sRGB, D65", d->windowTitle().toStdString());
        Click(Button(d, "CIE RGB"));
        Click(Button(d, "CIE A"));
        EXPECT_EQ("vesk - sRGB, D65", d->windowTitle().toStdString()) << "the buttons alone change nothing";
        Click(Button(d, "OK"));
        EXPECT_EQ("vesk - CIE RGB, CIE A", d->windowTitle().toStdString());
    });
}

TEST_F(ChartDialogTest, EnterOnOkDrawsAndEnterOnARadioButtonEndsTheProgram)
{
    bool stillOpen = true;
    RunProgram(theApp, [&](QDialog* d) {
        QTest::keyClick(Button(d, "OK"), Qt::Key_Return);
        EXPECT_EQ(1, g_chartDrawn);
        Click(Button(d, "D50"));
        QTest::keyClick(Button(d, "D50"), Qt::Key_Return);
        stillOpen = d->isVisible();
    });
    EXPECT_FALSE(stillOpen);
}

TEST_F(ChartDialogTest, EscapeTheCloseButtonAndTheSystemMenusCloseEndTheProgram)
{
    const std::vector<std::function<void(QDialog*)>> ways = {
        [](QDialog* d) { QTest::keyClick(Button(d, "OK"), Qt::Key_Escape); },
        [](QDialog* d) { d->close(); },
        [](QDialog* d) {
            WhenMenuOpens([](QMenu* menu) { ChooseMenuItem(menu, "&Close"); });
            QTest::keyClick(Button(d, "OK"), Qt::Key_Space, Qt::AltModifier);
        },
    };
    for (std::size_t i = 0; i < ways.size(); ++i) {
        bool stillOpen = true;
        RunProgram(theApp, [&](QDialog* d) {
            ways[i](d);
            stillOpen = d->isVisible();
        });
        EXPECT_FALSE(stillOpen) << "way " << i;
        EXPECT_EQ(nullptr, theApp.m_pMainWnd);
    }
}

TEST_F(ChartDialogTest, TheWindowIconHoldsTheIconsOwnPicturesUnscaled)
{
    RunProgram(theApp, [](QDialog* d) {
        const QIcon icon = d->windowIcon();
        QList<QSize> sizes = icon.availableSizes();
        std::ranges::sort(sizes, {}, &QSize::width);
        EXPECT_EQ((QList<QSize>{QSize(16, 16), QSize(32, 32)}), sizes);
        for (int size : {16, 32}) {
            const QImage picture = LoadIconResource(IDR_MAINFRAME)->Image(size);
            const QImage shown = icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_RGB32);
            EXPECT_EQ(picture, shown) << size;
        }
    });
}

TEST_F(ChartDialogTest, AMinimisedDialogPaintsItsIconCentredAndNothingElse)
{
    RunProgram(theApp, [](QDialog* d) {
        Click(Button(d, "OK"));
        d->showMinimized();
        ASSERT_TRUE(d->isMinimized());
        d->repaint();
        // What the paint drew on the dialog itself; Qt would still draw the
        // child controls over it, but no desktop shows a minimised window.
        const QImage shown = BackingImage(*theApp.m_pMainWnd)->copy();
        d->showNormal();

        const QImage icon = LoadIconResource(IDR_MAINFRAME)->Image(32);
        const int x0 = (shown.width() - 32 + 1) / 2, y0 = (shown.height() - 32 + 1) / 2;
        int iconMismatches = 0, groundMismatches = 0;
        const QRgb ground = shown.pixel(0, 0);
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const bool inIcon = x >= x0 && x < x0 + 32 && y >= y0 && y < y0 + 32;
                if (inIcon)
                    iconMismatches += shown.pixel(x, y) != icon.pixel(x - x0, y - y0);
                else
                    groundMismatches += shown.pixel(x, y) != ground;
            }
        EXPECT_EQ(0, iconMismatches);
        EXPECT_EQ(0, groundMismatches) << "no chart, no controls";
    });
}

// The open help windows.
QList<QWidget*> HelpWindows()
{
    QList<QWidget*> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == "vesk Help") windows << w;
    return windows;
}

TEST_F(ChartDialogTest, F1OpensOneHelpWindowThatExplainsTheChart)
{
    RunProgram(theApp, [](QDialog* d) {
        QTest::keyClick(Button(d, "OK"), Qt::Key_F1);
        QTest::keyClick(d, Qt::Key_F1);
        ASSERT_EQ(1, HelpWindows().size()) << "F1 again brings the same window forward";
        QWidget* help = HelpWindows().front();
        auto* text = help->findChild<QTextBrowser*>();
        ASSERT_NE(nullptr, text);
        const QString shown = text->toPlainText();
        for (const char* part : {"one for every 2.5 nm of retardation", "every 40 rows, that is every 100 nm",
                                 "1102, 1653 and 2204 nm", "looks darker", "incandescent lamp", "vesk-export"})
            EXPECT_TRUE(shown.contains(part)) << part;
        EXPECT_TRUE(d->isVisible());
        Click(Button(d, "OK"));
        EXPECT_EQ(1, g_chartDrawn) << "the main dialog goes on while the help is open";
        help->close();
        EXPECT_TRUE(HelpWindows().isEmpty());
    });
}

TEST_F(ChartDialogTest, SystemMenuEndsWithTheAboutEntryOnce)
{
    RunProgram(theApp, [](QDialog* d) {
        QStringList items;
        WhenMenuOpens([&](QMenu* menu) {
            items = MenuItems(menu);
            menu->close();
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 1000), d->mapToGlobal(QPoint(5, 1000)));
        QApplication::sendEvent(d, &event);
        // The Michel-Levy chart's, the figure's and the photograph's entries stand between the separator and the
        // About entry.
        ASSERT_GE(items.size(), 5);
        EXPECT_EQ("-", items[items.size() - 5]);
        EXPECT_EQ(QString::fromUtf8("Michel-L\u00E9vy chart..."), items[items.size() - 4]);
        EXPECT_EQ("Interference figure...", items[items.size() - 3]);
        EXPECT_EQ("Read a photograph...", items[items.size() - 2]);
        EXPECT_EQ("&About vesk...", items.back());
        EXPECT_EQ(1, items.count("&About vesk..."));
    });
}

}  // namespace
