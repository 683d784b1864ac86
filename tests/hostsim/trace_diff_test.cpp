// Where two traces part, for the reason before a diff; and the diff itself.
#include <gtest/gtest.h>

#include "trace_diff.h"

namespace {

TEST(TraceDiff, FirstDifferenceNamesTheLineAndBothSides) {
    struct Case {
        const char *expected, *actual;
        bool differs;
        size_t line;
        bool expected_ended, actual_ended;
        const char *expected_line, *actual_line;
    } cases[] = {
        {"a\nb\nc\n", "a\nb\nc\n", false, 0, false, false, "", ""},
        {"a\nb\nc\n", "a\nX\nc\n", true, 2, false, false, "b", "X"},
        {"a\nb\n", "a\nb\nc\n", true, 3, true, false, "", "c"},
        {"a\nb\nc\n", "a\n", true, 2, false, true, "b", ""},
        {"", "a\n", true, 1, true, false, "", "a"},
    };
    for (const Case& c : cases) {
        const hostsim::TraceDifference d = hostsim::first_difference(c.expected, c.actual);
        EXPECT_EQ(d.differs, c.differs) << c.actual;
        // Equal traces have no place to name, so the remaining fields are left unchecked.
        if (!c.differs) continue;
        EXPECT_EQ(d.line, c.line) << c.actual;
        EXPECT_EQ(d.expected_ended, c.expected_ended) << c.actual;
        EXPECT_EQ(d.actual_ended, c.actual_ended) << c.actual;
        EXPECT_EQ(d.expected, c.expected_line) << c.actual;
        EXPECT_EQ(d.actual, c.actual_line) << c.actual;
    }
}

// Asking for more lines than there are returns the text as it is, with no line end added; a last
// line without one still counts.
TEST(TraceDiff, FirstLinesCutsAtALineEnd) {
    EXPECT_EQ(hostsim::first_lines("a\nb\nc\n", 2), "a\nb\n");
    EXPECT_EQ(hostsim::first_lines("a\nb", 5), "a\nb");
    EXPECT_EQ(hostsim::first_lines("a\nb\n", 0), "");
    EXPECT_EQ(hostsim::line_count("a\nb"), 2u);
}

// Equal texts give an empty string, without even the two file headers.
TEST(TraceDiff, UnifiedDiffShowsTheChangeWithContext) {
    EXPECT_EQ(hostsim::unified_diff("a\nb\nc\n", "a\nb\nc\n", "x", "y"), "");
    EXPECT_EQ(hostsim::unified_diff("1\n2\n3\n4\n5\n", "1\n2\nX\n4\n5\n", "x", "y"),
              "--- x\n+++ y\n@@ -1,5 +1,5 @@\n 1\n 2\n-3\n+X\n 4\n 5\n");
}

// Two middles of 65,536 lines each: 2^32 line pairs, more than a 32-bit product can
// hold, so a size check that multiplies wraps to 0 and aligns far outside its table.
// The diff says it did not align them and still names the first differing line.
TEST(TraceDiff, MiddlesTooLargeToAlignAreShownWholeWithTheFirstDifference) {
    const size_t lines = 65536;
    std::string expected = "same\n", actual = "same\n";
    for (size_t i = 0; i < lines; ++i) {
        expected += "old " + std::to_string(i) + "\n";
        actual += "new " + std::to_string(i) + "\n";
    }
    expected += "tail\n";
    actual += "tail\n";
    const std::string diff = hostsim::unified_diff(expected, actual, "x", "y");
    EXPECT_EQ(diff.substr(0, diff.find('\n') + 1),
              "# the traces first differ at line 2; their differing parts (65536 and 65536 lines) are too many to "
              "align (25000000 line pairs at most), so they are shown whole\n");
    EXPECT_NE(diff.find("\n--- x\n+++ y\n@@ -1,65538 +1,65538 @@\n same\n-old 0\n"), std::string::npos);
    EXPECT_NE(diff.find("\n-old 65535\n+new 0\n"), std::string::npos);
    EXPECT_EQ(diff.substr(diff.size() - 17), "+new 65535\n tail\n");
    EXPECT_EQ(hostsim::first_difference(expected, actual).line, 2u);
    // a middle that fits is aligned as before, with no note
    EXPECT_EQ(hostsim::unified_diff("a\nb\n", "a\nc\n", "x", "y").compare(0, 4, "--- "), 0);
}

}  // namespace
