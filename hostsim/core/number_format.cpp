#include "number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace hostsim {

namespace {

// A decimal as std::to_chars writes it in scientific form: value = 0.digits * 10^point,
// digits without trailing zeros (at least one digit).
struct Decimal {
    std::string digits;
    int point;
};

Decimal read_scientific(const char* first, const char* last) {
    Decimal d;
    const char* e = std::find(first, last, 'e');
    for (const char* p = first; p < e; ++p)
        if (*p != '.') d.digits += *p;
    int exponent = 0;
    std::from_chars(e + 1 + (e[1] == '+'), last, exponent);
    d.point = exponent + 1;
    size_t last_digit = d.digits.find_last_not_of('0');
    d.digits.resize(last_digit == std::string::npos ? 1 : last_digit + 1);
    return d;
}

// The positive value v rounded half to even on its exact binary value to `significant`
// digits. The exact decimal of a float or of the midpoint of two neighbouring floats
// (at most 25 bits times 2^-150 or more) has fewer than 120 significant digits, so 120
// gives it whole.
Decimal rounded(double v, int significant, std::string* text = nullptr) {
    char buf[160];
    std::to_chars_result r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, significant - 1);
    if (text) text->assign(buf, r.ptr);
    return read_scientific(buf, r.ptr);
}

// Keeps `keep` leading digits, rounding half to even on the digits there are.
void round_digits(Decimal& d, int keep) {
    if (keep >= int(d.digits.size())) return;
    if (keep < 0) {
        d.digits.assign(1, '0');
        return;
    }
    char next = d.digits[keep];
    bool rest_nonzero = d.digits.find_first_not_of('0', keep + 1) != std::string::npos;
    bool last_odd = keep > 0 && ((d.digits[keep - 1] - '0') & 1);
    bool up = next > '5' || (next == '5' && (rest_nonzero || last_odd));
    d.digits.resize(keep);
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
        if (i >= 0) {
            ++d.digits[i];
        } else {
            d.digits = std::string(1, '1') + d.digits;
            ++d.point;
        }
    }
    size_t last = d.digits.find_last_not_of('0');
    if (last == std::string::npos) {
        d.digits.assign(1, '0');
    } else {
        d.digits.resize(last + 1);
    }
}

// Orders two positive decimals.
int compare(const Decimal& a, const Decimal& b) {
    if (a.point != b.point) return a.point < b.point ? -1 : 1;
    int order = a.digits.compare(b.digits);  // no trailing zeros: text order is number order
    return order < 0 ? -1 : order > 0;
}

// Whether the decimal `text` (= d) lies strictly between the exact doubles low and high.
bool strictly_between(const std::string& text, const Decimal& d, double low, double high) {
    double x = 0;
    std::from_chars(text.data(), text.data() + text.size(), x);
    if (x > low && x < high) return true;
    if (x < low || x > high) return false;
    // x is a bound: only the exact digits tell on which side d lies
    int order = compare(d, rounded(x, 120));
    return x == low ? order > 0 : order < 0;
}

// The fewest significant digits that still name this value: for a value that is a
// float, the shortest decimal strictly inside the interval of numbers that round to
// it (the midpoints to its neighbours are exact doubles), the value rounded to that
// many digits; for another double, 17 significant digits.
Decimal shortest_digits(double v) {
    float f = float(v);
    if (double(f) != v) return rounded(v, 17);
    double below = std::nextafterf(f, 0.0f);
    double above = std::nextafterf(f, HUGE_VALF);
    if (std::isinf(above)) above = v + (v - below);
    double low = (v + below) / 2, high = (v + above) / 2;
    // No decimal shorter than std::to_chars's shortest one reads back as f.
    char buf[32];
    std::to_chars_result r = std::to_chars(buf, buf + sizeof buf, f, std::chars_format::scientific);
    int p = int(read_scientific(buf, r.ptr).digits.size());
    for (std::string text; p < 9; ++p) {
        Decimal d = rounded(v, p, &text);
        if (strictly_between(text, d, low, high)) return d;
    }
    return rounded(v, 9);
}

}  // namespace

