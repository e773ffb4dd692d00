/*
 * Times a stretch of work with the steady clock and sums up the samples; both summaries need at
 * least one sample.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

// Wall-clock samples in microseconds and their summaries, for the benchmark programs.
inline double MicrosecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

inline double Median(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    const std::size_t n = samples.size();
    // An even count averages the middle two: 1, 2, 4, 10 gives 3.
    return n % 2 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2;
}

inline double Worst(const std::vector<double>& samples) {
    return *std::max_element(samples.begin(), samples.end());
}
