// Pieces of work an event causes, timed one by one, and their report: for each kind of work the
// longest piece, and the longest of all, which bounds how long any other event waits behind one.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <vector>

// The wall-clock microseconds work takes.
template <typename Work>
double TimedUs(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
        .count();
}

// The timed pieces of work, by their kind.
using TWorks = std::map<std::string, std::vector<double>>;

// Counters "max_ms <kind>" for each kind of work, and "longest_event_ms" for all of them.
inline void ReportLongestWork(benchmark::State& state, const TWorks& works) {
    double longest = 0;
    for (const auto& [kind, wallUs] : works) {
        const double kindLongest = *std::max_element(wallUs.begin(), wallUs.end());
        state.counters["max_ms " + kind] = kindLongest / 1000.0;
        longest = std::max(longest, kindLongest);
    }
    state.counters["longest_event_ms"] = longest / 1000.0;
}
