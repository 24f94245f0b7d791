#pragma once
// The minerals beside a chart's field: a tick at the field's edge where each
// mineral's largest value lies, the same on a scale a little beyond with a
// bar over the mineral's range, and its name led out to where names do not
// crowd.

#include <functional>
#include <string>
#include <vector>

#include "export/Canvas.h"

struct ScaleMark {
    std::string name;
    double at;      // the largest value, in the scale's unit: the tick
    double other;   // the smallest, the range bar's other end
    int lane = -1;  // the bar's lane; -1: no bar
};

struct MineralScale {
    std::vector<ScaleMark> marks;  // rising
    int lanes = 0;
    // The longest name, in points, in Helvetica's widths: the page's layout
    // is the same on every canvas.
    double longest = 0;
};

// The marks rising by their ticks, their bars in lanes where no two bars
// come within gap (in the scale's unit) of each other.
MineralScale MakeScale(std::vector<ScaleMark> marks, double gap);

// How far the scale reaches beyond its start: bars, leaders and names.
double ScaleDepth(const MineralScale& scale);

enum class ScaleSide {
    Top,    // names above, reading upwards
    Right,  // names to the right
};

// edge: the field's border; start: where the scale begins beyond it;
// toPage: the scale's unit to points along the edge; names stay within low..high.
void DrawScale(Canvas& c, const MineralScale& scale, ScaleSide side, double edge, double start,
               const std::function<double(double)>& toPage, double low, double high);
