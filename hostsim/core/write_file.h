// Writing the files the simulated host makes for a person: traces rewritten by
// --update, JSON, HTML pages, finding scenarios.
#pragma once

#include <string>

namespace hostsim {

// The whole of `text` into `path` (replacing what was there); false when the file
// cannot be opened, written in full or closed.
bool write_file(const std::string& path, const std::string& text);

}  // namespace hostsim
