// Reading the files a person hands the simulated host: scenarios, includes, level
// maps, traces, message files.
#pragma once

#include <string>

namespace hostsim {

// The whole contents of a file; false when it cannot be read.
bool read_file(const std::string& path, std::string& contents);

}  // namespace hostsim
