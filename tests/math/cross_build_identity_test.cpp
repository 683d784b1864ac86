// The win32 and the native build must compute the same bits. This program hashes
// the tables and a fixed set of results and compares with constants taken from one
// build; the other build must reproduce them unchanged. Inputs come from a fixed
// generator, not rand(), whose sequence differs between the run-time libraries.
#include <cstdint>
#include <cstdio>

#include <gtest/gtest.h>

#include "test_support.h"

namespace {

// Folds the raw bytes of the lookup tables and of thousands of maths results into two 32-bit
// hashes and checks each against a stored constant. The hash depends on order, so the sequence of
// Add calls and of generator draws is part of the expected value. Adding, dropping or reordering a
// step changes the constant even when no function under test has changed.
class Fnv1a {
public:
    // The xor comes before the multiply, and the product wraps modulo 2^32. From the starting
    // value, the single byte 0x61 gives 0xe40c292c.
    void Bytes(const void* p, size_t n) {
        const unsigned char* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; i++) {
            h_ ^= b[i];
            h_ *= 16777619u;
        }
    }
    template <typename T>
    void Add(const T& v) {
        // Hashes the stored bytes, not the numeric value, so 0.0 and -0.0 count as different
        // results.
        Bytes(&v, sizeof v);
    }
    uint32_t value() const { return h_; }

private:
    uint32_t h_ = 2166136261u;
};

const uint32_t kTablesHash = 0x8762147bu;
const uint32_t kResultsHash = 0xef828ad1u;

uint32_t HashTables() {
    Fnv1a h;
    // Arrays bind by reference here, so sizeof covers the whole table.
    h.Add(sincos_table);
    h.Add(asin_table);
    h.Add(acos_table);
    return h.value();
}

uint32_t HashResults() {
    Fnv1a h;
    // One generator feeds both random loops below, so an extra draw in the first shifts the inputs
    // of the second.
    mtest::Lcg rng(0x5eed);

    for (int a = 0; a < 65536; a++) {
        const angle t = static_cast<angle>(a);
        h.Add(FixSin(t));
        h.Add(FixCos(t));
        h.Add(FixSinFast(t));
        h.Add(FixCosFast(t));
    }
    // Runs to about +-1.068, so the saturated range beyond +-1 is hashed too.
    for (int k = -70000; k <= 70000; k += 7) {
        const float v = static_cast<float>(k / 65536.0);
        h.Add(FixAsin(v));
        h.Add(FixAcos(v));
    }
    for (int n = 0; n < 20000; n++) {
        // Draws are stored in variables first because the evaluation order of function arguments
        // may differ between compilers.
        const float c = rng.Uniform(-10, 10), s = rng.Uniform(-10, 10);
        h.Add(FixAtan2(c, s));
        h.Add(FloatRound(rng.Uniform(-2048, 1e6f)));
        h.Add(FloatToFixFast(rng.Uniform(-0.03125f, 127.9f)));
        h.Add(FixCeil(static_cast<fix>(rng.Next())));
        h.Add(FixFloor(static_cast<fix>(rng.Next())));
    }
    for (int n = 0; n < 5000; n++) {
        vector a = rng.Vec(-100, 100), b = rng.Vec(-100, 100), c = rng.Vec(-100, 100), r;
        h.Add(vm_GetMagnitude(&a));
        h.Add(vm_GetMagnitudeFast(&a));
        h.Add(vm_VectorDistance(&a, &b));
        h.Add(vm_VectorDistanceQuick(&a, &b));
        h.Add(vm_GetNormalizedDir(&r, &a, &b));
        h.Add(r);
        h.Add(vm_GetNormalizedDirFast(&r, &a, &b));
        h.Add(r);
        h.Add(vm_GetNormal(&r, &a, &b, &c));
        h.Add(r);
        // r still holds the normal from vm_GetNormal, so this call must stay after it.
        h.Add(vm_DistToPlane(&a, &r, &c));
        h.Add(vm_DeltaAngVec(&a, &b, &c));
        h.Add(a ^ b);
        h.Add(a * b);
        h.Add(vm_GetSlope(a.x, a.y, b.x, b.y));
        // The fourth point is coplanar with the other three, apart from rounding.
        vector tri[4] = {a, b, c, a + b - c};
        h.Add(vm_GetCentroid(&r, tri, 4));
        h.Add(r);
        h.Add(vm_GetCentroidFast(&r, tri, 4));
        h.Add(r);
        vector pts[12];
        for (vector& p : pts) p = rng.Vec(-50, 50);
        h.Add(vm_ComputeBoundingSphere(&r, pts, 12));
        h.Add(r);
    }
    for (int n = 0; n < 5000; n++) {
        matrix m, o, p;
        const angle pa = static_cast<angle>(rng.Next()), ha = static_cast<angle>(rng.Next()),
                    ba = static_cast<angle>(rng.Next());
        vm_AnglesToMatrix(&m, pa, ha, ba);
        h.Add(m);
        angvec av;
        vm_ExtractAnglesFromMatrix(&av, &m);
        h.Add(av);
        vector f = rng.Vec(-3, 3), u = rng.Vec(-3, 3), r = rng.Vec(-3, 3);
        // The three calls leave out each axis in turn.
        vm_VectorToMatrix(&o, &f, &u, nullptr);
        h.Add(o);
        vm_VectorToMatrix(&o, &f, nullptr, &r);
        h.Add(o);
        vm_VectorToMatrix(&o, nullptr, &u, &r);
        h.Add(o);
        vm_VectorNormalize(&f);
        vm_VectorAngleToMatrix(&o, &f, ba);
        h.Add(o);
        vm_MatrixMul(&p, &m, &o);
        h.Add(p);
        vm_MatrixMulTMatrix(&p, &m, &o);
        h.Add(p);
        h.Add(calc_det_value(&p));
        // Skews the forward axis so that vm_Orthogonalize has something to correct.
        p.fvec = p.fvec + u;
        vm_Orthogonalize(&p);
        h.Add(p);
    }
    return h.value();
}

TEST(CrossBuildIdentity, TablesAndResultsHashToTheSameConstants) {
    mtest::EnsureTables();
    const uint32_t tables = HashTables();
    const uint32_t results = HashResults();
    // Printed before the checks, so the log shows both values whether or not they match.
    std::printf("tables hash 0x%08x, results hash 0x%08x\n", tables, results);
    EXPECT_EQ(tables, kTablesHash);
    EXPECT_EQ(results, kResultsHash);
}

}  // namespace
