#include "chart/NameColumns.h"

#include <algorithm>

namespace {

constexpr double LaneWidth = 2.4, NamesAfterBars = 5, Leader = 4, ColumnGap = 6;
// A name's box is about this many times its size high; names keep a
// little room between them and move at most this far from their value.
constexpr double BoxHeight = 0.93, NameRoom = 0.5, MostShift = 3;

}  // namespace

NameColumns MakeNameColumns(std::vector<ScaleMark> marks, double gap, const std::function<double(double)>& toPage,
                            const TextMeasure& measure)
{
    std::stable_sort(marks.begin(), marks.end(), [](const ScaleMark& a, const ScaleMark& b) { return a.at < b.at; });
    NameColumns s;
    for (ScaleMark& m : marks) {
        const double value = toPage(m.at);
        s.entries.push_back({std::move(m), -1, 0, value});
    }

    // The bars by where they start, each into the first lane free there.
    std::vector<NameColumns::Entry*> bars;
    for (auto& e : s.entries)
        if (e.mark.at != e.mark.other) bars.push_back(&e);
    std::stable_sort(bars.begin(), bars.end(), [](const NameColumns::Entry* a, const NameColumns::Entry* b) {
        return std::min(a->mark.at, a->mark.other) < std::min(b->mark.at, b->mark.other);
    });
    std::vector<double> laneEnds;
    for (NameColumns::Entry* e : bars) {
        std::size_t k = 0;
        while (k < laneEnds.size() && laneEnds[k] + gap > std::min(e->mark.at, e->mark.other)) ++k;
        if (k == laneEnds.size()) laneEnds.push_back(0);
        laneEnds[k] = std::max(e->mark.at, e->mark.other);
        e->barLane = static_cast<int>(k);
    }
    s.barLanes = static_cast<int>(laneEnds.size());

    // Each name into the first column where it stands at its value, or
    // moved up a little, clear of the names below it.
    std::vector<double> columnTops, columnWidths;
    for (auto& e : s.entries) {
        const double half = BoxHeight * NameSize(e.mark) / 2;
        std::size_t k = 0;
        for (; k < columnTops.size(); ++k) {
            const double centre = std::max(e.centre, columnTops[k] + NameRoom + half);
            if (centre - e.centre <= MostShift) {
                e.centre = centre;
                break;
            }
        }
        if (k == columnTops.size()) {
            columnTops.push_back(0);
            columnWidths.push_back(0);
        }
        columnTops[k] = e.centre + half;
        columnWidths[k] = std::max(columnWidths[k], Leader + measure(e.mark.name, NameSize(e.mark)));
        e.column = static_cast<int>(k);
    }
    double at = s.barLanes * LaneWidth + NamesAfterBars;
    for (double w : columnWidths) {
        s.columnStarts.push_back(at);
        at += w + ColumnGap;
    }
    s.depth = at - ColumnGap;
    return s;
}

void DrawNameColumns(Canvas& c, const NameColumns& s, double edge, double start,
                     const std::function<double(double)>& toPage)
{
    {
        const Canvas::PenScope pen(c, 0.3);
        for (const auto& e : s.entries) {
            const double value = toPage(e.mark.at), left = start + s.columnStarts[e.column];
            c.Line(edge, value, edge - 4, value);
            c.Line(left, value, left + Leader - 1, e.centre);
            c.Text(e.mark.name, NameSize(e.mark), left + Leader, e.centre - 0.255 * NameSize(e.mark));
        }
    }
    for (const auto& e : s.entries) {
        if (e.barLane < 0) continue;
        {
            const Canvas::PenScope pen(c, e.mark.common ? 1.8 : 1.2);
            const double across = start + (e.barLane + 0.5) * LaneWidth;
            c.Line(across, toPage(e.mark.other), across, toPage(e.mark.at));
        }
    }
}
