// The documented values and boundary behaviour, one row per case.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "test_support.h"

using mtest::V;

namespace {

// Checks fixed input and output pairs of the maths library through a table of rows, then sweeps
// the signed angle between two directions. Each row holds a callable that returns its results as a
// list of doubles, and one loop calls it and compares the list with the wanted values by position.
// The small helpers flatten a return value and an output vector or matrix into such a list. Both
// tests build the lookup tables first, because the functions and some wanted values read them.
struct EdgeCase {
    std::string what;
    std::function<std::vector<double>()> got;
    std::vector<double> want;
    double tol;  // 0 means bit-for-bit equal as doubles
};

// Right, up, forward: a wanted row of nine numbers reads as three axis triples in this order.
std::vector<double> Comps(const matrix& m) {
    return {m.rvec.x, m.rvec.y, m.rvec.z, m.uvec.x, m.uvec.y, m.uvec.z, m.fvec.x, m.fvec.y, m.fvec.z};
}

// Takes the normaliser as a pointer so both variants run on the same input. The returned length
// comes first in the list, then the vector as modified in place.
std::vector<double> NormalizeZero(float (*normalize)(vector*)) {
    vector v = V(0, 0, 0);
    const float r = normalize(&v);
    return {r, v.x, v.y, v.z};
}

std::vector<double> DirFromEqualPoints(float (*dir)(vector*, vector*, vector*)) {
    // d starts at 9s so that a function which left its output untouched would fail the row. q is a
    // separate copy, so the points are equal in value but not the same object.
    vector p = V(2.5f, -1, 7), q = p, d = V(9, 9, 9);
    const float r = dir(&d, &p, &q);
    return {r, d.x, d.y, d.z};
}

std::vector<double> ForwardOnly(vector f) {
    matrix m;
    vm_ClearMatrix(&m);
    // With up and right both null, the function has to choose them itself. For forward (0,1,0) the
    // row below wants right (1,0,0) and up (0,0,-1).
    vm_VectorToMatrix(&m, &f, nullptr, nullptr);
    return Comps(m);
}

TEST(MathEdgeCases, DocumentedValues) {
    mtest::EnsureTables();
    const float* st = sincos_table;

    // EnsureTables must run before this list is built: the callables wait for the loop, but wanted
    // values such as st[1] / 2.0 are computed here.
    const std::vector<EdgeCase> cases = {
        // Table contents.
        {"sincos_table[64]", [&] { return std::vector<double>{st[64]}; }, {1.0}, 0},
        {"sincos_table[192]", [&] { return std::vector<double>{st[192]}; }, {-1.0}, 0},
        {"sincos_table[32]", [&] { return std::vector<double>{st[32]}; }, {0.70710677f}, 0},
        {"asin_table[1,64,128,255,256]",
         [] {
             // Entries are truncated, not rounded. Entry 1 is asin(1/256), about 40.74 units,
             // stored as 40; entry 128 is asin(0.5), a twelfth of a turn or 5461.33 units, stored
             // as 5461.
             return std::vector<double>{double(asin_table[1]), double(asin_table[64]), double(asin_table[128]),
                                        double(asin_table[255]), double(asin_table[256])};
         },
         {40, 2635, 5461, 15461, 15461},
         0},
        {"acos_table[0,128,255,256]",
         [] {
             // Truncated as well: acos(0.5) is a sixth of a turn, 10922.67 units, stored as 10922.
             // At 255 the two tables add up to 15461 + 922 = 16383, one unit short of a quarter
             // turn.
             return std::vector<double>{double(acos_table[0]), double(acos_table[128]), double(acos_table[255]),
                                        double(acos_table[256])};
         },
         {16384, 10922, 922, 922},
         0},

        // Sines.
        {"FixSin(0)", [] { return std::vector<double>{FixSin(0)}; }, {0.0}, 0},
        {"FixSin(0x4000)", [] { return std::vector<double>{FixSin(0x4000)}; }, {1.0}, 0},
        {"FixCos(0)", [] { return std::vector<double>{FixCos(0)}; }, {1.0}, 0},
        {"FixSin(0x0080) is half of entry 1", [] { return std::vector<double>{FixSin(0x0080)}; },
         {static_cast<float>(st[1] / 2.0)}, 0},
        {"FixSin(0x0080) value", [] { return std::vector<double>{FixSin(0x0080)}; }, {0.0122706}, 1e-7},
        {"FixSinFast(0xFF80) wraps to entry 0", [] { return std::vector<double>{FixSinFast(0xFF80)}; }, {st[0]}, 0},
        {"FixCosFast(0xFF80) wraps to entry 64", [] { return std::vector<double>{FixCosFast(0xFF80)}; }, {st[64]}, 0},

        // Arc sine and cosine, inside the table and saturated.
        {"FixAsin(+-0.5)", [] { return std::vector<double>{double(FixAsin(0.5f)), double(FixAsin(-0.5f))}; },
         {5461, 60075}, 0},
        {"FixAcos(+-0.5, 0)",
         [] { return std::vector<double>{double(FixAcos(0.5f)), double(FixAcos(-0.5f)), double(FixAcos(0.0f))}; },
         {10922, 21846, 16384}, 0},
        {"FixAsin(+-1)", [] { return std::vector<double>{double(FixAsin(1.0f)), double(FixAsin(-1.0f))}; },
         {0x4000, 0xC000}, 0},
        {"FixAcos(+-1)", [] { return std::vector<double>{double(FixAcos(1.0f)), double(FixAcos(-1.0f))}; },
         {0, 0x8000}, 0},
        {"FixAsin/FixAcos beyond 1", [] { return std::vector<double>{double(FixAsin(3.0f)), double(FixAcos(-7.5f))}; },
         {0x4000, 0x8000}, 0},

        // Two-argument arc tangent: the axes, the diagonals (arc cosine branch) and 0.
        {"FixAtan2(0, 0)", [] { return std::vector<double>{double(FixAtan2(0, 0))}; }, {0}, 0},
        {"FixAtan2 on the axes",
         [] {
             // The cosine part is the first argument and the sine part the second, the reverse of
             // std::atan2, so (0, 1) is a quarter turn.
             return std::vector<double>{double(FixAtan2(1, 0)), double(FixAtan2(0, 1)), double(FixAtan2(-1, 0)),
                                        double(FixAtan2(0, -1))};
         },
         {0, 0x4000, 0x8000, 0xC000}, 0},
        {"FixAtan2 on the diagonals",
         [] {
             // The wanted values are mirrored from 8192, an eighth of a turn: 8192, 24576, 40960
             // and 57344.
             return std::vector<double>{double(FixAtan2(1, 1)), double(FixAtan2(-1, 1)), double(FixAtan2(-1, -1)),
                                        double(FixAtan2(1, -1))};
         },
         {8192, 0x8000 - 8192, 0x10000 - (0x8000 - 8192), 0x10000 - 8192}, 0},

        // Magic-number rounding: ties go to even.
        {"FloatRound ties", [] { return std::vector<double>{double(FloatRound(2.5f)), double(FloatRound(3.5f)),
                                                            double(FloatRound(-1.5f))}; },
         {2, 4, -2}, 0},
        {"FloatRound window ends", [] { return std::vector<double>{double(FloatRound(-2048.0f)),
                                                                   double(FloatRound(8386559.0f))}; },
         {-2048, 8386559}, 0},
        {"FloatToFixFast window ends", [] { return std::vector<double>{double(FloatToFixFast(-0.03125f)),
                                                                       double(FloatToFixFast(1.0f))}; },
         {-2048, 65536}, 0},

        // 16.16 ceiling and floor.
        {"FixCeil", [] { return std::vector<double>{double(FixCeil(0x18000)), double(FixCeil(0x20000)),
                                                    double(FixCeil(-0x8000))}; },
         {0x20000, 0x20000, 0}, 0},
        {"FixFloor", [] { return std::vector<double>{double(FixFloor(-0x8000)), double(FixFloor(0x18000))}; },
         {-0x10000, 0x10000}, 0},

        // The two normalisers' different fallbacks.
        {"vm_VectorNormalize(0) -> (1,0,0)", [] { return NormalizeZero(vm_VectorNormalize); }, {0, 1, 0, 0}, 0},
        {"vm_VectorNormalizeFast(0) stays 0", [] { return NormalizeZero(vm_VectorNormalizeFast); }, {0, 0, 0, 0}, 0},
        {"vm_GetNormalizedDir(p, p)", [] { return DirFromEqualPoints(vm_GetNormalizedDir); }, {0, 1, 0, 0}, 0},
        {"vm_GetNormalizedDirFast(p, p)", [] { return DirFromEqualPoints(vm_GetNormalizedDirFast); }, {0, 0, 0, 0},
         0},

        // Fast magnitude.
        {"vm_GetMagnitudeFast",
         [] {
             // The true lengths are 5, 5 and about 1.732. The estimate is exact on an axis, 2.5%
             // high for (3,4,0) and about 10% low for (1,1,1). The wanted values are exact binary
             // fractions, so the row needs no tolerance.
             vector a = V(0, 0, 5), b = V(3, 4, 0), c = V(1, 1, 1);
             return std::vector<double>{vm_GetMagnitudeFast(&a), vm_GetMagnitudeFast(&b), vm_GetMagnitudeFast(&c)};
         },
         {5.0, 5.125, 1.5625}, 0},

        // Slope is run over rise.
        {"vm_GetSlope", [] { return std::vector<double>{vm_GetSlope(0, 0, 1, 0), vm_GetSlope(0, 0, 2, 1)}; },
         {0, 2}, 0},

        // Orientation from the forward axis alone.
        {"vm_VectorToMatrix up", [] { return ForwardOnly(V(0, 1, 0)); }, {1, 0, 0, 0, 0, -1, 0, 1, 0}, 0},
        {"vm_VectorToMatrix down", [] { return ForwardOnly(V(0, -1, 0)); }, {1, 0, 0, 0, 0, 1, 0, -1, 0}, 0},
        {"vm_VectorToMatrix forward", [] { return ForwardOnly(V(0, 0, 1)); }, {1, 0, 0, 0, 1, 0, 0, 0, 1}, 0},

        // Bounding sphere of a single point.
        {"vm_ComputeBoundingSphere one point",
         [] {
             // The centre starts at 9s, so the row also proves that it is written.
             vector p = V(3, -2, 11), c = V(9, 9, 9);
             const float r = vm_ComputeBoundingSphere(&c, &p, 1);
             return std::vector<double>{r, c.x, c.y, c.z};
         },
         {0, 3, -2, 11}, 0},

        // Angle between opposite directions.
        {"vm_DeltaAngVecNorm opposite",
         [] {
             vector a = V(1, 0, 0), b = V(-1, 0, 0);
             return std::vector<double>{double(vm_DeltaAngVecNorm(&a, &b, nullptr))};
         },
         {0x8000}, 0},
    };

    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<double> got = c.got();
        // Stops the test before the loop below could index past the shorter list. This also skips
        // the remaining rows, whereas a wrong component only marks a failure and goes on.
        ASSERT_EQ(got.size(), c.want.size());
        for (size_t i = 0; i < got.size(); i++) {
            // Equality here is the == of doubles, so -0.0 passes where 0 is wanted and a NaN never
            // passes.
            if (c.tol == 0)
                EXPECT_EQ(got[i], c.want[i]) << "component " << i;
            else
                EXPECT_NEAR(got[i], c.want[i], c.tol) << "component " << i;
        }
    }
}

