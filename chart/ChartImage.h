#pragma once
// The chart in the export image: 1000 colour rows, a black grid, four white
// order marks and a white frame, at fixed pixels of g_tiffImage.

#include "colour/ColorTable.h"
#include "export/TiffImage.h"

// Writes the chart of table into the pixel area, then fits the profile slot
// to g_colorSpace.
void ComposeChartImage(const ColorTable& table);

// The same into an image of one's own, for a colour space: the program's
// state stays as it is.
void ComposeChart(TiffImage& image, const ColorTable& table, ColorSpace space);

// Writes the grid, the order marks and the frame; runs after the rows.
void DrawImageGrid();

// The same chart's pixels in image's pixel area, for the engine's strips:
// neither g_tiffImage nor the choice of "OK" is touched.
void DrawChartPixels(TiffImage& image, const ColorTable& table);
