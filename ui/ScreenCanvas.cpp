#include "ui/ScreenCanvas.h"

#include <algorithm>
#include <cmath>

namespace {

// The face whose widths the page's text is set with (Helvetica's), as the
// desktop names it; smoothed, since the page's small text loses strokes
// without (a "+" at 7 pixels shows as "-").
constexpr const char* Face = "Arial";

int Round(double v) { return static_cast<int>(std::lround(v)); }

// A page drawn small sets its text larger than the page's scale, so that
// the lines' 7-point labels keep 9 pixels, up to a third larger than the
// page's own: the layout, measured on this canvas, makes room across, and
// the page's lines of text leave that much room between them.
double TextMagnification(double scale) { return std::clamp(9 / (7 * scale), 1.0, 1.35); }

}  // namespace

CPoint PageView::ToScreen(double x, double y) const
{
    return {Round(left + x * scale), Round(top + (pageHeight - y) * scale)};
}

std::pair<double, double> PageView::ToPage(CPoint p) const
{
    return {(p.x - left) / scale, pageHeight - (p.y - top) / scale};
}

PageView FitPage(double pageWidth, double pageHeight, const CRect& area)
{
    const double scale = std::min(area.Width() / pageWidth, area.Height() / pageHeight);
    return {scale, area.left + (area.Width() - pageWidth * scale) / 2, area.top + (area.Height() - pageHeight * scale) / 2,
            pageHeight};
}

ScreenCanvas::ScreenCanvas(CDC& dc, const PageView& view, const ScreenColours& colours)
    : m_dc(dc), m_view(view), m_colours(colours)
{
    m_dc.SetTextAlign(TA_BASELINE);
    m_dc.SetBkMode(TRANSPARENT);
    m_previousFont = m_dc.SelectObject(static_cast<CFont*>(nullptr));
}

ScreenCanvas::~ScreenCanvas() { m_dc.SelectObject(m_previousFont); }

void ScreenCanvas::Line(double x0, double y0, double x1, double y1)
{
    const auto segment = [this](double ax, double ay, double bx, double by) {
        const CPoint a = m_view.ToScreen(ax, ay), b = m_view.ToScreen(bx, by);
        m_dc.MoveTo(a.x, a.y);
        m_dc.LineTo(b.x, b.y);
    };
    const double length = std::hypot(x1 - x0, y1 - y0);
    if (CurrentStroke().on <= 0 || length == 0) {
        segment(x0, y0, x1, y1);
        return;
    }
    for (double s = 0; s < length; s += CurrentStroke().on + CurrentStroke().off) {
        const double e = std::min(s + CurrentStroke().on, length);
        segment(x0 + (x1 - x0) * s / length, y0 + (y1 - y0) * s / length, x0 + (x1 - x0) * e / length,
                y0 + (y1 - y0) * e / length);
    }
}

void ScreenCanvas::Rectangle(double x, double y, double width, double height)
{
    Line(x, y, x + width, y);
    Line(x + width, y, x + width, y + height);
    Line(x + width, y + height, x, y + height);
    Line(x, y + height, x, y);
}

CFont& ScreenCanvas::FontFor(int pixels, bool upwards)
{
    std::unique_ptr<CFont>& font = m_fonts[{pixels, upwards}];
    if (!font) {
        font = std::make_unique<CFont>();
        font->CreateFont(-pixels, 0, upwards ? 900 : 0, upwards ? 900 : 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET,
                         OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, VARIABLE_PITCH | FF_SWISS, Face);
    }
    return *font;
}

int ScreenCanvas::Pixels(double size) const
{
    return std::max(1, Round(size * m_view.scale * TextMagnification(m_view.scale)));
}

double ScreenCanvas::TextWidth(std::string_view text, double size)
{
    m_dc.SelectObject(&FontFor(Pixels(size), false));
    return m_dc.GetTextExtent(text).cx / m_view.scale;
}

void ScreenCanvas::Text(std::string_view text, double size, double x, double y, bool upwards)
{
    m_dc.SelectObject(&FontFor(Pixels(size), upwards));
    const CPoint at = m_view.ToScreen(x, y);
    m_dc.TextOut(at.x, at.y, text);
}

void ScreenCanvas::Image(const Samples& samples, double x, double y, double width, double height)
{
    // Each sample covers the pixels whose centres fall within it.
    for (int row = 0; row < samples.height; ++row) {
        const int top = m_view.ToScreen(0, y + height * (samples.height - row) / samples.height).y;
        const int bottom = m_view.ToScreen(0, y + height * (samples.height - row - 1) / samples.height).y;
        for (int column = 0; column < samples.width; ++column) {
            const int left = m_view.ToScreen(x + width * column / samples.width, 0).x;
            const int right = m_view.ToScreen(x + width * (column + 1) / samples.width, 0).x;
            if (left == right) continue;
            const std::uint8_t* rgb = &samples.rgb[3 * (static_cast<std::size_t>(row) * samples.width + column)];
            const auto shown = m_colours(rgb[0], rgb[1], rgb[2]);
            m_dc.FillSolidRect({left, top, right, bottom}, RGB(shown[0], shown[1], shown[2]));
        }
    }
}
