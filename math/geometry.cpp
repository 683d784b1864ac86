// Planes, slopes, angles between directions, polygon centroids and bounding spheres.
#include <cmath>

#include "kavrin_vector.h"

void vm_GetPerp(vector* n, vector* a, vector* b, vector* c) {
    vector e0, e1;
    vm_SubVectors(&e0, b, a);
    vm_SubVectors(&e1, c, b);
    vm_CrossProduct(n, &e0, &e1);
}

float vm_GetNormal(vector* n, vector* v0, vector* v1, vector* v2) {
    vm_GetPerp(n, v0, v1, v2);
    return vm_VectorNormalize(n);
}

float vm_DistToPlane(vector* checkp, vector* norm, vector* planep) {
    vector t;
    vm_SubVectors(&t, checkp, planep);
    return vm_DotProduct(&t, norm);
}

float vm_GetSlope(float x1, float y1, float x2, float y2) {
    const float rise = y2 - y1;
    if (rise == 0) return 0;
    return (x2 - x1) / rise;
}

angle vm_DeltaAngVecNorm(vector* v0, vector* v1, vector* fvec) {
    angle a = FixAcos(vm_DotProduct(v0, v1));
    if (fvec) {
        // The sign comes from which side of fvec the turn from v0 to v1 lies.
        vector t;
        vm_CrossProduct(&t, v0, v1);
        if (vm_DotProduct(&t, fvec) < 0) a = static_cast<angle>(-a);
    }
    return a;
}

angle vm_DeltaAngVec(vector* v0, vector* v1, vector* fvec) {
    vector t0 = *v0;
    vector t1 = *v1;
    vm_VectorNormalize(&t0);
    vm_VectorNormalize(&t1);
    return vm_DeltaAngVecNorm(&t0, &t1, fvec);
}

namespace {

typedef float (*Magnitude)(vector*);

float FanTriangleArea(vector* src, int i, Magnitude mag) {
    vector perp;
    vm_GetPerp(&perp, &src[0], &src[i], &src[i + 1]);
    return mag(&perp) / 2;
}

// Fans the polygon from src[0] into triangles (0, i, i+1) and weights each
// triangle's vertex mean by its share of the total area. A zero total area is not
// guarded.
float Centroid(vector* centroid, vector* src, int nv, Magnitude mag) {
    vm_MakeZero(centroid);

    float total = FanTriangleArea(src, 1, mag);
    for (int i = 2; i <= nv - 2; i++) total += FanTriangleArea(src, i, mag);

    for (int i = 1; i <= nv - 2; i++) {
        const float a = FanTriangleArea(src, i, mag);
        const vector mean = (src[0] + src[i] + src[i + 1]) / 3;
        *centroid += mean * (a / total);
    }
    return total;
}

}  // namespace

float vm_GetCentroid(vector* centroid, vector* src, int nv) {
    return Centroid(centroid, src, nv, vm_GetMagnitude);
}

float vm_GetCentroidFast(vector* centroid, vector* src, int nv) {
    return Centroid(centroid, src, nv, vm_GetMagnitudeFast);
}

float vm_ComputeBoundingSphere(vector* center, vector* vecs, int num_verts) {
    // Extreme points per axis; strict comparisons keep the earliest of equals.
    int min_x = 0, max_x = 0, min_y = 0, max_y = 0, min_z = 0, max_z = 0;
    for (int i = 1; i < num_verts; i++) {
        const vector& p = vecs[i];
        if (p.x < vecs[min_x].x) min_x = i;
        if (p.x > vecs[max_x].x) max_x = i;
        if (p.y < vecs[min_y].y) min_y = i;
        if (p.y > vecs[max_y].y) max_y = i;
        if (p.z < vecs[min_z].z) min_z = i;
        if (p.z > vecs[max_z].z) max_z = i;
    }

    const float dx = vm_VectorDistance(&vecs[min_x], &vecs[max_x]);
    const float dy = vm_VectorDistance(&vecs[min_y], &vecs[max_y]);
    const float dz = vm_VectorDistance(&vecs[min_z], &vecs[max_z]);

    // Start from the most distant of the three pairs.
    int lo, hi;
    float span;
    if (dx > dy) {
        if (dx > dz) {
            lo = min_x, hi = max_x, span = dx;
        } else {
            lo = min_z, hi = max_z, span = dz;
        }
    } else if (dy > dz) {
        lo = min_y, hi = max_y, span = dy;
    } else {
        lo = min_z, hi = max_z, span = dz;
    }
    *center = (vecs[lo] + vecs[hi]) / 2;
    float r = span / 2;

    // Grow the sphere just enough to take in each point outside it: the new sphere
    // touches the old one's far side and the point.
    for (int i = 0; i < num_verts; i++) {
        const vector d = vecs[i] - *center;
        const float q = d * d;
        if (q > r * r) {
            const float dist = static_cast<float>(std::sqrt(static_cast<double>(q)));
            r = (r + dist) / 2;
            *center += d * (dist - r) / dist;
        }
    }
    return r;
}
