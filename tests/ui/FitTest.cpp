// The main dialog on the screen it is given: where it fits, exactly the
// template's size; where it does not, limited to the screen's free area,
// with the chart and every control reachable by scrolling, and the chart
// still drawn in whole pixels of the table's own colours.

#include <gtest/gtest.h>

#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <set>

#include "res/resource.h"
#include "support/Pixels.h"
#include "support/ProgramDriver.h"
#include "support/MichelLevyPixel.h"
#include "ui/MichelLevyDlg.h"

namespace {

class FitTest : public ::testing::Test {
protected:
    void SetUp() override { ResetProgramState(); }
};

// The size the template asks for, as the chart frame's position and size say.
QSize TemplateSize(QDialog* d)
{
    QWidget* frame = g_chartFrame->GetWidget();
    const QPoint origin = frame->mapTo(d->findChild<QScrollArea*>() ? d->findChild<QScrollArea*>()->widget() : d,
                                       QPoint(0, 0));
    return {origin.x() + frame->width() + 6, origin.y() + frame->height() + 4};
}

// Whether widget is wholly inside the part of the dialog that shows.
bool InView(QDialog* d, QWidget* widget)
{
    const QRect shown = d->rect();
    const QRect at(widget->mapTo(d, QPoint(0, 0)), widget->size());
    return shown.contains(at);
}

TEST_F(FitTest, TheDialogFitsTheScreensFreeAreaAndScrollsToEveryPart)
{
    RunProgram(theApp, [](QDialog* d) {
        const QRect available = d->screen()->availableGeometry();
        auto* scroll = d->findChild<QScrollArea*>();
        const QSize full = TemplateSize(d);
        if (full.width() <= available.width() && full.height() <= available.height()) {
            EXPECT_EQ(nullptr, scroll) << "a dialog that fits is left as it is";
            return;
        }
        ASSERT_NE(nullptr, scroll);
        EXPECT_TRUE(available.contains(d->frameGeometry()))
            << "window " << d->frameGeometry().width() << "x" << d->frameGeometry().height();

        QTest::keyClick(Button(d, "OK"), Qt::Key_Return);
        ASSERT_EQ(1, g_chartDrawn);
        // The keyboard focus scrolls into view.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(Button(d, "SAVE"), QApplication::focusWidget());
        EXPECT_TRUE(InView(d, Button(d, "SAVE")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        EXPECT_EQ(Button(d, "CIE A"), QApplication::focusWidget());
        EXPECT_TRUE(InView(d, Button(d, "CIE A")));

        // The wheel reaches the chart's last row and back to its first.
        QWidget* frame = g_chartFrame->GetWidget();
        const auto rowOnScreen = [&](int row) {
            const int y = frame->mapTo(d, QPoint(0, 5 + row)).y();
            return y >= 0 && y < scroll->viewport()->height();
        };
        for (int i = 0; i < 50; ++i) {
            QWheelEvent down(QPointF(50, 50), frame->mapToGlobal(QPointF(50, 50)), {}, QPoint(0, -120), Qt::NoButton,
                             Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(scroll->viewport(), &down);
        }
        EXPECT_TRUE(rowOnScreen(999));
        EXPECT_FALSE(rowOnScreen(0));
        scroll->verticalScrollBar()->setValue(0);
        EXPECT_TRUE(rowOnScreen(0));
        EXPECT_TRUE(InView(d, Button(d, "OK")));

        // Scrolled or not, each row shows as whole pixels of its own colour.
        const QImage shown = frame->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const ColorTable& table = ColorTables.srgb[D65 - 1];
        std::set<QRgb> allowed = {qRgb(0, 0, 0), qRgb(255, 255, 255)};
        for (int r = 0; r < ColorTableRows; ++r) {
            const Rgb c = RowColour(table, r);
            allowed.insert(qRgb(c[0], c[1], c[2]));
        }
        int foreign = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) foreign += !allowed.count(shown.pixel(x, y) | 0xFF000000);
        EXPECT_EQ(0, foreign) << "no blended colours at a device pixel ratio of " << frame->devicePixelRatioF();
    });
}

// The Michel-Levy window lies in the screen's free area with its chart and
// read-out both in view and the chart's labels legible (the axis's numbers
// at least 9 pixels high as a 9-pixel font sets them); it scrolls down to
// its last choice; resized to twice its area, its chart grows with it.
TEST_F(FitTest, TheMichelLevyWindowShowsChartAndReadOutTogetherAndGrowsWithTheWindow)
{
    CMichelLevyDlg dlg;
    ASSERT_TRUE(dlg.Create(IDD_MICHEL_LEVY));
    auto* d = static_cast<QDialog*>(dlg.GetWidget());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(d));
    QApplication::processEvents();
    const QRect available = d->screen()->availableGeometry();
    QWidget* readout = dlg.GetDlgItem(IDC_ML_READOUT)->GetWidget();
    QWidget* chart = dlg.GetDlgItem(IDC_ML_CHART)->GetWidget();
    EXPECT_TRUE(available.contains(d->frameGeometry()))
        << "window " << d->frameGeometry().width() << "x" << d->frameGeometry().height();
    EXPECT_TRUE(InView(d, chart) && InView(d, readout));
    EXPECT_TRUE(InView(d, dlg.GetDlgItem(IDC_ML_THICKNESS)->GetWidget()));
    // The last choice, given the focus as Tab gives it, comes into view: a
    // window smaller than its choices scrolls down to them.
    QWidget* last = dlg.GetDlgItem(IDC_ML_PHOTO)->GetWidget();
    last->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_TRUE(InView(d, last));
    dlg.GetDlgItem(IDC_ML_THICKNESS)->GetWidget()->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_TRUE(InView(d, chart) && InView(d, readout)) << "back at the top";

    // The ink of the thickness axis's "50", left of the field's top corner.
    const auto digitsHigh = [&] {
        const QImage shown = chart->grab().toImage();
        const double dpr = shown.devicePixelRatio();
        const MichelLevyField f = dlg.Field();
        const CPoint corner = MichelLevyPageView(SizeOf(dlg.Page()), chart->width(), chart->height()).ToScreen(f.left, f.Y(ChartThickness));
        int top = 1 << 20, bottom = -1;
        for (int y = std::max(0, static_cast<int>((corner.y - 20) * dpr)); y < std::min(shown.height(), static_cast<int>((corner.y + 20) * dpr)); ++y)
            for (int x = std::max(0, static_cast<int>((corner.x - 40) * dpr)); x < static_cast<int>((corner.x - 8) * dpr); ++x)
                if (qGray(shown.pixel(x, y)) < 128) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        return bottom - top + 1;
    };
    // Digits stand about 0.7 of a font's pixel size high.
    EXPECT_GE(digitsHigh(), 0.7 * 9);

    // From a size that leaves room on any screen, to twice its area.
    d->resize(d->size() * 0.65);
    QApplication::processEvents();
    const QSize before = chart->size();
    // The field's width on screen, in pixels.
    const auto fieldWidth = [&dlg](QSize frame) {
        const MichelLevyField f = dlg.Field();
        return (f.right - f.left) * MichelLevyPageView(SizeOf(dlg.Page()), frame.width(), frame.height()).scale;
    };
    const double fieldBefore = fieldWidth(before);
    d->resize(d->size() * std::sqrt(2.0));
    QApplication::processEvents();
    const QSize after = chart->size();
    EXPECT_GT(after.width(), before.width() * 1.3);
    EXPECT_GT(after.height(), before.height() * 1.3);
    EXPECT_TRUE(InView(d, chart) && InView(d, readout));
    // The field grows with the frame, and is drawn to its new far corner.
    const MichelLevyField f = dlg.Field();
    EXPECT_GT(fieldWidth(after), fieldBefore * 1.3);
    const CPoint far = MichelLevyPixel({SizeOf(dlg.Page()), f}, after.width(), after.height(), 2400, 45);
    const QImage shown = chart->grab().toImage().scaled(after);
    const Rgb pixel = PixelOf(shown, far.x, far.y);
    EXPECT_NE(pixel, White) << "the field reaches its new far corner";
}

}  // namespace
