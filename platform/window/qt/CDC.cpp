/*
 * Draws straight into the 32-bit image kept for a window's client area, and shows that image when
 * the drawing object is destroyed. The constructor puts the image's pixel pointer, stride and size
 * into Surface. Fills, lines, icons and pixel copies write through that pointer with their own
 * clipping, while text goes through a QPainter on the same image. Pen, font, position, alignment
 * and background settings also live in Surface, and their setters return the previous value so
 * that a caller can put it back.
 */
#include "platform/window/CDC.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "platform/window/qt/Backing.h"
#include "platform/window/qt/CIcon.h"
#include "platform/system/CResourceException.h"
#include "platform/window/CWnd.h"
#include "platform/window/qt/DialogWidget.h"
#include "platform/window/qt/FontObject.h"
#include "platform/window/qt/PenObject.h"

namespace {

QRgb ToRgb(COLORREF c) { return qRgb(GetRValue(c), GetGValue(c), GetBValue(c)); }

// The font text is set in: the selected one, or the surface's own, unsmoothed.
QFont FontOf(const CFont* selected)
{
    const FontObject* object = selected ? selected->m_hObject : nullptr;
    QFont font = object ? object->font : QFont();
    // Without a font object the text uses Qt's default font with smoothing off; a selected font
    // keeps the strategy CreateFont gave it.
    if (!object) font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

}  // namespace

struct CDC::Surface {
    CWnd* wnd = nullptr;
    QImage* image = nullptr;
    std::uint32_t* bits = nullptr;  // first pixel of the backing image, 32 bits each
    int stride = 0;                 // pixels per row
    int width = 0, height = 0;
    CPen defaultPen{PS_SOLID, 1, RGB(0, 0, 0)};
    CPen* pen = &defaultPen;
    CPoint position;
    CFont* font = nullptr;
    UINT textAlign = TA_TOP;
    int bkMode = OPAQUE;
    COLORREF bkColor = RGB(255, 255, 255);

