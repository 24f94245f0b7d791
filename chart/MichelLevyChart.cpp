#include "chart/MichelLevyChart.h"

#include <algorithm>

#include "chart/MineralScale.h"
#include "chart/PageText.h"
#include "chart/OrderMarks.h"
#include "colour/ColorByte.h"
#include "text/NumberText.h"

namespace {

using Field = MichelLevyField;

// The scales of minerals begin beyond the lines' labels.
constexpr double ScaleStart = 24, StripHeight = 10, StripGap = 3;

Samples Bands(const ColorTable& table)
{
    Samples s{ColorTableRows, 1, {}};
    for (const ColorRow& row : table)
        for (double v : {row.red, row.green, row.blue}) s.rgb.push_back(ColorByte(v));
    return s;
}

// Where birefringence d leaves the field: along the top at the retardation
// 50 um x d (nm), down the right at the thickness 2500 nm / d (um).
constexpr double TurningBirefringence = ChartRetardation / (1000 * ChartThickness);
double TopNm(double d) { return ChartThickness * 1000 * d; }
double RightUm(double d) { return ChartRetardation / (1000 * std::max(d, TurningBirefringence)); }

// The minerals whose lines leave at the top, in nm along it, or at the right, in um up it.
MineralScale Scale(const std::vector<Mineral>& all, bool top)
{
    std::vector<ScaleMark> marks;
    for (const Mineral& m : all)
        if ((m.max <= TurningBirefringence) == top)
            marks.push_back(top ? ScaleMark{m.name, TopNm(m.max), TopNm(m.min)}
                                : ScaleMark{m.name, RightUm(m.max), RightUm(m.min)});
    return MakeScale(std::move(marks), top ? 20 : 0.4);
}

void DrawAxes(Canvas& c, const Field& f, double axis)
{
    c.Pen(0.5);
    for (int nm = 0; nm <= static_cast<int>(ChartRetardation); nm += 100) {
        c.Line(f.X(nm), axis, f.X(nm), axis - (nm % 500 == 0 ? 7 : 4));
        if (nm % 500 == 0) c.Centred(std::to_string(nm), 8, f.X(nm), axis - 16);
    }
    for (int um = 0; um <= static_cast<int>(ChartThickness); um += 5) {
        c.Line(f.left, f.Y(um), f.left - (um % 10 == 0 ? 7 : 4), f.Y(um));
        if (um % 10 == 0) {
            const std::string label = std::to_string(um);
            c.Text(label, 8, f.left - 10 - c.TextWidth(label, 8), f.Y(um) - 2.8);
        }
    }
    c.Centred("Retardation (nm)", 9, (f.left + f.right) / 2, axis - 46);
    const std::string thickness = "Thickness (\u00B5m)";
    c.Text(thickness, 9, f.left - 30, (f.bottom + f.top) / 2 - c.TextWidth(thickness, 9) / 2, true);
}

// The orders end every 551 nm, where the marks of the strip stand; their
// bounds are marked below the field, so the colours stay clear.
void DrawOrders(Canvas& c, const Field& f, double axis)
{
    const double order = OrderMarkSpacing * RetardationStep;
    c.Pen(0.4, 1.5, 1.5, true);
    for (int k = 1; k * order < ChartRetardation; ++k) c.Line(f.X(k * order), axis, f.X(k * order), axis - 34);
    c.EndPen();
    for (int k = 0; k * order < ChartRetardation; ++k) {
        const double end = std::min((k + 1) * order, ChartRetardation);
        c.Centred(Ordinal(k + 1) + " order", 8, f.X((k * order + end) / 2), axis - 30);
    }
}

// Retardation = thickness x birefringence: each line runs from the origin
// to where it leaves the field, and is labelled there.
void DrawBirefringence(Canvas& c, const Field& f)
{
    c.Pen(0.45, 0, 0, true);
    for (double dn : BirefringenceLines) {
        const double topNm = ChartThickness * 1000 * dn;
        const bool leavesTop = topNm <= ChartRetardation + 1e-9;
        const double nm = leavesTop ? topNm : ChartRetardation;
        const double um = leavesTop ? ChartThickness : ChartRetardation / (1000 * dn);
        c.Line(f.X(0), f.Y(0), f.X(nm), f.Y(um));
        const std::string label = GeneralText(dn);
        if (leavesTop)
            c.Text(label, 7, f.X(nm) + 2.5, f.top + 3, true);
        else
            c.Text(label, 7, f.right + 3, f.Y(um) - 2.5);
    }
    c.EndPen();
    // The standard section.
    c.Pen(0.8, 5, 3, true);
    c.Line(f.left, f.Y(SectionThickness), f.right, f.Y(SectionThickness));
    c.EndPen();
}

void DrawStrips(Canvas& c, const Field& f, const CompensatorStrips& s)
{
    const double added = f.bottom - StripGap - StripHeight, subtracted = added - StripGap - StripHeight;
    c.Image(Bands(s.added), f.left, added, f.right - f.left, StripHeight);
    c.Image(Bands(s.subtracted), f.left, subtracted, f.right - f.left, StripHeight);
    c.Pen(0.4, 0, 0, true);
    c.Rectangle(f.left, added, f.right - f.left, StripHeight);
    c.Rectangle(f.left, subtracted, f.right - f.left, StripHeight);
    c.EndPen();
    c.Text("+ plate", 6.5, f.left - 8 - c.TextWidth("+ plate", 6.5), added + 3);
    c.Text("\u2013 plate", 6.5, f.left - 8 - c.TextWidth("\u2013 plate", 6.5), subtracted + 3);
}

}  // namespace

