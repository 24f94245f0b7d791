#pragma once
// The user's choice and the table that the last "OK" selected for it.

#include "colour/ColorSpace.h"
#include "colour/ColorTable.h"
#include "colour/Illuminant.h"

extern ColorSpace g_colorSpace;
extern Illuminant g_illuminant;
extern const ColorTable* g_currentTable;

// Points g_currentTable at the table of g_colorSpace and g_illuminant. A
// colour space other than CieRgb selects from the sRGB set; an illuminant
// code outside 1..11 leaves g_currentTable as it was.
void SelectColorTable();
