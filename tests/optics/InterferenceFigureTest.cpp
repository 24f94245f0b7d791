// Interference figures against the cases the textbooks work out by hand:
// the isogyres along the polars, the rings where the retardation is a whole
// number of wavelengths, the melatopes where Mallard's relation puts them,
// the red plate's quadrants, and a flash figure's centre as the chart's
// colour.

#include <gtest/gtest.h>

#include <cmath>

#include "cie/BuiltInCieData.h"
#include "colour/ColorByte.h"
#include "optics/InterferenceFigure.h"
#include "optics/Light.h"

namespace {

const CieData& Data() { return BuiltInCieData(); }

EngineSettings Daylight()
{
    EngineSettings s;
    s.light = IlluminantSpectrum(D65, Data());
    return s;
}

FigureSettings Figure(const Crystal& c, FigureView view, int size = 201)
{
    FigureSettings f;
    f.crystal = c;
    f.view = view;
    f.size = size;
    return f;
}

const FigureRay& RayAt(const std::vector<FigureRay>& rays, int size, int i, int j)
{
    return rays[static_cast<std::size_t>(j) * size + i];
}

// Lamp power at one wavelength alone.
SpectralGrid Monochromatic(Spectrum& light, int index)
{
    light.fill(0);
    light[index] = 1;
    return GridOf(light, Data().observer2);
}

TEST(InterferenceFigureTest, UniaxialIsogyresLieAlongThePolarsAndTheStageChangesNothing)
{
    const FigureSettings calcite = Figure(UniaxialCrystal(1.658, 1.486), FigureView::OpticAxis);
    const std::vector<FigureRay> rays = FigureRays(calcite);
    const SpectralGrid grid = GridOf(Daylight().light, Data().observer2);
    const int n = calcite.size, middle = n / 2;
    double brightest = 0;
    for (const FigureRay& ray : rays)
        if (ray.inside) brightest = std::max(brightest, RayXyz(ray, calcite, grid, CrossedPolars)[1]);
    ASSERT_GT(brightest, 0);
    for (int k = 0; k < n; ++k)
        for (const FigureRay* ray : {&RayAt(rays, n, k, middle), &RayAt(rays, n, middle, k)}) {
            if (!ray->inside) continue;
            EXPECT_LT(RayXyz(*ray, calcite, grid, CrossedPolars)[1], 1e-9 * brightest) << "on the cross, pixel " << k;
        }
    // Off the cross, at 45 degrees, light passes wherever the retardation is not a whole number of wavelengths.
    EXPECT_GT(RayXyz(RayAt(rays, n, middle + 30, middle - 30), calcite, grid, CrossedPolars)[1], 0.01 * brightest);

    FigureSettings turned = calcite;
    turned.stageDegrees = 30;
    const auto before = FigurePixels(calcite, Daylight(), Data()), after = FigurePixels(turned, Daylight(), Data());
    ASSERT_EQ(before.size(), after.size());
    for (std::size_t p = 0; p < before.size(); ++p) EXPECT_LE(std::abs(before[p] - after[p]), 1) << p;
}

// The extraordinary wave's index at theta to the optic axis, from the
// indicatrix's ellipse: 1/n^2 = cos^2/no^2 + sin^2/ne^2.
double RetardationAt(double no, double ne, double thicknessUm, double sinInside)
{
    const double c2 = 1 - sinInside * sinInside;
    const double extraordinary = 1 / std::sqrt(c2 / (no * no) + (1 - c2) / (ne * ne));
    return 1000 * thicknessUm * std::abs(extraordinary - no) / std::sqrt(c2);
}

TEST(InterferenceFigureTest, DarkRingsLieWhereTheRetardationIsWholeWavelengthsAndWidenAsTheSectionThins)
{
    Spectrum light;
    const int index = 34;  // 550 nm
    const SpectralGrid grid = Monochromatic(light, index);
    const double no = 1.658, ne = 1.486, lambda = Wavelength(index);
    double firstRing[2] = {0, 0};
    for (int t = 0; t < 2; ++t) {
        FigureSettings f = Figure(UniaxialCrystal(no, ne), FigureView::OpticAxis, 401);
        f.thickness = t == 0 ? 30 : 20;
        const std::vector<FigureRay> rays = FigureRays(f);
        const int n = f.size, middle = n / 2;
        // Along the diagonal to the north-east, where the isogyres are not.
        std::vector<double> y;
        for (int k = 0; middle + k < n && RayAt(rays, n, middle + k, middle - k).inside; ++k)
            y.push_back(RayXyz(RayAt(rays, n, middle + k, middle - k), f, grid, CrossedPolars)[1]);
        int ring = 0;
        for (std::size_t k = 1; k + 1 < y.size(); ++k) {
            if (!(y[k] < y[k - 1] && y[k] <= y[k + 1])) continue;
            ++ring;
            // Where the analytic retardation reaches ring x lambda, in pixels along the diagonal.
            double low = 0, high = f.aperture / no;
            for (int i = 0; i < 100; ++i) {
                const double mid = (low + high) / 2;
                (RetardationAt(no, ne, f.thickness, mid) < ring * lambda ? low : high) = mid;
            }
            const double radius = low * no / f.aperture * (n / 2.0) / std::sqrt(2.0);
            EXPECT_NEAR(radius, k, 1.0) << f.thickness << " um, ring " << ring;
            if (ring == 1) firstRing[t] = radius;
        }
        EXPECT_GE(ring, 2) << f.thickness << " um shows its rings";
    }
    EXPECT_GT(firstRing[1], firstRing[0]) << "a thinner section's first ring lies further out";
}

TEST(InterferenceFigureTest, MelatopesStandWhereMallardsRelationPutsThem)
{
    for (double twoV : {10.0, 40.0, 80.0}) {
        SCOPED_TRACE(twoV);
        FigureSettings f = Figure(BiaxialCrystal(1.40, twoV, 0.02), FigureView::AcuteBisectrix, 401);
        f.aperture = 0.95;
        const std::vector<FigureRay> rays = FigureRays(f);
        const int n = f.size, middle = n / 2;
        // sin E = beta sin V: the optic axes' directions in air, across the east-west optic axial plane.
        const double sinE = f.crystal.beta * std::sin(twoV / 2 * M_PI / 180);
        const double expected = sinE / f.aperture * (n / 2.0);
        for (int side : {-1, 1}) {
            int found = 0;
            double least = 1e300;
            for (int k = 0; k < n / 2; ++k) {
                const FigureRay& ray = RayAt(rays, n, middle + side * k, middle);
                if (ray.inside && ray.retardation < least) {
                    least = ray.retardation;
                    found = k;
                }
            }
            EXPECT_NEAR(expected, found, 1.0) << (side < 0 ? "west" : "east");
        }
        // Turned 45 degrees the isogyres open: the melatopes stay dark, the bisectrix is lit.
        const SpectralGrid grid = GridOf(Daylight().light, Data().observer2);
        FigureSettings turned = f;
        turned.stageDegrees = 45;
        const std::vector<FigureRay> at45 = FigureRays(turned);
        const FigureRay& centre = RayAt(at45, n, middle, middle);
        EXPECT_GT(RayXyz(centre, turned, grid, CrossedPolars)[1],
                  100 * RayXyz(RayAt(rays, n, middle, middle), f, grid, CrossedPolars)[1] + 1e-12)
            << "at 0 the centre lies on the cross, at 45 between the hyperbolae";
        const int d = static_cast<int>(std::lround(expected / std::sqrt(2.0)));
        EXPECT_LT(RayAt(at45, n, middle + d, middle - d).retardation, 0.05 * centre.retardation + 1)
            << "a melatope, turned to the north-east";
    }
}

TEST(InterferenceFigureTest, ATiltMovesTheMelatopeWhereSnellsLawPutsIt)
{
    for (double tilt : {5.0, 15.0, 25.0}) {
        SCOPED_TRACE(tilt);
        FigureSettings f = Figure(UniaxialCrystal(1.658, 1.486), FigureView::OpticAxis, 401);
        f.tiltDegrees = tilt;
        const std::vector<FigureRay> rays = FigureRays(f);
        const int n = f.size, middle = n / 2;
        int found = 0;
        double least = 1e300;
        for (int i = 0; i < n; ++i)
            if (RayAt(rays, n, i, middle).inside && RayAt(rays, n, i, middle).retardation < least) {
                least = RayAt(rays, n, i, middle).retardation;
                found = i - middle;
            }
        // Inside at the tilt, in air at sin E = n_omega sin tilt (the optic axis's index is n_omega).
        const double expected = 1.658 * std::sin(tilt * M_PI / 180) / f.aperture * (n / 2.0);
        EXPECT_NEAR(expected, found, 1.0);
    }
}

// With the red plate in (its slow direction NE-SW) a positive crystal's
// north-east and south-west quadrants turn bluer near the centre (the
// retardations add), the other two yellower (they subtract); a negative
// one's the other way round (Nesse 2013, ch. 7).
TEST(InterferenceFigureTest, TheRedPlateTurnsOppositeQuadrantsBlueForOppositeSigns)
{
    for (const auto& [crystal, positive] : {std::pair{UniaxialCrystal(1.544, 1.553), true},
                                             std::pair{UniaxialCrystal(1.658, 1.486), false}}) {
        SCOPED_TRACE(positive ? "positive" : "negative");
        FigureSettings f = Figure(crystal, FigureView::OpticAxis);
        f.accessory = RedPlate;
        f.thickness = positive ? 30 : 1;  // a little retardation near the centre in both
        const auto pixels = FigurePixels(f, Daylight(), Data());
        const int n = f.size, middle = n / 2, d = 40;
        const auto blueOverRed = [&](int i, int j) {
            const std::size_t p = 3 * (static_cast<std::size_t>(j) * n + i);
            return static_cast<int>(pixels[p + 2]) - static_cast<int>(pixels[p]);
        };
        const int northEast = blueOverRed(middle + d, middle - d), southWest = blueOverRed(middle - d, middle + d);
        const int northWest = blueOverRed(middle - d, middle - d), southEast = blueOverRed(middle + d, middle + d);
        EXPECT_EQ(northEast, southWest) << "opposite quadrants alike";
        EXPECT_EQ(northWest, southEast);
        EXPECT_EQ(positive, northEast > northWest) << "the north-east bluer than the north-west";
    }
}

TEST(InterferenceFigureTest, AFlashFiguresCentreIsTheChartsColourOfItsRetardation)
{
    FigureSettings f = Figure(Crystal{1.635, 1.651, 1.670}, FigureView::OpticNormal);
    f.stageDegrees = 45;
    for (double um : {5.0, 12.0, 30.0}) {
        SCOPED_TRACE(um);
        f.thickness = um;
        const auto pixels = FigurePixels(f, Daylight(), Data());
        const int n = f.size, middle = n / 2;
        const double gamma = RayAt(FigureRays(f), n, middle, middle).retardation;
        EXPECT_NEAR(1000 * um * (1.670 - 1.635), gamma, 1e-9);
        EngineSettings chart = Daylight();
        chart.range = {gamma, gamma, 1};
        const ComputedRow row = ComputeTable(chart, Data()).front();
        const std::size_t p = 3 * (static_cast<std::size_t>(middle) * n + middle);
        for (int c = 0; c < 3; ++c) EXPECT_EQ(ColorByte(row.value[c]), pixels[p + c]);
    }
}

}  // namespace
