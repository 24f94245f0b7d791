#pragma once
// What a front end asks to have written, and the one file it then is, as
// bytes: vesk-export's options, the window's and the page's choices all
// come to a Job, so that each writes the same.

#include <optional>
#include <string>

#include "jobs/ChartFiles.h"
#include "jobs/EngineChoice.h"
#include "jobs/FigureFile.h"
#include "jobs/OutputName.h"
#include "jobs/PhotoReading.h"

struct Job {
    std::optional<ChartKind> chart;
    bool table = false;
    std::string allDir;
    OutputName output;
    LabChart lab;
    std::optional<FigureJob> figure;
    // A photograph to read at a spot, instead of a file to write.
    std::string photo;
    PhotoSpot spot{};
    std::vector<KnownGrain> known;  // grains of knownMineral that set the thickness
    std::string knownMineral;
    EngineChoice choice;
};

// The one file a job writes, as bytes. Throws NoLightError for settings that
// show no light.
std::string JobFile(const Job& job);