PageSize SizeOf(Paper paper) { return paper == Paper::Letter ? PageSize{792, 612} : PageSize{842, 595}; }

MichelLevyField FieldOf(const MichelLevyPage& page)
{
    const PageSize size = SizeOf(page.paper);
    const bool named = !page.minerals.empty();
    const double strips = page.strips ? 2 * (StripGap + StripHeight) : 0;
    // Room above and to the right for the lines' labels and the names.
    const double above = PageMargin + (named ? 40 + ScaleStart + ScaleDepth(Scale(page.minerals, true)) : 52);
    const double beside = named ? ScaleStart + ScaleDepth(Scale(page.minerals, false)) + PageMargin + NameSlack : 55;
    return {70, 95 + strips, size.width - beside, size.height - above, 95};
}

ChartPart PartAt(const MichelLevyPage& page, double y)
{
    const MichelLevyField f = FieldOf(page);
    if (y >= f.bottom && y <= f.top) return ChartPart::Field;
    if (!page.strips) return ChartPart::Elsewhere;
    const double added = f.bottom - StripGap - StripHeight, subtracted = added - StripGap - StripHeight;
    if (y >= added && y <= added + StripHeight) return ChartPart::AddedStrip;
    if (y >= subtracted && y <= subtracted + StripHeight) return ChartPart::SubtractedStrip;
    return ChartPart::Elsewhere;
}

void DrawMichelLevy(Canvas& c, const MichelLevyPage& page)
{
    const PageSize size = SizeOf(page.paper);
    const MineralScale top = Scale(page.minerals, true), right = Scale(page.minerals, false);
    const bool named = !page.minerals.empty();
    const Field f = FieldOf(page);
    const double axis = f.stripsBottom;

    c.Image(Bands(page.table), f.left, f.bottom, f.right - f.left, f.top - f.bottom);
    if (page.strips) DrawStrips(c, f, *page.strips);
    DrawOrders(c, f, axis);
    DrawBirefringence(c, f);
    const FieldEdges edges{f.left, f.bottom, f.right, f.top};
    DrawFieldFrame(c, edges);
    DrawAxes(c, f, axis);
    if (named)
        DrawScale(c, top, ScaleSide::Top, f.top, f.top + ScaleStart, [&f](double nm) { return f.X(nm); }, f.left,
                  f.right);
    DrawPageEnd(c, size, edges,
                {named ? &right : nullptr, ScaleStart, [&f](double um) { return f.Y(um); },
                 "Michel-L\u00E9vy interference colour chart \u2014 " + page.title,
                 "Lines from the origin: birefringence \u0394n, where retardation (nm) = thickness (\u00B5m) \u00D7 "
                 "\u0394n \u00D7 1000. Dashed: the standard 30 \u00B5m section. Made by vesk.",
                 page.settings});
    std::string legend;
    if (named)
        legend = "Minerals: a tick where the line of the largest birefringence leaves the field, a bar over the "
                 "range on the scale beyond the labels.";
    if (page.strips)
        legend += std::string(named ? " " : "") + "Strips below the field: the " + page.strips->plate +
                  " added (+) and subtracted (\u2013).";
    if (!legend.empty()) c.Text(legend, 7, f.left, size.height - PageMargin - 37);
}
