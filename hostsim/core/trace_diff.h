// Differences between an expected and an actual trace, as a unified diff: "--- A",
// "+++ B", then hunks "@@ -l,n +l,n @@" of lines with " ", "-" or "+" and three
// lines of context. Empty when the texts are equal. Differing parts with more than
// 25 million line pairs between them are not aligned: they are shown whole, as one
// block of removals and additions, after a first line "# the traces first differ at
// line N; ..." that says so.
//
// first_difference names the first line where two traces part, for the one-line
// reason that comes before a diff.
#pragma once

#include <cstddef>
#include <string>

namespace hostsim {

std::string unified_diff(const std::string& expected, const std::string& actual, const std::string& expected_name,
                         const std::string& actual_name);

struct TraceDifference {
    bool differs = false;
    size_t line = 0;             // from 1, the first line that is not the same in both
    bool expected_ended = false; // the expected trace has no such line
    bool actual_ended = false;   // the actual trace has no such line
    std::string expected, actual;
};
TraceDifference first_difference(const std::string& expected, const std::string& actual);

// The first `lines` lines of a text, each with its "\n".
std::string first_lines(const std::string& text, size_t lines);

// How many lines a text has (a last line without "\n" counts).
size_t line_count(const std::string& text);

}  // namespace hostsim
