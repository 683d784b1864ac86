// The hostsim program's own rand and srand, for native modules. A module's rand and
// srand are undefined in its .so; the dynamic linker binds them by searching the
// executable first, and the executable exports these two (CMakeLists.txt), so they
// win over the C library's. -Bsymbolic and RTLD_LOCAL do not stand in the way: they
// bind only what the module defines itself. A DLL's imports are patched by the loader
// instead. Only the hostsim program has this file, so unit tests that link
// hostsim_core keep the C library's generator.
#if !defined(_WIN32)
#include <cstdlib>

#include "module_rand.h"

// default visibility: the tree builds with hidden symbols, which the export would skip
#define HOSTSIM_BOUND extern "C" __attribute__((visibility("default")))

HOSTSIM_BOUND int rand() noexcept {
    return hostsim::module_rand();
}

HOSTSIM_BOUND void srand(unsigned seed) noexcept {
    hostsim::module_srand(seed);
}
#endif
