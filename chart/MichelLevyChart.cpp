#include "chart/MichelLevyChart.h"

#include <algorithm>
#include <cmath>

#include "chart/MineralScale.h"
#include "chart/PageText.h"
#include "chart/OrderMarks.h"
#include "colour/ColorByte.h"
#include "text/NumberText.h"

namespace {

using Field = MichelLevyField;

constexpr double StripHeight = 10, StripGap = 3;
// The lines' labels stand this far from the field, the scales of minerals
// this far beyond the labels.
constexpr double LabelGap = 3, ScaleGap = 5, LabelSize = 7;
// Type sizes in points: the axes' numbers and the orders, the axes' titles,
// the strips' labels.
constexpr double AxisText = 8, AxisTitleText = 9, StripText = 6.5;
// The axes' ticks: long every 500 nm and 10 um, short every 100 nm and 5 um.
constexpr int NmTick = 100, NmLongTick = 500, UmTick = 5, UmLongTick = 10;
constexpr double LongTick = 7, ShortTick = 4;
// Below the field, from the axis down: the numbers' baseline, the orders'
// names, the end of the orders' bounds, the axis's title.
constexpr double NumbersDrop = 16, OrdersDrop = 30, OrderBoundDrop = 34, AxisTitleDrop = 46;
// Left of the field: the numbers' end and the axis's title.
constexpr double NumbersGap = 10, AxisTitleGap = 30;
// The page's text above the field, with a legend and without; the gap
// below it.
constexpr double HeaderWithLegend = 40, HeaderAlone = 28, HeaderGap = 4;
// The field's left edge and the retardation axis's height on the page.
constexpr double FieldLeft = 70, AxisHeight = 88;
// A screen's page: a narrow margin, the title's depth below it, and the
// axes' room without the sheet's margin and footer.
constexpr double ScreenMargin = 4, ScreenTitle = 13, ScreenTitleSize = 13;
constexpr double ScreenFieldLeft = FieldLeft - PageMargin + ScreenMargin, ScreenAxisHeight = 50 + ScreenMargin;

Samples Bands(const ColorTable& table)
{
    Samples s{ColorTableRows, 1, {}};
    for (const ColorRow& row : table)
        for (double v : {row.red, row.green, row.blue}) s.rgb.push_back(ColorByte(v));
    return s;
}

// Where birefringence d leaves a field of width nm across: along the top at
// the retardation 50 um x d (nm), down the right at the thickness width / d
// (um); the birefringence whose line leaves at the corner turns from one to
// the other.
double Turning(double width) { return width / (1000 * ChartThickness); }
double TopNm(double d) { return ChartThickness * 1000 * d; }
double RightUm(double d, double width) { return width / (1000 * std::max(d, Turning(width))); }

bool LeavesTop(double d, double width) { return TopNm(d) <= width + 1e-9; }

// The minerals' ranges on the scale where their lines leave the field: the
// top, in nm along it, up to the birefringence whose line leaves at the
// corner, and the right beyond it, in um up it. A range across that
// birefringence stands on both, each part on its own scale.
std::vector<ScaleMark> Marks(const std::vector<Mineral>& all, bool top, double width)
{
    const double turning = Turning(width);
    std::vector<ScaleMark> marks;
    for (const Mineral& m : all) {
        if (top && m.min <= turning)
            marks.push_back({m.name, TopNm(std::min(m.max, turning)), TopNm(m.min), m.common});
        if (!top && m.max > turning)
            marks.push_back({m.name, RightUm(m.max, width), RightUm(std::max(m.min, turning), width), m.common});
    }
    return marks;
}

// The longest label of the lines that leave at the top, or at the right.
double LongestLabel(bool top, double width, const TextMeasure& measure)
{
    double longest = 0;
    for (double dn : BirefringenceLines)
        if (LeavesTop(dn, width) == top) longest = std::max(longest, measure(GeneralText(dn), LabelSize));
    return longest;
}

// The page's text above the field: the title, the line below it and the
// legend, when there is one, down to the legend's descenders.
double HeaderDepth(const MichelLevyPage& page)
{
    return !page.minerals.empty() || page.strips || page.parallel || page.dispersed ? HeaderWithLegend : HeaderAlone;
}

// The page's margin, the text above the field, and the field's left edge
// and bottom axis: a sheet's, or a screen's.
struct PageFrame {
    double margin, header, fieldLeft, axisHeight;
};
std::string TitleOf(const MichelLevyPage& page) { return "Michel-L\u00E9vy interference colour chart \u2014 " + page.title; }

// A screen's title, set smaller where it would run off the screen: none
// (0) where it would be too small to read.
double ScreenTitlePoints(const MichelLevyPage& page, const TextMeasure& measure)
{
    const double room = page.screen->size.width - 2 * ScreenMargin;
    const double points = std::min(ScreenTitleSize, ScreenTitleSize * room / std::max(measure(TitleOf(page), ScreenTitleSize), 1.0));
    return points >= page.screen->smallestText ? points : 0;
}

PageFrame FrameOf(const MichelLevyPage& page, const TextMeasure& measure)
{
    if (page.screen)
        return {ScreenMargin, ScreenTitlePoints(page, measure) > 0 ? ScreenTitle : 0, ScreenFieldLeft, ScreenAxisHeight};
    return {PageMargin, HeaderDepth(page), FieldLeft, AxisHeight};
}

// The strips below the field, from the top: the parallel polars', the
// plate added and subtracted, then a mineral whose birefringence disperses.
struct StripRow {
    ChartPart part;
    const ColorTable* table;
    const char* label;
};
std::vector<StripRow> StripRows(const MichelLevyPage& page)
{
    std::vector<StripRow> rows;
    if (page.parallel) rows.push_back({ChartPart::ParallelStrip, &*page.parallel, "parallel"});
    if (page.strips) {
        rows.push_back({ChartPart::AddedStrip, &page.strips->added, "+ plate"});
        rows.push_back({ChartPart::SubtractedStrip, &page.strips->subtracted, "\u2013 plate"});
    }
    if (page.dispersed) rows.push_back({ChartPart::DispersedStrip, &page.dispersed->table, "anomalous"});
    return rows;
}

// The bottom of strip row k below a field whose bottom is at bottom.
double StripBottom(double bottom, std::size_t k) { return bottom - (k + 1) * (StripGap + StripHeight); }

struct Layout {
    Field field;
    MineralScale top, right;
    double topStart, rightStart;  // where the scales' lanes begin
};

// The field takes what the text, the labels and the scales leave; the
// scales' lanes depend on the field's size, so the two are settled in turn
// until the lanes stay as they are.
Layout LayoutOf(const MichelLevyPage& page, const TextMeasure& measure)
{
    const PageSize size = SizeOf(page);
    const PageFrame frame = FrameOf(page, measure);
    const bool named = !page.minerals.empty();
    const double strips = StripRows(page).size() * (StripGap + StripHeight);
    const double topLabels = LabelGap + LongestLabel(true, page.retardation, measure),
                 rightLabels = LabelGap + LongestLabel(false, page.retardation, measure);
    // Below the field: the retardation axis, its numbers, the orders and the
    // axis's title, clear of the footer.
    Layout l{{frame.fieldLeft, frame.axisHeight + strips, 0, 0, frame.axisHeight, page.retardation}, {}, {}, 0, 0};
    // The lanes taken so far only grow, up to one a mineral, so this ends.
    int topLanes = 0, rightLanes = 0;
    while (true) {
        Field& f = l.field;
        f.right = size.width - frame.margin - GlyphOverhang - rightLabels - (named ? ScaleGap + ScaleDepth(rightLanes) : 0);
        f.top = size.height - frame.margin - frame.header - HeaderGap - topLabels - (named ? ScaleGap + ScaleDepth(topLanes) : 0);
        l.topStart = f.top + topLabels + ScaleGap;
        l.rightStart = f.right + rightLabels + ScaleGap;
        if (!named) break;
        l.top = MakeScale(Marks(page.minerals, true, page.retardation), ScaleSide::Top, [f](double nm) { return f.X(nm); }, measure);
        l.right = MakeScale(Marks(page.minerals, false, page.retardation), ScaleSide::Right, [f](double um) { return f.Y(um); }, measure);
        if (l.top.lanes <= topLanes && l.right.lanes <= rightLanes) break;
        topLanes = std::max(topLanes, l.top.lanes);
        rightLanes = std::max(rightLanes, l.right.lanes);
    }
    return l;
}

void DrawAxes(Canvas& c, const Field& f, double axis)
{
    c.Pen(0.5);
    // A wider field ticks less often, by the same factor.
    const int every = static_cast<int>(std::ceil(f.retardation / ChartRetardation - 1e-9));
    for (int nm = 0; nm <= static_cast<int>(f.retardation); nm += every * NmTick) {
        const bool labelled = nm % (every * NmLongTick) == 0;
        c.Line(f.X(nm), axis, f.X(nm), axis - (labelled ? LongTick : ShortTick));
        if (labelled) c.Centred(std::to_string(nm), AxisText, f.X(nm), axis - NumbersDrop);
    }
    // The thickness's numbers centred on their ticks: their baseline 0.35 of
    // the type size below.
    for (int um = 0; um <= static_cast<int>(ChartThickness); um += UmTick) {
        c.Line(f.left, f.Y(um), f.left - (um % UmLongTick == 0 ? LongTick : ShortTick), f.Y(um));
        if (um % UmLongTick == 0) {
            const std::string label = std::to_string(um);
            c.Text(label, AxisText, f.left - NumbersGap - c.TextWidth(label, AxisText), f.Y(um) - 0.35 * AxisText);
        }
    }
    c.Centred("Retardation (nm)", AxisTitleText, (f.left + f.right) / 2, axis - AxisTitleDrop);
    const std::string thickness = "Thickness (\u00B5m)";
    c.Text(thickness, AxisTitleText, f.left - AxisTitleGap,
           (f.bottom + f.top) / 2 - c.TextWidth(thickness, AxisTitleText) / 2, true);
}

// The orders end every 551 nm, where the marks of the strip stand; their
// bounds are marked below the field, so the colours stay clear.
void DrawOrders(Canvas& c, const Field& f, double axis)
{
    const double order = OrderMarkSpacing * RetardationStep;
    {
        const Canvas::PenScope pen(c, 0.4, 1.5, 1.5);
        for (int k = 1; k * order < f.retardation; ++k) c.Line(f.X(k * order), axis, f.X(k * order), axis - OrderBoundDrop);
    }
    for (int k = 0; k * order < f.retardation; ++k) {
        const double end = std::min((k + 1) * order, f.retardation);
        // Where an order is too narrow for its name, its number alone.
        const std::string name = Ordinal(k + 1) + " order";
        const std::string shown = c.TextWidth(name, AxisText) < f.X(end) - f.X(k * order) - 2 ? name : std::to_string(k + 1);
        c.Centred(shown, AxisText, f.X((k * order + end) / 2), axis - OrdersDrop);
    }
}

// Retardation = thickness x birefringence: each line runs from the origin
// to where it leaves the field, and is labelled there.
void DrawBirefringence(Canvas& c, const Field& f)
{
    {
        const Canvas::PenScope pen(c, 0.45);
        // On a wide field the smallest lines crowd: a label that would touch
        // the one before it is left out, its line kept.
        double lastTop = -1e9;
        for (double dn : BirefringenceLines) {
            const double topNm = TopNm(dn);
            const bool leavesTop = LeavesTop(dn, f.retardation);
            const double nm = leavesTop ? topNm : f.retardation;
            const double um = leavesTop ? ChartThickness : f.retardation / (1000 * dn);
            c.Line(f.X(0), f.Y(0), f.X(nm), f.Y(um));
            const std::string label = GeneralText(dn);
            if (leavesTop && f.X(nm) - lastTop >= LabelSize) {
                c.Text(label, LabelSize, f.X(nm) + 2.5, f.top + LabelGap, true);
                lastTop = f.X(nm);
            } else if (!leavesTop)
                c.Text(label, LabelSize, f.right + LabelGap, f.Y(um) - 2.5);
        }
    }
    // The standard section.
    {
        const Canvas::PenScope pen(c, 0.8, 5, 3);
        c.Line(f.left, f.Y(SectionThickness), f.right, f.Y(SectionThickness));
    }
}

// Each mineral's line, dotted, from the origin to where its largest
// birefringence leaves the field: the tick its name stands at.
void DrawMineralLines(Canvas& c, const Field& f, const std::vector<Mineral>& minerals)
{
    const Canvas::PenScope pen(c, 0.35, 1, 1.5);
    for (const Mineral& m : minerals) {
        if (!(m.max > 0)) continue;
        const bool top = LeavesTop(m.max, f.retardation);
        c.Line(f.X(0), f.Y(0), top ? f.X(TopNm(m.max)) : f.right, top ? f.top : f.Y(RightUm(m.max, f.retardation)));
    }
}

void DrawStrips(Canvas& c, const Field& f, const MichelLevyPage& page)
{
    const std::vector<StripRow> rows = StripRows(page);
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const double bottom = StripBottom(f.bottom, k);
        c.Image(Bands(*rows[k].table), f.left, bottom, f.right - f.left, StripHeight);
        {
            const Canvas::PenScope pen(c, 0.4);
            c.Rectangle(f.left, bottom, f.right - f.left, StripHeight);
        }
        c.Text(rows[k].label, StripText, f.left - 8 - c.TextWidth(rows[k].label, StripText), bottom + 3);
        // Its sections run across the field's width, whatever its retardations.
        if (rows[k].part == ChartPart::DispersedStrip)
            c.Text("0\u2013" + ShortestText(page.dispersed->thickness) + " \u00B5m", StripText, f.right + 3, bottom + 3);
    }
}

}  // namespace

