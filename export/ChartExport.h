#pragma once
// Charts written without the window: what "OK" then "SAVE" do for a choice.

#include <string>

#include "colour/ColorSpace.h"
#include "colour/Illuminant.h"

// Writes the chart of one choice to path. Throws CFileException.
void ExportChart(ColorSpace space, Illuminant illuminant, const std::string& path);

// Writes all 22 charts into folder, made if missing, named by ChartFileName.
// All or nothing: the charts replace their files only once every one of them
// is on disk, so a failure leaves the folder as it was. Throws CFileException.
void ExportAllCharts(const std::string& folder);
