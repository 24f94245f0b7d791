#pragma once
// What the layer's drawing promises on every backend, in one place: the
// drawing itself is the layer's own code, each backend's test reads back
// what its screen shows.

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/window/CDC.h"
#include "platform/window/CPen.h"
#include "platform/window/CWnd.h"

// Fills the frame black and draws (2,3) to (10,3) to (10,8) in red.
inline void DrawTwoRedLines(CWnd* frame)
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
    dc.SelectObject(before);
}

// Fills past every edge of the frame in black and draws a red line across
// it from 20 pixels before to 20 past: only the client area takes either.
inline void DrawPastTheEdges(CWnd* frame)
{
    CRect client;
    frame->GetClientRect(&client);
    CClientDC dc(frame);
    dc.FillSolidRect({-50, -50, client.right + 50, client.bottom + 50}, RGB(0, 0, 0));
    CPen red(PS_SOLID, 1, RGB(255, 0, 0));
    CPen* before = dc.SelectObject(&red);
    dc.MoveTo(-20, 5);
    dc.LineTo(client.right + 20, 5);
    dc.SelectObject(before);
}

// Fills the frame black and draws a block of 4 x 3 pixels, each its own
// colour, from (-1, 2): its first column falls outside.
inline void DrawPixelBlock(CWnd* frame)
{
    CClientDC dc(frame);
    CRect client;
    frame->GetClientRect(&client);
    dc.FillSolidRect(client, RGB(0, 0, 0));
    std::vector<std::uint8_t> rgb;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 4; ++i)
            for (int value : {10 * i + 1, 20 * j + 2, 7 * (i + j) + 3}) rgb.push_back(static_cast<std::uint8_t>(value));
    dc.DrawPixels(-1, 2, 4, 3, rgb.data());
}

struct ColourCase {
    int x, y;
    COLORREF colour;
    const char* why;
};

inline constexpr ColourCase PixelBlockPixels[] = {
    {0, 2, RGB(11, 2, 10), "the block's second column, first row, at the frame's edge"},
    {2, 4, RGB(31, 42, 38), "its last pixel, rows from the top"},
    {3, 2, RGB(0, 0, 0), "beyond its last column"},
    {0, 1, RGB(0, 0, 0), "above its first row"},
    {0, 5, RGB(0, 0, 0), "below its last row"},
};

struct PixelCase {
    int x, y;
    bool red;
    const char* why;
};

// LineTo colours up to, not including, its end point and moves there.
inline constexpr PixelCase TwoRedLinesPixels[] = {
    {1, 3, false, "before the first line"},
    {2, 3, true, "the first line's start"},
    {9, 3, true, "the first line's last pixel"},
    {10, 3, true, "the second line starts where the first ended"},
    {10, 7, true, "the second line's last pixel"},
    {10, 8, false, "the end point is left out"},
    {11, 3, false, "beyond the first line"},
};

// A CPen owns one pen, solid and one pixel wide: it deletes it, and
// creating a second one while it holds one, or another kind, fails without
// making one. Gives what went otherwise.
inline std::vector<std::string> PenOwnershipFaults()
{
    std::vector<std::string> faults;
    const auto expect = [&](bool ok, const char* what) {
        if (!ok) faults.push_back(what);
    };
    const int before = LivePenObjects();
    {
        CPen pen;
        expect(pen.CreatePen(PS_SOLID, 1, RGB(1, 2, 3)), "a solid pen of one pixel is made");
        expect(LivePenObjects() == before + 1, "one pen lives");
        expect(!pen.CreatePen(PS_SOLID, 1, RGB(4, 5, 6)), "a second pen is refused while one is held");
        expect(LivePenObjects() == before + 1, "the refused pen was never made");
        expect(pen.DeleteObject(), "the held pen is deleted");
        expect(!pen.DeleteObject(), "a pen is deleted once");
        expect(LivePenObjects() == before, "no pen lives after deleting");
        expect(!pen.CreatePen(PS_SOLID, 2, RGB(0, 0, 0)), "only pens one pixel wide are made");
        expect(!pen.CreatePen(1 /* dashed */, 1, RGB(0, 0, 0)), "only solid pens are made");
        expect(LivePenObjects() == before, "refused pens were never made");
        pen.CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    }
    expect(LivePenObjects() == before, "a CPen deletes the pen it holds when it goes");
    return faults;
}

