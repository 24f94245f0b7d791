#pragma once
// What the pointer is on in the chart frame: a row's retardation, its
// interference order and its colour.

#include <string>

#include "platform/system/Types.h"

// The text for the pointer at point of the chart frame's client area, for
// the chart of the last "OK"; empty off the chart's rows or before any "OK".
std::string ChartTipText(CPoint point);
