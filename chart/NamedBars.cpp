#include "chart/NamedBars.h"

#include <algorithm>

namespace {

// A bar's lane, the gap from a bar to its name, the room kept between any
// two shapes, and half the length of a point's bar.
constexpr double LaneWidth = 2.4, NameGap = 1.5, Room = 0.6, PointHalf = 1;
// A name's box is about this many times its size high; its baseline lies
// this share of its size below its middle.
constexpr double BoxHeight = 0.93, BaselineDrop = 0.255;

struct Rect {
    double x0, y0, x1, y1;
    bool Meets(const Rect& o) const
    {
        return x0 < o.x1 + Room && o.x0 < x1 + Room && y0 < o.y1 + Room && o.y0 < y1 + Room;
    }
};

// The bar's ends on the page, a point's a short stroke about its value.
std::pair<double, double> Ends(const ScaleMark& m, const std::function<double(double)>& toPage)
{
    const double top = toPage(m.at), bottom = toPage(m.other);
    return top - bottom < 2 * PointHalf ? std::pair{top - PointHalf, top + PointHalf} : std::pair{bottom, top};
}

}  // namespace

NamedBars MakeNamedBars(std::vector<ScaleMark> marks, const std::function<double(double)>& toPage,
                        const TextMeasure& measure)
{
    // The highest first: names read down the scale in their order.
    std::stable_sort(marks.begin(), marks.end(), [](const ScaleMark& a, const ScaleMark& b) { return a.at > b.at; });
    NamedBars s;
    std::vector<Rect> taken;
    for (ScaleMark& m : marks) {
        const std::pair<double, double> ends = Ends(m, toPage);
        const double low = ends.first, high = ends.second;
        const double size = NameSize(m), width = measure(m.name, size), middle = toPage(m.at);
        const auto shapes = [&](double x) {
            return std::pair{Rect{x, low, x + LaneWidth, high},
                             Rect{x + LaneWidth + NameGap, middle - BoxHeight * size / 2,
                                  x + LaneWidth + NameGap + width, middle + BoxHeight * size / 2}};
        };
        // The leftmost place clear of what is placed: the start, or just
        // right of a shape already there.
        std::vector<double> places{0};
        for (const Rect& r : taken) places.push_back(r.x1 + Room);
        std::sort(places.begin(), places.end());
        double x = places.back();
        for (double place : places) {
            const std::pair<Rect, Rect> both = shapes(place);
            if (std::none_of(taken.begin(), taken.end(),
                             [&](const Rect& r) { return r.Meets(both.first) || r.Meets(both.second); })) {
                x = place;
                break;
            }
        }
        const auto [bar, name] = shapes(x);
        taken.push_back(bar);
        taken.push_back(name);
        s.depth = std::max(s.depth, name.x1);
        s.bars.push_back({std::move(m), x});
    }
    return s;
}

void DrawNamedBars(Canvas& c, const NamedBars& s, double edge, double start,
                   const std::function<double(double)>& toPage)
{
    {
        const Canvas::PenScope pen(c, 0.3);
        for (const auto& b : s.bars) c.Line(edge, toPage(b.mark.at), edge - 4, toPage(b.mark.at));
    }
    for (const auto& b : s.bars) {
        const double size = NameSize(b.mark), across = start + b.x + LaneWidth / 2;
        const std::pair<double, double> ends = Ends(b.mark, toPage);
        {
            const Canvas::PenScope pen(c, b.mark.common ? 1.8 : 1.2);
            c.Line(across, ends.first, across, ends.second);
        }
        c.Text(b.mark.name, size, start + b.x + LaneWidth + NameGap, toPage(b.mark.at) - BaselineDrop * size);
    }
}
