// The sine, arc sine and arc cosine lookup tables.
#include <cmath>
#include <cstdlib>
#include <ctime>

#include "kavrin_vector.h"

namespace {
// pi and two pi as these decimals, not the full-precision constants: every table
// entry is defined by them.
const double kPi = 3.141592654;
const double kTwoPi = 6.283185308;
}  // namespace

// Static storage: all zero until InitMathTables runs.
float sincos_table[321];
angle asin_table[257];
angle acos_table[257];

void InitMathTables() {
    // Arithmetic in double; each float() below is a rounding point of the table
    // definition and is written as an explicit store to a float.
    for (int i = 0; i <= 320; i++) {
        const float r = static_cast<float>(2.0 * (i / 256.0) * kPi);
        sincos_table[i] = static_cast<float>(std::sin(static_cast<double>(r)));
    }

    for (int i = 0; i < 256; i++) {
        float s = static_cast<float>(std::asin(i / 256.0));
        float c = static_cast<float>(std::acos(i / 256.0));
        s = static_cast<float>(s / kTwoPi);
        c = static_cast<float>(c / kTwoPi);
        // Both products lie in [0, 16384]: the conversion truncates toward zero.
        asin_table[i] = static_cast<angle>(static_cast<int>(s * 65536.0));
        acos_table[i] = static_cast<angle>(static_cast<int>(c * 65536.0));
    }
    // The last entry holds the value at 255/256, not at 1.0, so that interpolation
    // from entry 255 is flat.
    asin_table[256] = asin_table[255];
    acos_table[256] = acos_table[255];

    srand(static_cast<unsigned>(time(nullptr)));
}
