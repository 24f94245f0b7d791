// Reading a photograph natively, as the desktop window does: a 12 MP
// photo (4000 x 3000) opened from its JPEG or PNG bytes and scaled to the
// window's frame, and a tap read against the lamp's chart, balanced by a
// grey world or by a white spot. The aim is 100 ms to open, and 100 ms a tap.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "export/ColorProfiles.h"
#include "export/PictureFile.h"
#include "export/PngImage.h"
#include "jobs/MichelLevyChoice.h"
#include "jobs/PhotoReading.h"
#include "tests/support/JpegFile.h"
#include "ui/ShownPhoto.h"

namespace {

constexpr int Width = 4000, Height = 3000;

// A wedge of colours with a camera's noise, so that the files compress as a photo's do.
const std::vector<std::uint8_t>& PhotoPixels()
{
    static const std::vector<std::uint8_t> rgb = [] {
        std::vector<std::uint8_t> v(3 * static_cast<std::size_t>(Width) * Height);
        std::uint32_t noise = 1;
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x)
                for (int c = 0; c < 3; ++c) {
                    noise = noise * 1664525u + 1013904223u;
                    const int level = (x * (c + 1) / 16 + y / 12) % 256 + static_cast<int>(noise >> 30) - 2;
                    v[3 * (static_cast<std::size_t>(y) * Width + x) + c] = static_cast<std::uint8_t>(std::clamp(level, 0, 255));
                }
        return v;
    }();
    return rgb;
}

void BM_PhotoOpenJpeg(benchmark::State& state)
{
    const std::string file = JpegFile(Width, Height, PhotoPixels().data(), 90);
    for (auto _ : state) benchmark::DoNotOptimize(ReadPicture(file));
}
BENCHMARK(BM_PhotoOpenJpeg)->Unit(benchmark::kMillisecond);

// With a profile of a 2.2 power curve, so the samples are converted to sRGB's.
void BM_PhotoOpenPng(benchmark::State& state)
{
    const std::string file = PngFile(Width, Height, PhotoPixels().data(), "sRGB",
                                       {reinterpret_cast<const char*>(SrgbProfile.data()), SrgbProfile.size()});
    for (auto _ : state) benchmark::DoNotOptimize(ReadPicture(file));
}
BENCHMARK(BM_PhotoOpenPng)->Unit(benchmark::kMillisecond);

// Arg 0: a grey world; 1: a white spot.
void BM_PhotoTap(benchmark::State& state)
{
    const Picture photo{Width, Height, PhotoPixels(), {}};
    const PhotoChart chart = PhotoChartOf(EngineChoiceOf(AsSeenChoice()).settings);
    PhotoSpot spot{{Width / 2, Height / 2}, 5, std::nullopt, 30};
    if (state.range(0)) spot.white = PhotoPoint{10, 10};
    for (auto _ : state) benchmark::DoNotOptimize(ReadPhotoSpot(photo, spot, chart));
}
BENCHMARK(BM_PhotoTap)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The photo scaled to the window's frame, as the desktop shows it.
void BM_PhotoShown(benchmark::State& state)
{
    const Picture photo{Width, Height, PhotoPixels(), {}};
    for (auto _ : state) benchmark::DoNotOptimize(ShowPhoto(photo, 800, 600));
}
BENCHMARK(BM_PhotoShown)->Unit(benchmark::kMillisecond);

// The chart a photo is read against, worked out again when the lamp changes.
void BM_PhotoChart(benchmark::State& state)
{
    const EngineSettings lamp = EngineChoiceOf(AsSeenChoice()).settings;
    for (auto _ : state) benchmark::DoNotOptimize(PhotoChartOf(lamp));
}
BENCHMARK(BM_PhotoChart)->Unit(benchmark::kMillisecond);

}  // namespace
