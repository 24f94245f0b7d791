#include "platform/CDC.h"

#include <QImage>
#include <algorithm>
#include <cstdlib>

#include "platform/qt/CIcon.h"
#include "platform/CResourceException.h"
#include "platform/CWnd.h"
#include "platform/qt/DialogWidget.h"
#include "platform/qt/PenObject.h"

CDC::CDC(CWnd* wnd) : m_wnd(wnd), m_image(wnd ? wnd->BackingImage() : nullptr)
{
    if (!m_image) throw CResourceException();
    m_bits = reinterpret_cast<std::uint32_t*>(m_image->bits());
    m_stride = static_cast<int>(m_image->bytesPerLine() / 4);
    m_width = m_image->width();
    m_height = m_image->height();
}

namespace {
QRgb ToRgb(COLORREF c) { return qRgb(GetRValue(c), GetGValue(c), GetBValue(c)); }
}  // namespace

CDC::~CDC() { m_wnd->ShowBackingImage(); }

void CDC::Plot(int x, int y, COLORREF color)
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    m_bits[static_cast<std::ptrdiff_t>(y) * m_stride + x] = ToRgb(color);
}

void CDC::Span(int y, int x0, int x1, COLORREF color)
{
    if (y < 0 || y >= m_height) return;
    x0 = std::max(x0, 0);
    x1 = std::min(x1, m_width);
    if (x0 < x1) std::fill_n(m_bits + static_cast<std::ptrdiff_t>(y) * m_stride + x0, x1 - x0, ToRgb(color));
}

void CDC::FillSolidRect(const CRect& rect, COLORREF color)
{
    for (int y = rect.top; y < rect.bottom; ++y) Span(y, rect.left, rect.right, color);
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
    if (y == m_position.y && x != m_position.x) {
        // Horizontal lines, the painter's usual case, as one span.
        Span(y, x > m_position.x ? m_position.x : x + 1, x > m_position.x ? x : m_position.x + 1, color);
        m_position = {x, y};
        return TRUE;
    }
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
HDC CDC::GetSafeHdc() { return this; }
