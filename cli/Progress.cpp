/*
 * Redraws one terminal line in place as work advances. shownPercent_ holds the last percentage
 * drawn, or -1 for none, which spares repeated drawing and tells Finish whether to erase.
 */
#include "Progress.h"

#include <string>

namespace {

constexpr double kDelaySeconds = 0.5;
constexpr int kBarWidth = 40;

} // namespace

// start_ calls seconds_, so seconds_ must stay declared before it.
ProgressBar::ProgressBar(std::ostream& err, bool terminal, std::function<double()> seconds)
    : err_(err), terminal_(terminal), seconds_(std::move(seconds)), start_(terminal ? seconds_() : 0) {}

ProgressBar::~ProgressBar() {
    Finish();
}

void ProgressBar::Update(std::size_t done, std::size_t total) {
    if (!terminal_ || total == 0 || seconds_() - start_ <= kDelaySeconds)
        return;
    const int percent = static_cast<int>(done * 100 / total);
    if (percent == shownPercent_)
        return;
    shownPercent_ = percent;
    // Rounds down: 99 % fills 39 of 40.
    const int filled = percent * kBarWidth / 100;
    err_ << "\r[" << std::string(filled, '#') << std::string(kBarWidth - filled, ' ') << "] " << percent << " %"
         << std::flush;
}

void ProgressBar::Finish() {
    if (shownPercent_ >= 0)
        err_ << "\r\x1b[K" << std::flush;
    shownPercent_ = -1;
}
