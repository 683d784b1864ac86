#include "read_file.h"

#include <cstdio>

namespace hostsim {

bool read_file(const std::string& path, std::string& contents) {
    FILE* f = fopen(path.c_str(), "rb");
    if (f == nullptr) return false;
    char buffer[4096];
    size_t got;
    while ((got = fread(buffer, 1, sizeof buffer, f)) > 0) contents.append(buffer, got);
    fclose(f);
    return true;
}

}  // namespace hostsim
