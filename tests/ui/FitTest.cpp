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

// The Michel-Levy window follows the same rule: where it does not fit, it
// lies in the free area and scrolls to its chart and read-out.
TEST_F(FitTest, TheMichelLevyWindowFitsTheScreensFreeAreaAndScrolls)
{
    CMichelLevyDlg dlg;
    ASSERT_TRUE(dlg.Create(IDD_MICHEL_LEVY));
    auto* d = static_cast<QDialog*>(dlg.GetWidget());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(d));
    const QRect available = d->screen()->availableGeometry();
    auto* scroll = d->findChild<QScrollArea*>();
    QWidget* readout = dlg.GetDlgItem(IDC_ML_READOUT)->GetWidget();
    QWidget* chart = dlg.GetDlgItem(IDC_ML_CHART)->GetWidget();
    EXPECT_TRUE(available.contains(d->frameGeometry()))
        << "window " << d->frameGeometry().width() << "x" << d->frameGeometry().height();
    if (!scroll) {
        EXPECT_TRUE(InView(d, chart) && InView(d, readout)) << "a window that fits shows all of itself";
        return;
    }
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    scroll->horizontalScrollBar()->setValue(scroll->horizontalScrollBar()->maximum());
    EXPECT_TRUE(InView(d, readout)) << "the read-out scrolls into view";
    // The thickness field, the first tab stop, scrolls back into view with the focus.
    QWidget* thickness = dlg.GetDlgItem(IDC_ML_THICKNESS)->GetWidget();
    thickness->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_TRUE(InView(d, thickness));
}

}  // namespace
