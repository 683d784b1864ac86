// A text as a JSON string, for the tools' --json output.
#pragma once

#include <string>
#include <vector>

namespace hostsim {

std::string json_text(const std::string& s);                    // "\"a \\\"b\\\"\""
std::string json_list(const std::vector<std::string>& items);  // ["a", "b"]

}  // namespace hostsim
