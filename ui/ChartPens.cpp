#include "ui/ChartPens.h"

// Constructed in this order, destroyed in the reverse one.
CPen g_rowPen;
CPen g_whitePen(PS_SOLID, 1, RGB(255, 255, 255));
CPen g_blackPen(PS_SOLID, 1, RGB(0, 0, 0));
