// Matrix products, determinants and the orientation builders.
#include <cmath>

#include <gtest/gtest.h>

#include "test_support.h"

using mtest::M;
using mtest::SameBits;
using mtest::V;

namespace {

// Rows r = (1, 2, 3), u = (4, 5, 6), f = (7, 8, 10): no symmetry to hide a
// transposition, determinant -3.
matrix Sample() { return M(V(1, 2, 3), V(4, 5, 6), V(7, 8, 10)); }

matrix Random(mtest::Lcg& rng) { return M(rng.Vec(-4, 4), rng.Vec(-4, 4), rng.Vec(-4, 4)); }

const vector& Row(const matrix& m, int k) { return k == 0 ? m.rvec : k == 1 ? m.uvec : m.fvec; }
float Comp(const vector& v, int c) { return c == 0 ? v.x : c == 1 ? v.y : v.z; }

void ExpectNearVec(const vector& got, const vector& want, double tol) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
    EXPECT_NEAR(got.z, want.z, tol);
}

void ExpectNearMatrix(const matrix& got, const matrix& want, double tol) {
    for (int k = 0; k < 3; k++) ExpectNearVec(Row(got, k), Row(want, k), tol);
}

// Unit rows, pairwise perpendicular, right-handed (r x u = f).
void ExpectOrthonormal(matrix m, double tol) {
    for (int k = 0; k < 3; k++) EXPECT_NEAR(mtest::Dot(Row(m, k), Row(m, k)), 1.0, tol) << "row " << k;
    EXPECT_NEAR(mtest::Dot(m.rvec, m.uvec), 0.0, tol);
    EXPECT_NEAR(mtest::Dot(m.rvec, m.fvec), 0.0, tol);
    EXPECT_NEAR(mtest::Dot(m.uvec, m.fvec), 0.0, tol);
    EXPECT_NEAR(calc_det_value(&m), 1.0, tol);
}

double Cosine(const vector& a, const vector& b) {
    return mtest::Dot(a, b) / std::sqrt(mtest::Dot(a, a) * mtest::Dot(b, b));
}

TEST(Matrices, ConstructorsAndTranspose) {
    matrix m = Sample();
    vm_ClearMatrix(&m);
    EXPECT_TRUE(SameBits(m, M(V(0, 0, 0), V(0, 0, 0), V(0, 0, 0))));
    m = Sample();
    vm_MakeIdentity(&m);
    EXPECT_TRUE(SameBits(m, M(V(1, 0, 0), V(0, 1, 0), V(0, 0, 1))));
    m = Sample();
    vm_MakeInverseMatrix(&m);
    EXPECT_TRUE(SameBits(m, M(V(-1, 0, 0), V(0, -1, 0), V(0, 0, -1))));
    m = Sample();
    vm_TransposeMatrix(&m);
    EXPECT_TRUE(SameBits(m, M(V(1, 4, 7), V(2, 5, 8), V(3, 6, 10))));
}

TEST(Matrices, VectorIntoAndOutOfTheFrame) {
    matrix m = Sample();
    vector v = V(1, 1, 2), r;
    vm_MatrixMulVector(&r, &v, &m);  // dot with each row
    EXPECT_TRUE(SameBits(r, V(9, 21, 35)));
    vm_VectorMulTMatrix(&r, &v, &m);  // rows weighted by the components
    EXPECT_TRUE(SameBits(r, V(19, 23, 29)));

    // With an orthonormal matrix the two are inverse to each other.
    vector f = V(1, -2, 5), u = V(3, 1, 0);
    matrix rot;
    vm_VectorToMatrix(&rot, &f, &u, nullptr);
    vector w = V(3, -7, 11), local, back;
    vm_MatrixMulVector(&local, &w, &rot);
    vm_VectorMulTMatrix(&back, &local, &rot);
    ExpectNearVec(back, w, 1e-5);
}

// dest.R = src1.R.x * src0.rvec + src1.R.y * src0.uvec + src1.R.z * src0.fvec.
TEST(Matrices, ProductRowsWeighTheFirstFactorsRows) {
    mtest::Lcg rng(17);
    for (int n = 0; n < 200; n++) {
        // Small integers keep every sum exact.
        matrix a, b;
        float* pa = &a.rvec.x;
        float* pb = &b.rvec.x;
        for (int i = 0; i < 9; i++) {
            pa[i] = static_cast<float>(static_cast<int>(rng.Next() % 19) - 9);
            pb[i] = static_cast<float>(static_cast<int>(rng.Next() % 19) - 9);
        }
        matrix d;
        vm_MatrixMul(&d, &a, &b);
        for (int R = 0; R < 3; R++)
            for (int c = 0; c < 3; c++) {
                double want = 0;
                for (int k = 0; k < 3; k++) want += Comp(Row(b, R), k) * Comp(Row(a, k), c);
                ASSERT_EQ(Comp(Row(d, R), c), want) << R << c;
            }
    }
}

