#include "optics/InterferenceFigure.h"

#include <cmath>
#include <complex>
#include <vector>

#include "colour/ColorByte.h"
#include "optics/PortableMath.h"

namespace {

// The crystal's axes X, Y, Z as columns, in the figure's frame (east,
// north, up the microscope) at stage 0.
Matrix3 AxesOf(const FigureSettings& f)
{
    const Crystal& c = f.crystal;
    const HalfAngle v = VzOf(c);
    const bool positive = v.cos > v.sin;  // Z the acute bisectrix
    Matrix3 axes{};
    switch (f.view) {
    case FigureView::OpticNormal:
        // X east, Y up, Z north.
        axes = {{{1, 0, 0}, {0, 0, 1}, {0, 1, 0}}};
        break;
    case FigureView::AcuteBisectrix:
        // The bisectrix up, the obtuse one east, Y north.
        axes = positive ? Matrix3{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}} : Matrix3{{{0, 0, 1}, {0, 1, 0}, {1, 0, 0}}};
        break;
    case FigureView::OpticAxis: {
        // An optic axis up: it lies in the XZ plane at Vz from Z; the
        // optic axial plane east-west.
        const double cz = v.cos, sz = v.sin;
        // Columns X, Y, Z: the optic axis (sz, 0, cz) in crystal terms goes to (0, 0, 1).
        axes = {{{cz, 0, -sz}, {0, 1, 0}, {sz, 0, cz}}};
        break;
    }
    }
    // A tilt about the north-south line, then the stage about the microscope's axis.
    if (f.tiltDegrees != 0) {
        const double st = SinPi(f.tiltDegrees / 180), ct = SinPi(f.tiltDegrees / 180 + 0.5);
        for (int col = 0; col < 3; ++col) {
            const double east = axes[0][col], up = axes[2][col];
            axes[0][col] = ct * east + st * up;
            axes[2][col] = -st * east + ct * up;
        }
    }
    // The stage turns the crystal about the microscope's axis.
    const double s = SinPi(f.stageDegrees / 180), co = SinPi(f.stageDegrees / 180 + 0.5);
    Matrix3 turned{};
    for (int col = 0; col < 3; ++col) {
        turned[0][col] = co * axes[0][col] - s * axes[1][col];
        turned[1][col] = s * axes[0][col] + co * axes[1][col];
        turned[2][col] = axes[2][col];
    }
    return turned;
}

// Jones: a retarder of fast axis (fx, fy), its slow wave delayed by
// halfTurns x pi (2 G / l for a retardation G at the wavelength l).
using Complex = std::complex<double>;
struct Jones {
    Complex a, b, c, d;  // [[a, b], [c, d]]
};
Jones Retarder(double fx, double fy, double halfTurns)
{
    const Complex late(SinPi(halfTurns + 0.5), -SinPi(halfTurns));
    return {fx * fx + late * (fy * fy), fx * fy - late * (fx * fy), fx * fy - late * (fx * fy),
            fy * fy + late * (fx * fx)};
}

// One direction, with the crystal's axes worked out.
FigureRay RayThrough(const FigureSettings& f, const Matrix3& axes, double u, double v)
{
    FigureRay ray;
    const double r2 = u * u + v * v;
    if (r2 > 1) return ray;
    const double r = std::sqrt(r2);
    // In air the ray makes sin = NA r with the axis; inside, sin / beta.
    const double sinInside = f.aperture * r / f.crystal.beta, cosInside = std::sqrt(1 - sinInside * sinInside);
    const Vector3 k = r > 0 ? Vector3{sinInside * u / r, sinInside * v / r, cosInside} : Vector3{0, 0, 1};
    const Waves w = WavesAlong(f.crystal, axes, k);
    ray.inside = true;
    ray.retardation = 1000 * f.thickness * (w.slow - w.fast) / cosInside;
    const double e = w.fastVibration[0], no = w.fastVibration[1], length = std::sqrt(e * e + no * no);
    if (length > 0) {
        ray.fastEast = e / length;
        ray.fastNorth = no / length;
    }
    return ray;
}

}  // namespace

FigureRay RayAt(const FigureSettings& f, double u, double v) { return RayThrough(f, AxesOf(f), u, v); }

