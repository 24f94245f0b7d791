#pragma once
// The chart on screen, drawn into the client area of the chart frame at
// fixed pixel positions, whatever the frame's size.

#include "colour/ColorTable.h"

class CWnd;

// The first row's place in the frame's client area, and the column its
// rows stop short of.
inline constexpr int ScreenChartLeft = 5;
inline constexpr int ScreenChartTop = 5;
inline constexpr int ScreenRowEnd = 404;

void PaintChart(CWnd* frame, const ColorTable& table);
