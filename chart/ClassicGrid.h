#pragma once
// The classic chart's grid, the same on screen and in the export file: a
// line across every 40 rows (those at 200, 400, 600 and 800 two rows
// thick) and lines down at 100, 200 and 300 pixels from the rows' left end.

#include "colour/ColorTable.h"

inline constexpr int GridLineSpacing = 40;
inline constexpr int GridLineCount = (ColorTableRows - 1) / GridLineSpacing;  // 24: none on the last row
inline constexpr int GridColumns[] = {100, 200, 300};

// Whether the line across this many rows below the first is two rows thick.
inline bool IsThickGridLine(int row) { return row % 200 == 0; }
