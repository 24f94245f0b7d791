/*
 * Draws into a small frame with the shared contract functions, renders the frame's widget to a
 * QImage and compares single pixels or whole boxes with the contract's tables. The drawing has to
 * be finished before Rendered is called, since the checks read only that image. Text measuring,
 * ink and pen ownership come back as lists of sentences instead, so an empty list is a pass and a
 * failure prints what went otherwise.
 */
#include <gtest/gtest.h>

#include "platform/window/CDC.h"
#include "platform/system/CResourceException.h"
#include "platform/window/DrawingContract.h"
#include "support/FrameDialog.h"
#include "support/Pixels.h"

namespace {
constexpr Rgb Red{255, 0, 0};

TEST(DrawingTest, LineToLeavesOutItsEndPointAndMovesThere)
{
    WithFrame(40, 30, [](CWnd* frame) {
        DrawTwoRedLines(frame);
        const QImage shown = Rendered(frame->GetWidget());
        for (const PixelCase& c : TwoRedLinesPixels) EXPECT_EQ(c.red ? Red : Black, PixelOf(shown, c.x, c.y)) << c.why;
    });
}

TEST(DrawingTest, SelectObjectGivesThePenThatWasCurrent)
{
    WithFrame(40, 30, [](CWnd* frame) {
        CClientDC dc(frame);
        CPen red(PS_SOLID, 1, RGB(255, 0, 0));
        CPen* before = dc.SelectObject(&red);
        // One call both checks and restores: it returns the pen it replaces. The red pen is
        // destroyed before dc, so it must not stay selected.
        EXPECT_EQ(&red, dc.SelectObject(before));
    });
}

TEST(DrawingTest, APixelBlockStandsWhereItIsPutClipped)
{
    WithFrame(40, 30, [](CWnd* frame) {
        DrawPixelBlock(frame);
        const QImage shown = Rendered(frame->GetWidget());
        // The block starts at x = -1, so pixel (0, 2) is i = 1, j = 0: 10 * 1 + 1, 2 and 7 * 1 + 3
        // give (11, 2, 10).
        for (const ColourCase& c : PixelBlockPixels)
            EXPECT_EQ((Rgb{GetRValue(c.colour), GetGValue(c.colour), GetBValue(c.colour)}), PixelOf(shown, c.x, c.y)) << c.why;
    });
}

TEST(DrawingTest, DrawingIsClippedToTheClientArea)
{
    WithFrame(40, 30, [](CWnd* frame) {
        CRect client;
        frame->GetClientRect(&client);
        DrawPastTheEdges(frame);
        const QImage shown = Rendered(frame->GetWidget());
        // Equal widths let client coordinates serve as image coordinates below.
        EXPECT_EQ(client.Width(), shown.width());
        EXPECT_EQ(Red, PixelOf(shown, 0, 5));
        EXPECT_EQ(Red, PixelOf(shown, client.right - 1, 5));
        EXPECT_EQ(Black, PixelOf(shown, client.right - 1, client.bottom - 1));
    });
}

TEST(DrawingTest, TextStandsWhereItsAlignmentSaysInBlack)
{
    WithFrame(130, 62, [](CWnd* frame) {
        DrawTexts(frame);
        const QImage shown = Rendered(frame->GetWidget());
        for (const TextCase& c : TextCases) {
            // Right and bottom are left out: {10, 22, 60, 40} reads x = 10..59 and y = 22..39,
            // just above the baseline at 40.
            bool found = false;
            for (int y = c.box.top; y < c.box.bottom; ++y)
                for (int x = c.box.left; x < c.box.right; ++x)
                    found = found || PixelOf(shown, x, y) == Rgb{static_cast<int>(GetRValue(c.colour)),
                                                                 static_cast<int>(GetGValue(c.colour)),
                                                                 static_cast<int>(GetBValue(c.colour))};
            EXPECT_EQ(c.present, found) << c.why;
        }
    });
}

TEST(DrawingTest, TextIsMeasuredAsItIsSet)
{
    WithFrame(130, 62, [](CWnd* frame) {
        const MeasuredText m = MeasureAndDrawText(frame);
        EXPECT_EQ(std::vector<std::string>{}, m.faults);
        const QImage shown = Rendered(frame->GetWidget());
        EXPECT_EQ(std::vector<std::string>{},
                  InkFaults(m, [&](int x, int y) { return PixelOf(shown, x, y) == Rgb{0, 0, 0}; }));
    });
}

TEST(DrawingTest, PensAreOwnedAndDeleted)
{
    EXPECT_EQ(std::vector<std::string>{}, PenOwnershipFaults());
}

TEST(DrawingTest, NoSurfaceForAWindowThatCannotBeDrawnOn)
{
    EXPECT_THROW(CClientDC dc(nullptr), CResourceException);
}

}  // namespace
