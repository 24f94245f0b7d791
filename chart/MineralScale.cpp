#include "chart/MineralScale.h"

#include <algorithm>

namespace {

// Lanes one name high; a name this far from its bar's end; entries in a
// lane this far apart.
constexpr double LanePitch = 8, NameGap = 2.5, EntryGap = 4;

struct Span {
    double low, high;  // points along the edge
};

Span BarSpan(const ScaleMark& m, const std::function<double(double)>& toPage)
{
    const double a = toPage(m.at), b = toPage(m.other);
    return {std::min(a, b), std::max(a, b)};
}

Span NameSpan(const Span& bar, double width, bool after)
{
    return after ? Span{bar.high + NameGap, bar.high + NameGap + width} : Span{bar.low - NameGap - width, bar.low - NameGap};
}

}  // namespace

double NameSize(const ScaleMark& mark) { return mark.common ? 7.5 : 6.5; }

MineralScale MakeScale(std::vector<ScaleMark> marks, ScaleSide side, const std::function<double(double)>& toPage,
                       const TextMeasure& measure)
{
    std::stable_sort(marks.begin(), marks.end(), [&toPage](const ScaleMark& a, const ScaleMark& b) {
        return BarSpan(a, toPage).low < BarSpan(b, toPage).low;
    });
    MineralScale s;
    std::vector<std::vector<Span>> lanes;
    const auto fits = [&lanes](std::size_t lane, const Span& span) {
        return std::none_of(lanes[lane].begin(), lanes[lane].end(), [&span](const Span& taken) {
            return span.low < taken.high + EntryGap && taken.low < span.high + EntryGap;
        });
    };
    for (ScaleMark& m : marks) {
        const Span bar = BarSpan(m, toPage);
        const double width = measure(m.name, NameSize(m));
        // One rule for every mineral: the name stands beyond the bar's end at
        // its largest value, where its tick is (right of it along the top,
        // below it along the right), so that a mark and its name read as one.
        const bool after = side == ScaleSide::Top;
        const Span name = NameSpan(bar, width, after);
        const Span taken{std::min(bar.low, name.low), std::max(bar.high, name.high)};
        for (std::size_t k = 0;; ++k) {
            if (k == lanes.size()) lanes.emplace_back();
            if (!fits(k, taken)) continue;
            lanes[k].push_back(taken);
            s.entries.push_back({std::move(m), static_cast<int>(k)});
            break;
        }
    }
    s.lanes = static_cast<int>(lanes.size());
    return s;
}

double ScaleDepth(int lanes) { return lanes * LanePitch; }

void DrawScale(Canvas& c, const MineralScale& s, ScaleSide side, double edge, double start,
               const std::function<double(double)>& toPage)
{
    const bool top = side == ScaleSide::Top;
    // (along, across) to page coordinates: along the edge, away from the field.
    const auto line = [&](double a0, double d0, double a1, double d1) {
        if (top)
            c.Line(a0, d0, a1, d1);
        else
            c.Line(d0, a0, d1, a1);
    };
    {
        const Canvas::PenScope pen(c, 0.3);
        for (const auto& e : s.entries) line(toPage(e.mark.at), edge, toPage(e.mark.at), edge - 4);
    }
    for (const auto& e : s.entries) {
        const double size = NameSize(e.mark), width = c.TextWidth(e.mark.name, size);
        const Span bar = BarSpan(e.mark, toPage);
        const Span name = NameSpan(bar, width, top);
        // The baseline a little inside the lane, the bar at the letters' middle.
        const double lane = start + e.lane * LanePitch;
        const double baseline = top ? lane + 2 : lane + 1.8 + 0.72 * size;
        const double across = top ? baseline + 0.27 * size : baseline - 0.27 * size;
        {
            const Canvas::PenScope pen(c, e.mark.common ? 2.2 : 1.3);
            if (bar.high - bar.low < 1.5)
                line((bar.low + bar.high) / 2, across - 2.5, (bar.low + bar.high) / 2, across + 2.5);
            else
                line(bar.low, across, bar.high, across);
        }
        if (top)
            c.Text(e.mark.name, size, name.low, baseline);
        else
            c.Text(e.mark.name, size, baseline, name.low, true);
    }
}
