#include <gtest/gtest.h>

#include "platform/CDC.h"
#include "platform/CResourceException.h"
#include "support/FrameDialog.h"
#include "support/Pixels.h"

namespace {
constexpr Rgb Red{255, 0, 0};

TEST(DrawingTest, LineToLeavesOutItsEndPointAndMovesThere)
{
    WithFrame(40, 30, [](CWnd* frame) {
        {
            CClientDC dc(frame);
            CRect client;
            frame->GetClientRect(&client);
            dc.FillSolidRect(client, RGB(0, 0, 0));
            CPen red(PS_SOLID, 1, RGB(255, 0, 0));
            CPen* before = dc.SelectObject(&red);
            dc.MoveTo(2, 3);
            dc.LineTo(10, 3);  // x = 2..9
            dc.LineTo(10, 8);  // y = 3..7 at x = 10
            EXPECT_EQ(&red, dc.SelectObject(before)) << "SelectObject returns the pen that was current";
        }
        const QImage shown = Rendered(frame->GetWidget());
        EXPECT_EQ(Black, PixelOf(shown, 1, 3));
        EXPECT_EQ(Red, PixelOf(shown, 2, 3));
        EXPECT_EQ(Red, PixelOf(shown, 9, 3));
        EXPECT_EQ(Red, PixelOf(shown, 10, 3)) << "the second line starts where the first ended";
        EXPECT_EQ(Red, PixelOf(shown, 10, 7));
        EXPECT_EQ(Black, PixelOf(shown, 10, 8)) << "end point left out";
        EXPECT_EQ(Black, PixelOf(shown, 11, 3));
    });
}

TEST(DrawingTest, DrawingIsClippedToTheClientArea)
{
    WithFrame(40, 30, [](CWnd* frame) {
        CRect client;
        frame->GetClientRect(&client);
        {
            CClientDC dc(frame);
            dc.FillSolidRect({-50, -50, client.right + 50, client.bottom + 50}, RGB(0, 0, 0));
            CPen red(PS_SOLID, 1, RGB(255, 0, 0));
            dc.SelectObject(&red);
            dc.MoveTo(-20, 5);
            dc.LineTo(client.right + 20, 5);
        }
        const QImage shown = Rendered(frame->GetWidget());
        EXPECT_EQ(client.Width(), shown.width());
        EXPECT_EQ(Red, PixelOf(shown, 0, 5));
        EXPECT_EQ(Red, PixelOf(shown, client.right - 1, 5));
        EXPECT_EQ(Black, PixelOf(shown, client.right - 1, client.bottom - 1));
    });
}

TEST(DrawingTest, PensAreOwnedAndDeleted)
{
    const int before = LivePenObjects();
    {
        CPen pen;
        EXPECT_TRUE(pen.CreatePen(PS_SOLID, 1, RGB(1, 2, 3)));
        EXPECT_EQ(before + 1, LivePenObjects());
        EXPECT_TRUE(pen.DeleteObject());
        EXPECT_FALSE(pen.DeleteObject());
        EXPECT_EQ(before, LivePenObjects());
        EXPECT_FALSE(pen.CreatePen(PS_SOLID, 2, RGB(0, 0, 0))) << "only one-pixel pens";
        pen.CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    }
    EXPECT_EQ(before, LivePenObjects()) << "a CPen deletes the pen it holds";
}

TEST(DrawingTest, NoSurfaceForAWindowThatCannotBeDrawnOn)
{
    EXPECT_THROW(CClientDC dc(nullptr), CResourceException);
}

}  // namespace
