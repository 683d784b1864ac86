/*
 * Pins down the exact text hostsim gives to numbers, vectors and strings, and checks that
 * parse_number reads such numbers back. The recorded call lines contain values in these forms, so
 * a change of one digit or escape here also changes the traces that other tests compare. The cases
 * cover both ends of the float range, true rounding ties and the bytes that need an escape.
 */
#include <cmath>
#include <cstring>
#include <limits>

#include <gtest/gtest.h>

#include "number_format.h"

namespace {

struct FloatCase {
    double value;
    const char* text;
};

// At most six decimals are kept, so 1/3 becomes 0.333333. Values that this would turn into 0, such
// as 5e-7f, get an exponent instead, and so does 1e15, while 999999999999999 is still written out.
// A float gets no more digits than identify it: 123456.789f gives 123456.79.
TEST(FormatFloat, TableOfCases) {
    const float flt_max = std::numeric_limits<float>::max();
    const float denorm_min = std::numeric_limits<float>::denorm_min();
    const FloatCase cases[] = {
        {0.05f, "0.05"},
        {-1.0f, "-1"},
        {30.0f, "30"},
        {0.0f, "0"},
        {-0.0f, "-0"},
        {1.25f, "1.25"},
        {0.15f, "0.15"},
        {-0.3f, "-0.3"},
        {1.0f / 3.0f, "0.333333"},
        {2.0f / 3.0f, "0.666667"},
        {123456.789f, "123456.79"},     // its exact value is 123456.7890625
        {16777216.0f, "16777216"},
        {0.0000015f, "0.000002"},
        {1e-7f, "1e-7"},
        {0.0000005f, "5e-7"},
        {1e38f, "1e38"},
        {flt_max, "3.4028235e38"},
        {-flt_max, "-3.4028235e38"},
        {1e15, "1e15"},
        {999999999999999.0, "999999999999999"},
        {denorm_min, "1e-45"},
        {1e10f, "10000000000"},
        {HUGE_VAL, "inf"},
        {-HUGE_VAL, "-inf"},
        {std::nan(""), "nan"},
        {0.5, "0.5"},
        {2.5e-6, "0.000003"},   // 2.5e-6 as a double lies just above the tie
        {0.0000005, "4.9999999999999998e-7"},  // a double that is no float: 17 digits
        {0.9999999, "1"},
    };
    for (const FloatCase& c : cases) EXPECT_EQ(hostsim::format_float(c.value), c.text) << c.text;
}

// A tie goes to the even neighbour, so 0.0078125 goes down to 0.007812 and 0.0234375 goes up to
// 0.023438. The sign plays no part in it.
TEST(FormatFloat, ExactTiesRoundHalfToEven) {
    // k/128 has exactly seven decimals, the last a 5: a true tie at the sixth.
    EXPECT_EQ(hostsim::format_float(1.0 / 128), "0.007812");   // 0.0078125, 2 is even
    EXPECT_EQ(hostsim::format_float(3.0 / 128), "0.023438");   // 0.0234375, 7 is odd
    EXPECT_EQ(hostsim::format_float(-5.0 / 128), "-0.039062"); // 0.0390625
    EXPECT_EQ(hostsim::format_float(999999.9999996), "1000000");  // the carry adds a digit
}

TEST(FormatVectorAndInt, Shapes) {
    EXPECT_EQ(hostsim::format_vector(vector{1, -2.5f, 0}), "(1, -2.5, 0)");
    EXPECT_EQ(hostsim::format_hex(0x800000), "0x800000");
    EXPECT_EQ(hostsim::format_hex(0xffffffffu), "0xffffffff");
    // Written as a difference because 2147483648 does not fit an int, so the smallest int cannot
    // be written as one negated literal.
    EXPECT_EQ(hostsim::format_int(-2147483647 - 1), "-2147483648");
}

// Quotes, backslashes, newlines and tabs get short escapes, and the other special bytes get two
// upper-case hex digits. A null pointer gives null without quotes, and a length limits how much is
// quoted. quote_bytes takes a std::string and so shows a zero byte as \x00.
TEST(Quote, EscapesEveryByteThatIsNotPlainText) {
    EXPECT_EQ(hostsim::quote("a\"b\\c\nd\te\x01\x7f\xe4\xff"), "\"a\\\"b\\\\c\\nd\\te\\x01\\x7F\\xE4\\xFF\"");
    EXPECT_EQ(hostsim::quote(nullptr), "null");
    EXPECT_EQ(hostsim::quote("abcdef", 3), "\"abc\"");
    EXPECT_EQ(hostsim::quote_bytes(std::string("a\0b", 3)), "\"a\\x00b\"");
}

TEST(ParseNumber, ReadsWhatTheFormatterWrites) {
    const char* texts[] = {"0.05", "-1", "30", "3.4028235e38", "1e38", "0.15", "-0", "1e-45", "inf", "-inf"};
    for (const char* t : texts) {
        double v = 0;
        // The return value is the number of characters used, so the full length means that nothing
        // was left over.
        ASSERT_EQ(hostsim::parse_number(t, &v), strlen(t)) << t;
        // The value is narrowed to float first, since the double nearest to 0.05 is not the float
        // that the formatter was given.
        EXPECT_EQ(hostsim::format_float(float(v)), t) << t;
    }
    double v = 7;
    EXPECT_EQ(hostsim::parse_number("x1", &v), 0u);
    // Reading stops at the comma, so "12,3" uses two characters and gives 12. A result of 0, as
    // for "x1", means that no number was found.
    EXPECT_EQ(hostsim::parse_number("12,3", &v), 2u);
    EXPECT_EQ(v, 12.0);
}

}  // namespace
