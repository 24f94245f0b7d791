#include "chart/BirefringenceChart.h"

#include <algorithm>
#include <cmath>

#include "chart/NamedBars.h"
#include "chart/PageText.h"
#include "colour/ColorByte.h"
#include "text/NumberText.h"

namespace {

struct Field {
    double left, bottom, right, top;
    double birefringence;  // at the top
    double X(double um) const { return left + (right - left) * um / ChartThickness; }
    double Y(double dn) const { return bottom + (top - bottom) * dn / birefringence; }
};

// The scale's bars begin this far from their field; the enlarged panel's
// own axis takes this much room at its left.
constexpr double ScaleStart = 6, EnlargedAxis = 46;
// The full field's left edge and both fields' bottom, and the room above
// them for the page's text.
constexpr double FullLeft = 80, FieldBottom = 70, HeaderDepth = 42;

// One sample per point: the colour at the middle of each sample's area.
Samples FieldSamples(const Field& f, const BirefringencePage& page)
{
    const int width = static_cast<int>(std::lround((f.right - f.left) * SamplesPerPoint));
    const int height = static_cast<int>(std::lround((f.top - f.bottom) * SamplesPerPoint));
    Samples s{width, height, {}};
    s.rgb.reserve(static_cast<std::size_t>(3) * width * height);
    for (int j = 0; j < height; ++j) {
        const double dn = f.birefringence * (height - j - 0.5) / height;
        for (int i = 0; i < width; ++i) {
            const double um = ChartThickness * (i + 0.5) / width;
            for (double v : page.colourOf(1000 * um * dn)) s.rgb.push_back(ColorByte(v));
        }
    }
    return s;
}

// The axes: thickness every 5 um, birefringence every step, labelled every
// second; the titles below and at the left.
void DrawAxes(Canvas& c, const Field& f, double step, int decimals, const std::string& title)
{
    c.Pen(0.5);
    for (int um = 0; um <= static_cast<int>(ChartThickness); um += 5) {
        c.Line(f.X(um), f.bottom, f.X(um), f.bottom - (um % 10 == 0 ? 7 : 4));
        if (um % 10 == 0) c.Centred(std::to_string(um), 8, f.X(um), f.bottom - 16);
    }
    const int steps = static_cast<int>(std::lround(f.birefringence / step));
    for (int k = 0; k <= steps; ++k) {
        const double dn = step * k;
        c.Line(f.left, f.Y(dn), f.left - (k % 2 == 0 ? 7 : 4), f.Y(dn));
        if (k % 2 == 0) {
            const std::string label = FixedText(dn, decimals);
            c.Text(label, 8, f.left - 10 - c.TextWidth(label, 8), f.Y(dn) - 2.8);
        }
    }
    c.Centred("Thickness (\u00B5m)", 9, (f.left + f.right) / 2, f.bottom - 32);
    c.Text(title, 9, f.left - 38, (f.bottom + f.top) / 2 - c.TextWidth(title, 9) / 2, true);
}

// The full chart and, right of its minerals, the band of low birefringence
// enlarged, each with the minerals whose largest value it shows best: up to
// EnlargedBirefringence beside the enlarged panel, the others beside the
// full one. The fields share what the names leave of the page's width.
struct Layout {
    Field full, enlarged;
    NamedBars fullNames, enlargedNames;
};

Layout LayoutOf(const std::vector<Mineral>& minerals, Paper paper, const TextMeasure& measure)
{
    const PageSize size = SizeOf(paper);
    const double top = size.height - PageMargin - HeaderDepth;
    Layout l{{FullLeft, FieldBottom, 0, top, ChartBirefringence}, {0, FieldBottom, 0, top, EnlargedBirefringence}, {}, {}};
    std::vector<ScaleMark> high, low;
    for (const Mineral& m : minerals) {
        // One beyond the axis stands at its end, and says so.
        ScaleMark mark{m.max > ChartBirefringence ? m.name + " (above 0.2)" : m.name,
                       std::min(m.max, ChartBirefringence), std::min(m.min, ChartBirefringence), m.common};
        (m.max <= EnlargedBirefringence ? low : high).push_back(std::move(mark));
    }
    l.fullNames = MakeNamedBars(std::move(high), [&l](double dn) { return l.full.Y(dn); }, measure);
    l.enlargedNames = MakeNamedBars(std::move(low), [&l](double dn) { return l.enlarged.Y(dn); }, measure);
    const auto scale = [](const NamedBars& n) { return n.bars.empty() ? ScaleStart : ScaleStart + n.depth; };
    const double width = (size.width - PageMargin - GlyphOverhang - FullLeft - scale(l.fullNames) - EnlargedAxis -
                          scale(l.enlargedNames)) / 2;
    l.full.right = l.full.left + width;
    l.enlarged.left = l.full.right + scale(l.fullNames) + EnlargedAxis;
    l.enlarged.right = l.enlarged.left + width;
    return l;
}

void DrawField(Canvas& c, const Field& f, const BirefringencePage& page)
{
    c.Image(FieldSamples(f, page), f.left, f.bottom, f.right - f.left, f.top - f.bottom);
    {
        const Canvas::PenScope pen(c, 0.8, 5, 3);
        c.Line(f.X(SectionThickness), f.bottom, f.X(SectionThickness), f.top);
    }
    DrawFieldFrame(c, {f.left, f.bottom, f.right, f.top});
}

}  // namespace

