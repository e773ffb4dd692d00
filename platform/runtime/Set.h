/*
 * Stores a small set of enumeration members in one 32-bit word, so that membership, union,
 * difference and intersection are plain bit operations. The shift operators change the set itself
 * and return it for chaining, while +, - and * build a new set through FromBits.
 */
#pragma once

#include <cstdint>
#include <initializer_list>

// A set of up to 32 members of an enumeration whose values are 0, 1, 2 ...; bit n stands for member n.
template <class E> class TSet {
public:
    constexpr TSet() = default;
    constexpr TSet(std::initializer_list<E> members) {
        for (E member : members)
            bits_ |= Bit(member);
    }

    constexpr bool Contains(E member) const { return (bits_ & Bit(member)) != 0; }
    constexpr bool Empty() const { return bits_ == 0; }
    constexpr std::uint32_t Bits() const { return bits_; }
    // Takes the word as it is, without checking that its bits belong to members of E.
    static constexpr TSet FromBits(std::uint32_t bits) {
        TSet set;
        set.bits_ = bits;
        return set;
    }

    constexpr TSet& operator<<(E member) {
        bits_ |= Bit(member);
        return *this;
    }
    constexpr TSet& operator>>(E member) {
        bits_ &= ~Bit(member);
        return *this;
    }
    constexpr TSet operator+(TSet other) const { return FromBits(bits_ | other.bits_); }
    // With members 0 and 2 (bits 5) minus member 2 (bits 4), 5 & ~4 leaves 1, which is member 0
    // alone.
    constexpr TSet operator-(TSet other) const { return FromBits(bits_ & ~other.bits_); }
    constexpr TSet operator*(TSet other) const { return FromBits(bits_ & other.bits_); }
    constexpr bool operator==(const TSet&) const = default;

private:
    // The member's value must be 0 to 31, since shifting a 32-bit value by 32 or more is
    // undefined.
    static constexpr std::uint32_t Bit(E member) { return std::uint32_t{1} << static_cast<unsigned>(member); }
    std::uint32_t bits_ = 0;
};
