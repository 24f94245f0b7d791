/*
 * Turns a pointer position into text by reversing the painter's layout: y gives the row, and the
 * row gives both retardation and colour.
 */
#include "ui/ChartTip.h"

#include <string>

#include "chart/OrderMarks.h"
#include "colour/ColorByte.h"
#include "colour/ColorSelection.h"
#include "text/NumberText.h"
#include "ui/AppState.h"
#include "ui/ChartPainter.h"

namespace {

// The orders end every 551 nm, where the marks stand.
constexpr double OrderLength = OrderMarkSpacing * RetardationStep;

}  // namespace

std::string ChartTipText(CPoint point)
{
    // The rows lie where the painter draws them.
    const int row = point.y - ScreenChartTop;
    // The table pointer and the row range are tested before the table is indexed below.
    if (!g_chartDrawn || !g_currentTable || row < 0 || row >= ColorTableRows || point.x < ScreenChartLeft ||
        point.x >= ScreenRowEnd)
        return {};
    const double retardation = row * RetardationStep;
    const ColorRow& colour = (*g_currentTable)[row];
    // The cast drops the fraction: 600 nm / 551 gives 1, so the order is 2.
    return GeneralText(retardation) + " nm, " + Ordinal(static_cast<int>(retardation / OrderLength) + 1) +
           " order, RGB " + std::to_string(ColorByte(colour.red)) + " " + std::to_string(ColorByte(colour.green)) +
           " " + std::to_string(ColorByte(colour.blue));
}
