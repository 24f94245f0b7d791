#include "jobs/FigureReading.h"

#include <cmath>

#include "chart/ColourName.h"
#include "text/NumberText.h"

namespace {

// Within this of a diagonal the acute bisectrix figure's isogyres stand
// open as hyperbolae, as a student turns the stage to read them.
constexpr double DiagonalTolerance = 10;  // degrees

// At the centre of an acute bisectrix figure the slow wave vibrates across
// the optic axial plane when Z is the acute bisectrix (positive: the waves
// vibrate along X and Y there, Y the slower) and in it when X is (negative:
// along Y and Z, Z the slower). With the plane on a diagonal, the plate's
// slow direction lies along or across it, and the centre's colour rises
// where the two slow directions meet and falls where they cross.
std::string BisectrixReading(const FigureSettings& f, const EngineSettings& settings)
{
    const double turned = std::fmod(std::fmod(f.stageDegrees, 180) + 180, 180);
    // At stage 0 the optic axial plane runs east-west; the stage turns it anticlockwise.
    const bool planeNorthEast = std::abs(turned - 45) <= DiagonalTolerance;
    if (!planeNorthEast && std::abs(turned - 135) > DiagonalTolerance)
        return "Turn the stage to 45 degrees: the isogyres open into hyperbolae through the melatopes, and the "
               "colour between them tells the sign.";
    const FigureRay centre = RayAt(f, 0, 0);
    // The plate's slow direction, north-east to south-west; the centre's slow wave at right angles to its fast.
    const double h = std::sqrt(0.5);
    const double fastAlong = std::abs(h * centre.fastEast + h * centre.fastNorth);
    const double slowAlong = std::abs(h * centre.fastEast - h * centre.fastNorth);
    const bool adds = slowAlong > fastAlong;
    const double seen = adds ? f.accessory + centre.retardation : std::abs(f.accessory - centre.retardation);
    // The larger first, as a student works it out.
    const std::string plate = ShortestText(f.accessory), own = FixedText(centre.retardation, 0);
    const std::string sum = adds ? plate + " + " + own
                            : f.accessory >= centre.retardation ? plate + " − " + own
                                                                : own + " − " + plate;
    const bool positive = adds != planeNorthEast;
    const std::string plane = planeNorthEast ? "north-east to south-west" : "north-west to south-east";
    return "With the optic axial plane " + plane + ", the centre between the melatopes " +
           (adds ? "rose" : "fell") + " to " + NameColour(settings, seen).Text() + " (" + sum +
           " nm): the slow wave there vibrates " +
           (positive ? "across" : "along") + " the optic axial plane, so the acute bisectrix is " +
           (positive ? "Z and the crystal is optically positive." : "X and the crystal is optically negative.");
}

}  // namespace

std::string RedPlateReading(const FigureSettings& f, const EngineSettings& settings,
                            const std::vector<std::uint8_t>& pixels)
{
    if (f.accessory == 0) return "Put the red plate in to read the optic sign from the colours beside the centre.";
    if (!IsUniaxial(f.crystal) && f.view == FigureView::AcuteBisectrix) return BisectrixReading(f, settings);
    if (!IsUniaxial(f.crystal))
        return "Centre the acute bisectrix and turn the stage to 45 degrees to read a biaxial crystal's sign.";
    if (f.view != FigureView::OpticAxis)
        return "Centre the optic axis to read a uniaxial crystal's sign from the quadrants beside it.";
    // Beside the centre, along the diagonals, where the retardation first
    // reaches a tenth of the red plate's: the colours there move within the
    // first orders, as a student compares them.
    const int n = f.size, middle = n / 2;
    const std::vector<FigureRay> rays = FigureRays(f);
    int d = 1;
    while (middle + d < n && rays[static_cast<std::size_t>(middle - d) * n + middle + d].inside &&
           rays[static_cast<std::size_t>(middle - d) * n + middle + d].retardation < RedPlate / 10)
        ++d;
    if (middle + d >= n || !rays[static_cast<std::size_t>(middle - d) * n + middle + d].inside)
        return "The quadrants look alike: give the section more thickness or the figure more aperture.";
    const auto blueness = [&](int i, int j) {
        const std::size_t p = 3 * (static_cast<std::size_t>(j) * n + i);
        return static_cast<int>(pixels[p + 2]) - static_cast<int>(pixels[p]);
    };
    const int northEast = blueness(middle + d, middle - d) + blueness(middle - d, middle + d);
    const int northWest = blueness(middle - d, middle - d) + blueness(middle + d, middle + d);
    if (northEast == northWest) return "The quadrants look alike: give the section more thickness or the figure more aperture.";
    return northEast > northWest
               ? "The north-east and south-west quadrants turned blue: there the extraordinary ray, vibrating along "
                 "the radius, is the slow one, parallel to the plate's slow direction (north-east to south-west), and "
                 "the retardations add, so the crystal is optically positive."
               : "The north-west and south-east quadrants turned blue: there the ordinary ray, vibrating across the "
                 "radius, is the slow one, parallel to the plate's slow direction (north-east to south-west), and the "
                 "retardations add, so the crystal is optically negative.";
}

std::string FigurePointText(const FigureSettings& f, const EngineSettings& settings, double u, double v)
{
    const FigureRay ray = RayAt(f, u, v);
    if (!ray.inside) return {};
    const double degrees = std::asin(f.aperture * std::sqrt(u * u + v * v)) * 180 / std::acos(-1.0);
    return FixedText(degrees, 1) + "\u00B0 from the axis, retardation " + FixedText(ray.retardation, 0) + " nm: " +
           NameColour(settings, ray.retardation).Text() +
           (f.accessory > 0 ? "; the plate adds " + ShortestText(f.accessory) +
                                  " nm where its slow direction meets the slow ray's, takes it where it meets the fast's"
                            : "");
}
