#pragma once
// An interference figure's file: PNG with its profile and its settings as
// the description, or a page of PDF or SVG with the figure, its title and
// its settings.

#include <string>

#include "optics/InterferenceFigure.h"

struct EngineChoice;

// The figure of a named crystal.
struct FigureJob {
    std::string crystal;
    FigureSettings settings;
};

// What a figure shows, in words: "quartz, optic axis centred, 30 um,
// NA 0.85, stage 0 degrees, no accessory plate".
std::string DescribeFigure(const FigureJob& figure);

// extension: png, pdf or svg. Throws NoLightError.
std::string FigureFile(const std::string& extension, const EngineChoice& choice, const FigureJob& figure);
