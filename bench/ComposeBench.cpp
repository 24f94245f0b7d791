// "OK" in the export image: selecting a table and composing the chart,
// against copying the whole image once.

#include <benchmark/benchmark.h>

#include <cstring>

#include "bench/RatioReporter.h"
#include "chart/ChartImage.h"
#include "colour/ColorSelection.h"
#include "export/TiffImage.h"

namespace {

void BM_MemcpyImage(benchmark::State& state)
{
    static TiffImage copy;
    InitTiffImage();
    for (auto _ : state) {
        std::memcpy(copy.data(), g_tiffImage.data(), TiffImageSize);
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MemcpyImage);

void BM_SelectAndCompose(benchmark::State& state)
{
    InitTiffImage();
    g_colorSpace = Srgb;
    Illuminant next = 1;
    for (auto _ : state) {
        g_illuminant = next;
        next = next % IlluminantCount + 1;
        SelectColorTable();
        ComposeChartImage(*g_currentTable);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SelectAndCompose);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter({{"BM_SelectAndCompose", "BM_MemcpyImage", 3.0}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