TEST(Matrices, OperatorsMatchMatrixMul) {
    mtest::Lcg rng(23);
    for (int n = 0; n < 500; n++) {
        matrix a = Random(rng), b = Random(rng), d;
        vm_MatrixMul(&d, &a, &b);
        ASSERT_TRUE(SameBits(a * b, d));
        // Safe on the same object, since the operands are copies.
        matrix self;
        vm_MatrixMul(&self, &a, &a);
        ASSERT_TRUE(SameBits(a * a, self));

        matrix c = a;
        const matrix ret = (c *= b);
        ASSERT_TRUE(SameBits(c, d));
        ASSERT_TRUE(SameBits(ret, d));
    }
}

// The product with the second factor transposed is bit for bit the product with an
// explicitly transposed copy.
TEST(Matrices, MulTMatrixIsMulWithTranspose) {
    mtest::Lcg rng(29);
    for (int n = 0; n < 500; n++) {
        matrix a = Random(rng), b = Random(rng), bt = b, want, got;
        vm_TransposeMatrix(&bt);
        vm_MatrixMul(&want, &a, &bt);
        vm_MatrixMulTMatrix(&got, &a, &b);
        ASSERT_TRUE(SameBits(got, want)) << n;
    }
}

TEST(Matrices, Determinant) {
    matrix m = Sample();
    EXPECT_EQ(calc_det_value(&m), -3);
    vm_MakeIdentity(&m);
    EXPECT_EQ(calc_det_value(&m), 1);
    vm_MakeInverseMatrix(&m);
    EXPECT_EQ(calc_det_value(&m), -1);
    m = M(V(0, 1, 0), V(1, 0, 0), V(0, 0, 1));  // swapped rows
    EXPECT_EQ(calc_det_value(&m), -1);
    m = M(V(2, 0, 0), V(0, 3, 0), V(1, 1, 4));
    EXPECT_EQ(calc_det_value(&m), 24);
}

class Orientation : public ::testing::Test {
protected:
    void SetUp() override { mtest::EnsureTables(); }
};

// The axis conventions of pitch, heading and bank at a quarter turn each.
TEST_F(Orientation, QuarterTurns) {
    matrix m;
    vm_AnglesToMatrix(&m, 0, 0, 0);
    ExpectNearMatrix(m, M(V(1, 0, 0), V(0, 1, 0), V(0, 0, 1)), 0);
    vm_AnglesToMatrix(&m, 0, 0x4000, 0);  // heading: forward turns to +x
    ExpectNearMatrix(m, M(V(0, 0, -1), V(0, 1, 0), V(1, 0, 0)), 1e-6);
    vm_AnglesToMatrix(&m, 0x4000, 0, 0);  // pitch: forward turns to -y
    ExpectNearMatrix(m, M(V(1, 0, 0), V(0, 0, 1), V(0, -1, 0)), 1e-6);
    vm_AnglesToMatrix(&m, 0, 0, 0x4000);  // bank: right turns to +y
    ExpectNearMatrix(m, M(V(0, 1, 0), V(-1, 0, 0), V(0, 0, 1)), 1e-6);
}

// Angles to matrix and back over a grid with the pitch away from straight up and
// down (where heading and bank are one). Catches a swapped axis or a sign.
TEST_F(Orientation, AnglesRoundTrip) {
    // offsets off the table's 256-unit steps, where the interpolated and the
    // nearest-entry sines differ
    for (int p = -0x3800 + 0x29; p <= 0x3800; p += 0x380) {
        for (int h = 0x37; h < 0x10000; h += 0x0A00) {
            for (int b = 0x5B; b < 0x10000; b += 0x0B00) {
                matrix m;
                vm_AnglesToMatrix(&m, static_cast<angle>(p), static_cast<angle>(h), static_cast<angle>(b));
                // Each interpolated sine and cosine is up to 7.5e-5 short of the
                // unit circle, so the rows are that much short of unit length.
                ExpectOrthonormal(m, 4e-4);
                angvec a;
                ASSERT_EQ(vm_ExtractAnglesFromMatrix(&a, &m), &a);
                const int dp = std::abs(mtest::AngleDiff(a.p, static_cast<angle>(p)));
                const int dh = std::abs(mtest::AngleDiff(a.h, static_cast<angle>(h)));
                const int db = std::abs(mtest::AngleDiff(a.b, static_cast<angle>(b)));
                // Table steps leave a couple of units; a wrong sign or axis is off by
                // thousands.
                ASSERT_LE(dp, 4) << p << " " << h << " " << b;
                ASSERT_LE(dh, 4) << p << " " << h << " " << b;
                ASSERT_LE(db, 4) << p << " " << h << " " << b;
            }
        }
    }
}

