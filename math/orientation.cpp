// Orientation matrices from angles, from a direction and bank, from axis hints, and
// back to angles.
#include <cmath>

#include "kavrin_vector.h"

void vm_SinCosToMatrix(matrix* m, float sinp, float cosp, float sinb, float cosb, float sinh, float cosh) {
    const float sbsh = sinb * sinh;
    const float cbch = cosb * cosh;
    const float cbsh = cosb * sinh;
    const float sbch = sinb * cosh;

    m->rvec.x = sinp * sbsh + cbch;
    m->rvec.y = sinb * cosp;
    m->rvec.z = sinp * sbch - cbsh;

    m->uvec.x = sinp * cbsh - sbch;
    m->uvec.y = cosb * cosp;
    m->uvec.z = sinp * cbch + sbsh;

    m->fvec.x = sinh * cosp;
    m->fvec.y = -sinp;
    m->fvec.z = cosh * cosp;
}

// Interpolated sines throughout, not the Fast ones.
void vm_AnglesToMatrix(matrix* m, angle p, angle h, angle b) {
    vm_SinCosToMatrix(m, FixSin(p), FixCos(p), FixSin(b), FixCos(b), FixSin(h), FixCos(h));
}

// v must be of unit length: pitch comes from its height, heading from its
// horizontal part.
void vm_VectorAngleToMatrix(matrix* m, vector* v, angle a) {
    const float sinb = FixSin(a);
    const float cosb = FixCos(a);
    const float sinp = -v->y;
    const double sp = sinp;
    const float cosp = static_cast<float>(std::sqrt(1.0 - sp * sp));
    float sinh, cosh;
    if (cosp != 0) {
        sinh = v->x / cosp;
        cosh = v->z / cosp;
    } else {
        // Straight up or down: any heading will do.
        sinh = 0;
        cosh = 1;
    }
    vm_SinCosToMatrix(m, sinp, cosp, sinb, cosb, sinh, cosh);
}

namespace {

// Right and up axes from an already normalised forward axis alone.
void AxesFromForward(matrix* m) {
    if (m->fvec.x == 0 && m->fvec.z == 0) {
        // Looking straight up or down: no horizontal heading to build on.
        m->rvec.x = 1;
        m->rvec.y = 0;
        m->rvec.z = 0;
        m->uvec.x = 0;
        m->uvec.y = 0;
        m->uvec.z = m->fvec.y < 0 ? 1.0f : -1.0f;
        return;
    }
    // Level right axis: forward's horizontal part turned a quarter about y.
    m->rvec.x = m->fvec.z;
    m->rvec.y = 0;
    m->rvec.z = -m->fvec.x;
    vm_VectorNormalize(&m->rvec);
    vm_CrossProduct(&m->uvec, &m->fvec, &m->rvec);
}

}  // namespace

void DoVectorToMatrix(matrix* m, vector* fvec, vector* uvec, vector* rvec) {
    m->fvec = *fvec;
    // A zero forward axis leaves fvec (1, 0, 0) and the other rows as they were.
    if (vm_VectorNormalize(&m->fvec) == 0) return;

    if (uvec) {
        // The up hint wins; a right hint is ignored.
        m->uvec = *uvec;
        if (vm_VectorNormalize(&m->uvec) != 0) {
            vm_CrossProduct(&m->rvec, &m->uvec, &m->fvec);
            if (vm_VectorNormalize(&m->rvec) != 0) {
                vm_CrossProduct(&m->uvec, &m->fvec, &m->rvec);
                return;
            }
        }
    } else if (rvec) {
        m->rvec = *rvec;
        if (vm_VectorNormalize(&m->rvec) != 0) {
            vm_CrossProduct(&m->uvec, &m->fvec, &m->rvec);
            if (vm_VectorNormalize(&m->uvec) != 0) {
                vm_CrossProduct(&m->rvec, &m->uvec, &m->fvec);
                return;
            }
        }
    }
    // No usable hint: a zero hint, a hint parallel to forward, or none at all.
    AxesFromForward(m);
}

void vm_VectorToMatrix(matrix* m, vector* fvec, vector* uvec, vector* rvec) {
    if (fvec) {
        DoVectorToMatrix(m, fvec, uvec, rvec);
        return;
    }
    // Build with the given axis in the forward slot, then rotate the rows back into
    // place keeping the result right-handed. The scratch matrix starts cleared so a
    // zero hint gives defined rows.
    matrix t;
    vm_ClearMatrix(&t);
    if (uvec) {
        DoVectorToMatrix(&t, uvec, nullptr, rvec);
        m->fvec = -t.uvec;
        m->uvec = t.fvec;
        m->rvec = t.rvec;
    } else if (rvec) {
        DoVectorToMatrix(&t, rvec, nullptr, nullptr);
        m->fvec = -t.rvec;
        m->uvec = t.uvec;
        m->rvec = t.fvec;
    }
    // With no hint at all there is nothing to build; m is left untouched.
}

void vm_Orthogonalize(matrix* m) {
    if (vm_VectorNormalize(&m->fvec) == 0) return;

    vm_CrossProduct(&m->rvec, &m->uvec, &m->fvec);
    if (vm_VectorNormalize(&m->rvec) == 0) {
        // uvec was zero or along fvec: rebuild from the forward axis alone.
        vm_VectorToMatrix(m, &m->fvec, nullptr, nullptr);
        return;
    }
    vm_CrossProduct(&m->uvec, &m->fvec, &m->rvec);
}

angvec* vm_ExtractAnglesFromMatrix(angvec* a, matrix* m) {
    angle h;
    if (m->fvec.x == 0 && m->fvec.z == 0)
        h = 0;
    else
        h = FixAtan2(m->fvec.z, m->fvec.x);

    // cos(pitch), from whichever horizontal component is the better conditioned.
    const float sh = FixSin(h);
    const float ch = FixCos(h);
    float cp;
    if (std::fabs(sh) > std::fabs(ch))
        cp = m->fvec.x / sh;
    else
        cp = m->fvec.z / ch;

    angle p;
    if (cp == 0 && m->fvec.y == 0)
        p = 0;
    else
        p = FixAtan2(cp, -m->fvec.y);

    angle b;
    if (cp == 0) {
        b = 0;
    } else {
        const float sb = m->rvec.y / cp;
        const float cb = m->uvec.y / cp;
        if (sb == 0 && cb == 0)
            b = 0;
        else
            b = FixAtan2(cb, sb);
    }

    a->p = p;
    a->h = h;
    a->b = b;
    return a;
}
