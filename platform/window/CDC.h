#pragma once
// Drawing surfaces over a window's client area. They write pixels exactly:
// integer positions, no blending, clipped to the client area. What they draw
// shows on screen when the surface is released.

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/window/CFont.h"
#include "platform/window/CPen.h"
#include "platform/window/MessageMap.h"
#include "platform/system/Types.h"

class CWnd;
// What GetSafeHdc hands out: the surface as the platform knows it.
struct HDC__;
using HDC = HDC__*;

class CDC {
public:
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    void FillSolidRect(const CRect& rect, COLORREF color);
    // width x height pixels of 8-bit RGB, rows from the top, with their top
    // left corner at (x, y).
    void DrawPixels(int x, int y, int width, int height, const std::uint8_t* rgb);
    // Makes pen current and returns the pen that was.
    CPen* SelectObject(CPen* pen);
    CPoint MoveTo(int x, int y);
    // Colours the pixels from the current position up to, but not including,
    // (x, y) with the current pen; (x, y) becomes the current position.
    BOOL LineTo(int x, int y);
    BOOL DrawIcon(int x, int y, HICON icon);
    // Makes font current and returns the font that was (nullptr for the surface's own).
    CFont* SelectObject(CFont* font);
    // UTF-8 text in black from (x, y), with the font's smoothing: its top
    // left corner (TA_TOP) or the start of its baseline (TA_BASELINE). An
    // OPAQUE background fills the text's cell with the background colour
    // first, which FillSolidRect sets too. The setters return what was.
    BOOL TextOut(int x, int y, std::string_view text);
    // The UTF-8 text's advance along its line and the height of the line,
    // in the current font, as TextOut would set it.
    CSize GetTextExtent(std::string_view text);
    // What the surface's device has: LOGPIXELSY, the screen's pixels an
    // inch, 96 at 100 %.
    int GetDeviceCaps(int index);
    UINT SetTextAlign(UINT align);
    int SetBkMode(int mode);
    COLORREF SetBkColor(COLORREF color);
    HDC GetSafeHdc();

protected:
    explicit CDC(CWnd* wnd);

    // The backend's surface, behind a pointer that reads the same on every platform.
    struct Surface;
    std::unique_ptr<Surface> m_surface;
};

// The whole client area of a window, whatever part of it awaits repainting.
class CClientDC : public CDC {
public:
    explicit CClientDC(CWnd* wnd);
};

// The surface a WM_PAINT handler draws the window's own picture on.
class CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* wnd);
};