// A direction and a bank give the matrix of the angles that direction came from.
TEST_F(Orientation, VectorAngleToMatrixMatchesAngles) {
    for (int p = -0x3C00 + 0x41; p <= 0x3C00; p += 0x600) {
        for (int h = 0x63; h < 0x10000; h += 0x1100) {
            for (int b = 0x75; b < 0x10000; b += 0x1300) {
                matrix want, got;
                vm_AnglesToMatrix(&want, static_cast<angle>(p), static_cast<angle>(h), static_cast<angle>(b));
                vector f = want.fvec;
                vm_VectorNormalize(&f);
                vm_VectorAngleToMatrix(&got, &f, static_cast<angle>(b));
                ExpectNearMatrix(got, want, 2e-4);
            }
        }
    }
    // Straight down: no heading to take from the vector.
    vector down = V(0, -1, 0);
    matrix m;
    vm_VectorAngleToMatrix(&m, &down, 0);
    ExpectNearMatrix(m, M(V(1, 0, 0), V(0, 0, 1), V(0, -1, 0)), 1e-6);
}

TEST_F(Orientation, VectorToMatrixFromHints) {
    mtest::Lcg rng(31);
    for (int n = 0; n < 300; n++) {
        vector f = rng.Vec(-5, 5), u = rng.Vec(-5, 5), r = rng.Vec(-5, 5);
        matrix m;
        SCOPED_TRACE(n);

        vm_VectorToMatrix(&m, &f, nullptr, nullptr);
        ExpectOrthonormal(m, 1e-5);
        EXPECT_NEAR(Cosine(m.fvec, f), 1.0, 1e-6);
        EXPECT_EQ(m.rvec.y, 0);  // level right axis

        vm_VectorToMatrix(&m, &f, &u, nullptr);
        ExpectOrthonormal(m, 1e-5);
        EXPECT_NEAR(Cosine(m.fvec, f), 1.0, 1e-6);
        EXPECT_GT(mtest::Dot(m.uvec, u), 0);  // up leans towards the hint
        EXPECT_NEAR(Cosine(m.rvec, u), 0.0, 1e-5);
        matrix with_r;
        vm_VectorToMatrix(&with_r, &f, &u, &r);  // the right hint is ignored
        EXPECT_TRUE(SameBits(with_r, m));

        vm_VectorToMatrix(&m, &f, nullptr, &r);
        ExpectOrthonormal(m, 1e-5);
        EXPECT_NEAR(Cosine(m.fvec, f), 1.0, 1e-6);
        EXPECT_GT(mtest::Dot(m.rvec, r), 0);
        EXPECT_NEAR(Cosine(m.uvec, r), 0.0, 1e-5);

        // Without a forward axis: the up hint is kept exactly, then the right one.
        vm_VectorToMatrix(&m, nullptr, &u, &r);
        ExpectOrthonormal(m, 1e-5);
        EXPECT_NEAR(Cosine(m.uvec, u), 1.0, 1e-6);
        EXPECT_GT(mtest::Dot(m.rvec, r), 0);

        vm_VectorToMatrix(&m, nullptr, &u, nullptr);
        ExpectOrthonormal(m, 1e-5);
        EXPECT_NEAR(Cosine(m.uvec, u), 1.0, 1e-6);

        vm_VectorToMatrix(&m, nullptr, nullptr, &r);
        ExpectOrthonormal(m, 1e-5);
        EXPECT_NEAR(Cosine(m.rvec, r), 1.0, 1e-6);
    }
}

