/*
 * Puts a whole text into a file byte for byte.
 */
#include "write_file.h"

#include <cstdio>

namespace hostsim {

bool write_file(const std::string& path, const std::string& text) {
    FILE* f = fopen(path.c_str(), "wb");
    if (f == nullptr) return false;
    const bool written = fwrite(text.data(), 1, text.size(), f) == text.size();
    // fclose stands first so that it runs after a short write too.
    return fclose(f) == 0 && written;
}

}  // namespace hostsim
