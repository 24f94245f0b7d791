#pragma once
// What every chart page carries: the frame round its field, the scale of
// minerals to the field's right, its title, set smaller when it would run
// off the page, a line that says how to read it, and a footer naming every
// setting the colours were computed with.

#include <functional>
#include <string>
#include <string_view>

#include "chart/MichelLevyChart.h"
#include "chart/MineralScale.h"
#include "export/Canvas.h"

// No ink nearer than 10 mm to an edge: printers lose 4 to 5 mm there.
inline constexpr double PageMargin = 72 / 25.4 * 10;  // points
// Room for names measured in Helvetica's widths that a reader sets in a
// font a little wider.
inline constexpr double NameSlack = 2;

// A chart's field on the page, in points.
struct FieldEdges {
    double left, bottom, right, top;
};

void DrawFieldFrame(Canvas& c, const FieldEdges& f);

// The end of a chart page: the scale of minerals beyond the field's right
// edge from scaleStart on (toPage: the scale's unit to points up the page),
// when there is one, then the page's text.
struct PageEnd {
    const MineralScale* rightScale;
    double scaleStart;
    std::function<double(double)> toPage;
    std::string title;
    std::string_view explanation;
    const std::string& settings;
};
void DrawPageEnd(Canvas& c, const PageSize& size, const FieldEdges& f, const PageEnd& end);
