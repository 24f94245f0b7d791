#pragma once
// Prints Google Benchmark's usual table, then each measured step as a ratio
// to its baseline from the same run, so results compare across machines.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

struct RatioAim {
    std::string step, baseline;
    double aim;  // at most this many times the baseline; 0 for none
};

class RatioReporter : public benchmark::ConsoleReporter {
public:
    explicit RatioReporter(std::vector<RatioAim> aims) : aims_(std::move(aims)) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // With repetitions, the median stands for the benchmark.
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type != Run::RT_Iteration && !median) continue;
            times_[run.run_name.function_name] = run.GetAdjustedRealTime() * Seconds(run.time_unit);
            if (const auto peak = run.counters.find("peak_KiB"); peak != run.counters.end())
                peaks_[run.run_name.function_name] = peak->second.value;
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%-34s %-22s %8s %6s\n", "step", "baseline", "ratio", "aim");
        for (const RatioAim& a : aims_) {
            if (!times_.count(a.step) || !times_.count(a.baseline)) continue;
            const double ratio = times_[a.step] / times_[a.baseline];
            if (a.aim > 0)
                std::printf("%-34s %-22s %8.2f %6.2f %s\n", a.step.c_str(), a.baseline.c_str(), ratio, a.aim,
                            ratio <= a.aim ? "met" : "MISSED");
            else
                std::printf("%-34s %-22s %8.2f %6s\n", a.step.c_str(), a.baseline.c_str(), ratio, "-");
        }
        const auto above = [this](const char* baseline) {
            return (peaks_["BM_StartVesk"] - peaks_[baseline]) / 1024.0;
        };
        if (peaks_.count("BM_StartVesk") && peaks_.count("BM_StartMinimalDialog"))
            std::printf("\npeak memory after OK: %.1f MiB above the minimal dialog (aim 6.0 MiB) %s\n",
                        above("BM_StartMinimalDialog"), above("BM_StartMinimalDialog") <= 6.0 ? "met" : "MISSED");
        if (peaks_.count("BM_StartVesk") && peaks_.count("BM_StartSizedTextDialog"))
            std::printf("peak memory after OK: %.1f MiB above the sized dialog with text\n",
                        above("BM_StartSizedTextDialog"));
    }

private:
    static double Seconds(benchmark::TimeUnit unit)
    {
        switch (unit) {
        case benchmark::kNanosecond: return 1e-9;
        case benchmark::kMicrosecond: return 1e-6;
        case benchmark::kMillisecond: return 1e-3;
        default: return 1.0;
        }
    }

    std::vector<RatioAim> aims_;
    std::map<std::string, double> times_;  // seconds
    std::map<std::string, double> peaks_;  // KiB
};
