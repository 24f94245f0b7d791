#pragma once
// An interference (conoscopic) figure: a section of a crystal in the cone
// of light an objective of a given numerical aperture gathers, between the
// polars, with an accessory plate if one is in, as the Bertrand lens shows
// it. Each point of the figure is one direction of light: its distance
// from the centre is the sine of the angle to the microscope's axis over
// the aperture (Abbe's sine condition), its azimuth the direction's.

#include <cstdint>
#include <vector>

#include "optics/Engine.h"
#include "optics/Indicatrix.h"

// Which direction of the crystal stands along the microscope's axis at
// stage 0: an optic axis; the acute bisectrix, with the optic axial plane
// east-west; the optic normal Y ("flash" figure), X east-west.
enum class FigureView { OpticAxis, AcuteBisectrix, OpticNormal };

struct FigureSettings {
    Crystal crystal;
    FigureView view = FigureView::OpticAxis;
    double thickness = 30;    // um
    double aperture = 0.85;   // the objective's numerical aperture
    double stageDegrees = 0;  // the stage turned anticlockwise, as seen from above
    // The section tilted from the view's direction about the north-south
    // line, the centred direction leaning east: an off-centred figure.
    double tiltDegrees = 0;
    // An accessory plate in at 45 degrees, its slow direction NE-SW: its
    // retardation in nm, 0 for none.
    double accessory = 0;
    int size = 512;  // pixels across
};

// One direction of the figure: its retardation in nm, and the fast wave's
// vibration direction projected on the figure (east, north), unit length;
// none outside the aperture.
struct FigureRay {
    bool inside = false;
    double retardation = 0;
    double fastEast = 1, fastNorth = 0;
};

// The directions of the figure, row by row from the top (north), each row
// from the west; both waves are refracted from air with the index beta,
// and travel the section's thickness over the cosine of their angle.
std::vector<FigureRay> FigureRays(const FigureSettings& figure);
// The direction at (u, v) of the figure, east and north, 1 at the
// aperture's edge.
FigureRay RayAt(const FigureSettings& figure, double u, double v);

// The XYZ of a ray with the settings' lamp, observer and polars: a ray
// whose vibration directions stand at 45 degrees to the polars, without an
// accessory, is the Michel-Levy chart's plate of the same retardation.
Vector3 RayXyz(const FigureRay& ray, const FigureSettings& figure, const SpectralGrid& grid,
               double analyserDegrees);

// The figure's colours, through the engine's stages on the chart's scale:
// three bytes a pixel, black outside the aperture.
std::vector<std::uint8_t> FigurePixels(const FigureSettings& figure, const EngineSettings& settings,
                                       const CieData& data);