std::optional<BirefringencePoint> BirefringenceAt(const BirefringencePage& page, const TextMeasure& measure, double x,
                                                  double y)
{
    const Layout l = LayoutOf(page.minerals, page.paper, measure);
    for (const Field& f : {l.full, l.enlarged})
        if (x >= f.left && x <= f.right && y >= f.bottom && y <= f.top)
            return BirefringencePoint{ChartThickness * (x - f.left) / (f.right - f.left),
                                      f.birefringence * (y - f.bottom) / (f.top - f.bottom)};
    return std::nullopt;
}

double BirefringenceFieldWidth(const std::vector<Mineral>& minerals, Paper paper, const TextMeasure& measure)
{
    const Layout l = LayoutOf(minerals, paper, measure);
    return (l.full.right - l.full.left) + (l.enlarged.right - l.enlarged.left);
}

void DrawBirefringenceChart(Canvas& c, const BirefringencePage& page)
{
    const PageSize size = SizeOf(page.paper);
    const Layout l = LayoutOf(page.minerals, page.paper, c.Measure());
    DrawField(c, l.full, page);
    DrawField(c, l.enlarged, page);
    DrawAxes(c, l.full, 0.01, 2, "Birefringence \u0394n");
    const std::string enlarged = "\u0394n 0\u2013" + ShortestText(EnlargedBirefringence);
    DrawAxes(c, l.enlarged, 0.005, 2, enlarged + ", enlarged");
    DrawNamedBars(c, l.fullNames, l.full.right, l.full.right + ScaleStart, [&l](double dn) { return l.full.Y(dn); });
    DrawNamedBars(c, l.enlargedNames, l.enlarged.right, l.enlarged.right + ScaleStart,
                  [&l](double dn) { return l.enlarged.Y(dn); });
    DrawPageEnd(c, size, {l.full.left, l.full.bottom, l.enlarged.right, l.full.top},
                {"Birefringence and thickness \u2014 " + page.title,
                 "Each point has the colour of the retardation (nm) = thickness (\u00B5m) \u00D7 \u0394n \u00D7 1000; "
                 "right: " + enlarged + " on a larger scale. Dashed: the standard 30 \u00B5m section. Made by vesk.",
                 page.settings,
                 page.minerals.empty() ? "" : "Minerals: each name beside its bar over the range, at the largest \u0394n, "
                                              "on the panel that shows it best; larger: common rock-forming minerals."});
}
