#include <gtest/gtest.h>

#include "ui/ChartPainter.h"
#include "ui/ChartPens.h"
#include "colour/ColorSelection.h"
#include "support/FrameDialog.h"
#include "support/Pixels.h"

namespace {

// The main dialog's frame size in dialog units.
constexpr int FrameCx = 231, FrameCy = 505;

QImage Painted(CWnd* frame, const ColorTable& table)
{
    PaintChart(frame, table);
    return Rendered(frame->GetWidget());
}

TEST(ChartPainterTest, PixelsWhereTheChartsElementsMeet)
{
    WithFrame(FrameCx, FrameCy, [](CWnd* frame) {
        const ColorTable& t = DistinctTable();
        const QImage shown = Painted(frame, t);
        ASSERT_GE(shown.width(), 503);
        ASSERT_GE(shown.height(), 1005);
        struct Probe {
            int x, y;
            Rgb expected;
            const char* what;
        };
        const Probe probes[] = {
            {5, 5, RowColour(t, 0), "row 0"},           {403, 5, RowColour(t, 0), "row 0's last pixel"},
            {404, 5, White, "frame right"},             {4, 5, White, "frame left"},
            {3, 5, Black, "left of the frame"},         {5, 1003, RowColour(t, 998), "row 998"},
            {105, 1003, Black, "vertical line"},        {5, 207, RowColour(t, 202), "below a double line"},
            {5, 966, RowColour(t, 961), "below the last grid line"},
            {404, 220, White, "first mark starts on the frame"},
            {502, 220, White, "first mark ends"},      {503, 220, Black, "beyond the mark"},
            {450, 661, White, "third mark from 661.2"}, {450, 666, Black, "not measured from the first row"},
            {4, 4, White, "top-left corner"},           {404, 1004, White, "bottom-right corner"},
        };
        for (const Probe& p : probes) EXPECT_EQ(p.expected, PixelOf(shown, p.x, p.y)) << p.what;
        for (int x = 4; x <= 404; ++x) EXPECT_EQ(White, PixelOf(shown, x, 1004)) << "row 999 is covered, x " << x;
        for (int y : {45, 206, 965})
            for (int x = 5; x <= 403; ++x) ASSERT_EQ(Black, PixelOf(shown, x, y)) << "grid line " << y;
    });
}

TEST(ChartPainterTest, PixelCountsAndNothingOutsideTheBox)
{
    WithFrame(FrameCx, FrameCy, [](CWnd* frame) {
        const ColorTable& t = DistinctTable();
        const QImage shown = Painted(frame, t);
        int rows = 0, grid = 0, white = 0, outsideLit = 0, marksOffFrame = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const Rgb p = PixelOf(shown, x, y);
                const bool box = x >= 4 && x <= 502 && y >= 4 && y <= 1004;
                const bool rowArea = x >= 5 && x <= 403 && y >= 5 && y <= 1004;
                if (!box) {
                    outsideLit += p != Black;
                } else if (p == White) {
                    ++white;
                    marksOffFrame += x > 404;
                } else if (rowArea && p == Black) {
                    ++grid;
                } else if (rowArea && p == RowColour(t, y - 5)) {
                    ++rows;
                }
            }
        EXPECT_EQ(384'516, rows);
        EXPECT_EQ(14'085, grid);
        EXPECT_EQ(3'192, white);
        EXPECT_EQ(392, marksOffFrame);
        EXPECT_EQ(0, outsideLit);
    });
}

TEST(ChartPainterTest, ARowIsDrawnInTheTruncatedColour)
{
    WithFrame(FrameCx, FrameCy, [](CWnd* frame) {
        ColorTable t = DistinctTable();
        t[100] = {1.0, 0.5, 0.0};
        EXPECT_EQ((Rgb{255, 127, 0}), PixelOf(Painted(frame, t), 50, 105));
    });
}

TEST(ChartPainterTest, EachPaintRedrawsTheWholeChartAndLeavesNoPenBehind)
{
    WithFrame(FrameCx, FrameCy, [](CWnd* frame) {
        const int pensBefore = LivePenObjects();
        Painted(frame, ColorTables.srgb[Eew - 1]);
        const QImage afterBoth = Painted(frame, ColorTables.cieRgb[D95 - 1]);
        EXPECT_EQ(pensBefore, LivePenObjects()) << "every row's pen deleted";
        EXPECT_EQ(nullptr, g_rowPen.m_hObject);
        EXPECT_EQ(afterBoth, Painted(frame, ColorTables.cieRgb[D95 - 1]));
    });
    // A fresh frame painted once with B shows what A then B showed.
    QImage fresh, twice;
    WithFrame(FrameCx, FrameCy, [&](CWnd* frame) { fresh = Painted(frame, ColorTables.cieRgb[D95 - 1]); });
    WithFrame(FrameCx, FrameCy, [&](CWnd* frame) {
        Painted(frame, ColorTables.srgb[CieA - 1]);
        twice = Painted(frame, ColorTables.cieRgb[D95 - 1]);
    });
    EXPECT_EQ(fresh, twice);
}

}  // namespace
