#pragma once
// The minerals beyond a chart's field, on the scale of its lines' labels: a
// tick at the field's edge where the line of each mineral's largest value
// leaves it, and in lanes out from the field each mineral's bar over its
// range with its name at the bar's end. A name is found beside its own bar,
// no line runs across another mineral's bar or name, and the common
// rock-forming minerals stand out in larger type and bolder bars.

#include <functional>
#include <string>
#include <vector>

#include "export/Canvas.h"

struct ScaleMark {
    std::string name;
    double at;     // the largest value, in the scale's unit: the tick
    double other;  // the smallest, the bar's other end
    bool common = false;
};

enum class ScaleSide {
    Top,    // along the top edge, lanes rising above it, names across
    Right,  // along the right edge, lanes beyond it, names reading upwards
};

// The size of a mark's name, in points.
double NameSize(const ScaleMark& mark);

struct MineralScale {
    struct Entry {
        ScaleMark mark;
        int lane;
    };
    std::vector<Entry> entries;
    int lanes = 0;
};

// toPage: the scale's unit to points along the edge; measure: the width of
// text in the canvas's font.
MineralScale MakeScale(std::vector<ScaleMark> marks, ScaleSide side, const std::function<double(double)>& toPage,
                       const TextMeasure& measure);

// How far so many lanes reach out from where they start, in points.
double ScaleDepth(int lanes);

// edge: the field's border; start: where the lanes begin beyond it.
void DrawScale(Canvas& c, const MineralScale& scale, ScaleSide side, double edge, double start,
               const std::function<double(double)>& toPage);
