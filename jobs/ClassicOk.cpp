#include "jobs/ClassicOk.h"

#include "chart/ChartImage.h"
#include "colour/ColorSelection.h"

const ColorTable& RunOk(const std::function<void(const ColorTable&)>& show)
{
    SelectColorTable();
    if (show) show(*g_currentTable);
    ComposeChartImage(*g_currentTable);
    return *g_currentTable;
}
