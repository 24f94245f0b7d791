#include "chart/BirefringenceChart.h"

#include <algorithm>
#include <cmath>

#include "chart/NameColumns.h"
#include "chart/PageText.h"
#include "colour/ColorByte.h"
#include "text/NumberText.h"

namespace {

struct Field {
    double left, bottom, right, top;
    double X(double um) const { return left + (right - left) * um / ChartThickness; }
    double Y(double dn) const { return bottom + (top - bottom) * dn / ChartBirefringence; }
};

constexpr double ScaleStart = 6;

// One sample per point: the colour at the middle of each sample's area.
Samples FieldSamples(const Field& f, const BirefringencePage& page)
{
    const int width = static_cast<int>(std::lround((f.right - f.left) * SamplesPerPoint));
    const int height = static_cast<int>(std::lround((f.top - f.bottom) * SamplesPerPoint));
    Samples s{width, height, {}};
    s.rgb.reserve(static_cast<std::size_t>(3) * width * height);
    for (int j = 0; j < height; ++j) {
        const double dn = ChartBirefringence * (height - j - 0.5) / height;
        for (int i = 0; i < width; ++i) {
            const double um = ChartThickness * (i + 0.5) / width;
            for (double v : page.colourOf(1000 * um * dn)) s.rgb.push_back(ColorByte(v));
        }
    }
    return s;
}

void DrawAxes(Canvas& c, const Field& f)
{
    c.Pen(0.5);
    for (int um = 0; um <= static_cast<int>(ChartThickness); um += 5) {
        c.Line(f.X(um), f.bottom, f.X(um), f.bottom - (um % 10 == 0 ? 7 : 4));
        if (um % 10 == 0) c.Centred(std::to_string(um), 8, f.X(um), f.bottom - 16);
    }
    for (int k = 0; k <= 20; ++k) {
        const double dn = 0.01 * k;
        c.Line(f.left, f.Y(dn), f.left - (k % 2 == 0 ? 7 : 4), f.Y(dn));
        if (k % 2 == 0) {
            const std::string label = FixedText(dn, 2);
            c.Text(label, 8, f.left - 10 - c.TextWidth(label, 8), f.Y(dn) - 2.8);
        }
    }
    c.Centred("Thickness (\u00B5m)", 9, (f.left + f.right) / 2, f.bottom - 32);
    const std::string birefringence = "Birefringence \u0394n";
    c.Text(birefringence, 9, f.left - 38, (f.bottom + f.top) / 2 - c.TextWidth(birefringence, 9) / 2, true);
}


// The field's height is the page's; its width leaves room for the names.
Field FieldFor(const std::vector<Mineral>& minerals, Paper paper, const TextMeasure& measure, NameColumns& names)
{
    const PageSize size = SizeOf(paper);
    Field f{80, 70, 0, size.height - PageMargin - 42};
    // The minerals on the scale beside the field: one beyond the axis stands at its end, and says so.
    std::vector<ScaleMark> marks;
    for (const Mineral& m : minerals)
        marks.push_back({m.max > ChartBirefringence ? m.name + " (above 0.2)" : m.name,
                         std::min(m.max, ChartBirefringence), std::min(m.min, ChartBirefringence), m.common});
    names = MakeNameColumns(std::move(marks), 0.002, [&f](double dn) { return f.Y(dn); }, measure);
    f.right = size.width - (minerals.empty() ? 40 : ScaleStart + names.depth + GlyphOverhang + PageMargin);
    return f;
}

}  // namespace

double BirefringenceFieldWidth(const std::vector<Mineral>& minerals, Paper paper, const TextMeasure& measure)
{
    NameColumns names;
    const Field f = FieldFor(minerals, paper, measure, names);
    return f.right - f.left;
}

void DrawBirefringenceChart(Canvas& c, const BirefringencePage& page)
{
    const PageSize size = SizeOf(page.paper);
    NameColumns names;
    const Field f = FieldFor(page.minerals, page.paper, c.Measure(), names);

    c.Image(FieldSamples(f, page), f.left, f.bottom, f.right - f.left, f.top - f.bottom);
    {
        const Canvas::PenScope pen(c, 0.8, 5, 3);
        c.Line(f.X(SectionThickness), f.bottom, f.X(SectionThickness), f.top);
    }
    const FieldEdges edges{f.left, f.bottom, f.right, f.top};
    DrawFieldFrame(c, edges);
    DrawAxes(c, f);
    if (!page.minerals.empty())
        DrawNameColumns(c, names, f.right, f.right + ScaleStart, [&f](double dn) { return f.Y(dn); });
    DrawPageEnd(c, size, edges,
                {"Birefringence and thickness \u2014 " + page.title,
                 "Each point has the colour of the retardation (nm) = thickness (\u00B5m) \u00D7 \u0394n \u00D7 1000. "
                 "Dashed: the standard 30 \u00B5m section. Made by vesk.",
                 page.settings,
                 page.minerals.empty() ? "" : "Minerals: each name at the largest \u0394n, a bar over the range beside the "
                                              "field; larger: common rock-forming minerals."});
}
