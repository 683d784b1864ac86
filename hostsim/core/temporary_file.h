// A file for a run's own use (a trace read back, a world's include output), removed
// when it is closed.
#pragma once

#include <cstdio>

namespace hostsim {

// Null when none can be made. The C library's tmpfile() on Windows makes its files in
// the root of the drive under names that two processes running at once can both pick,
// so that one of them fails; there the file is made in the temporary folder under a
// name of this process's own.
FILE* temporary_file();

}  // namespace hostsim
