/*
 * Drives ProgressBar with a clock the test moves by hand and reads what it writes to a string
 * stream, so no test has to wait.
 */
#include "Progress.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

TEST(ProgressBar, AppearsOnlyOnATerminalAfterHalfASecondAndIsErasedAtTheEnd) {
    for (const bool terminal : {false, true}) {
        SCOPED_TRACE(terminal);
        double now = 100;
        std::ostringstream err;
        {
            // The bar lives in an inner block, so that its destructor has run before the last
            // checks.
            ProgressBar bar(err, terminal, [&] { return now; });
            // Exactly half a second is still too early; the bar appears only once more than that
            // has passed.
            now += 0.5;
            bar.Update(10, 100);
            EXPECT_EQ(err.str(), "");
            now += 0.01;
            bar.Update(50, 100);
            if (terminal) {
                EXPECT_NE(err.str().find("50 %"), std::string::npos);
                EXPECT_EQ(err.str().front(), '\r');
            } else {
                EXPECT_EQ(err.str(), "");
            }
            const std::string before = err.str();
            bar.Update(50, 100); // the same per cent is not drawn again
            EXPECT_EQ(err.str(), before);
        }
        EXPECT_EQ(err.str().empty(), !terminal);
        if (terminal) {
            // A return to the line's start and the terminal's code for erasing to its end, four
            // characters in all.
            EXPECT_EQ(err.str().substr(err.str().size() - 4), "\r\x1b[K");
        }
    }
}

// 365 steps of a millisecond take 0.365 s, which stays under the half second, so there is nothing
// to erase either.
TEST(ProgressBar, QuickWorkDrawsNothing) {
    double now = 0;
    std::ostringstream err;
    {
        ProgressBar bar(err, true, [&] { return now; });
        for (int i = 1; i <= 365; ++i) {
            now += 0.001;
            bar.Update(i, 365);
        }
    }
    EXPECT_EQ(err.str(), "");
}

} // namespace
