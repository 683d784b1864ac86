#include "library_state.h"
#include "queries.h"
#include "random_draw.h"

static const int USER_FLAG_COUNT = 32;  // the bits of User_flags

float qUserVarValue(int varnum) { return valid_index(varnum, MAX_USER_VARS) ? User_vars[varnum] : 0.0f; }

int qUserVarValueInt(int varnum) {
    if (!valid_index(varnum, MAX_USER_VARS)) return 0;
    // the half is added in double: a float sum would round 0.49999997 up to 1
    return int(double(User_vars[varnum]) + 0.5);
}

bool qUserFlag(int flagnum) {
    if (!valid_index(flagnum, USER_FLAG_COUNT)) return false;
    return (unsigned(User_flags) >> flagnum & 1u) != 0;
}

float qMathAddFloat(float f0, float f1) { return f0 + f1; }
float qMathSubFloat(float f0, float f1) { return f0 - f1; }
float qMathMulFloat(float f0, float f1) { return f0 * f1; }
float qMathIntToFloat(int i) { return float(i); }
// Two's-complement wrap-around rather than undefined overflow.
int qMathAddInt(int f0, int f1) { return int(unsigned(f0) + unsigned(f1)); }
int qMathSubInt(int f0, int f1) { return int(unsigned(f0) - unsigned(f1)); }
float qMathPercentage(float f0, float f1) { return f0 * f1; }

float qMathAddPercent(float f0, float f1) {
    const float sum = f0 + f1;
    return sum > 1.0f ? 1.0f : sum;
}

float qMathSubPercent(float f0, float f1) {
    const float diff = f0 - f1;
    return diff < 0.0f ? 0.0f : diff;
}

bool qRandomChance(float prob) {
    // a zero chance must not disturb the generator's sequence
    if (prob == 0.0f) return false;
    return RandomDraw() / 32767.0 <= prob;
}

float qRandomValue(float low, float high) { return float((RandomDraw() / 32767.0) * (high - low) + low); }
