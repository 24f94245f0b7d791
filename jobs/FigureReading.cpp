#include "jobs/FigureReading.h"

#include <cmath>

#include "chart/ColourName.h"
#include "text/NumberText.h"

std::string RedPlateReading(const FigureSettings& f, const std::vector<std::uint8_t>& pixels)
{
    if (f.accessory == 0) return "Put the red plate in to read the optic sign from the colours beside the centre.";
    if (!IsUniaxial(f.crystal) || f.view != FigureView::OpticAxis)
        return "The quadrants tell the sign of a uniaxial crystal with its optic axis centred; this figure's "
               "colours move as the plate adds to or takes from the retardation where its slow direction meets the "
               "crystal's.";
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
