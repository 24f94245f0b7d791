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
    double aim;  // at most this many times the baseline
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
            if (run.run_type == Run::RT_Iteration || median)
                times_[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%-34s %-22s %8s %6s\n", "step", "baseline", "ratio", "aim");
        for (const RatioAim& a : aims_) {
            if (!times_.count(a.step) || !times_.count(a.baseline)) continue;
            const double ratio = times_[a.step] / times_[a.baseline];
            std::printf("%-34s %-22s %8.2f %6.2f %s\n", a.step.c_str(), a.baseline.c_str(), ratio, a.aim,
                        ratio <= a.aim ? "met" : "MISSED");
        }
    }

private:
    std::vector<RatioAim> aims_;
    std::map<std::string, double> times_;
};
