/*
 * Turns tape values into text and finds where two tapes part. The comparison works on width and
 * raw bits, and only a differing pair is formatted, so the text never decides equality.
 */
#include "tape.h"

#include <cstring>

#include "number_format.h"

namespace hostsim {

const char* tape_width_name(TapeWidth width) {
    switch (width) {
    case TapeWidth::Int: return "int";
    case TapeWidth::Byte: return "byte";
    case TapeWidth::Float: return "float";
    }
    return "?";
}

std::string format_tape_value(const TapeValue& v) {
    std::string s = tape_width_name(v.width);
    s += ' ';
    switch (v.width) {
    case TapeWidth::Int: return s + format_int(int32_t(v.bits));
    // The byte is stored zero-extended, so the narrowing brings its sign back: bits 255 print as
    // "byte -1".
    case TapeWidth::Byte: return s + format_int(int8_t(uint8_t(v.bits)));
    case TapeWidth::Float: {
        float f;
        memcpy(&f, &v.bits, sizeof f);
        return s + format_float(f);
    }
    }
    return s;
}

std::string first_tape_difference(const Tape& a, const Tape& b) {
    size_t n = a.values.size() < b.values.size() ? a.values.size() : b.values.size();
    for (size_t i = 0; i < n; ++i) {
        const TapeValue& x = a.values[i];
        const TapeValue& y = b.values[i];
        // Comparing bits tells 0.0 from -0.0 and lets a NaN equal an identical NaN.
        if (x.width != y.width || x.bits != y.bits)
            return "value " + format_int((long long)i + 1) + ": " + format_tape_value(x) + " vs " + format_tape_value(y);
    }
    if (a.values.size() != b.values.size())
        return "lengths " + format_int((long long)(a.values.size())) + " vs " + format_int((long long)(b.values.size()));
    return "";
}

}  // namespace hostsim
