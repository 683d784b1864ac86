// Differences between an expected and an actual trace, as a unified diff: "--- A",
// "+++ B", then hunks "@@ -l,n +l,n @@" of lines with " ", "-" or "+" and three
// lines of context. Empty when the texts are equal.
#pragma once

#include <string>

namespace hostsim {

std::string unified_diff(const std::string& expected, const std::string& actual, const std::string& expected_name,
                         const std::string& actual_name);

}  // namespace hostsim
