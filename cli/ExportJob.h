#pragma once
// What vesk-export's options ask for, read and checked, and the one file it
// then writes, as bytes: the programs on the command line and in the
// browser write the same.

#include <optional>
#include <string>

#include "cli/CommandOptions.h"
#include "jobs/ChartFiles.h"
#include "jobs/EngineChoice.h"
#include "jobs/OutputName.h"

// What the options ask vesk-export to write, checked and read.
struct Job {
    std::optional<ChartKind> chart;
    bool table = false;
    std::string allDir;
    OutputName output;
    LabChart lab;
    EngineChoice choice;
};

// Reads the options' values into the job; returns the usage error's text.
std::string ReadJob(GivenOptions given, Job& job);

// The one file a job writes, as bytes. Throws NoLightError for settings that
// show no light.
std::string JobFile(const Job& job);
