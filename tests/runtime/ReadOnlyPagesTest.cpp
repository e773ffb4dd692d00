#include "ReadOnlyPages.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <unistd.h>

namespace {

// Large enough to span whole pages of the program's read-only data.
constexpr char constants[3 * 65536] = "the program's own constants";

TEST(ReadOnlyPages, OfAConstantAreWholePagesAroundIt) {
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto address = reinterpret_cast<std::uintptr_t>(&constants[sizeof constants / 2]);
    const TPageRange pages = ReadOnlyPagesOf(&constants[sizeof constants / 2]);
    ASSERT_FALSE(pages.Empty());
    EXPECT_EQ(pages.Begin % page, 0u);
    EXPECT_EQ(pages.End % page, 0u);
    EXPECT_LE(pages.Begin, address);
    EXPECT_GT(pages.End, address);
    // Given back, they read the same: the kernel brings them back from the file.
    GiveBackPages(pages);
    EXPECT_EQ(std::string(constants), "the program's own constants");
}

TEST(ReadOnlyPages, OfWritableMemoryAreNone) {
    static int variable = 0;
    const auto allocated = std::make_unique<int>(0);
    EXPECT_TRUE(ReadOnlyPagesOf(&variable).Empty());
    EXPECT_TRUE(ReadOnlyPagesOf(allocated.get()).Empty());
}

} // namespace