// A single up or right hint names the whole frame: every row is fixed.
TEST_F(Orientation, VectorToMatrixFromOneUpOrRightHint) {
    const struct {
        const char* what;
        vector up, right;  // a zero vector: no such hint
        matrix want;
    } cases[] = {
        {"up (0, 1, 0)", V(0, 1, 0), V(0, 0, 0), {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
        {"right (1, 0, 0)", V(0, 0, 0), V(1, 0, 0), {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
        {"right (0, 0, 1)", V(0, 0, 0), V(0, 0, 1), {{0, 0, 1}, {0, 1, 0}, {-1, 0, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        matrix m;
        vector up = c.up, right = c.right;
        bool has_up = up.x != 0 || up.y != 0 || up.z != 0;
        vm_VectorToMatrix(&m, nullptr, has_up ? &up : nullptr, has_up ? nullptr : &right);
        const vector* got[] = {&m.rvec, &m.uvec, &m.fvec};
        const vector* want[] = {&c.want.rvec, &c.want.uvec, &c.want.fvec};
        for (int row = 0; row < 3; ++row) {
            EXPECT_EQ(got[row]->x, want[row]->x) << row;
            EXPECT_EQ(got[row]->y, want[row]->y) << row;
            EXPECT_EQ(got[row]->z, want[row]->z) << row;
        }
    }
}

// A hint that is zero or along the forward axis is no hint: the matrix is built
// from the forward axis alone.
TEST_F(Orientation, UnusableHintsFallBackToForwardOnly) {
    vector f = V(1, 2, -3), along = V(-2, -4, 6), zero = V(0, 0, 0);
    matrix want, m;
    vm_VectorToMatrix(&want, &f, nullptr, nullptr);
    for (vector* hint : {&along, &zero}) {
        vm_VectorToMatrix(&m, &f, hint, nullptr);
        EXPECT_TRUE(SameBits(m, want));
        vm_VectorToMatrix(&m, &f, nullptr, hint);
        EXPECT_TRUE(SameBits(m, want));
    }

    // A zero forward axis: fvec becomes (1, 0, 0), the other rows stay.
    matrix s = Sample();
    DoVectorToMatrix(&s, &zero, &f, nullptr);
    EXPECT_TRUE(SameBits(s, M(V(1, 2, 3), V(4, 5, 6), V(1, 0, 0))));
}

TEST_F(Orientation, Orthogonalize) {
    mtest::Lcg rng(37);
    for (int n = 0; n < 300; n++) {
        matrix m;
        vm_AnglesToMatrix(&m, static_cast<angle>(rng.Next()), static_cast<angle>(rng.Next()),
                          static_cast<angle>(rng.Next()));
        // Skew and stretch it.
        m.rvec = m.rvec * 1.5f + rng.Vec(-0.2f, 0.2f);
        m.uvec = m.uvec * 0.7f + rng.Vec(-0.2f, 0.2f);
        m.fvec = m.fvec * 3.0f + rng.Vec(-0.2f, 0.2f);
        const vector f = m.fvec, u = m.uvec;
        vm_Orthogonalize(&m);
        ExpectOrthonormal(m, 1e-5);
        EXPECT_NEAR(Cosine(m.fvec, f), 1.0, 1e-6) << n;  // forward keeps its direction
        EXPECT_GT(mtest::Dot(m.uvec, u), 0) << n;
    }

    // Zero forward axis: only fvec changes.
    matrix z = M(V(1, 2, 3), V(4, 5, 6), V(0, 0, 0));
    vm_Orthogonalize(&z);
    EXPECT_TRUE(SameBits(z, M(V(1, 2, 3), V(4, 5, 6), V(1, 0, 0))));

    // Up along forward: rebuilt from the forward axis alone.
    vector f = V(0, 0, 2);
    matrix want;
    vm_VectorToMatrix(&want, &f, nullptr, nullptr);
    matrix par = M(V(7, 7, 7), V(0, 0, -5), V(0, 0, 2));
    vm_Orthogonalize(&par);
    EXPECT_TRUE(SameBits(par, want));
}

TEST_F(Orientation, ExtractAnglesLookingStraightUpOrDown) {
    vector up = V(0, 1, 0), down = V(0, -1, 0);
    matrix m;
    angvec a;
    vm_VectorToMatrix(&m, &up, nullptr, nullptr);
    vm_ExtractAnglesFromMatrix(&a, &m);
    EXPECT_EQ(a.p, 0xC000);
    EXPECT_EQ(a.h, 0);
    EXPECT_EQ(a.b, 0);
    vm_VectorToMatrix(&m, &down, nullptr, nullptr);
    vm_ExtractAnglesFromMatrix(&a, &m);
    EXPECT_EQ(a.p, 0x4000);
    EXPECT_EQ(a.h, 0);
    EXPECT_EQ(a.b, 0);
}

}  // namespace
