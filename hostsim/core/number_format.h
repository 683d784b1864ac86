// Number and text formatting of the trace. The trace must come out byte for byte the
// same from the win32 build (msvcrt) and the native build (glibc), whose printf float
// output differs, so floats are formatted here from their exact binary value:
//   - the digits are the fewest that name the value (for a float: the shortest
//     decimal that reads back as that float; for another double: 17 digits);
//   - fixed point with at most 6 decimals (rounded half to even), trailing zeros and
//     a bare point trimmed: 0.05f -> "0.05", -1.0f -> "-1", 30.0f -> "30",
//     1.0f / 3 -> "0.333333";
//   - exponent form when the magnitude is at least 1e15 or below 1e-6:
//     3.4028235e38, 1e38, 1e-45;
//   - "inf", "-inf", "nan"; negative zero is "-0".
#pragma once

#include <string>

#include "vecmat_external.h"

namespace hostsim {

std::string format_float(double value);
std::string format_int(long long value);
std::string format_hex(unsigned value);        // 0x followed by lower-case digits
std::string format_vector(const vector& v);    // (x, y, z)
std::string format_matrix(const matrix& m);    // ((r), (u), (f))

// Reads a decimal number ("-12", "0.05", "1e38", "inf", "nan") from text the same way
// in both builds (the C runtimes' strtod may round differently). Returns the number of
// characters used, 0 when the text does not start with a number.
size_t parse_number(const char* text, double* out);

// A text as a quoted string: \" \\ \n \r \t, every other byte below 0x20, 0x7f and
// every byte from 0x80 as \xNN (upper-case hex). Reads at most max_len bytes and stops
// at the first NUL; a null pointer is `null`.
std::string quote(const char* text, size_t max_len = size_t(-1));
// The same for a byte string that may hold NULs (they appear as \x00).
std::string quote_bytes(const std::string& bytes);

}  // namespace hostsim
