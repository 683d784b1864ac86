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

}  // namespace
