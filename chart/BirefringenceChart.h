#pragma once
// The birefringence-thickness chart: section thickness 0 to 50 um across,
// birefringence 0 to 0.2 up, on linear axes, each point in the colour of
// the retardation 1000 x thickness x birefringence, so that the colours
// run in hyperbolic bands; beside it the same for 0 to 0.05, enlarged (the
// band where most rock-forming minerals lie, up to where the Michel-Levy
// chart's lines turn from its top to its side). The
// minerals stand beside the panel that shows them best, each name beside
// its bar at its largest birefringence, and a dashed line marks the 30 um
// section.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "chart/ChartData.h"
#include "chart/MichelLevyChart.h"
#include "export/Canvas.h"

inline constexpr double ChartBirefringence = 0.2;
// The top of the enlarged panel of low birefringence.
inline constexpr double EnlargedBirefringence = 0.05;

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

// Where a point of the page (points from its bottom left) lies on either
// panel: the thickness in um and the birefringence there; none off both.
struct BirefringencePoint {
    double thickness, birefringence;
};
std::optional<BirefringencePoint> BirefringenceAt(const BirefringencePage& page, const TextMeasure& measure, double x,
                                                  double y);

// The width the two fields keep beside the names of these minerals, in
// points, with text measured by measure.
double BirefringenceFieldWidth(const std::vector<Mineral>& minerals, Paper paper, const TextMeasure& measure);
