// Component-wise vector arithmetic, products, lengths and normalisation.
#include <cmath>
#include <cstdlib>

#include "kavrin_vector.h"
#include "random_draw.h"

void vm_MakeZero(vector* v) { v->x = v->y = v->z = 0; }

void vm_AddVectors(vector* result, vector* a, vector* b) {
    result->x = a->x + b->x;
    result->y = a->y + b->y;
    result->z = a->z + b->z;
}

void vm_SubVectors(vector* result, const vector* a, const vector* b) {
    result->x = a->x - b->x;
    result->y = a->y - b->y;
    result->z = a->z - b->z;
}

// A zero count is not guarded and gives infinities or NaNs.
void vm_AverageVector(vector* a, int num) {
    const float n = static_cast<float>(num);
    a->x /= n;
    a->y /= n;
    a->z /= n;
}

void vm_ScaleVector(vector* d, vector* v, float s) {
    d->x = v->x * s;
    d->y = v->y * s;
    d->z = v->z * s;
}

void vm_ScaleAddVector(vector* d, vector* p, vector* v, float s) {
    d->x = p->x + v->x * s;
    d->y = p->y + v->y * s;
    d->z = p->z + v->z * s;
}

void vm_DivVector(vector* dest, vector* src, float n) {
    dest->x = src->x / n;
    dest->y = src->y / n;
    dest->z = src->z / n;
}

float vm_DotProduct(vector* u, vector* v) { return u->x * v->x + u->y * v->y + u->z * v->z; }

float vm_Dot3Vector(float x, float y, float z, vector* v) { return x * v->x + y * v->y + z * v->z; }

// dest must not be u or v: dest.x is written before u and v are read for y and z.
void vm_CrossProduct(vector* dest, vector* u, vector* v) {
    dest->x = u->y * v->z - u->z * v->y;
    dest->y = u->z * v->x - u->x * v->z;
    dest->z = u->x * v->y - u->y * v->x;
}

float vm_GetMagnitude(vector* a) {
    // The squared length is summed in double and rounded to float before the root.
    const double x = a->x, y = a->y, z = a->z;
    const float sq = static_cast<float>(x * x + y * y + z * z);
    return static_cast<float>(std::sqrt(static_cast<double>(sq)));
}

// largest + 3/8 middle + 3/16 smallest of the absolute components: no square root.
float vm_GetMagnitudeFast(vector* v) {
    float a = std::fabs(v->x);
    float b = std::fabs(v->y);
    float c = std::fabs(v->z);
    float tmp;
    if (a < b) {
        tmp = a;
        a = b;
        b = tmp;
    }
    if (b < c) {
        tmp = b;
        b = c;
        c = tmp;
        if (a < b) {
            tmp = a;
            a = b;
            b = tmp;
        }
    }
    const float t = static_cast<float>(b / 4.0 + c / 8.0);
    return a + t + t / 2;
}

float vm_VectorNormalize(vector* a) {
    const float m = vm_GetMagnitude(a);
    if (m > 0) {
        a->x /= m;
        a->y /= m;
        a->z /= m;
        return m;
    }
    // A zero (or NaN) vector gets a usable direction.
    a->x = 1;
    a->y = 0;
    a->z = 0;
    return 0;
}

float vm_VectorNormalizeFast(vector* a) {
    const float m = vm_GetMagnitudeFast(a);
    if (m == 0) {
        // Unlike vm_VectorNormalize, the zero vector stays zero.
        a->x = a->y = a->z = 0;
        return 0;
    }
    a->x /= m;
    a->y /= m;
    a->z /= m;
    return m;
}

float vm_VectorDistance(const vector* a, const vector* b) {
    vector d;
    vm_SubVectors(&d, a, b);
    return vm_GetMagnitude(&d);
}

float vm_VectorDistanceQuick(vector* a, vector* b) {
    vector d;
    vm_SubVectors(&d, a, b);
    return vm_GetMagnitudeFast(&d);
}

float vm_GetNormalizedDir(vector* dest, vector* end, vector* start) {
    vm_SubVectors(dest, end, start);
    return vm_VectorNormalize(dest);
}

float vm_GetNormalizedDirFast(vector* dest, vector* end, vector* start) {
    vm_SubVectors(dest, end, start);
    return vm_VectorNormalizeFast(dest);
}

// Each component in -16383..16384; separate statements so x, y, z take successive
// values in that order.
void vm_MakeRandomVector(vector* vec) {
    vec->x = static_cast<float>(RandomDraw() - 16383);
    vec->y = static_cast<float>(RandomDraw() - 16383);
    vec->z = static_cast<float>(RandomDraw() - 16383);
}
