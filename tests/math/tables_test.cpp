// Lookup table contents and InitMathTables' side effect on rand().
#include <cmath>
#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

#include "test_support.h"

namespace {

bool TablesAllZero() {
    for (float f : sincos_table)
        if (mtest::Bits(f) != 0) return false;
    for (angle a : asin_table)
        if (a != 0) return false;
    for (angle a : acos_table)
        if (a != 0) return false;
    return true;
}

// Taken during static initialisation, before any test can call InitMathTables.
const bool kZeroAtLoad = TablesAllZero();

TEST(MathTables, ZeroUntilInitialised) {
    EXPECT_TRUE(kZeroAtLoad);
    mtest::EnsureTables();
    EXPECT_FALSE(TablesAllZero());
}

// Every entry against the defining formula, evaluated here in double with the
// float rounding points written out.
TEST(MathTables, EveryEntryMatchesItsDefinition) {
    mtest::EnsureTables();
    for (int i = 0; i <= 320; i++) {
        const double r = static_cast<float>(2.0 * (i / 256.0) * 3.141592654);
        const float want = static_cast<float>(std::sin(r));
        EXPECT_EQ(mtest::Bits(sincos_table[i]), mtest::Bits(want)) << "sincos_table[" << i << "]";
    }
    for (int i = 0; i <= 256; i++) {
        // Entry 256 holds the value at 255/256, not at 1.0.
        const double x = (i == 256 ? 255 : i) / 256.0;
        const float s = static_cast<float>(static_cast<float>(std::asin(x)) / 6.283185308);
        const float c = static_cast<float>(static_cast<float>(std::acos(x)) / 6.283185308);
        EXPECT_EQ(asin_table[i], static_cast<angle>(std::trunc(s * 65536.0))) << "asin_table[" << i << "]";
        EXPECT_EQ(acos_table[i], static_cast<angle>(std::trunc(c * 65536.0))) << "acos_table[" << i << "]";
    }
}

// The tables against the true functions: catches a wrong constant or a missing
// scale, which the definition check above would share.
TEST(MathTables, EntriesCloseToTrueValues) {
    mtest::EnsureTables();
    const double pi = 3.14159265358979323846;
    for (int i = 0; i <= 320; i++) EXPECT_NEAR(sincos_table[i], std::sin(2 * pi * i / 256), 3e-7) << i;
    for (int i = 0; i < 256; i++) {
        // Truncation loses up to one unit.
        EXPECT_NEAR(asin_table[i], std::asin(i / 256.0) / (2 * pi) * 65536 - 0.5, 0.51) << i;
        EXPECT_NEAR(acos_table[i], std::acos(i / 256.0) / (2 * pi) * 65536 - 0.5, 0.51) << i;
    }
    // The quarter turn read for the cosine repeats the start of the table.
    for (int i = 256; i <= 320; i++) EXPECT_NEAR(sincos_table[i], sincos_table[i - 256], 3e-7) << i;
}

// InitMathTables seeds rand() with the calendar time: the next rand() is the first
// value of the sequence for one of the seconds the call spanned.
TEST(MathTables, InitSeedsRandWithTheTime) {
    const time_t before = time(nullptr);
    InitMathTables();
    const int first = rand();
    const time_t after = time(nullptr);

    bool matched = false;
    for (time_t t = before; t <= after && !matched; t++) {
        srand(static_cast<unsigned>(t));
        matched = rand() == first;
    }
    EXPECT_TRUE(matched);
}

}  // namespace
