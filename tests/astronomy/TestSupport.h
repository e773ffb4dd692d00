#pragma once

#include "DateTime.h"
#include "FixedTimeZoneSource.h"
#include "TimeZoneSource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

// A UT date-time from calendar fields.
inline TDateTime At(Word year, Word month, Word day, Word hour = 0, Word minute = 0, Word second = 0) {
    return EncodeDate(year, month, day) + EncodeTime(hour, minute, second, 0);
}

inline constexpr double kSecond = 1.0 / 86400;

inline std::string Format(TDateTime value) {
    Word y, mo, d, h, mi, s, ms;
    DecodeDate(value, y, mo, d);
    DecodeTime(value, h, mi, s, ms);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%03d", y, mo, d, h, mi, s, ms);
    return text;
}

// Published clock times are truncated to the second: the instant lies in [published, published + 1 s).
inline void ExpectInPublishedSecond(TDateTime actual, TDateTime published) {
    EXPECT_GE(actual, published - 1e-9)
        << Format(actual) << " expected within the second " << Format(published);
    EXPECT_LT(actual, published + kSecond)
        << Format(actual) << " expected within the second " << Format(published);
}

// Poses the computer's zone settings for the lifetime of the object.
class PosedTimeZone {
public:
    explicit PosedTimeZone(TimeZoneInformation info) : source_(info) { SetTimeZoneSource(&source_); }
    ~PosedTimeZone() { SetTimeZoneSource(nullptr); }
    PosedTimeZone(const PosedTimeZone&) = delete;
    PosedTimeZone& operator=(const PosedTimeZone&) = delete;

private:
    FixedTimeZoneSource source_;
};

// Greenwich without summer time: a bias of 0.
inline TimeZoneInformation Greenwich() {
    return {0, 0, 0, TimeZoneState::Unknown};
}
