#pragma once
// The birefringence-thickness chart: section thickness 0 to 50 um across,
// birefringence 0 to 0.2 up, on linear axes, each point in the colour of
// the retardation 1000 x thickness x birefringence, so that the colours
// run in hyperbolic bands. The minerals stand at their birefringence on the
// right, and a dashed line marks the 30 um section.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "chart/ChartData.h"
#include "chart/MichelLevyChart.h"
#include "export/Canvas.h"

inline constexpr double ChartBirefringence = 0.2;

struct BirefringencePage {
    // The encoded colour (three values 0..1) of a retardation in nm.
    std::function<std::array<double, 3>(double)> colourOf;
    std::string title, settings;
    Paper paper = Paper::A4;
    std::vector<Mineral> minerals;
};

// The field's samples per point of the page, across and up.
inline constexpr double SamplesPerPoint = 1;

void DrawBirefringenceChart(Canvas& canvas, const BirefringencePage& page);

// The width of the field beside the names of these minerals, in points,
// with text measured by measure.
double BirefringenceFieldWidth(const std::vector<Mineral>& minerals, Paper paper, const TextMeasure& measure);
