#pragma once

#include <cstddef>
#include <functional>
#include <ostream>

// A bar on standard error for long work: drawn only on a terminal, and only once the work has
// taken longer than half a second; erased when the work is done.
class ProgressBar {
public:
    // seconds: a clock in seconds that only moves forward.
    ProgressBar(std::ostream& err, bool terminal, std::function<double()> seconds);
    ~ProgressBar();
    ProgressBar(const ProgressBar&) = delete;
    ProgressBar& operator=(const ProgressBar&) = delete;

    void Update(std::size_t done, std::size_t total);
    // Erases a bar that was drawn.
    void Finish();

private:
    std::ostream& err_;
    bool terminal_;
    std::function<double()> seconds_;
    double start_;
    int shownPercent_ = -1;
};
