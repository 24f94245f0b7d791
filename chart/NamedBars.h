#pragma once
// Minerals beside a chart whose axis is their own scale (the birefringence
// chart's): each mineral's bar over its range, and its name just right of
// the bar's top, at its largest value, so that a bar and its name read as
// one. Bars and names are packed as far left as they stay clear of those
// placed before; a tick at the field's edge marks each largest value.

#include <functional>
#include <vector>

#include "chart/MineralScale.h"
#include "export/Canvas.h"

struct NamedBars {
    struct Bar {
        ScaleMark mark;
        double x;  // the bar's left, in points from the scale's start
    };
    std::vector<Bar> bars;
    double depth = 0;  // from the scale's start to the furthest name's end, in points
};

NamedBars MakeNamedBars(std::vector<ScaleMark> marks, const std::function<double(double)>& toPage,
                        const TextMeasure& measure);

void DrawNamedBars(Canvas& c, const NamedBars& bars, double edge, double start,
                   const std::function<double(double)>& toPage);
