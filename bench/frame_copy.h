#pragma once
// The reference the view benchmarks are measured against: a memcpy of one frame's bytes, timed
// in the same run between the iterations of the measured routine, so that both see the same
// machine load. A benchmark reports x_copy = (median time of the routine) / (median time of the
// copy); 1.0 is the cost of moving each pixel of the frame once.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <vector>

class FrameCopyReference {
public:
    explicit FrameCopyReference(std::size_t bytes) : from_(bytes, 0x5a), to_(bytes, 0) {}

    // One timed copy of the frame, outside the benchmark's own timing.
    void TimeOneCopy(benchmark::State& state) {
        state.PauseTiming();
        const auto t0 = std::chrono::steady_clock::now();
        std::memcpy(to_.data(), from_.data(), from_.size());
        benchmark::ClobberMemory();
        const auto t1 = std::chrono::steady_clock::now();
        copies_.push_back(std::chrono::duration<double>(t1 - t0).count());
        state.ResumeTiming();
    }

    // Times the routine once on the steady clock, as the benchmark times it.
    template <class F>
    void TimeOne(F&& routine) {
        const auto t0 = std::chrono::steady_clock::now();
        routine();
        benchmark::ClobberMemory();
        const auto t1 = std::chrono::steady_clock::now();
        runs_.push_back(std::chrono::duration<double>(t1 - t0).count());
    }

    // Sets the counters x_copy and copy_ms on the benchmark.
    void Report(benchmark::State& state) {
        if (runs_.empty() || copies_.empty()) return;
        const double copy = Median(copies_);
        state.counters["x_copy"] = Median(runs_) / copy;
        state.counters["copy_ms"] = copy * 1e3;
    }

    static double Median(std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    }

private:
    std::vector<std::uint8_t> from_, to_;
    std::vector<double> runs_, copies_;
};
