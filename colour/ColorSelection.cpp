/*
 * Turns the two selection codes into a table pointer, which stays null until a valid illuminant is
 * first selected.
 */
#include "colour/ColorSelection.h"

ColorSpace g_colorSpace = 0;
Illuminant g_illuminant = 0;
const ColorTable* g_currentTable = nullptr;

void SelectColorTable()
{
    if (g_illuminant < 1 || g_illuminant > IlluminantCount) return;
    const ColorTable* set = g_colorSpace == CieRgb ? ColorTables.cieRgb : ColorTables.srgb;
    g_currentTable = &set[g_illuminant - 1];
}
