// Vector arithmetic, lengths, normalisation, polygons and bounding spheres.
#include <cmath>
#include <cstdlib>
#include <limits>

#include <gtest/gtest.h>

#include "test_support.h"

using mtest::SameBits;
using mtest::V;

namespace {

void ExpectVec(const vector& got, float x, float y, float z) {
    EXPECT_EQ(got.x, x);
    EXPECT_EQ(got.y, y);
    EXPECT_EQ(got.z, z);
}

void ExpectNear(const vector& got, double x, double y, double z, double tol) {
    EXPECT_NEAR(got.x, x, tol);
    EXPECT_NEAR(got.y, y, tol);
    EXPECT_NEAR(got.z, z, tol);
}

TEST(Vectors, ArithmeticOnKnownValues) {
    vector a = V(1, 2, 3), b = V(4, 5, 6), r;
    vm_AddVectors(&r, &a, &b);
    ExpectVec(r, 5, 7, 9);
    vm_SubVectors(&r, &a, &b);
    ExpectVec(r, -3, -3, -3);
    vm_ScaleVector(&r, &a, 2);
    ExpectVec(r, 2, 4, 6);
    vm_ScaleAddVector(&r, &a, &b, 2);
    ExpectVec(r, 9, 12, 15);
    vm_DivVector(&r, &b, 2);
    ExpectVec(r, 2, 2.5f, 3);
    vm_CrossProduct(&r, &a, &b);
    ExpectVec(r, -3, 6, -3);
    EXPECT_EQ(vm_DotProduct(&a, &b), 32);
    EXPECT_EQ(vm_Dot3Vector(1, 2, 3, &b), 32);

    vector x = V(1, 0, 0), y = V(0, 1, 0);
    vm_CrossProduct(&r, &x, &y);
    ExpectVec(r, 0, 0, 1);  // right-handed: x cross y is z

    r = V(3, 6, 9);
    vm_AverageVector(&r, 3);
    ExpectVec(r, 1, 2, 3);
    // a true division: 5 / 3 rounds to 1.6666666, 5 times the float 1/3 to 1.6666667
    r = V(5, 7, 100);
    vm_AverageVector(&r, 3);
    ExpectVec(r, 5.0f / 3.0f, 7.0f / 3.0f, 100.0f / 3.0f);
    EXPECT_NE(r.x, 5.0f * (1.0f / 3.0f));
    vm_MakeZero(&r);
    ExpectVec(r, 0, 0, 0);

    // Division by zero is not guarded.
    vm_DivVector(&r, &a, 0);
    EXPECT_TRUE(std::isinf(r.x) && std::isinf(r.y) && std::isinf(r.z));
}

// The component-wise functions may write over an input.
TEST(Vectors, ComponentWiseFunctionsWorkInPlace) {
    vector a = V(1, 2, 3), b = V(4, 5, 6);
    vm_AddVectors(&a, &a, &b);
    ExpectVec(a, 5, 7, 9);
    vm_SubVectors(&b, &a, &b);
    ExpectVec(b, 1, 2, 3);
    vm_ScaleAddVector(&a, &a, &b, -1);
    ExpectVec(a, 4, 5, 6);
    vm_ScaleVector(&a, &a, 0.5f);
    ExpectVec(a, 2, 2.5f, 3);
    vm_DivVector(&a, &a, 0.5f);
    ExpectVec(a, 4, 5, 6);
}

// The operators give the same bits as the named functions.
TEST(Vectors, OperatorsMatchFunctions) {
    mtest::Lcg rng(99);
    for (int n = 0; n < 1000; n++) {
        vector a = rng.Vec(-100, 100), b = rng.Vec(-100, 100), r;
        const float s = rng.Uniform(-10, 10);
        vm_AddVectors(&r, &a, &b);
        ASSERT_TRUE(SameBits(a + b, r));
        vm_SubVectors(&r, &a, &b);
        ASSERT_TRUE(SameBits(a - b, r));
        vm_ScaleVector(&r, &a, s);
        ASSERT_TRUE(SameBits(a * s, r));
        vm_DivVector(&r, &a, s);
        ASSERT_TRUE(SameBits(a / s, r));
        vm_CrossProduct(&r, &a, &b);
        ASSERT_TRUE(SameBits(a ^ b, r));
        ASSERT_EQ(mtest::Bits(a * b), mtest::Bits(vm_DotProduct(&a, &b)));
        vm_ScaleVector(&r, &a, -1.0f);
        ASSERT_TRUE(SameBits(-a, r));

        vector c = a;
        const vector sum = (c += b);
        ASSERT_TRUE(SameBits(c, a + b));
        ASSERT_TRUE(SameBits(sum, c));
        c = a;
        const vector quot = (c /= s);
        ASSERT_TRUE(SameBits(c, a / s));
        ASSERT_TRUE(SameBits(quot, c));
    }
}

// Unary minus multiplies by -1.0, so a zero component becomes a negative zero.
TEST(Vectors, UnaryMinusNegatesZerosToo) {
    vector v = -V(0, 2, -3);
    EXPECT_TRUE(std::signbit(v.x));
    ExpectVec(v, -0.0f, -2, 3);
}

TEST(Vectors, Magnitudes) {
    vector a = V(3, 4, 0), b = V(1, -2, 2), c = V(-2, 3, -6);
    EXPECT_EQ(vm_GetMagnitude(&a), 5);
    EXPECT_EQ(vm_GetMagnitude(&b), 3);
    EXPECT_EQ(vm_GetMagnitude(&c), 7);

    // The estimate sorts the absolute components whatever their order and signs:
    // 3 + 3/8 * 2 + 3/16 * 1.
    const float comps[6][3] = {{1, 2, 3}, {1, 3, 2}, {2, 1, 3}, {2, 3, 1}, {3, 1, 2}, {3, 2, 1}};
    for (const auto& p : comps) {
        for (int signs = 0; signs < 8; signs++) {
            vector v = V(signs & 1 ? -p[0] : p[0], signs & 2 ? -p[1] : p[1], signs & 4 ? -p[2] : p[2]);
            EXPECT_EQ(vm_GetMagnitudeFast(&v), 3.9375f) << p[0] << p[1] << p[2] << " signs " << signs;
        }
    }
}

TEST(Vectors, Normalisers) {
    vector a = V(3, 4, 0);
    EXPECT_EQ(vm_VectorNormalize(&a), 5);
    ExpectVec(a, 3.0f / 5, 4.0f / 5, 0);

    vector b = V(3, 4, 0);
    EXPECT_EQ(vm_VectorNormalizeFast(&b), 5.125f);
    ExpectVec(b, 3.0f / 5.125f, 4.0f / 5.125f, 0);

    // Negative zeros are zero too.
    vector z = V(-0.0f, -0.0f, -0.0f);
    EXPECT_EQ(vm_VectorNormalize(&z), 0);
    ExpectVec(z, 1, 0, 0);
    z = V(-0.0f, 0, -0.0f);
    EXPECT_EQ(vm_VectorNormalizeFast(&z), 0);
    ExpectVec(z, 0, 0, 0);

    // Only a length above zero divides: a NaN length takes the fallback as well.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    vector n = V(nan, 1, 2);
    EXPECT_EQ(vm_VectorNormalize(&n), 0);
    ExpectVec(n, 1, 0, 0);

    mtest::Lcg rng(5);
    for (int n = 0; n < 1000; n++) {
        vector v = rng.Vec(-1000, 1000), w = v;
        const float len = vm_GetMagnitude(&v);
        ASSERT_EQ(vm_VectorNormalize(&w), len);
        ASSERT_NEAR(vm_GetMagnitude(&w), 1.0, 1e-6);
        ASSERT_NEAR(mtest::Dot(w, v), len, len * 1e-6);  // same direction
    }
}

TEST(Vectors, DistancesAndDirections) {
    vector start = V(1, 2, 3), end = V(4, 6, 3), d;
    EXPECT_EQ(vm_VectorDistance(&end, &start), 5);
    EXPECT_EQ(vm_VectorDistance(&start, &end), 5);
    EXPECT_EQ(vm_VectorDistanceQuick(&end, &start), 5.125f);

    // From start towards end.
    EXPECT_EQ(vm_GetNormalizedDir(&d, &end, &start), 5);
    ExpectVec(d, 3.0f / 5, 4.0f / 5, 0);
    EXPECT_EQ(vm_GetNormalizedDirFast(&d, &end, &start), 5.125f);
    ExpectVec(d, 3.0f / 5.125f, 4.0f / 5.125f, 0);
}

TEST(Vectors, PlanesAndSlopes) {
    vector a = V(0, 0, 0), b = V(2, 0, 0), c = V(2, 3, 0), n;
    vm_GetPerp(&n, &a, &b, &c);
    ExpectVec(n, 0, 0, 6);
    // Twice the area, and the unit normal; the other winding points down.
    EXPECT_EQ(vm_GetNormal(&n, &a, &b, &c), 6);
    ExpectVec(n, 0, 0, 1);
    EXPECT_EQ(vm_GetNormal(&n, &a, &c, &b), 6);
    ExpectVec(n, 0, 0, -1);

    vector up = V(0, 0, 1), on = V(7, 7, 2), above = V(1, 1, 5), below = V(-3, 4, -1);
    EXPECT_EQ(vm_DistToPlane(&above, &up, &on), 3);
    EXPECT_EQ(vm_DistToPlane(&below, &up, &on), -3);

    // Run over rise.
    EXPECT_EQ(vm_GetSlope(1, 2, 7, 5), 2);
    EXPECT_EQ(vm_GetSlope(1, 2, 7, 2), 0);
    EXPECT_EQ(vm_GetSlope(5, 1, 4, 3), -0.5f);
}

// Components come from three successive rand() values, x first, each taken as
// 0..32767 (the low 15 bits, which on Windows are the whole value).
TEST(Vectors, RandomVectorTakesRandInOrder) {
    for (unsigned seed : {1u, 42u, 31337u}) {
        srand(seed);
        const int rx = rand() & 0x7FFF, ry = rand() & 0x7FFF, rz = rand() & 0x7FFF;
        srand(seed);
        vector v;
        vm_MakeRandomVector(&v);
        ExpectVec(v, static_cast<float>(rx - 16383), static_cast<float>(ry - 16383), static_cast<float>(rz - 16383));
    }
    srand(7);
    float lo = 0, hi = 0;
    for (int n = 0; n < 20000; n++) {
        vector v;
        vm_MakeRandomVector(&v);
        for (float c : {v.x, v.y, v.z}) {
            ASSERT_GE(c, -16383);
            ASSERT_LE(c, 16384);
            ASSERT_EQ(c, std::floor(c));
            lo = std::fmin(lo, c);
            hi = std::fmax(hi, c);
        }
    }
    // The whole range is used, not a corner of it.
    EXPECT_LT(lo, -16000);
    EXPECT_GT(hi, 16000);
}

// vm_DeltaAngVec normalises copies; the callers' vectors are left alone.
TEST(Vectors, DeltaAngVecNormalisesCopies) {
    mtest::EnsureTables();
    vector a = V(10, 0, 0), b = V(0, 0.5f, 0), f = V(0, 0, 3);
    EXPECT_EQ(vm_DeltaAngVec(&a, &b, &f), 0x4000);
    ExpectVec(a, 10, 0, 0);
    ExpectVec(b, 0, 0.5f, 0);
    EXPECT_EQ(vm_DeltaAngVec(&b, &a, &f), 0xC000);
    EXPECT_EQ(vm_DeltaAngVec(&a, &b, nullptr), 0x4000);
    EXPECT_EQ(vm_DeltaAngVec(&b, &a, nullptr), 0x4000);
}

// The area-weighted centroid of a convex polygon, against the shoelace formulas.
TEST(Polygons, CentroidOfConvexPolygons) {
    vector square[4] = {V(0, 0, 0), V(2, 0, 0), V(2, 2, 0), V(0, 2, 0)};
    vector c;
    EXPECT_EQ(vm_GetCentroid(&c, square, 4), 4);
    ExpectNear(c, 1, 1, 0, 1e-6);

    vector tri[3] = {V(0, 0, 5), V(6, 0, 5), V(0, 3, 5)};
    EXPECT_EQ(vm_GetCentroid(&c, tri, 3), 9);
    ExpectNear(c, 2, 1, 5, 1e-6);

    // An irregular hexagon: the centroid is not the vertex mean.
    const double px[6] = {0, 5, 7, 6, 2, -1}, py[6] = {0, -1, 2, 5, 6, 3};
    vector hex[6];
    for (int i = 0; i < 6; i++) hex[i] = V(static_cast<float>(px[i]), static_cast<float>(py[i]), 1);
    double area2 = 0, cx = 0, cy = 0;
    for (int i = 0; i < 6; i++) {
        const int j = (i + 1) % 6;
        const double cr = px[i] * py[j] - px[j] * py[i];
        area2 += cr;
        cx += (px[i] + px[j]) * cr;
        cy += (py[i] + py[j]) * cr;
    }
    EXPECT_NEAR(vm_GetCentroid(&c, hex, 6), area2 / 2, 1e-5);
    ExpectNear(c, cx / (3 * area2), cy / (3 * area2), 1, 1e-5);

    // In a coordinate plane the fast length of each fan normal is exact.
    vector cf;
    EXPECT_EQ(vm_GetCentroidFast(&cf, hex, 6), vm_GetCentroid(&c, hex, 6));
    ExpectNear(cf, c.x, c.y, c.z, 1e-6);
}

// Tilted so that each fan normal is along (1, 1, 0): the fast length reads
// 1 + 3/8 of sqrt(1/2) per unit, the same factor for every triangle, so the area
// scales and the centroid does not move.
TEST(Polygons, FastCentroidOnATiltedPlane) {
    vector quad[4] = {V(0, 0, 0), V(1, -1, 0), V(1, -1, 3), V(0, 0, 3)};
    vector c, cf;
    const float area = vm_GetCentroid(&c, quad, 4);
    const float fast = vm_GetCentroidFast(&cf, quad, 4);
    EXPECT_NEAR(area, 3 * std::sqrt(2.0), 1e-5);
    EXPECT_NEAR(fast, area * 1.375 / std::sqrt(2.0), 1e-5);
    ExpectNear(c, 0.5, -0.5, 1.5, 1e-6);
    ExpectNear(cf, 0.5, -0.5, 1.5, 1e-6);
}

TEST(BoundingSphere, GrowsTowardsAnOutsidePoint) {
    // Starts from the x pair, centre 0 radius 1; (0, 1.5, 0) lies outside, so the
    // radius becomes (1 + 1.5) / 2 and the centre moves 1.5 - 1.25 towards it.
    vector pts[3] = {V(-1, 0, 0), V(1, 0, 0), V(0, 1.5f, 0)};
    vector c;
    EXPECT_EQ(vm_ComputeBoundingSphere(&c, pts, 3), 1.25f);
    ExpectVec(c, 0, 0.25f, 0);
}

TEST(BoundingSphere, EarliestExtremeWinsATie) {
    // Points 0 and 1 share the smallest x. Taking point 0 makes the x pair (0, 2)
    // the widest, centre (1.5, 0, 0) radius 1.5, which then grows to take in point
    // 1: radius 2, centre moved 0.5/2.5 of the way towards it. Taking the last of
    // equal points instead starts from another pair and ends elsewhere.
    vector pts[3] = {V(0, 0, 0), V(0, 2, 0), V(3, 0, 0)};
    vector c;
    EXPECT_NEAR(vm_ComputeBoundingSphere(&c, pts, 3), 2.0, 1e-6);
    ExpectNear(c, 1.2, 0.4, 0, 1e-6);
}

TEST(BoundingSphere, ContainsEveryPoint) {
    mtest::Lcg rng(2024);
    for (int set = 0; set < 200; set++) {
        vector pts[40];
        const int n = 2 + static_cast<int>(rng.Next() % 39);
        for (int i = 0; i < n; i++) pts[i] = rng.Vec(-50, 50);
        vector c;
        const float r = vm_ComputeBoundingSphere(&c, pts, n);
        double widest = 0;
        for (int i = 0; i < n; i++) {
            const double d = vm_VectorDistance(&pts[i], &c);
            ASSERT_LE(d, r * (1 + 1e-5)) << "set " << set << " point " << i;
            widest = std::fmax(widest, d);
        }
        ASSERT_GE(widest, r * (1 - 1e-5));  // and touches its farthest point
    }
}

}  // namespace
