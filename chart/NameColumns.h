#pragma once
// The minerals beside a chart whose axis is their own scale (the
// birefringence chart's): a tick at the field's edge at each mineral's
// largest value, bars over the ranges in narrow lanes beyond it, and the
// names in columns beyond the bars, each at the height of its value, set
// aside by a short leader only where names crowd.

#include <functional>
#include <vector>

#include "chart/MineralScale.h"
#include "export/Canvas.h"

struct NameColumns {
    struct Entry {
        ScaleMark mark;
        int barLane;  // -1: no bar
        int column;
        double centre;  // the name's middle, in points along the edge
    };
    std::vector<Entry> entries;
    int barLanes = 0;
    std::vector<double> columnStarts;  // from where the names begin
    double depth = 0;                  // from the lanes' start to the last column's end, in points
};

// gap: the least room between two bars in a lane, in the scale's unit.
NameColumns MakeNameColumns(std::vector<ScaleMark> marks, double gap, const std::function<double(double)>& toPage,
                            const TextMeasure& measure);

void DrawNameColumns(Canvas& c, const NameColumns& columns, double edge, double start,
                     const std::function<double(double)>& toPage);
