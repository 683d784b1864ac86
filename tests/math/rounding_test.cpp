// Magic-number rounding and 16.16 ceiling and floor.
#include <cmath>
#include <cstdint>

#include <gtest/gtest.h>

#include "test_support.h"

namespace {

// Every integer and half-integer of the window -2048 <= x < 8386560, except the
// last half-integer: 8386559.5 + 2^23 + 2^11 is 2^24 - 0.5, which ties to even
// upward to 2^24 itself, whose mantissa is zero. That one value is the window's
// edge and reads as -2048.
TEST(MagicRounding, FloatRoundOverEveryIntegerAndHalf) {
    for (int32_t twice = -4096; twice < 2 * 8386559 + 1; twice++) {
        const float x = static_cast<float>(twice / 2.0);
        ASSERT_EQ(FloatRound(x), mtest::RoundHalfEven(x)) << x;
    }
    EXPECT_EQ(FloatRound(8386559.5f), -2048);
}

TEST(MagicRounding, FloatRoundRandomFloatsInWindow) {
    mtest::Lcg rng(12345);
    for (int n = 0; n < 2000000; n++) {
        // Spread over the magnitudes: a random mantissa on a random scale.
        const float unit = rng.Uniform(-1.0f, 1.0f);
        const float scale = std::ldexp(1.0f, static_cast<int>(rng.Next() % 24));
        const float x = unit * scale;
        if (!(x >= -2048.0f && x < 8386559.5f)) continue;
        ASSERT_EQ(FloatRound(x), mtest::RoundHalfEven(x)) << x;
    }
}

// Every float that is a multiple of 2^-18 in -0.03125 <= x < 127.96875 (from 64 up
// floats are 2^-17 apart): x * 65536 runs over the quarters, so each integer, each
// tie and each value on either side of a tie is met. The tie just below the top
// reads -2048, as for FloatRound.
TEST(MagicRounding, FloatToFixFastOverItsWindow) {
    const double last_tie = 8386559.5;
    for (int32_t q = -4 * 2048; q < 4 * 8386560; q++) {
        const double xd = std::ldexp(static_cast<double>(q), -18);
        const float x = static_cast<float>(xd);
        if (x != xd || x * 65536.0 == last_tie) continue;
        ASSERT_EQ(FloatToFixFast(x), mtest::RoundHalfEven(x * 65536.0)) << q;
    }
    EXPECT_EQ(FloatToFixFast(static_cast<float>(last_tie / 65536)), -2048);
}

// Arbitrary floats of the window, including those that are no multiple of 2^-18.
TEST(MagicRounding, FloatToFixFastRandomFloatsInWindow) {
    mtest::Lcg rng(777);
    for (int n = 0; n < 2000000; n++) {
        const float x = rng.Uniform(-0.03125f, 127.96875f) * std::ldexp(1.0f, -static_cast<int>(rng.Next() % 12));
        if (!(x >= -0.03125f && x < 127.96875f)) continue;
        ASSERT_EQ(FloatToFixFast(x), mtest::RoundHalfEven(x * 65536.0)) << x;
    }
}

// Ceiling and floor against the real-valued functions, across zero and at both ends
// of the range (where the ceiling of the top value wraps as 32-bit arithmetic does).
TEST(FixedPoint, CeilAndFloor) {
    for (int whole = -3; whole <= 3; whole++) {
        for (int low : {0, 1, 0x7FFF, 0x8000, 0x8001, 0xFFFF}) {
            const fix num = static_cast<fix>(whole * 65536 + low);
            const double real = num / 65536.0;
            EXPECT_EQ(FixFloor(num), static_cast<fix>(std::floor(real) * 65536)) << num;
            EXPECT_EQ(FixCeil(num), static_cast<fix>(std::ceil(real) * 65536)) << num;
        }
    }
    EXPECT_EQ(FixFloor(INT32_MIN), INT32_MIN);
    EXPECT_EQ(FixCeil(INT32_MIN + 1), INT32_MIN + 0x10000);
    EXPECT_EQ(FixFloor(INT32_MAX), 0x7FFF0000);
    EXPECT_EQ(FixCeil(INT32_MAX), INT32_MIN);
}

}  // namespace
