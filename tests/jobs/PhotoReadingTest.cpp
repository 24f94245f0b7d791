// Reading a photograph: CIEDE2000 against Sharma, Wu and Dalal's test data,
// and a wedge of the engine's own colours from 0 to 2200 nm photographed by
// simulated cameras (a stated model: white-balance gains, other tone
// curves, a saturation boost, noise, JPEG of quality 75), read spot by spot.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>

#include "cie/BuiltInCieData.h"
#include "export/JpegReader.h"
#include "jobs/PhotoReading.h"
#include "optics/Cielab.h"
#include "optics/Light.h"

#include "support/JpegFile.h"

namespace {

TEST(PhotoReadingTest, DeltaE2000IsSharmasOnTheirTestPairs)
{
    const struct {
        Lab one, other;
        double expected;
    } pairs[] = {
        {{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
        {{50, 0, 0}, {50, -1, 2}, 2.3669},
        {{50, 2.5, 0}, {73, 25, -18}, 27.1492},
        {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
    };
    for (const auto& p : pairs) EXPECT_NEAR(p.expected, DeltaE2000(p.one, p.other), 1e-4);
    // Lightness weighed half counts a lightness step half.
    EXPECT_NEAR(DeltaE2000({50, 0, 0}, {60, 0, 0}) / 2, DeltaE2000({50, 0, 0}, {60, 0, 0}, 2), 1e-12);
}

EngineSettings Daylight()
{
    EngineSettings s;
    s.light = IlluminantSpectrum(D65, BuiltInCieData());
    return s;
}

// A camera's look, from the eye's colours (linear sRGB) to its 8-bit levels.
using Camera = std::function<std::array<double, 3>(std::array<double, 3> linear, std::mt19937& noise)>;

double SrgbLevel(double v)
{
    v = std::clamp(v, 0.0, 1.0);
    return 255 * (v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1 / 2.4) - 0.055);
}

// The photo: a white patch (the lamp's light between parallel polars) above
// a wedge of retardations 0, 5, ... 2200 nm (four orders), one column each;
// saved as JPEG of quality 75 where told, as a phone's camera app saves it,
// and read back.
Picture Photograph(const Camera& camera, std::mt19937& noise, bool jpeg)
{
    EngineSettings s = Daylight();
    s.adaptation = Adaptation::Bradford;
    s.gamut = GamutMapping::Hue;
    s.normalisation = Normalisation::LampWhite;
    s.range = {0, 2200, 5};
    const std::vector<ComputedRow> rows = ComputeTable(s, BuiltInCieData());
    Picture p{static_cast<int>(rows.size()), 20, {}};
    p.rgb.resize(3 * static_cast<std::size_t>(p.width) * p.height);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            const std::array<double, 3> linear = y < 8 ? std::array<double, 3>{1, 1, 1}
                                                       : std::array<double, 3>{rows[x].linear[0], rows[x].linear[1], rows[x].linear[2]};
            const std::array<double, 3> levels = camera(linear, noise);
            for (int c = 0; c < 3; ++c)
                p.rgb[3 * (static_cast<std::size_t>(y) * p.width + x) + c] =
                    static_cast<std::uint8_t>(std::lround(std::clamp(levels[c], 0.0, 255.0)));
        }
    if (!jpeg) return p;
    return ReadJpeg(JpegFile(p.width, p.height, p.rgb.data(), 75));
}

struct Accuracy {
    // Shares of the spots of the first and second orders (50 to 1100 nm),
    // and of the third and fourth (1105 to 2200 nm) among the first two.
    double amongFirstTwo, first, higherAmongTwo;
};

const PhotoChart& Chart()
{
    static const PhotoChart chart = PhotoChartOf(Daylight());
    return chart;
}

Accuracy Read(const Camera& camera, bool whiteTap, bool jpeg)
{
    std::mt19937 noise(7);
    const Picture photo = Photograph(camera, noise, jpeg);
    int spots = 0, two = 0, one = 0, higher = 0, higherTwo = 0;
    for (int x = 10; x < photo.width - 2; x += 3) {  // 50 nm and beyond: below it every order is grey
        PhotoSpot spot{{x, 14}, 1, std::nullopt, 30};
        if (whiteTap) spot.white = PhotoPoint{x, 3};
        const PhotoReading r = ReadPhotoSpot(photo, spot, Chart());
        const double truth = 5.0 * x;
        const bool amongTwo =
            std::abs(r.candidates[0].retardation - truth) <= 15 || std::abs(r.candidates[1].retardation - truth) <= 15;
        if (truth > 1100) {
            ++higher;
            higherTwo += amongTwo;
            continue;
        }
        ++spots;
        two += amongTwo;
        one += std::abs(r.candidates[0].retardation - truth) <= 15;
    }
    return {static_cast<double>(two) / spots, static_cast<double>(one) / spots, static_cast<double>(higherTwo) / higher};
}

TEST(PhotoReadingTest, AWedgeReadsBackThroughSimulatedCameras)
{
    const auto plain = [](std::array<double, 3> v, std::mt19937&) {
        return std::array<double, 3>{SrgbLevel(v[0]), SrgbLevel(v[1]), SrgbLevel(v[2])};
    };
    // Exposed so that the lamp's white keeps clear of the sensor's top, as a camera meters it.
    const auto balanced = [](std::array<double, 3> v, std::mt19937&) {
        return std::array<double, 3>{SrgbLevel(0.75 * 0.8 * v[0]), SrgbLevel(0.75 * v[1]), SrgbLevel(0.75 * 1.25 * v[2])};
    };
    const auto gamma = [](double power) {
        return [power](std::array<double, 3> v, std::mt19937&) {
            return std::array<double, 3>{255 * std::pow(std::clamp(v[0], 0.0, 1.0), 1 / power),
                                         255 * std::pow(std::clamp(v[1], 0.0, 1.0), 1 / power),
                                         255 * std::pow(std::clamp(v[2], 0.0, 1.0), 1 / power)};
        };
    };
    const auto noisy = [](std::array<double, 3> v, std::mt19937& noise) {
        std::normal_distribution<double> n(0, 2);
        return std::array<double, 3>{SrgbLevel(v[0]) + n(noise), SrgbLevel(v[1]) + n(noise), SrgbLevel(v[2]) + n(noise)};
    };
    const auto saturated = [](std::array<double, 3> v, std::mt19937&) {
        const double y = 0.2126 * v[0] + 0.7152 * v[1] + 0.0722 * v[2];
        return std::array<double, 3>{SrgbLevel(y + 1.2 * (v[0] - y)), SrgbLevel(y + 1.2 * (v[1] - y)),
                                     SrgbLevel(y + 1.2 * (v[2] - y))};
    };
    // The shares each camera reaches at the least. A tone curve of gamma 1.8
    // is not undone by a white tap, and misses the 95 % and 90 % the others
    // reach (docs/photo-reading.md); the third and fourth orders, paler and
    // closer to each other, are floored at what they reach.
    const struct {
        const char* camera;
        Camera look;
        bool jpeg;
        double twoWithout, twoWith, firstWith, higherWith;
    } cameras[] = {
        {"the sRGB curve", plain, false, 0.95, 0.95, 0.90, 0.95},
        {"white balance 0.8, 1, 1.25", balanced, false, 0.85, 0.95, 0.90, 0.95},
        {"gamma 1.8", gamma(1.8), false, 0.85, 0.85, 0.85, 0.85},
        {"gamma 2.4", gamma(2.4), false, 0.95, 0.95, 0.90, 0.90},
        {"noise of 2 levels", noisy, false, 0.95, 0.95, 0.90, 0.95},
        {"saturation 1.2", saturated, false, 0.95, 0.95, 0.90, 0.75},
        {"JPEG of quality 75", plain, true, 0.95, 0.95, 0.90, 0.95},
    };
    for (const auto& c : cameras) {
        SCOPED_TRACE(c.camera);
        const Accuracy without = Read(c.look, false, c.jpeg), with = Read(c.look, true, c.jpeg);
        std::printf("%-28s grey world: %3.0f %% among the first two; white tap: %3.0f %% among two, %3.0f %% first; "
                    "orders 3 and 4: %3.0f %% among two\n",
                    c.camera, 100 * without.amongFirstTwo, 100 * with.amongFirstTwo, 100 * with.first,
                    100 * with.higherAmongTwo);
        EXPECT_GE(without.amongFirstTwo, c.twoWithout);
        EXPECT_GE(with.amongFirstTwo, c.twoWith);
        EXPECT_GE(with.first, c.firstWith);
        EXPECT_GE(with.higherAmongTwo, c.higherWith);
    }
}

TEST(PhotoReadingTest, ASpotOutsideThePhotoIsRefused)
{
    const Picture photo{4, 4, std::vector<std::uint8_t>(48, 128)};
    EXPECT_THROW(ReadPhotoSpot(photo, PhotoSpot{{4, 0}}, Chart()), PictureError);
    EXPECT_THROW(ReadPhotoSpot(photo, PhotoSpot{{1, 1}, 1, PhotoPoint{-1, 0}}, Chart()), PictureError);
}

}  // namespace
