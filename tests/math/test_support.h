// Helpers shared by the math library tests.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>

#include "kavrin_vector.h"

namespace mtest {

inline vector V(float x, float y, float z) {
    vector v;
    v.x = x;
    v.y = y;
    v.z = z;
    return v;
}

inline matrix M(vector r, vector u, vector f) {
    matrix m;
    m.rvec = r;
    m.uvec = u;
    m.fvec = f;
    return m;
}

inline uint32_t Bits(float f) {
    uint32_t b;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

inline float FromBits(uint32_t b) {
    float f;
    std::memcpy(&f, &b, sizeof f);
    return f;
}

inline bool SameBits(const vector& a, const vector& b) { return std::memcmp(&a, &b, sizeof a) == 0; }
inline bool SameBits(const matrix& a, const matrix& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Reference rounding to nearest with ties to even, independent of the FPU's mode.
inline long long RoundHalfEven(double d) {
    const double lo = std::floor(d);
    const double frac = d - lo;
    long long r = static_cast<long long>(lo);
    if (frac > 0.5 || (frac == 0.5 && (r & 1) != 0)) r++;
    return r;
}

// Signed distance between two angles, in -32768..32767.
inline int AngleDiff(angle a, angle b) { return static_cast<int16_t>(static_cast<uint16_t>(a - b)); }

inline double Dot(const vector& a, const vector& b) {
    return static_cast<double>(a.x) * b.x + static_cast<double>(a.y) * b.y + static_cast<double>(a.z) * b.z;
}

// A small deterministic generator: the C library's rand() differs between the two
// builds' run-time libraries, so tests that must agree across builds use this.
class Lcg {
public:
    explicit Lcg(uint32_t seed) : state_(seed) {}
    uint32_t Next() {
        state_ = state_ * 1664525u + 1013904223u;
        return state_;
    }
    // Uniform in [lo, hi), from the top 24 bits.
    float Uniform(float lo, float hi) {
        const double u = (Next() >> 8) / 16777216.0;
        return static_cast<float>(lo + (hi - lo) * u);
    }
    vector Vec(float lo, float hi) {
        vector v;
        v.x = Uniform(lo, hi);
        v.y = Uniform(lo, hi);
        v.z = Uniform(lo, hi);
        return v;
    }

private:
    uint32_t state_;
};

// The tables are filled once per test program; tests that read them call this.
inline void EnsureTables() {
    static bool done = false;
    if (!done) {
        InitMathTables();
        done = true;
    }
}

}  // namespace mtest