std::string format_float(double value) {
    if (std::isnan(value)) return "nan";
    std::string sign = std::signbit(value) ? "-" : "";
    if (std::isinf(value)) return sign + "inf";
    if (value == 0) return sign + "0";
    Decimal d = shortest_digits(std::fabs(value));
    // d.point - 1 is the decimal exponent of the leading digit.
    int exponent = d.point - 1;
    if (exponent >= 15 || exponent < -6) {
        std::string s = sign + d.digits.substr(0, 1);
        if (d.digits.size() > 1) {
            s += '.';
            s += d.digits.substr(1);
        }
        return s + "e" + std::to_string(exponent);
    }
    round_digits(d, d.point + 6);
    if (d.digits == "0") return sign + "0";
    std::string whole, fraction;
    if (d.point <= 0) {
        whole = "0";
        fraction = std::string(-d.point, '0') + d.digits;
    } else if (d.point >= int(d.digits.size())) {
        whole = d.digits + std::string(d.point - d.digits.size(), '0');
    } else {
        whole = d.digits.substr(0, d.point);
        fraction = d.digits.substr(d.point);
    }
    return sign + whole + (fraction.empty() ? "" : "." + fraction);
}

std::string format_int(long long value) {
    char buf[24];
    // most values fit an int, whose digits need no 64-bit division
    std::to_chars_result r = value == (long long)(int)value ? std::to_chars(buf, buf + sizeof buf, int(value))
                                                             : std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

std::string format_hex(unsigned value) {
    static const char hex[] = "0123456789abcdef";
    std::string s;
    do {
        s.insert(s.begin(), hex[value & 15]);
        value >>= 4;
    } while (value);
    return "0x" + s;
}

std::string format_vector(const vector& v) {
    std::string s(1, '(');
    s += format_float(v.x);
    s += ", ";
    s += format_float(v.y);
    s += ", ";
    s += format_float(v.z);
    return s + ")";
}

std::string format_matrix(const matrix& m) {
    std::string s(1, '(');
    s += format_vector(m.rvec);
    s += ", ";
    s += format_vector(m.uvec);
    s += ", ";
    s += format_vector(m.fvec);
    return s + ")";
}

static void escape_byte(std::string& out, unsigned char c) {
    static const char hex[] = "0123456789ABCDEF";
    switch (c) {
    case '"': out += "\\\""; return;
    case '\\': out += "\\\\"; return;
    case '\n': out += "\\n"; return;
    case '\r': out += "\\r"; return;
    case '\t': out += "\\t"; return;
    }
    if (c < 0x20 || c >= 0x7f) {
        out += "\\x";
        out += hex[c >> 4];
        out += hex[c & 15];
    } else {
        out += char(c);
    }
}

std::string quote(const char* text, size_t max_len) {
    if (text == nullptr) return "null";
    std::string out = "\"";
    for (size_t i = 0; i < max_len && text[i] != '\0'; ++i) escape_byte(out, static_cast<unsigned char>(text[i]));
    return out + "\"";
}

std::string quote_bytes(const std::string& bytes) {
    std::string out = "\"";
    for (char c : bytes) escape_byte(out, static_cast<unsigned char>(c));
    return out + "\"";
}

}  // namespace hostsim

namespace hostsim {

size_t parse_number(const char* text, double* out) {
    const char* p = text;
    bool negative = false;
    if (*p == '-' || *p == '+') negative = *p++ == '-';
    if (strncmp(p, "inf", 3) == 0) {
        *out = negative ? -HUGE_VAL : HUGE_VAL;
        return size_t(p + 3 - text);
    }
    if (strncmp(p, "nan", 3) == 0) {
        *out = std::nan("");
        return size_t(p + 3 - text);
    }
    // std::from_chars would also take "INF", "infinity", "nan(...)" and a second sign;
    // here a number begins with a digit or a point and a digit.
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (!digit(*p) && !(*p == '.' && digit(p[1]))) return 0;
    double v = 0;
    std::from_chars_result r = std::from_chars(p, p + strlen(p), v);
    if (r.ec == std::errc::result_out_of_range) {
        // Too large or too small for a double (value left alone): the decimal exponent
        // of the first nonzero digit tells which.
        long long lead = 0;
        const char* q = p;
        for (; *q == '0'; ++q) {}
        for (; digit(*q); ++q) ++lead;
        if (lead == 0 && *q == '.')
            for (++q; *q == '0'; ++q) --lead;
        for (; q < r.ptr && *q != 'e' && *q != 'E'; ++q) {}
        if (q < r.ptr) {
            bool eneg = *++q == '-';
            long long e = 0;
            for (q += *q == '-' || *q == '+'; digit(*q); ++q)
                if (e < 100000) e = e * 10 + (*q - '0');
            lead += eneg ? -e : e;
        }
        v = lead > 0 ? HUGE_VAL : 0;
    }
    *out = negative ? -v : v;
    return size_t(r.ptr - text);
}

}  // namespace hostsim
