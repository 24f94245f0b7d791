#include "ui/ChartTip.h"

#include <string>

#include "chart/OrderMarks.h"
#include "colour/ColorByte.h"
#include "colour/ColorSelection.h"
#include "text/NumberText.h"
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
    return GeneralText(retardation) + " nm, " + Ordinal(static_cast<int>(retardation / OrderLength) + 1) +
           " order, RGB " + std::to_string(ColorByte(colour.red)) + " " + std::to_string(ColorByte(colour.green)) +
           " " + std::to_string(ColorByte(colour.blue));
}