    void Plot(int x, int y, COLORREF color)
    {
        if (x < 0 || y < 0 || x >= width || y >= height) return;
        bits[static_cast<std::ptrdiff_t>(y) * stride + x] = ToRgb(color);
    }
    // Colours pixels x0..x1 - 1 of row y, clipped.
    void Span(int y, int x0, int x1, COLORREF color)
    {
        if (y < 0 || y >= height) return;
        x0 = std::max(x0, 0);
        x1 = std::min(x1, width);
        if (x0 < x1) std::fill_n(bits + static_cast<std::ptrdiff_t>(y) * stride + x0, x1 - x0, ToRgb(color));
    }
};

CDC::CDC(CWnd* wnd)
{
    QImage* image = wnd ? BackingImage(*wnd) : nullptr;
    // Thrown before the constructor finishes, so the destructor does not run and never reaches the
    // surface that was not made.
    if (!image) throw CResourceException();
    m_surface = std::make_unique<Surface>();
    m_surface->wnd = wnd;
    m_surface->image = image;
    // A non-const bits() first detaches an image that shares its data, so the pointer leads to
    // this image's own pixels. It holds only as long as the image keeps that buffer.
    m_surface->bits = reinterpret_cast<std::uint32_t*>(image->bits());
    m_surface->stride = static_cast<int>(image->bytesPerLine() / 4);
    m_surface->width = image->width();
    m_surface->height = image->height();
}

CDC::~CDC() { ShowBackingImage(*m_surface->wnd); }

void CDC::FillSolidRect(const CRect& rect, COLORREF color)
{
    // The fill colour stays behind as the background colour, so opaque text drawn afterwards gets
    // it unless SetBkColor is called in between.
    m_surface->bkColor = color;
    for (int y = rect.top; y < rect.bottom; ++y) m_surface->Span(y, rect.left, rect.right, color);
}

void CDC::DrawPixels(int x, int y, int width, int height, const std::uint8_t* rgb)
{
    Surface& s = *m_surface;
    // Starting at -y skips the source rows above the image: with y = -3, source row 3 is the first
    // one copied and lands on image row 0. Columns are clipped the same way.
    for (int row = std::max(0, -y); row < height && y + row < s.height; ++row) {
        std::uint32_t* out = s.bits + static_cast<std::ptrdiff_t>(y + row) * s.stride;
        // Source rows are packed, three bytes a pixel with no padding at the end of a row.
        const std::uint8_t* in = rgb + 3 * static_cast<std::size_t>(row) * width;
        for (int col = std::max(0, -x); col < width && x + col < s.width; ++col)
            out[x + col] = qRgb(in[3 * col], in[3 * col + 1], in[3 * col + 2]);
    }
}

CPen* CDC::SelectObject(CPen* pen) { return std::exchange(m_surface->pen, pen); }

CPoint CDC::MoveTo(int x, int y) { return std::exchange(m_surface->position, CPoint{x, y}); }

BOOL CDC::LineTo(int x, int y)
{
    Surface& s = *m_surface;
    const COLORREF color = s.pen && s.pen->m_hObject ? s.pen->m_hObject->color : RGB(0, 0, 0);
    // Both directions colour the start and leave out the end: from x = 4 to 10 the span is [4,
    // 10), from 10 to 4 it is [5, 11).
    if (y == s.position.y && x != s.position.x) {
        // Horizontal lines, the painter's usual case, as one span.
        s.Span(y, x > s.position.x ? s.position.x : x + 1, x > s.position.x ? x : s.position.x + 1, color);
        s.position = {x, y};
        return TRUE;
    }
    // Bresenham's line, end point left out.
    int x0 = s.position.x, y0 = s.position.y;
    // dy is kept negative so that one error term serves both axes. From (0, 0) to (3, 1), dx = 3,
    // dy = -1 and error starts at 2; the loop colours (0, 0), (1, 0) and (2, 1), then stops at (3,
    // 1).
    const int dx = std::abs(x - x0), dy = -std::abs(y - y0);
    const int sx = x0 < x ? 1 : -1, sy = y0 < y ? 1 : -1;
    int error = dx + dy;
    while (x0 != x || y0 != y) {
        s.Plot(x0, y0, color);
        // Both tests use the error from before this step, so a single pass can move along both
        // axes and make a diagonal step.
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
    s.position = {x, y};
    return TRUE;
}

BOOL CDC::DrawIcon(int x, int y, HICON icon)
{
    if (!icon) return FALSE;
    // Takes the picture nearest to 32 pixels and draws it at its own size, unscaled; Plot drops
    // what falls outside the image.
    const QImage& image = icon->Image(32);
    for (int iy = 0; iy < image.height(); ++iy)
        for (int ix = 0; ix < image.width(); ++ix) {
            const QRgb p = image.pixel(ix, iy);
            m_surface->Plot(x + ix, y + iy, RGB(qRed(p), qGreen(p), qBlue(p)));
        }
    return TRUE;
}

CFont* CDC::SelectObject(CFont* font) { return std::exchange(m_surface->font, font); }

UINT CDC::SetTextAlign(UINT align) { return std::exchange(m_surface->textAlign, align); }

int CDC::SetBkMode(int mode) { return std::exchange(m_surface->bkMode, mode); }

COLORREF CDC::SetBkColor(COLORREF color) { return std::exchange(m_surface->bkColor, color); }

BOOL CDC::TextOut(int x, int y, std::string_view text)
{
    Surface& s = *m_surface;
    const FontObject* object = s.font ? s.font->m_hObject : nullptr;
    const QFont font = FontOf(s.font);
    const QString string = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const QFontMetrics metrics(font);
    QPainter p(s.image);
    p.setClipRect(0, 0, s.width, s.height);
    // The origin moves to (x, y) before the turn, so upward text pivots on its reference point and
    // not on the image's corner.
    p.translate(x, y);
    if (object && object->upwards) p.rotate(-90);
    // top is the upper edge of the text box relative to y. With an ascent of 12, TA_BASELINE gives
    // -12 and puts the baseline at 0, on y itself; otherwise the box starts at y and the baseline
    // lies 12 below.
    const int top = s.textAlign == TA_BASELINE ? -metrics.ascent() : 0;
    if (s.bkMode == OPAQUE) p.fillRect(0, top, metrics.horizontalAdvance(string), metrics.height(), ToRgb(s.bkColor));
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(0, top + metrics.ascent(), string);
    return TRUE;
}

int CDC::GetDeviceCaps(int index)
{
    const QWidget* widget = m_surface->wnd ? m_surface->wnd->GetWidget() : nullptr;
    return index == LOGPIXELSY && widget ? widget->logicalDpiY() : 0;
}

CSize CDC::GetTextExtent(std::string_view text)
{
    // Uses the same font choice and metrics as TextOut, so the size equals the box that opaque
    // text fills. It is measured along the text, and is not turned for an upward font.
    const QFontMetrics metrics(FontOf(m_surface->font));
    const QString string = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    return {metrics.horizontalAdvance(string), metrics.height()};
}

CClientDC::CClientDC(CWnd* wnd) : CDC(wnd) {}

CPaintDC::CPaintDC(CWnd* wnd) : CDC(wnd)
{
    // The base constructor has already thrown for a null wnd, so it can be used here. A widget of
    // another kind makes the cast give nullptr, and no mark is set.
    if (auto* dialog = dynamic_cast<DialogWidget*>(wnd->GetWidget())) dialog->MarkPaintedByHandler();
}
// The surface itself: WM_ICONERASEBKGND hands it back as its WPARAM.
HDC CDC::GetSafeHdc() { return reinterpret_cast<HDC>(this); }
