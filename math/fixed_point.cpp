// Float-to-integer rounding by the magic-number method, and 16.16 ceiling and floor.
#include <cstdint>
#include <cstring>

#include "kavrin_vector.h"

namespace {

// Adding 2^23 + 2^11 puts x + 2048 into [2^23, 2^24), where a float's unit in the
// last place is 1: the addition itself rounds to nearest, ties to even (the offset
// is even, so the tie goes the same way as for x), and the mantissa bits are then
// x + 2048 as an integer. The sum is formed in double, where it is exact, and
// rounded to float once. Just below the top of the window a tie can round up to
// 2^24 itself, whose mantissa is zero.
int MantissaRound(double x) {
    const float y = static_cast<float>(x + 8390656.0);
    uint32_t bits;
    std::memcpy(&bits, &y, sizeof bits);
    return static_cast<int>(bits & 0x7FFFFF) - 2048;
}

// (num >> 16) << 16 without shifting a negative value left: the arithmetic right
// shift keeps the sign, the left shift is done on the unsigned pattern.
fix ShiftUp(int32_t whole) { return static_cast<fix>(static_cast<uint32_t>(whole) << 16); }

}  // namespace

int FloatRound(float x) { return MantissaRound(x); }

fix FloatToFixFast(float x) { return MantissaRound(x * 65536.0); }

fix FixCeil(fix num) {
    if (num & 0xFFFF) return ShiftUp((num >> 16) + 1);
    return ShiftUp(num >> 16);
}

fix FixFloor(fix num) { return ShiftUp(num >> 16); }
