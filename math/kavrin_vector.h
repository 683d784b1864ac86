// Vector, matrix and fixed-angle operations. Everything is single precision except
// angles (unsigned 16-bit fractions of a turn) and fix (16.16 fixed point).
//
// A vector that stands alone is a row. vm_MatrixMulVector takes a world vector into
// the matrix's local frame (dot product with each row); vm_VectorMulTMatrix takes a
// local vector back to world (rows weighted by the components).
//
// Pointer arguments point to caller-owned storage. vm_CrossProduct,
// vm_MatrixMulVector, vm_VectorMulTMatrix, vm_MatrixMul and vm_MatrixMulTMatrix write
// their result element by element while still reading the inputs: the output must
// not be one of the inputs. The component-wise functions may write in place.
#pragma once

#include "vecmat_external.h"

// Lookup tables, zero until InitMathTables fills them.
// sincos_table[i] is the sine of i/256 of a turn; 256..320 repeat the first quarter
// turn so the cosine can be read 64 entries on and interpolation can read i+1.
extern float sincos_table[321];
// Entry i (0..255) is the arc sine / arc cosine of i/256 as an angle; entry 256
// repeats entry 255.
extern angle asin_table[257];
extern angle acos_table[257];

// ---- angles and fixed point ----

// Fills the three tables, then seeds rand() with the calendar time in seconds.
void InitMathTables();

float FixSin(angle a);      // interpolated
float FixCos(angle a);      // interpolated, 64 entries further on
float FixSinFast(angle a);  // nearest entry; 0xFF80 and up wrap to entry 0
float FixCosFast(angle a);

// Round to nearest, ties to even, by adding 2^23 + 2^11 and reading the mantissa.
// Meaningful for -2048 <= x < 8386559.5.
int FloatRound(float x);
// The same on x * 65536; meaningful for -0.03125 <= x < 127.96875 (see FloatRound).
fix FloatToFixFast(float x);

angle FixAsin(float v);
angle FixAcos(float v);
angle FixAtan2(float cos, float sin);

fix FixCeil(fix num);
fix FixFloor(fix num);

// Either pointer may be null.
void vm_SinCos(angle a, float* s, float* c);

// ---- vectors ----

void vm_MakeZero(vector* v);
void vm_AddVectors(vector* result, vector* a, vector* b);
void vm_SubVectors(vector* result, const vector* a, const vector* b);
void vm_AverageVector(vector* a, int num);
void vm_ScaleVector(vector* d, vector* v, float s);
void vm_ScaleAddVector(vector* d, vector* p, vector* v, float s);
void vm_DivVector(vector* dest, vector* src, float n);
float vm_DotProduct(vector* u, vector* v);
float vm_Dot3Vector(float x, float y, float z, vector* v);
void vm_CrossProduct(vector* dest, vector* u, vector* v);

float vm_GetMagnitude(vector* a);
float vm_GetMagnitudeFast(vector* v);
// Zero vector: becomes (1, 0, 0), returns 0.
float vm_VectorNormalize(vector* a);
// Zero vector: stays (0, 0, 0), returns 0.
float vm_VectorNormalizeFast(vector* a);
float vm_VectorDistance(const vector* a, const vector* b);
float vm_VectorDistanceQuick(vector* a, vector* b);
float vm_GetNormalizedDir(vector* dest, vector* end, vector* start);
float vm_GetNormalizedDirFast(vector* dest, vector* end, vector* start);

// n = (b - a) x (c - b), not normalised.
void vm_GetPerp(vector* n, vector* a, vector* b, vector* c);
// Unit normal of the triangle; returns the length before normalising.
float vm_GetNormal(vector* n, vector* v0, vector* v1, vector* v2);
float vm_DistToPlane(vector* checkp, vector* norm, vector* planep);
// Run over rise, (x2 - x1) / (y2 - y1); 0 for a zero rise.
float vm_GetSlope(float x1, float y1, float x2, float y2);
// Components in order x, y, z, each rand() - 16383; not normalised.
void vm_MakeRandomVector(vector* vec);