std::vector<FigureRay> FigureRays(const FigureSettings& f)
{
    const Matrix3 axes = AxesOf(f);
    const int n = f.size;
    std::vector<FigureRay> rays(static_cast<std::size_t>(n) * n);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i)
            rays[static_cast<std::size_t>(j) * n + i] =
                RayThrough(f, axes, (i + 0.5 - n / 2.0) / (n / 2.0), (n / 2.0 - j - 0.5) / (n / 2.0));
    return rays;
}

namespace {

// The accessory plate at each wavelength of the grid: the same for every ray.
std::vector<Jones> PlateAt(const FigureSettings& f, const SpectralGrid& grid)
{
    // Its fast direction north-west to south-east.
    const double h = std::sqrt(0.5);
    std::vector<Jones> plate;
    for (int i = 0; i < grid.count; ++i) plate.push_back(Retarder(-h, h, 2 * f.accessory / grid.Wavelength(i)));
    return plate;
}

Vector3 RayXyz(const FigureRay& ray, const SpectralGrid& grid, double analyserDegrees, const std::vector<Jones>& plate)
{
    const double b = analyserDegrees / 180, cb = SinPi(b + 0.5), sb = SinPi(b);
    if (plate.empty()) {
        // cos^2 b - sin 2t sin 2(t - b) sin^2(pi G / l), t the vibration's
        // azimuth to the polariser (east-west).
        const double s2 = 2 * ray.fastEast * ray.fastNorth, c2 = ray.fastEast * ray.fastEast - ray.fastNorth * ray.fastNorth;
        const double c2b = cb * cb - sb * sb, s2b = 2 * sb * cb;
        const Polars polars{cb * cb, s2 * (s2 * c2b - c2 * s2b)};
        const double gamma = ray.retardation;
        return PlateXyz([gamma](double) { return gamma; }, grid, polars, Compensator{});
    }
    // With the plate: polariser east-west, the section, the plate, the analyser.
    Vector3 xyz{};
    for (int i = 0; i < grid.count; ++i) {
        const Jones c = Retarder(ray.fastEast, ray.fastNorth, 2 * ray.retardation / grid.Wavelength(i));
        const Jones& p = plate[i];
        // E = P C (1, 0); the analyser's amplitude (cos b, sin b) . E.
        const Complex ex = p.a * c.a + p.b * c.c, ey = p.c * c.a + p.d * c.c;
        const double power = grid.light[i] * std::norm(cb * ex + sb * ey);
        xyz[0] += power * grid.xbar[i];
        xyz[1] += power * grid.ybar[i];
        xyz[2] += power * grid.zbar[i];
    }
    return xyz;
}

}  // namespace

Vector3 RayXyz(const FigureRay& ray, const FigureSettings& f, const SpectralGrid& grid, double analyserDegrees)
{
    return RayXyz(ray, grid, analyserDegrees, f.accessory == 0 ? std::vector<Jones>{} : PlateAt(f, grid));
}

std::vector<std::uint8_t> FigurePixels(const FigureSettings& f, const EngineSettings& settings, const CieData& data)
{
    const Observer& observer = settings.tenDegreeObserver ? data.observer10 : data.observer2;
    const SpectralGrid grid = GridOf(settings.light, observer);
    const std::vector<FigureRay> rays = FigureRays(f);
    const std::vector<Jones> plate = f.accessory == 0 ? std::vector<Jones>{} : PlateAt(f, grid);
    std::vector<Vector3> xyz;
    xyz.reserve(rays.size());
    for (const FigureRay& ray : rays)
        xyz.push_back(ray.inside ? RayXyz(ray, grid, settings.analyserDegrees, plate) : Vector3{});
    const std::vector<ComputedRow> rows = ColoursOf(settings, std::move(xyz), data);
    std::vector<std::uint8_t> pixels(3 * rays.size(), 0);
    for (std::size_t p = 0; p < rays.size(); ++p)
        if (rays[p].inside)
            for (int c = 0; c < 3; ++c) pixels[3 * p + c] = static_cast<std::uint8_t>(ColorByte(rows[p].value[c]));
    return pixels;
}
