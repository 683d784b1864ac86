// Reading the files a person hands the simulated host: scenarios, includes, level
// maps, traces, message files. Only a regular file is read, in both builds alike: a
// folder, a device, a pipe or a socket where a file is expected is refused before it
// is opened (a pipe would block, /dev/zero would never end), and so is a file of more
// than MOST_FILE_BYTES.
#pragma once

#include <cstddef>
#include <string>

namespace hostsim {

// 64 MiB: far above any trace, map or scenario this host writes or reads, and small
// enough that a wrong file named by mistake is refused before it fills the memory.
const size_t MOST_FILE_BYTES = size_t(64) << 20;

// Why a file was not read, for the caller to print after the file's name
// ("a.levelmap: cannot read the level map: is a folder, not a file").
struct FileProblem {
    bool missing = false;  // there is no file of that name (for files that may be absent)
    std::string why;       // "" when the file was read
};

// The whole contents of a file; false with the problem when it is not read.
bool read_file(const std::string& path, std::string& contents, FileProblem& problem);
bool read_file(const std::string& path, std::string& contents);

}  // namespace hostsim
