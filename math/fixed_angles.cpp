// Sines, cosines and inverse trigonometry on 16-bit angles, read from the tables.
#include <cmath>

#include "kavrin_vector.h"

namespace {

// Linear interpolation between entries i and i+1 with an 8-bit fraction. The sum is
// formed in double and rounded to float once.
float Interpolate(int i, int f) {
    const double s0 = sincos_table[i];
    const double s1 = sincos_table[i + 1];
    return static_cast<float>(s0 + (s1 - s0) * f / 256);
}

// Arc table lookup for 0 <= |v| < 1: n is |v| in 16 fractional bits, its high byte
// picks the entry and its low byte interpolates towards the next. The step is a
// signed multiply and an arithmetic shift, so on the falling arc cosine table it
// rounds toward minus infinity. Entry 256 repeats 255, so |v| in [255/256, 1)
// gives the 255 value.
int ArcLookup(const angle* table, float av) {
    // av < 1 keeps n in 0..0xFFFF; a NaN takes n = 0 rather than an undefined
    // conversion.
    const int n = av < 1.0f ? static_cast<int>(av * 65536.0) : 0;
    const int i = (n >> 8) & 0xFF;
    const int f = n & 0xFF;
    const int lo = table[i];
    const int hi = table[i + 1];
    return lo + (((hi - lo) * f) >> 8);
}

}  // namespace

float FixSin(angle a) { return Interpolate(a >> 8, a & 0xFF); }

float FixCos(angle a) { return Interpolate((a >> 8) + 64, a & 0xFF); }

// Nearest of the 256 entries: from 0xFF80 on the index rounds to 256 and wraps to 0.
float FixSinFast(angle a) { return sincos_table[((a + 128) >> 8) & 0xFF]; }

float FixCosFast(angle a) { return sincos_table[(((a + 128) >> 8) & 0xFF) + 64]; }

angle FixAsin(float v) {
    const float av = std::fabs(v);
    if (av >= 1.0f) return v > 0 ? 0x4000 : 0xC000;
    const int t = ArcLookup(asin_table, av);
    if (v < 0) return static_cast<angle>(0x10000 - t);
    return static_cast<angle>(t);
}

angle FixAcos(float v) {
    const float av = std::fabs(v);
    if (av >= 1.0f) return v > 0 ? 0 : 0x8000;
    const int t = ArcLookup(acos_table, av);
    if (v < 0) return static_cast<angle>(0x8000 - t);
    return static_cast<angle>(t);
}

angle FixAtan2(float cos, float sin) {
    const float q = static_cast<float>(static_cast<double>(cos) * cos + static_cast<double>(sin) * sin);
    const float m = static_cast<float>(std::sqrt(static_cast<double>(q)));
    if (m == 0) return 0;

    // Read the flatter of the two curves: arc sine near the x axis, arc cosine near
    // the y axis and on the diagonals.
    if (std::fabs(cos) > std::fabs(sin)) {
        angle t = FixAsin(sin / m);
        if (cos < 0) t = static_cast<angle>(0x8000 - t);
        return t;
    }
    angle t = FixAcos(cos / m);
    if (sin < 0) t = static_cast<angle>(-t);
    return t;
}

void vm_SinCos(angle a, float* s, float* c) {
    if (s) *s = FixSin(a);
    if (c) *c = FixCos(a);
}
