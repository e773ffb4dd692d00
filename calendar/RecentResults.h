#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

// The last few results of a computation, by its inputs (a Key compared with ==), the oldest
// replaced first. The computation must depend on nothing but the key.
template <class Key, class Value, std::size_t Size> class TRecentResults {
public:
    // The value kept for key, or else compute()'s, which is then kept; a compute that throws
    // keeps nothing.
    template <class Compute> Value Get(const Key& key, Compute compute) {
        for (std::size_t i = 0; i < used_; ++i)
            if (entries_[i].key == key)
                return entries_[i].value;
        const Entry entry{key, compute()};
        entries_[next_] = entry;
        next_ = (next_ + 1) % Size;
        used_ = std::min(used_ + 1, Size);
        return entry.value;
    }

private:
    struct Entry {
        Key key{};
        Value value{};
    };
    std::array<Entry, Size> entries_{};
    std::size_t used_ = 0;
    std::size_t next_ = 0;
};