// Text: on white, black "HH" with its baseline at (10, 40), "HH" with its
// top left corner at (120, 10), "HH" reading upwards from (220, 100); then,
// on a black patch, "H" with an opaque white background.
inline void DrawTexts(CWnd* frame)
{
    CClientDC dc(frame);
    CRect client;
    frame->GetClientRect(&client);
    dc.FillSolidRect(client, RGB(255, 255, 255));
    CFont upright, upwards;
    upright.CreateFont(-20, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                       NONANTIALIASED_QUALITY, VARIABLE_PITCH | FF_SWISS, "Arial");
    upwards.CreateFont(-20, 0, 900, 900, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                       NONANTIALIASED_QUALITY, VARIABLE_PITCH | FF_SWISS, "Arial");
    CFont* before = dc.SelectObject(&upright);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextAlign(TA_BASELINE);
    dc.TextOut(10, 40, "HH");
    dc.SetTextAlign(TA_TOP);
    dc.TextOut(120, 10, "HH");
    dc.SelectObject(&upwards);
    dc.SetTextAlign(TA_BASELINE);
    dc.TextOut(220, 100, "HH");
    dc.SelectObject(&upright);
    dc.FillSolidRect({250, 0, 300, 60}, RGB(0, 0, 0));
    dc.SetBkMode(OPAQUE);
    dc.SetBkColor(RGB(255, 255, 255));
    dc.TextOut(255, 40, "H");
    dc.SelectObject(before);
}

struct TextCase {
    CRect box;
    COLORREF colour;
    bool present;  // some pixel of the box has the colour; otherwise none has
    const char* why;
};

inline constexpr TextCase TextCases[] = {
    {{10, 22, 60, 40}, RGB(0, 0, 0), true, "the letters stand on the baseline"},
    {{0, 42, 110, 60}, RGB(0, 0, 0), false, "nothing below the baseline"},
    {{0, 0, 110, 18}, RGB(0, 0, 0), false, "nothing far above the baseline"},
    {{120, 10, 175, 32}, RGB(0, 0, 0), true, "TA_TOP: the letters hang from their top"},
    {{110, 0, 200, 10}, RGB(0, 0, 0), false, "TA_TOP: nothing above the top"},
    {{198, 55, 220, 100}, RGB(0, 0, 0), true, "upwards: the letters rise from the start, to its left"},
    {{222, 40, 248, 120}, RGB(0, 0, 0), false, "upwards: nothing right of the baseline"},
    {{190, 102, 248, 120}, RGB(0, 0, 0), false, "upwards: nothing below the start"},
    {{253, 22, 275, 42}, RGB(255, 255, 255), true, "OPAQUE: the letter's cell takes the background colour"},
    {{0, 0, 250, 120}, RGB(255, 0, 0), false, "text is black, never the pen's or another colour"},
};

// GetTextExtent measures as TextOut sets: widths add up along a line and
// grow with the font, and the ink of "HH", set on white at (10, 5) with
// TA_TOP in 20-pixel Arial, ends within its advance.
struct MeasuredText {
    CSize hh;                         // the extent of the "HH" drawn
    std::vector<std::string> faults;  // what went otherwise
};

inline MeasuredText MeasureAndDrawText(CWnd* frame)
{
    MeasuredText m;
    const auto expect = [&](bool ok, const char* what) {
        if (!ok) m.faults.push_back(what);
    };
    CClientDC dc(frame);
    CRect client;
    frame->GetClientRect(&client);
    dc.FillSolidRect(client, RGB(255, 255, 255));
    CFont small, large;
    for (auto [font, pixels] : {std::pair{&small, 20}, std::pair{&large, 40}})
        font->CreateFont(-pixels, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                         NONANTIALIASED_QUALITY, VARIABLE_PITCH | FF_SWISS, "Arial");
    CFont* before = dc.SelectObject(&small);
    m.hh = dc.GetTextExtent("HH");
    expect(m.hh.cx > 10 && m.hh.cy >= 20, "\"HH\" at 20 pixels has a width and a line's height");
    expect(std::abs(dc.GetTextExtent("HHHH").cx - 2 * m.hh.cx) <= 1, "\"HHHH\" is twice as wide as \"HH\"");
    expect(dc.GetTextExtent("").cx == 0, "no text has no width");
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextAlign(TA_TOP);
    dc.TextOut(10, 5, "HH");
    dc.SelectObject(&large);
    // Each size is hinted its own way (Liberation Sans's "HH" is 26 pixels
    // at 20 and 58 at 40), so twice the font is about twice the width.
    const CSize twice = dc.GetTextExtent("HH");
    expect(twice.cy >= 40 && 2 * twice.cx >= 3 * m.hh.cx && 2 * twice.cx <= 5 * m.hh.cx,
           "twice the font is about twice the width, and a line's height of 40");
    dc.SelectObject(before);
    return m;
}

// Where the drawn "HH" has ink (black reads a pixel of the frame): within
// its measured width, and not beyond.
inline std::vector<std::string> InkFaults(const MeasuredText& m, const std::function<bool(int x, int y)>& black)
{
    bool within = false, beyond = false;
    for (int y = 5; y < 5 + m.hh.cy; ++y) {
        for (int x = 10; x < 10 + m.hh.cx; ++x) within = within || black(x, y);
        for (int x = 10 + m.hh.cx + 1; x < 10 + m.hh.cx + 20; ++x) beyond = beyond || black(x, y);
    }
    std::vector<std::string> faults;
    if (!within) faults.push_back("\"HH\" left ink within its measured width");
    if (beyond) faults.push_back("\"HH\" left ink beyond its measured width");
    return faults;
}
