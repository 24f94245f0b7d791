/*
 * Carries out the drawing calls on a GDI device context kept in a Surface. The derived
 * constructors obtain the context, CClientDC through GetDC and CPaintDC through BeginPaint, and
 * the base destructor gives it back by the matching call. Text is widened before GDI gets it.
 */
#include "platform/window/CDC.h"

#include <optional>
#include <vector>

#include "platform/system/CResourceException.h"
#include "platform/window/CWnd.h"
#include "platform/window/win32/FontObject.h"
#include "platform/window/win32/PenObject.h"
#include "platform/system/win32/Win32.h"
#include "platform/system/win32/WidePath.h"

struct CDC::Surface {
    CWnd* wnd = nullptr;
    HDC hdc = nullptr;
    CPen* pen = nullptr;                // as selected; nullptr for the surface's own
    CFont* font = nullptr;
    std::optional<PAINTSTRUCT> paint;  // what BeginPaint handed out, for EndPaint
};

CDC::CDC(CWnd* wnd) : m_surface(std::make_unique<Surface>()) { m_surface->wnd = wnd; }

// If CClientDC's constructor throws, this still runs for the finished base part; the null handle
// then leaves nothing to release. A filled paint tells a BeginPaint context from a GetDC one.
CDC::~CDC()
{
    Surface& s = *m_surface;
    if (!s.hdc) return;
    if (s.paint)
        EndPaint(s.wnd->GetWidget(), &*s.paint);
    else
        ReleaseDC(s.wnd->GetWidget(), s.hdc);
}

HDC CDC::GetSafeHdc() { return m_surface->hdc; }

void CDC::FillSolidRect(const CRect& rect, COLORREF color)
{
    const RECT r{rect.left, rect.top, rect.right, rect.bottom};
    ::SetBkColor(m_surface->hdc, color);
    // With no text and ETO_OPAQUE the call only fills the rectangle in the background colour, so
    // no brush has to be made. That colour stays set afterwards.
    ExtTextOutW(m_surface->hdc, 0, 0, ETO_OPAQUE, &r, nullptr, 0, nullptr);
}

void CDC::DrawPixels(int x, int y, int width, int height, const std::uint8_t* rgb)
{
    if (width <= 0 || height <= 0) return;
    // A device-independent bitmap's rows: top down, blue first, each padded to four bytes.
    const std::size_t stride = (3 * static_cast<std::size_t>(width) + 3) & ~std::size_t{3};
    // A row of 5 pixels holds 15 bytes; 15 + 3 with the two low bits cleared gives a stride of 16.
    std::vector<std::uint8_t> bgr(stride * height);
    for (int row = 0; row < height; ++row)
        for (int col = 0; col < width; ++col) {
            const std::uint8_t* in = rgb + 3 * (static_cast<std::size_t>(row) * width + col);
            std::uint8_t* out = &bgr[row * stride + 3 * static_cast<std::size_t>(col)];
            out[0] = in[2];
            out[1] = in[1];
            out[2] = in[0];
        }
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // The negative height marks the rows as top down; a positive one would show the picture upside
    // down.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    SetDIBitsToDevice(m_surface->hdc, x, y, static_cast<DWORD>(width), static_cast<DWORD>(height), 0, 0, 0,
                      static_cast<UINT>(height), bgr.data(), &info, DIB_RGB_COLORS);
}

// Returns the pen selected before, or null for the default. Null selects the stock black pen
// again, so handing the result back restores the earlier state in both cases.
CPen* CDC::SelectObject(CPen* pen)
{
    CPen* previous = m_surface->pen;
    ::SelectObject(m_surface->hdc,
                   pen && pen->m_hObject ? static_cast<HGDIOBJ>(pen->m_hObject->pen) : GetStockObject(BLACK_PEN));
    m_surface->pen = pen;
    return previous;
}

CPoint CDC::MoveTo(int x, int y)
{
    POINT previous{};
    MoveToEx(m_surface->hdc, x, y, &previous);
    return {previous.x, previous.y};
}

// GDI leaves a line's end point out, as the layer promises.
BOOL CDC::LineTo(int x, int y) { return ::LineTo(m_surface->hdc, x, y); }

BOOL CDC::DrawIcon(int x, int y, HICON icon) { return ::DrawIcon(m_surface->hdc, x, y, icon); }

// Follows the same rule as for pens, with the stock system font as the default.
CFont* CDC::SelectObject(CFont* font)
{
    CFont* previous = m_surface->font;
    ::SelectObject(m_surface->hdc, font && font->m_hObject ? static_cast<HGDIOBJ>(font->m_hObject->font)
                                                           : GetStockObject(SYSTEM_FONT));
    m_surface->font = font;
    return previous;
}

BOOL CDC::TextOut(int x, int y, std::string_view text)
{
    const std::wstring wide = Widen(std::string(text));
    return ::TextOutW(m_surface->hdc, x, y, wide.c_str(), static_cast<int>(wide.size()));
}

int CDC::GetDeviceCaps(int index) { return m_surface->hdc ? ::GetDeviceCaps(m_surface->hdc, index) : 0; }

CSize CDC::GetTextExtent(std::string_view text)
{
    const std::wstring wide = Widen(std::string(text));
    // Starts at zero, so a failed measurement gives an empty size.
    SIZE size{};
    ::GetTextExtentPoint32W(m_surface->hdc, wide.c_str(), static_cast<int>(wide.size()), &size);
    return {size.cx, size.cy};
}

UINT CDC::SetTextAlign(UINT align) { return ::SetTextAlign(m_surface->hdc, align); }

int CDC::SetBkMode(int mode) { return ::SetBkMode(m_surface->hdc, mode); }

COLORREF CDC::SetBkColor(COLORREF color) { return ::SetBkColor(m_surface->hdc, color); }

CClientDC::CClientDC(CWnd* wnd) : CDC(wnd)
{
    m_surface->hdc = wnd && wnd->GetWidget() ? GetDC(wnd->GetWidget()) : nullptr;
    if (!m_surface->hdc) throw CResourceException();
}

CPaintDC::CPaintDC(CWnd* wnd) : CDC(wnd)
{
    // The structure must exist before BeginPaint fills it, and its presence is what later leads
    // the destructor to EndPaint.
    m_surface->paint.emplace();
    m_surface->hdc = BeginPaint(wnd->GetWidget(), &*m_surface->paint);
}
