#pragma once
// Charts written to files without the window: one file whole or not at all,
// and folders of all 22 charts.

#include <string>

#include "jobs/ChartFiles.h"

// Writes a file's bytes to path, whole or not at all. Throws CFileException.
void WriteOutputFile(const std::string& path, const std::string& bytes);

// Writes all 22 charts into folder, made if missing, named by
// ChartFileName. All or nothing: the charts replace their files only once
// every one of them is on disk, so a failure leaves the folder as it was.
// Throws CFileException.
void ExportAllCharts(const std::string& folder);

// The lab chart written to path. Throws CFileException and NoLightError
// (before anything is written).
void ExportLabChart(ChartKind kind, ChartFormat format, const EngineChoice& choice, const LabChart& lab,
                    const std::string& path);


// The 22 Michel-Levy charts of the classic choices, as PDF, all or nothing.
void ExportAllMichelLevy(const std::string& folder, const LabChart& lab);
