// Start-up: from starting the process to its first window painted, for vesk
// and for a minimal Qt dialog; each reports its peak resident memory too,
// vesk after "OK".

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

namespace {

struct Started {
    double seconds = -1;
    long peakKib = -1;
};

Started StartAndWait(const char* program, const char* argument, const char* press)
{
    int fds[2];
    if (pipe(fds) != 0) return {};
    timespec start;
    clock_gettime(CLOCK_MONOTONIC, &start);
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        setenv("LD_PRELOAD", VESK_SHOW_HOOK, 1);
        setenv("VESK_BENCH_FD", std::to_string(fds[1]).c_str(), 1);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        if (press) setenv("VESK_BENCH_PRESS", press, 1);
        execl(program, program, argument, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    char text[128] = {};
    ssize_t total = 0, n;
    while ((n = read(fds[0], text + total, sizeof text - 1 - total)) > 0) total += n;
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    long long shownNs = 0;
    Started s;
    if (std::sscanf(text, "%lld %ld", &shownNs, &s.peakKib) != 2) return {};
    s.seconds = (shownNs - (static_cast<long long>(start.tv_sec) * 1'000'000'000LL + start.tv_nsec)) / 1e9;
    return s;
}

void Measure(benchmark::State& state, const char* program, const char* argument, const char* press)
{
    long peak = 0;
    for (auto _ : state) {
        const Started s = StartAndWait(program, argument, press);
        if (s.seconds < 0) {
            state.SkipWithError("the program did not report its first paint");
            return;
        }
        state.SetIterationTime(s.seconds);
        peak = std::max(peak, s.peakKib);
    }
    state.counters["peak_KiB"] = static_cast<double>(peak);
}

void BM_StartMinimalDialog(benchmark::State& state) { Measure(state, VESK_MINIMAL_DIALOG, nullptr, nullptr); }
BENCHMARK(BM_StartMinimalDialog)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

void BM_StartSizedTextDialog(benchmark::State& state)
{
    Measure(state, VESK_MINIMAL_DIALOG, "--sized-text", nullptr);
}
BENCHMARK(BM_StartSizedTextDialog)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

void BM_StartVesk(benchmark::State& state) { Measure(state, VESK_PROGRAM, nullptr, "OK"); }
BENCHMARK(BM_StartVesk)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

}  // namespace
