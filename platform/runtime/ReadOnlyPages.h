#pragma once

#include <cstdint>

// Whole pages of memory, [Begin, End).
struct TPageRange {
    std::uintptr_t Begin = 0;
    std::uintptr_t End = 0;
    bool Empty() const { return End <= Begin; }
};

// The whole pages of the read-only segment of a loaded file (the program or a library) that holds
// address; empty when the address lies elsewhere (in memory the program allocated, say). Those
// pages are never written: given back, nothing is lost, since the kernel reads them back from the
// file on the next access.
TPageRange ReadOnlyPagesOf(const void* address);
// Gives the pages back to the kernel.
void GiveBackPages(const TPageRange& pages);
