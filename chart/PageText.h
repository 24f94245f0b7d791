#pragma once
// What every chart page carries: the frame round its field, its title, set
// smaller when it would run off the page, a line that says how to read it,
// and a footer naming every setting the colours were computed with.

#include <string>
#include <string_view>

#include "chart/MichelLevyChart.h"
#include "export/Canvas.h"

// No ink nearer than 10 mm to an edge: printers lose 4 to 5 mm there.
inline constexpr double PageMargin = 72 / 25.4 * 10;  // points
// A reader's box round a word runs a little past its advance widths.
inline constexpr double GlyphOverhang = 1;

// A chart's field on the page, in points.
struct FieldEdges {
    double left, bottom, right, top;
};

void DrawFieldFrame(Canvas& c, const FieldEdges& f);

// The page's text: the title, the line below it, a legend below that when
// there is one, and the footer.
struct PageEnd {
    std::string title;
    std::string_view explanation;
    const std::string& settings;
    std::string legend = {};
};
void DrawPageEnd(Canvas& c, const PageSize& size, const FieldEdges& f, const PageEnd& end);
