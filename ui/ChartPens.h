#pragma once
// The painter's pens, alive for the whole run. g_rowPen holds a pen only
// while one row is being drawn.

#include "platform/window/CPen.h"

extern CPen g_rowPen;
extern CPen g_whitePen;
extern CPen g_blackPen;
