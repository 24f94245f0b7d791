#pragma once
// A chart computed while the program runs, from first principles: the lamp,
// the polars, a plate of each retardation and a compensator, the eye and the
// output space. Defaults are the classic charts'.

#include <stdexcept>
#include <string>
#include <vector>

#include "optics/Adaptation.h"
#include "optics/Dispersion.h"
#include "optics/FineSums.h"
#include "optics/GamutMapping.h"
#include "optics/OutputSpace.h"
#include "optics/PlateColours.h"

enum class Normalisation {
    TableMaximum,  // the largest CIE RGB value of the chart's standard range is 1
    LampWhite,     // the lamp's own white is 1
};

// The settings give no light to see: a lamp the observer does not see, or
// retardations too small to pass any.
class NoLightError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct EngineSettings {
    Spectrum light{};
    // A measured lamp's power in each 1 nm band, which the sums then take
    // every 1 nm; empty for the lamps defined on the 5 nm grid.
    FineSpectrum measured;
    bool tenDegreeObserver = false;
    double analyserDegrees = CrossedPolars;
    Compensator compensator;
    Adaptation adaptation = Adaptation::None;
    GamutMapping gamut = GamutMapping::Clip;
    OutputSpace space = OutputSpace::Srgb;
    Normalisation normalisation = Normalisation::TableMaximum;
    RetardationRange range;
    // A birefringence that changes with the wavelength: the rows are then
    // sections of it from 0 up to thickness (um), in as many steps as a
    // chart has rows, instead of the range's retardations.
    Dispersion dispersion;
    double thickness = 50;
    // The factor that scales the table, in place of the normalisation's own
    // (0): strips beside a chart take the chart's.
    double scale = 0;
};

struct ComputedRow {
    double retardation;  // nm; for a dispersion, the section's thickness in um
    Vector3 xyz;     // adapted and scaled as the RGB values are
    Vector3 linear;  // linear RGB of the output space, within 0..1
    Vector3 value;   // encoded, 0..1: what a chart draws, through ColorByte
};

// True when the stages after the XYZ sums are the classic tables' own:
// no adaptation, clipping, the table's maximum, CIE RGB or sRGB. Those
// stages then round as the built-in tables do, so that the classic lamps
// give the built-in tables exactly.
bool ClassicStages(const EngineSettings& settings);

// The largest thickness a dispersion's section may take: its retardation
// stays within MaxRetardation at every wavelength.
double ThickestSection(const Dispersion& dispersion);

// Throws NoLightError.
std::vector<ComputedRow> ComputeTable(const EngineSettings& settings, const CieData& data);

// The colours of other stimuli of the settings' lamp and observer (XYZ
// summed as a plate's are), on the chart's scale and through its stages:
// a stimulus that is a plate's gives that plate's row of the chart.
std::vector<ComputedRow> ColoursOf(const EngineSettings& settings, std::vector<Vector3> xyz, const CieData& data);

// The factor the normalisation scales the table of settings by.
double TableScale(const EngineSettings& settings, const CieData& data);
