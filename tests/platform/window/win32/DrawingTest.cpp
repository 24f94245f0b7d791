// The layer's drawing on the Win32 backend, under Wine: the contract the Qt
// backend's suite tests too, read back from the window with GDI.

#include <gtest/gtest.h>

#include <functional>

#include "platform/window/CDialog.h"
#include "platform/system/CResourceException.h"
#include "platform/window/DrawingContract.h"
#include "platform/system/WindowStyles.h"
#include "platform/system/win32/Win32.h"

namespace {

CDialog* g_dialog = nullptr;
const std::function<void(CWnd*)>* g_body = nullptr;

void CALLBACK RunBody(HWND, UINT, UINT_PTR timer, DWORD)
{
    KillTimer(nullptr, timer);
    (*g_body)(g_dialog->GetDlgItem(1017));
    g_dialog->EndDialog(IDCANCEL);
}

// Runs body with the frame (cx x cy dialog units) while its dialog is shown.
void WithFrame(int cx, int cy, const std::function<void(CWnd* frame)>& body)
{
    const DialogItem items[] = {
        {1017, ControlClass::Static, WS_CHILD | WS_VISIBLE | SS_BLACKFRAME, nullptr, 0, 0, cx, cy}};
    const DialogTemplate t = {950, "Frame", WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_SETFONT | WS_VISIBLE,
                              0,   0,       0, cx + 20, cy, "MS Sans Serif", 12, items};
    CDialog dialog(&t);
    g_dialog = &dialog;
    g_body = &body;
    SetTimer(nullptr, 0, 200, RunBody);
    dialog.DoModal();
}

bool IsRed(HWND window, int x, int y)
{
    const HDC dc = GetDC(window);
    const COLORREF pixel = GetPixel(dc, x, y);
    ReleaseDC(window, dc);
    return pixel == RGB(255, 0, 0);
}

TEST(DrawingTest, LineToLeavesOutItsEndPointAndMovesThere)
{
    WithFrame(40, 30, [](CWnd* frame) {
        DrawTwoRedLines(frame);
        for (const PixelCase& c : TwoRedLinesPixels) EXPECT_EQ(c.red, IsRed(frame->GetWidget(), c.x, c.y)) << c.why;
    });
}

TEST(DrawingTest, APixelBlockStandsWhereItIsPutClipped)
{
    WithFrame(40, 30, [](CWnd* frame) {
        DrawPixelBlock(frame);
        const HDC dc = GetDC(frame->GetWidget());
        for (const ColourCase& c : PixelBlockPixels) EXPECT_EQ(c.colour, GetPixel(dc, c.x, c.y)) << c.why;
        ReleaseDC(frame->GetWidget(), dc);
    });
}

TEST(DrawingTest, DrawingIsClippedToTheClientArea)
{
    WithFrame(40, 30, [](CWnd* frame) {
        CRect client;
        frame->GetClientRect(&client);
        DrawPastTheEdges(frame);
        EXPECT_TRUE(IsRed(frame->GetWidget(), 0, 5));
        EXPECT_TRUE(IsRed(frame->GetWidget(), client.right - 1, 5));
        // The dialog beside the frame keeps its own colour.
        POINT beside{client.right + 3, 5};
        MapWindowPoints(frame->GetWidget(), GetParent(frame->GetWidget()), &beside, 1);
        EXPECT_FALSE(IsRed(GetParent(frame->GetWidget()), beside.x, beside.y));
    });
}

TEST(DrawingTest, TextStandsWhereItsAlignmentSaysInBlack)
{
    WithFrame(130, 62, [](CWnd* frame) {
        DrawTexts(frame);
        const HDC dc = GetDC(frame->GetWidget());
        for (const TextCase& c : TextCases) {
            bool found = false;
            for (int y = c.box.top; y < c.box.bottom; ++y)
                for (int x = c.box.left; x < c.box.right; ++x) found = found || GetPixel(dc, x, y) == c.colour;
            EXPECT_EQ(c.present, found) << c.why;
        }
        ReleaseDC(frame->GetWidget(), dc);
    });
}

TEST(DrawingTest, TextIsMeasuredAsItIsSet)
{
    WithFrame(130, 62, [](CWnd* frame) {
        const MeasuredText m = MeasureAndDrawText(frame);
        EXPECT_EQ(std::vector<std::string>{}, m.faults);
        const HDC dc = GetDC(frame->GetWidget());
        EXPECT_EQ(std::vector<std::string>{},
                  InkFaults(m, [dc](int x, int y) { return GetPixel(dc, x, y) == RGB(0, 0, 0); }));
        ReleaseDC(frame->GetWidget(), dc);
    });
}

TEST(DrawingTest, PensAreOwnedAndDeleted) { EXPECT_EQ(std::vector<std::string>{}, PenOwnershipFaults()); }

TEST(DrawingTest, NoSurfaceForAWindowThatCannotBeDrawnOn)
{
    EXPECT_THROW(CClientDC dc(nullptr), CResourceException);
}

}  // namespace
