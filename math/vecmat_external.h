// The plain records of the math library: fixed angles, 16.16 fixed point, vectors,
// matrices and angle triples. They cross the host boundary inside other records, so
// their sizes and field orders are fixed; they are copied member-wise and have no
// constructors.
#pragma once

#include <cstddef>
#include <cstdint>

// 65536 units are one full turn (0x4000 a quarter, 0x8000 a half); arithmetic wraps.
typedef uint16_t angle;

// 16.16 fixed point: high 16 bits integer part, low 16 bits fraction (65536 = 1.0).
typedef int32_t fix;

struct vector {
    float x, y, z;
};

// Four floats; kat_pad only completes the record and is never read.
struct vector4 {
    float x, y, z, kat_pad;
};

// Same layout as vector, indexable.
struct vector_array {
    float xyz[3];
};

// An orientation: the rows are the right, up and forward axes in world coordinates.
struct matrix {
    vector rvec, uvec, fvec;
};

struct matrix4 {
    vector4 rvec, uvec, fvec;
};

// Pitch, heading, bank.
struct angvec {
    angle p, h, b;
};

static_assert(sizeof(angle) == 2, "angle is 16 bits");
static_assert(sizeof(fix) == 4, "fix is 32 bits");
static_assert(sizeof(vector) == 12, "vector layout");
static_assert(sizeof(vector4) == 16, "vector4 layout");
static_assert(sizeof(vector_array) == 12, "vector_array layout");
static_assert(sizeof(matrix) == 36, "matrix layout");
static_assert(sizeof(matrix4) == 48, "matrix4 layout");
static_assert(sizeof(angvec) == 6, "angvec layout");
static_assert(offsetof(vector, z) == 8 && offsetof(vector4, kat_pad) == 12, "vector field order");
static_assert(offsetof(matrix, uvec) == 12 && offsetof(matrix, fvec) == 24, "matrix row order");
static_assert(offsetof(matrix4, uvec) == 16 && offsetof(matrix4, fvec) == 32, "matrix4 row order");
static_assert(offsetof(angvec, h) == 2 && offsetof(angvec, b) == 4, "angvec field order");
