// Matrix construction, transposition, products and determinant.
#include "kavrin_vector.h"

void vm_ClearMatrix(matrix* dest) {
    vm_MakeZero(&dest->rvec);
    vm_MakeZero(&dest->uvec);
    vm_MakeZero(&dest->fvec);
}

void vm_MakeIdentity(matrix* dest) {
    vm_ClearMatrix(dest);
    dest->rvec.x = dest->uvec.y = dest->fvec.z = 1;
}

// The negated identity.
void vm_MakeInverseMatrix(matrix* dest) {
    vm_ClearMatrix(dest);
    dest->rvec.x = dest->uvec.y = dest->fvec.z = -1;
}

void vm_TransposeMatrix(matrix* m) {
    float t;
    t = m->rvec.y;
    m->rvec.y = m->uvec.x;
    m->uvec.x = t;
    t = m->rvec.z;
    m->rvec.z = m->fvec.x;
    m->fvec.x = t;
    t = m->uvec.z;
    m->uvec.z = m->fvec.y;
    m->fvec.y = t;
}

// World to local: the dot product of v with each row. result must not be v.
void vm_MatrixMulVector(vector* result, vector* v, matrix* m) {
    result->x = vm_DotProduct(v, &m->rvec);
    result->y = vm_DotProduct(v, &m->uvec);
    result->z = vm_DotProduct(v, &m->fvec);
}

// Local to world: v.x * rvec + v.y * uvec + v.z * fvec. result must not be v.
void vm_VectorMulTMatrix(vector* result, vector* v, matrix* m) {
    result->x = vm_Dot3Vector(m->rvec.x, m->uvec.x, m->fvec.x, v);
    result->y = vm_Dot3Vector(m->rvec.y, m->uvec.y, m->fvec.y, v);
    result->z = vm_Dot3Vector(m->rvec.z, m->uvec.z, m->fvec.z, v);
}

// Each row of dest is the same row of src1 used as weights over the rows of src0:
// element (R, c) is column c of src0 against row R of src1. dest must not be an
// input.
void vm_MatrixMul(matrix* dest, matrix* src0, matrix* src1) {
    dest->rvec.x = vm_Dot3Vector(src0->rvec.x, src0->uvec.x, src0->fvec.x, &src1->rvec);
    dest->rvec.y = vm_Dot3Vector(src0->rvec.y, src0->uvec.y, src0->fvec.y, &src1->rvec);
    dest->rvec.z = vm_Dot3Vector(src0->rvec.z, src0->uvec.z, src0->fvec.z, &src1->rvec);

    dest->uvec.x = vm_Dot3Vector(src0->rvec.x, src0->uvec.x, src0->fvec.x, &src1->uvec);
    dest->uvec.y = vm_Dot3Vector(src0->rvec.y, src0->uvec.y, src0->fvec.y, &src1->uvec);
    dest->uvec.z = vm_Dot3Vector(src0->rvec.z, src0->uvec.z, src0->fvec.z, &src1->uvec);

    dest->fvec.x = vm_Dot3Vector(src0->rvec.x, src0->uvec.x, src0->fvec.x, &src1->fvec);
    dest->fvec.y = vm_Dot3Vector(src0->rvec.y, src0->uvec.y, src0->fvec.y, &src1->fvec);
    dest->fvec.z = vm_Dot3Vector(src0->rvec.z, src0->uvec.z, src0->fvec.z, &src1->fvec);
}

// The product with src1 transposed: element (R, c) sums src0.k.c * src1.k.r over the
// rows k, r being R's position. dest must not be an input.
void vm_MatrixMulTMatrix(matrix* dest, matrix* src0, matrix* src1) {
    dest->rvec.x = src0->rvec.x * src1->rvec.x + src0->uvec.x * src1->uvec.x + src0->fvec.x * src1->fvec.x;
    dest->rvec.y = src0->rvec.y * src1->rvec.x + src0->uvec.y * src1->uvec.x + src0->fvec.y * src1->fvec.x;
    dest->rvec.z = src0->rvec.z * src1->rvec.x + src0->uvec.z * src1->uvec.x + src0->fvec.z * src1->fvec.x;

    dest->uvec.x = src0->rvec.x * src1->rvec.y + src0->uvec.x * src1->uvec.y + src0->fvec.x * src1->fvec.y;
    dest->uvec.y = src0->rvec.y * src1->rvec.y + src0->uvec.y * src1->uvec.y + src0->fvec.y * src1->fvec.y;
    dest->uvec.z = src0->rvec.z * src1->rvec.y + src0->uvec.z * src1->uvec.y + src0->fvec.z * src1->fvec.y;

    dest->fvec.x = src0->rvec.x * src1->rvec.z + src0->uvec.x * src1->uvec.z + src0->fvec.x * src1->fvec.z;
    dest->fvec.y = src0->rvec.y * src1->rvec.z + src0->uvec.y * src1->uvec.z + src0->fvec.y * src1->fvec.z;
    dest->fvec.z = src0->rvec.z * src1->rvec.z + src0->uvec.z * src1->uvec.z + src0->fvec.z * src1->fvec.z;
}

// Expanded along rvec and accumulated left to right in this fixed order.
float calc_det_value(matrix* det) {
    const vector& r = det->rvec;
    const vector& u = det->uvec;
    const vector& f = det->fvec;
    return r.x * u.y * f.z - r.x * u.z * f.y - r.y * u.x * f.z + r.y * u.z * f.x + r.z * u.x * f.y -
           r.z * u.y * f.x;
}
