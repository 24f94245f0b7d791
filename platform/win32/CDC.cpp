#include "platform/CDC.h"

#include "platform/CResourceException.h"
#include "platform/CWnd.h"
#include "platform/win32/PenObject.h"
#include "platform/win32/Win32.h"

struct CDC::PaintRecord {
    PAINTSTRUCT paint;
};

CDC::CDC(CWnd* wnd) : m_wnd(wnd) {}

CDC::~CDC()
{
    if (!m_hdc) return;
    if (m_paint) {
        EndPaint(m_wnd->GetWidget(), &m_paint->paint);
        delete m_paint;
    } else {
        ReleaseDC(m_wnd->GetWidget(), m_hdc);
    }
}

HDC CDC::GetSafeHdc() { return m_hdc; }

void CDC::FillSolidRect(const CRect& rect, COLORREF color)
{
    const RECT r{rect.left, rect.top, rect.right, rect.bottom};
    SetBkColor(m_hdc, color);
    ExtTextOutW(m_hdc, 0, 0, ETO_OPAQUE, &r, nullptr, 0, nullptr);
}

CPen* CDC::SelectObject(CPen* pen)
{
    CPen* previous = m_pen;
    ::SelectObject(m_hdc, pen && pen->m_hObject ? static_cast<HGDIOBJ>(pen->m_hObject->pen) : GetStockObject(BLACK_PEN));
    m_pen = pen;
    return previous;
}

CPoint CDC::MoveTo(int x, int y)
{
    POINT previous{};
    MoveToEx(m_hdc, x, y, &previous);
    return {previous.x, previous.y};
}

// GDI leaves a line's end point out, as the layer promises.
BOOL CDC::LineTo(int x, int y) { return ::LineTo(m_hdc, x, y); }

BOOL CDC::DrawIcon(int x, int y, HICON icon) { return ::DrawIcon(m_hdc, x, y, icon); }

CClientDC::CClientDC(CWnd* wnd) : CDC(wnd)
{
    m_hdc = wnd && wnd->GetWidget() ? GetDC(wnd->GetWidget()) : nullptr;
    if (!m_hdc) throw CResourceException();
}

CPaintDC::CPaintDC(CWnd* wnd) : CDC(wnd)
{
    m_paint = new PaintRecord{};
    m_hdc = BeginPaint(wnd->GetWidget(), &m_paint->paint);
}