angle vm_DeltaAngVec(vector* v0, vector* v1, vector* fvec);
angle vm_DeltaAngVecNorm(vector* v0, vector* v1, vector* fvec);

// Area-weighted centroid of a planar polygon of nv >= 3 vertices; returns the area.
float vm_GetCentroid(vector* centroid, vector* src, int nv);
float vm_GetCentroidFast(vector* centroid, vector* src, int nv);
// Writes the centre, returns the radius (num_verts >= 1).
float vm_ComputeBoundingSphere(vector* center, vector* vecs, int num_verts);

// ---- matrices ----

void vm_ClearMatrix(matrix* dest);
void vm_MakeIdentity(matrix* dest);
void vm_MakeInverseMatrix(matrix* dest);
void vm_TransposeMatrix(matrix* m);
void vm_MatrixMulVector(vector* result, vector* v, matrix* m);
void vm_VectorMulTMatrix(vector* result, vector* v, matrix* m);
void vm_MatrixMul(matrix* dest, matrix* src0, matrix* src1);
void vm_MatrixMulTMatrix(matrix* dest, matrix* src0, matrix* src1);
float calc_det_value(matrix* det);

void vm_SinCosToMatrix(matrix* m, float sinp, float cosp, float sinb, float cosb, float sinh, float cosh);
void vm_AnglesToMatrix(matrix* m, angle p, angle h, angle b);
// v must be of unit length.
void vm_VectorAngleToMatrix(matrix* m, vector* v, angle a);
// At least one of the three hints must be given.
void vm_VectorToMatrix(matrix* m, vector* fvec, vector* uvec, vector* rvec);
void DoVectorToMatrix(matrix* m, vector* fvec, vector* uvec, vector* rvec);
void vm_Orthogonalize(matrix* m);
angvec* vm_ExtractAnglesFromMatrix(angvec* a, matrix* m);

// ---- operators ----

inline vector operator+(vector a, vector b) {
    vector r;
    r.x = a.x + b.x;
    r.y = a.y + b.y;
    r.z = a.z + b.z;
    return r;
}

inline vector operator+=(vector& a, vector b) {
    a.x += b.x;
    a.y += b.y;
    a.z += b.z;
    return a;
}

inline vector operator-(vector a, vector b) {
    vector r;
    r.x = a.x - b.x;
    r.y = a.y - b.y;
    r.z = a.z - b.z;
    return r;
}

inline vector operator-(vector a) {
    vector r;
    r.x = a.x * -1.0f;
    r.y = a.y * -1.0f;
    r.z = a.z * -1.0f;
    return r;
}

// Dot product.
inline float operator*(vector u, vector v) { return u.x * v.x + u.y * v.y + u.z * v.z; }

// Scale; there is deliberately no form with the scalar on the left.
inline vector operator*(vector v, float s) {
    vector r;
    r.x = v.x * s;
    r.y = v.y * s;
    r.z = v.z * s;
    return r;
}

inline vector operator/(vector src, float n) {
    vector r;
    r.x = src.x / n;
    r.y = src.y / n;
    r.z = src.z / n;
    return r;
}

inline vector operator/=(vector& src, float n) {
    src.x /= n;
    src.y /= n;
    src.z /= n;
    return src;
}

// Cross product.
inline vector operator^(vector u, vector v) {
    vector r;
    r.x = u.y * v.z - u.z * v.y;
    r.y = u.z * v.x - u.x * v.z;
    r.z = u.x * v.y - u.y * v.x;
    return r;
}

// Same as vm_MatrixMul; the operands are copies, so any arguments are safe.
inline matrix operator*(matrix src0, matrix src1) {
    matrix r;
    vm_MatrixMul(&r, &src0, &src1);
    return r;
}

inline matrix operator*=(matrix& src0, matrix src1) {
    src0 = src0 * src1;
    return src0;
}