std::optional<double> MichelLevyField::ColumnAt(double x, double y) const
{
    if (x < left || x >= right || y < stripsBottom || y > top) return std::nullopt;
    const double step = retardation / ColorTableRows;
    return std::floor(Retardation(x) / step) * step;
}

PageSize SizeOf(Paper paper) { return paper == Paper::Letter ? PageSize{792, 612} : PageSize{842, 595}; }

PageSize SizeOf(const MichelLevyPage& page) { return page.screen ? page.screen->size : SizeOf(page.paper); }

MichelLevyPage ScreenPageOf(const MichelLevyPage& sheet, double width, double height, double smallestPixels,
                            const TextMeasure& measure)
{
    const PageSize paper = SizeOf(sheet.paper);
    if (std::min(width / paper.width, height / paper.height) * SheetSmallestText >= smallestPixels) return sheet;
    const double scale = smallestPixels / SheetSmallestText;  // pixels a point
    MichelLevyPage page = sheet;
    page.screen = ScreenPage{{width / scale, height / scale}, SheetSmallestText};
    const auto roomy = [&page, &measure] {
        const Field f = FieldOf(page, measure);
        return f.right - f.left >= FieldShareLeast * page.screen->size.width &&
               f.top - f.stripsBottom >= FieldShareLeast * page.screen->size.height;
    };
    if (!roomy()) {
        page.minerals.clear();
        page.mineralLines = false;
    }
    // A frame too small for the axes' text at that size shows the sheet, small.
    return roomy() ? page : sheet;
}

