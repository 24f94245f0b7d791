#include "ui/ChartTip.h"

#include <cstdio>

#include "chart/OrderMarks.h"
#include "colour/ColorByte.h"
#include "colour/ColorSelection.h"
#include "ui/AppState.h"

namespace {

// The rows lie where the painter draws them: one pixel each from (5, 5),
// 399 pixels wide.
constexpr int FirstRowY = 5;
constexpr int RowLeft = 5;
constexpr int RowRight = 404;

// The orders end every 551 nm, where the marks stand.
constexpr double OrderLength = OrderMarkSpacing * RetardationStep;

}  // namespace

std::string ChartTipText(CPoint point)
{
    const int row = point.y - FirstRowY;
    if (!g_chartDrawn || !g_currentTable || row < 0 || row >= ColorTableRows || point.x < RowLeft ||
        point.x >= RowRight)
        return {};
    const double retardation = row * RetardationStep;
    const ColorRow& colour = (*g_currentTable)[row];
    char text[80];
    std::snprintf(text, sizeof text, "%g nm, %s order, RGB %d %d %d", retardation,
                  Ordinal(static_cast<int>(retardation / OrderLength) + 1).c_str(), ColorByte(colour.red),
                  ColorByte(colour.green), ColorByte(colour.blue));
    return text;
}