// With a null fvec the result is the unsigned angle between the directions, 0 to
// 0x8000, whichever way round the turn goes; with fvec the turn's side gives the sign.
TEST(MathEdgeCases, DeltaAngVecNormSign) {
    mtest::EnsureTables();
    vector up = V(0, 0, 1), down = V(0, 0, -1);
    for (int k = 0; k < 360; k += 5) {
        SCOPED_TRACE(k);
        const double t = k * 3.14159265358979 / 180;
        // a stays on +x while b turns k degrees from it in the xy plane.
        vector a = V(1, 0, 0), b = V(static_cast<float>(std::cos(t)), static_cast<float>(std::sin(t)), 0);
        const int turn = static_cast<int>(std::lround(k * 65536.0 / 360));  // counter-clockwise about +z
        // Past half a turn the shorter way round counts: k = 270 gives turn 49152 and an unsigned
        // angle of 16384.
        const int unsigned_turn = k <= 180 ? turn : 65536 - turn;
        // The arc cosine table is coarse next to +-1, hence the tolerance.
        const angle d = vm_DeltaAngVecNorm(&a, &b, nullptr);
        // A separate bound, since the tolerance below would let a half turn come out slightly
        // above 0x8000.
        EXPECT_LE(d, 0x8000);
        EXPECT_NEAR(d, unsigned_turn, 40);
        // Placed after the unsigned checks so that 0 and 180 degrees still get those.
        if (k == 0 || k == 180) continue;  // no side to tell
        EXPECT_NEAR(mtest::AngleDiff(vm_DeltaAngVecNorm(&a, &b, &up), static_cast<angle>(turn)), 0, 40);
        // Reversing the axis reverses the sign, and the cast wraps it into 16 bits: at k = 90,
        // -16384 becomes 0xC000. AngleDiff compares around the circle, so values on either side of
        // a full turn count as close.
        EXPECT_NEAR(mtest::AngleDiff(vm_DeltaAngVecNorm(&a, &b, &down), static_cast<angle>(-turn)), 0, 40);
    }
}

}  // namespace
