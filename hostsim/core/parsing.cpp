// The small parsing and path helpers that every reader of the simulated host shares.
#include "parsing.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include "number_format.h"

namespace hostsim {

bool parse_int(const std::string& s, int& v) {
    if (s.empty()) return false;
    char* end = nullptr;
    long long x = strtoll(s.c_str(), &end, 0);
    if (*end != '\0' || x < -2147483648LL || x > 4294967295LL) return false;
    v = int(x);
    return true;
}

bool parse_decimal(const std::string& s, int lo, int hi, int& v) {
    const size_t digits = !s.empty() && s[0] == '-' ? 1 : 0;
    if (s.size() == digits || (s[digits] == '0' && s.size() > digits + 1) || (digits && s == "-0")) return false;
    long long x = 0;
    for (size_t i = digits; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9' || x > 100000000000LL) return false;  // past any int: no overflow
        x = x * 10 + (s[i] - '0');
    }
    if (digits) x = -x;
    if (x < lo || x > hi) return false;
    v = int(x);
    return true;
}

// A float as written; a finite number beyond the float range (1e39, 1e999) is refused
// rather than passed on as infinity.
bool parse_float(const std::string& s, float& v) {
    double d = 0;
    if (s.empty() || parse_number(s.c_str(), &d) != s.size()) return false;
    const float f = float(d);
    if (std::isinf(f) && s.find("inf") == std::string::npos) return false;
    v = f;
    return true;
}

bool parse_floats(const std::string& s, float* v, int n) {
    size_t p = 0;
    for (int i = 0; i < n; ++i) {
        size_t comma = i + 1 < n ? s.find(',', p) : s.size();
        if (comma == std::string::npos) return false;
        if (!parse_float(s.substr(p, comma - p), v[i])) return false;
        p = comma + 1;
    }
    return true;
}

// "key=value" split; false when the token has no '='.
bool key_value(const std::string& token, std::string& key, std::string& value) {
    size_t eq = token.find('=');
    if (eq == std::string::npos || eq == 0) return false;
    key = token.substr(0, eq);
    value = token.substr(eq + 1);
    return true;
}

bool is_absolute(const std::string& path) {
    if (!path.empty() && (path[0] == '/' || path[0] == '\\')) return true;
    return path.size() >= 2 && path[1] == ':' && isalpha(static_cast<unsigned char>(path[0]));
}

}  // namespace hostsim