MichelLevyField FieldOf(const MichelLevyPage& page, const TextMeasure& measure) { return LayoutOf(page, measure).field; }

ChartPart PartAt(const MichelLevyPage& page, const MichelLevyField& f, double y)
{
    if (y >= f.bottom && y <= f.top) return ChartPart::Field;
    const std::vector<StripRow> rows = StripRows(page);
    for (std::size_t k = 0; k < rows.size(); ++k)
        if (y >= StripBottom(f.bottom, k) && y <= StripBottom(f.bottom, k) + StripHeight) return rows[k].part;
    return ChartPart::Elsewhere;
}

MichelLevyField DrawMichelLevy(Canvas& c, const MichelLevyPage& page)
{
    const PageSize size = SizeOf(page);
    const Layout l = LayoutOf(page, c.Measure());
    const bool named = !page.minerals.empty();
    const Field& f = l.field;
    const double axis = f.stripsBottom;

    c.Image(Bands(page.table), f.left, f.bottom, f.right - f.left, f.top - f.bottom);
    DrawStrips(c, f, page);
    DrawOrders(c, f, axis);
    DrawBirefringence(c, f);
    if (named && page.mineralLines) DrawMineralLines(c, f, page.minerals);
    const FieldEdges edges{f.left, f.bottom, f.right, f.top};
    DrawFieldFrame(c, edges);
    DrawAxes(c, f, axis);
    if (named) {
        DrawScale(c, l.top, ScaleSide::Top, f.top, l.topStart, [&f](double nm) { return f.X(nm); });
        DrawScale(c, l.right, ScaleSide::Right, f.right, l.rightStart, [&f](double um) { return f.Y(um); });
    }
    const std::string title = TitleOf(page);
    if (page.screen) {
        if (const double points = ScreenTitlePoints(page, c.Measure()); points > 0)
            c.Text(title, points, ScreenMargin, size.height - ScreenMargin - 0.75 * points);
        return f;
    }
    std::string legend;
    if (named)
        legend = std::string(page.mineralLines ? "Dotted: each mineral's own line. " : "") +
                 "Minerals: a bar over each one's \u0394n on the scale of the lines' labels, named at its end; larger: "
                 "common rock-forming minerals.";
    if (page.parallel)
        legend += std::string(legend.empty() ? "" : " ") +
                  "Strip \"parallel\": between parallel polars, the complementary colours.";
    if (page.strips)
        legend += std::string(legend.empty() ? "" : " ") + "Strips \u00B1: the " + page.strips->plate +
                  " added and subtracted.";
    if (page.dispersed)
        legend += std::string(legend.empty() ? "" : " ") + "Strip \"anomalous\": " + page.dispersed->name +
                  ", its birefringence changing with the wavelength, in sections from 0 (left) to " +
                  ShortestText(page.dispersed->thickness) + " \u00B5m (right).";
    DrawPageEnd(c, size, edges,
                {title,
                 "Lines from the origin: birefringence \u0394n, where retardation (nm) = thickness (\u00B5m) \u00D7 "
                 "\u0394n \u00D7 1000. Dashed: the standard 30 \u00B5m section. Made by vesk.",
                 page.settings, legend});
    return f;
}
