#pragma once
// The chart on screen, drawn into the client area of the chart frame at
// fixed pixel positions, whatever the frame's size.

#include "colour/ColorTable.h"

class CWnd;

void PaintChart(CWnd* frame, const ColorTable& table);
