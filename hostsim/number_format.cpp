/*
 * Turns numbers, vectors, matrices and byte strings into text and reads decimal numbers back. A
 * float value is expanded to its exact decimal digits in a big integer, cut to the shortest digits
 * that still name it, and then laid out as fixed or scientific text. The vector and matrix writers
 * build on format_float, and both quoting functions share escape_byte. parse_number stands on its
 * own and reports how many characters it used.
 */
#include "number_format.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace hostsim {

namespace {

// Exact decimal digits of a non-negative double: value = digits * 10^-frac_digits.
// A big integer in base 10^9 holds mantissa * 2^e or mantissa * 5^-e.
struct Decimal {
    std::string digits;  // no leading zeros, at least one digit
    int point;           // value = 0.digits * 10^point
};

typedef std::vector<uint32_t> Big;  // little-endian limbs, base 1e9
const uint32_t LIMB = 1000000000u;

// Multiplies in place, lowest limb first. A limb below 1e9 times a 32-bit factor plus the carry
// fits 64 bits: {999999999} times 2 gives 1999999998, so the limb becomes 999999998 and a new limb
// 1 is added.
void big_mul(Big& b, uint32_t factor) {
    uint64_t carry = 0;
    for (uint32_t& limb : b) {
        uint64_t v = uint64_t(limb) * factor + carry;
        limb = uint32_t(v % LIMB);
        carry = v / LIMB;
    }
    while (carry) {
        b.push_back(uint32_t(carry % LIMB));
        carry /= LIMB;
    }
}

// The top limb is written bare and the lower ones are padded to nine digits, so {7, 1} gives
// "1000000007" and not "17". b must hold at least one limb.
std::string big_digits(const Big& b) {
    std::string s = std::to_string(b.back());
    for (size_t i = b.size() - 1; i-- > 0;) {
        std::string part = std::to_string(b[i]);
        s += std::string(9 - part.size(), '0') + part;
    }
    return s;
}

// For 0.375 the mantissa shrinks to 3 with e = -3, and 3 * 5^3 = 375 gives the digits "375" with
// point 3 - 3 = 0. v must be finite and not negative.
Decimal exact_decimal(double v) {
    int exp2 = 0;
    double frac = std::frexp(v, &exp2);                    // v = frac * 2^exp2, 0.5 <= frac < 1
    uint64_t mant = uint64_t(std::ldexp(frac, 53));        // exact: 53 bits
    int e = exp2 - 53;                                     // v = mant * 2^e
    // Halving an even mantissa drops needless factors: 0.5 becomes 1 * 2^-1 and yields "5", where
    // 2^52 * 2^-53 would yield 53 digits, nearly all zeros.
    while (mant && (mant & 1) == 0 && e < 0) { mant >>= 1; ++e; }
    Big b;
    b.push_back(uint32_t(mant % LIMB));
    b.push_back(uint32_t((mant / LIMB) % LIMB));
    b.push_back(uint32_t(mant / LIMB / LIMB));
    int frac_digits = 0;
    if (e >= 0) {
        for (int i = e; i > 0; i -= 16) big_mul(b, 1u << (i > 16 ? 16 : i));
    } else {
        frac_digits = -e;                                  // mant * 2^e = mant * 5^-e / 10^-e
        // 5^13 is the largest power of five that fits the 32-bit factor, so the power is applied
        // 13 at a time.
        for (int i = -e; i > 0; i -= 13) {
            uint32_t f = 1;
            for (int k = 0; k < (i > 13 ? 13 : i); ++k) f *= 5;
            big_mul(b, f);
        }
    }
    while (b.size() > 1 && b.back() == 0) b.pop_back();
    Decimal d;
    d.digits = big_digits(b);
    d.point = int(d.digits.size()) - frac_digits;
    size_t lead = d.digits.find_first_not_of('0');
    if (lead == std::string::npos) return Decimal{"0", 1};
    d.digits.erase(0, lead);
    d.point -= int(lead);
    return d;
}

// Keeps `keep` leading digits, rounding half to even on the exact tail.
void round_digits(Decimal& d, int keep) {
    if (keep >= int(d.digits.size())) return;
    if (keep < 0) {
        d.digits.assign(1, '0');
        return;
    }
    char next = d.digits[keep];
    bool rest_nonzero = d.digits.find_first_not_of('0', keep + 1) != std::string::npos;
    // On an exact half the last kept digit decides: "125" cut to two digits stays "12", "135"
    // becomes "14". With keep 0 there is no such digit, and a half goes down to zero.
    bool last_odd = keep > 0 && ((d.digits[keep - 1] - '0') & 1);
    bool up = next > '5' || (next == '5' && (rest_nonzero || last_odd));
    d.digits.resize(keep);
    if (up) {
        // Nines turn to zeros as the carry moves left. "9996" cut to three digits becomes "000",
        // then "1000" with point one higher, and the zero trim below leaves "1".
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
    // With no leading zeros the larger point is the larger number. At equal points the digits are
    // compared from the left, a missing one counting as 0, so "5" equals "500".
    if (a.point != b.point) return a.point < b.point ? -1 : 1;
    size_t n = a.digits.size() > b.digits.size() ? a.digits.size() : b.digits.size();
    for (size_t i = 0; i < n; ++i) {
        char x = i < a.digits.size() ? a.digits[i] : '0';
        char y = i < b.digits.size() ? b.digits[i] : '0';
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

void trim_zeros(Decimal& d) {
    size_t last = d.digits.find_last_not_of('0');
    d.digits.resize(last == std::string::npos ? 1 : last + 1);
}

// The fewest significant digits that still name this value: for a value that is a
// float, the shortest decimal strictly inside the interval of numbers that round to
// it (the midpoints to its neighbours are exact doubles); for another double, 17
// significant digits.
Decimal shortest_digits(double v) {
    Decimal exact = exact_decimal(v);
    float f = float(v);
    if (double(f) != v) {
        round_digits(exact, 17);
        trim_zeros(exact);
        return exact;
    }
    double below = std::nextafterf(f, 0.0f);
    double above = std::nextafterf(f, HUGE_VALF);
    // The largest float has no finite neighbour above, so one is assumed at the same distance as
    // the neighbour below.
    if (std::isinf(above)) above = v + (v - below);
    Decimal low = exact_decimal((v + below) / 2);
    Decimal high = exact_decimal((v + above) / 2);
    for (int p = 1; p < 9; ++p) {
        // Each try starts from the exact digits, since rounding a rounded result could go the
        // wrong way. 0.1f is 0.10000000149..., and one digit already falls between the midpoints,
        // giving "1". Nine digits, used after the loop, are enough to tell floats apart.
        Decimal d = exact;
        round_digits(d, p);
        if (compare(d, low) > 0 && compare(d, high) < 0) {
            trim_zeros(d);
            return d;
        }
    }
    round_digits(exact, 9);
    trim_zeros(exact);
    return exact;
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
    // Keeps at most six decimals and can raise d.point, so the layout below reads it again:
    // 0.9999999f has point 0, rounds up to "1" with point 1 and prints "1". The exponent test
    // above leaves point at -5 or more, so at least one digit is kept.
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
    // max_len is tested before the byte is read, so text with no terminator is read no further
    // than max_len.
    for (size_t i = 0; i < max_len && text[i] != '\0'; ++i) escape_byte(out, static_cast<unsigned char>(text[i]));
    return out + "\"";
}

// The string's own length ends the loop, so a zero byte is shown as \x00.
std::string quote_bytes(const std::string& bytes) {
    std::string out = "\"";
    for (char c : bytes) escape_byte(out, static_cast<unsigned char>(c));
    return out + "\"";
}

}  // namespace hostsim

namespace hostsim {

// Returns the number of characters used, or 0 with *out untouched when there is no number. Spaces
// are not skipped, and what follows the number is left to the caller. "12.5e1" collects mant 125
// and exp10 -1 + 1 = 0, giving 125 and the length 6.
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
    // Up to 18 significant digits are kept exactly; one multiplication or division by
    // a power of ten (exact up to 1e22) then rounds once.
    uint64_t mant = 0;
    int digits = 0, exp10 = 0;
    bool any = false;
    for (; *p >= '0' && *p <= '9'; ++p, any = true) {
        if (digits < 18) {
            mant = mant * 10 + uint64_t(*p - '0');
            // Counting starts at the first nonzero digit, so leading zeros do not use up the 18
            // places.
            if (mant) ++digits;
        } else {
            ++exp10;
        }
    }
    if (*p == '.') {
        ++p;
        for (; *p >= '0' && *p <= '9'; ++p, any = true) {
            if (digits < 18) {
                mant = mant * 10 + uint64_t(*p - '0');
                if (mant) ++digits;
                --exp10;
            }
        }
    }
    if (!any) return 0;
    if (*p == 'e' || *p == 'E') {
        // p moves past the exponent only when a digit follows, so "2em" is read as 2 with length
        // 1.
        const char* q = p + 1;
        bool eneg = false;
        if (*q == '-' || *q == '+') eneg = *q++ == '-';
        if (*q >= '0' && *q <= '9') {
            int e = 0;
            for (; *q >= '0' && *q <= '9'; ++q)
                if (e < 10000) e = e * 10 + (*q - '0');
            exp10 += eneg ? -e : e;
            p = q;
        }
    }
    double v = double(mant);
    // Steps of 1e22 bring exp10 into the table's range of -22 to 22; a huge exponent ends as
    // infinity or zero.
    while (exp10 > 22) { v *= 1e22; exp10 -= 22; }
    while (exp10 < -22) { v /= 1e22; exp10 += 22; }
    static const double pow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    v = exp10 >= 0 ? v * pow10[exp10] : v / pow10[-exp10];
    *out = negative ? -v : v;
    return size_t(p - text);
}

}  // namespace hostsim
