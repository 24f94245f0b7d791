#pragma once
// Drawing surfaces over a window's client area. They write pixels exactly:
// integer positions, no blending, clipped to the client area. What they draw
// shows on screen when the surface is released.

#include <cstdint>

#include "platform/CPen.h"
#include "platform/MessageMap.h"
#include "platform/Types.h"

class CWnd;
#ifdef _WIN32
struct HDC__;
using HDC = HDC__*;
#else
class QImage;
class CDC;
using HDC = CDC*;
#endif

class CDC {
public:
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    void FillSolidRect(const CRect& rect, COLORREF color);
    // Makes pen current and returns the pen that was.
    CPen* SelectObject(CPen* pen);
    CPoint MoveTo(int x, int y);
    // Colours the pixels from the current position up to, but not including,
    // (x, y) with the current pen; (x, y) becomes the current position.
    BOOL LineTo(int x, int y);
    BOOL DrawIcon(int x, int y, HICON icon);
    HDC GetSafeHdc();

protected:
    explicit CDC(CWnd* wnd);

#ifdef _WIN32
    HDC m_hdc = nullptr;
    CWnd* m_wnd;
    CPen* m_pen = nullptr;  // as selected; nullptr for the surface's own
    struct PaintRecord;     // what BeginPaint hands out, for EndPaint
    PaintRecord* m_paint = nullptr;
#else
private:
    void Plot(int x, int y, COLORREF color);
    // Colours pixels x0..x1 - 1 of row y, clipped.
    void Span(int y, int x0, int x1, COLORREF color);

    CWnd* m_wnd;
    QImage* m_image;
    std::uint32_t* m_bits = nullptr;  // first pixel of the image, 32 bits each
    int m_stride = 0;                 // pixels per row
    int m_width = 0, m_height = 0;
    CPen m_defaultPen{PS_SOLID, 1, RGB(0, 0, 0)};
    CPen* m_pen = &m_defaultPen;
    CPoint m_position;
#endif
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

