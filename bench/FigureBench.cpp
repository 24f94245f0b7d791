// An interference figure worked out natively, as the desktop window draws
// it: 512 x 512 pixels (the files' size) and 400 (the window's largest), a
// biaxial crystal's acute bisectrix with and without the red plate. One
// frame of a 60 Hz display is 16.7 ms.

#include <benchmark/benchmark.h>

#include "chart/ChartData.h"
#include "cie/BuiltInCieData.h"
#include "jobs/MichelLevyChoice.h"
#include "optics/InterferenceFigure.h"

namespace {

void BM_FigurePixels(benchmark::State& state)
{
    FigureSettings f;
    for (const CrystalExample& c : BuiltInCrystals())
        if (c.name == "muscovite") f.crystal = c.crystal;
    f.view = FigureView::AcuteBisectrix;
    f.size = static_cast<int>(state.range(0));
    f.accessory = static_cast<double>(state.range(1));
    f.stageDegrees = 45;
    const EngineSettings light = EngineChoiceOf(AsSeenChoice()).settings;
    for (auto _ : state) benchmark::DoNotOptimize(FigurePixels(f, light, BuiltInCieData()));
}
BENCHMARK(BM_FigurePixels)->Args({512, 0})->Args({512, 551})->Args({400, 0})->Unit(benchmark::kMillisecond);

}  // namespace
