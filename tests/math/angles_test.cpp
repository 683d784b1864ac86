// Sines and inverse trigonometry on 16-bit angles.
#include <cmath>

#include <gtest/gtest.h>

#include "test_support.h"

namespace {

const double kTrueTwoPi = 6.28318530717958647692;

class FixedAngles : public ::testing::Test {
protected:
    void SetUp() override { mtest::EnsureTables(); }
};

// Linear interpolation over 256 steps is within h^2/8 = 7.5e-5 of the true sine.
TEST_F(FixedAngles, InterpolatedSineAndCosineFollowTheTrueFunctions) {
    for (int a = 0; a < 65536; a++) {
        const double t = a * kTrueTwoPi / 65536;
        ASSERT_NEAR(FixSin(static_cast<angle>(a)), std::sin(t), 8e-5) << a;
        ASSERT_NEAR(FixCos(static_cast<angle>(a)), std::cos(t), 8e-5) << a;
    }
}

// On the table's own angles the interpolation adds nothing, and the cosine is the
// sine a quarter turn on: bit for bit up to 0xC000, where the sine wraps back to
// the start of the table while the cosine reads the repeated quarter at its end.
TEST_F(FixedAngles, EntriesAndQuarterTurnShift) {
    for (int i = 0; i < 256; i++) {
        EXPECT_EQ(mtest::Bits(FixSin(static_cast<angle>(i << 8))), mtest::Bits(sincos_table[i])) << i;
        EXPECT_EQ(mtest::Bits(FixCos(static_cast<angle>(i << 8))), mtest::Bits(sincos_table[i + 64])) << i;
    }
    for (int a = 0; a < 0xC000; a++)
        ASSERT_EQ(mtest::Bits(FixCos(static_cast<angle>(a))), mtest::Bits(FixSin(static_cast<angle>(a + 0x4000))))
            << a;
    for (int a = 0xC000; a < 0x10000; a++)
        ASSERT_NEAR(FixCos(static_cast<angle>(a)), FixSin(static_cast<angle>(a + 0x4000)), 3e-7) << a;
}

// The Fast forms read the entry of the nearest multiple of 256, half-way angles
// rounding up; the last half step before a full turn goes to entry 0.
TEST_F(FixedAngles, FastFormsReadTheNearestEntry) {
    for (int a = 0; a < 65536; a++) {
        const angle nearest = static_cast<angle>((a + 128) & 0xFF00);
        ASSERT_EQ(mtest::Bits(FixSinFast(static_cast<angle>(a))), mtest::Bits(FixSin(nearest))) << a;
        ASSERT_EQ(mtest::Bits(FixCosFast(static_cast<angle>(a))), mtest::Bits(FixCos(nearest))) << a;
    }
    EXPECT_EQ(mtest::Bits(FixSinFast(0x017F)), mtest::Bits(sincos_table[1]));
    EXPECT_EQ(mtest::Bits(FixSinFast(0x0180)), mtest::Bits(sincos_table[2]));
}

TEST_F(FixedAngles, SinCosStoresBothAndSkipsNulls) {
    float s = 7, c = 7;
    vm_SinCos(0x1234, &s, &c);
    EXPECT_EQ(mtest::Bits(s), mtest::Bits(FixSin(0x1234)));
    EXPECT_EQ(mtest::Bits(c), mtest::Bits(FixCos(0x1234)));
    s = c = 7;
    vm_SinCos(0x1234, nullptr, &c);
    vm_SinCos(0x1234, &s, nullptr);
    EXPECT_EQ(mtest::Bits(s), mtest::Bits(FixSin(0x1234)));
    EXPECT_EQ(mtest::Bits(c), mtest::Bits(FixCos(0x1234)));
}

// Over every 16-bit fraction of (-1, 1): close to the true arc functions, odd and
// mirror symmetric, and asin + acos a quarter turn. The last table step is flat, so
// from 255/256 on the value stays at the 255 entry.
TEST_F(FixedAngles, ArcSineAndCosineOverTheirRange) {
    for (int k = -65535; k <= 65535; k++) {
        const float v = static_cast<float>(k / 65536.0);
        SCOPED_TRACE(k);
        const angle s = FixAsin(v);
        const angle c = FixAcos(v);
        const double units = 65536 / kTrueTwoPi;
        if (std::abs(k) < 255 * 256) {
            // Truncated entries and the rounded-down step cost up to two units;
            // next to +-1 the curves bend too fast for 256 straight pieces.
            const double tol = std::fabs(v) < 0.95f ? 2.5 : 18;
            ASSERT_NEAR(mtest::AngleDiff(s, 0), std::asin(v) * units, tol);
            ASSERT_NEAR(c, std::acos(v) * units, tol);
        } else {
            ASSERT_EQ(s, k > 0 ? asin_table[255] : static_cast<angle>(0x10000 - asin_table[255]));
            ASSERT_EQ(c, k > 0 ? acos_table[255] : static_cast<angle>(0x8000 - acos_table[255]));
        }
        ASSERT_EQ(FixAsin(-v), static_cast<angle>(-s));
        ASSERT_EQ(FixAcos(-v), static_cast<angle>(0x8000 - c));
        ASSERT_NEAR(mtest::AngleDiff(static_cast<angle>(s + c), 0x4000), 0, 2);
    }
}

// The interpolation step on the falling arc cosine table is negative: the
// arithmetic shift takes it toward minus infinity, never toward zero.
TEST_F(FixedAngles, ArcCosineStepRoundsDown) {
    int rounded_differently = 0;
    for (int n = 0; n < 65536; n++) {
        const int i = n >> 8, f = n & 0xFF;
        const double step = (acos_table[i + 1] - acos_table[i]) * f / 256.0;
        const int want = acos_table[i] + static_cast<int>(std::floor(step));
        ASSERT_EQ(FixAcos(static_cast<float>(n / 65536.0)), want) << n;
        if (std::floor(step) != std::trunc(step)) rounded_differently++;
    }
    EXPECT_GT(rounded_differently, 0);  // the sweep did reach the case
}

// The arc tangent around the circle at several radii: near the true angle, and the
// same angle for every radius (only the direction counts).
TEST_F(FixedAngles, Atan2AroundTheCircle) {
    for (int a = 0; a < 65536; a += 37) {
        const double t = a * kTrueTwoPi / 65536;
        const float c = static_cast<float>(std::cos(t)), s = static_cast<float>(std::sin(t));
        const angle unit = FixAtan2(c, s);
        ASSERT_NEAR(mtest::AngleDiff(unit, static_cast<angle>(a)), 0, 3) << a;
        for (float scale : {0.25f, 4.0f, 1024.0f}) ASSERT_EQ(FixAtan2(c * scale, s * scale), unit) << a << " " << scale;
    }
}

}  // namespace
