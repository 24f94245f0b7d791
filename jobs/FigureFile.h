#pragma once
// An interference figure's file: PNG with its profile and its settings as
// the description, or a page of PDF or SVG with the figure, its title and
// its settings.

#include <optional>
#include <string>

#include "optics/InterferenceFigure.h"

struct EngineChoice;

// The figure of a named crystal, its 2Vz set in place of its own if told.
struct FigureJob {
    std::string crystal;
    FigureSettings settings;
    std::optional<double> twoVz;  // degrees
};

// The angle a figure's 2Vz may be set to: 0 (uniaxial positive) up to,
// short of the uniaxial negative's 180, 179 degrees.
inline constexpr double LargestTwoVz = 179;

// Sets the crystal's 2Vz, keeping the named crystal's own beta and
// birefringence (the angle's relation to the indices: Nesse 2013, eq. 8.1).
void SetTwoVz(FigureJob& figure, double degrees);
// A crystal's own 2Vz as a field shows it, to the degree: "143".
std::string OwnTwoVzText(const Crystal& crystal);

// The 2Vz field's text taken, as the window and the page take it: the
// named crystal's own angle as OwnTwoVzText shows it gives the crystal back
// its own indices, another within TwoVzField sets it; anything else leaves
// the figure as it was, and the refusal is the answer ("" when taken).
std::string TakeTwoVz(FigureJob& figure, const std::string& typed);

// What a figure shows, in words: "quartz, optic axis centred, 30 um,
// NA 0.85, stage 0 degrees, no accessory plate"; "muscovite with 2Vz 60
// degrees, ..." with a 2Vz set.
std::string DescribeFigure(const FigureJob& figure);

// extension: png, pdf or svg. Throws NoLightError.
std::string FigureFile(const std::string& extension, const EngineChoice& choice, const FigureJob& figure);
