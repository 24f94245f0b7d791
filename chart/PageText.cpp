#include "chart/PageText.h"

#include <algorithm>

void DrawFieldFrame(Canvas& c, const FieldEdges& f)
{
    c.Pen(0.6);
    c.Rectangle(f.left, f.bottom, f.right - f.left, f.top - f.bottom);
}

void DrawPageEnd(Canvas& c, const PageSize& size, const FieldEdges& f, const PageEnd& end)
{
    // Text that would run off the page is set smaller.
    const double room = size.width - 2 * f.left;
    const auto fitting = [room, &c](std::string_view text, double points) {
        return std::min(points, points * room / std::max(c.TextWidth(text, points), 1.0));
    };
    // Baselines placed so that ascents and descents keep the margin.
    c.Text(end.title, fitting(end.title, 13), f.left, size.height - PageMargin - 10);
    c.Text(end.explanation, fitting(end.explanation, 8), f.left, size.height - PageMargin - 25);
    if (!end.legend.empty()) c.Text(end.legend, fitting(end.legend, 7), f.left, size.height - PageMargin - 37);
    if (!end.settings.empty()) c.Text(end.settings, fitting(end.settings, 6.5), f.left, PageMargin + 2);
}
