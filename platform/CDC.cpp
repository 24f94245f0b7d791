#include "platform/CDC.h"

#include <QImage>
#include <cstdlib>

#include "platform/CIcon.h"
#include "platform/CResourceException.h"
#include "platform/CWnd.h"
#include "platform/DialogWidget.h"

CDC::CDC(CWnd* wnd) : m_wnd(wnd), m_image(wnd ? wnd->BackingImage() : nullptr)
{
    if (!m_image) throw CResourceException();
}

CDC::~CDC() { m_wnd->ShowBackingImage(); }

void CDC::Plot(int x, int y, COLORREF color)
{
    if (x < 0 || y < 0 || x >= m_image->width() || y >= m_image->height()) return;
    reinterpret_cast<QRgb*>(m_image->scanLine(y))[x] = qRgb(GetRValue(color), GetGValue(color), GetBValue(color));
}

void CDC::FillSolidRect(const CRect& rect, COLORREF color)
{
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x) Plot(x, y, color);
}

CPen* CDC::SelectObject(CPen* pen)
{
    CPen* previous = m_pen;
    m_pen = pen;
    return previous;
}

CPoint CDC::MoveTo(int x, int y)
{
    const CPoint previous = m_position;
    m_position = {x, y};
    return previous;
}

BOOL CDC::LineTo(int x, int y)
{
    const COLORREF color = m_pen && m_pen->m_hObject ? m_pen->m_hObject->color : RGB(0, 0, 0);
    // Bresenham's line, end point left out.
    int x0 = m_position.x, y0 = m_position.y;
    const int dx = std::abs(x - x0), dy = -std::abs(y - y0);
    const int sx = x0 < x ? 1 : -1, sy = y0 < y ? 1 : -1;
    int error = dx + dy;
    while (x0 != x || y0 != y) {
        Plot(x0, y0, color);
        const int e2 = 2 * error;
        if (e2 >= dy) {
            error += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            error += dx;
            y0 += sy;
        }
    }
    m_position = {x, y};
    return TRUE;
}

BOOL CDC::DrawIcon(int x, int y, HICON icon)
{
    if (!icon) return FALSE;
    const QImage& image = icon->Image(32);
    for (int iy = 0; iy < image.height(); ++iy)
        for (int ix = 0; ix < image.width(); ++ix) {
            const QRgb p = image.pixel(ix, iy);
            Plot(x + ix, y + iy, RGB(qRed(p), qGreen(p), qBlue(p)));
        }
    return TRUE;
}

CClientDC::CClientDC(CWnd* wnd) : CDC(wnd) {}

CPaintDC::CPaintDC(CWnd* wnd) : CDC(wnd)
{
    if (auto* dialog = dynamic_cast<DialogWidget*>(wnd->GetWidget())) dialog->MarkPaintedByHandler();
}
