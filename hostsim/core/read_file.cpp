#include "read_file.h"

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>

#include "number_format.h"

namespace hostsim {

namespace {

std::string too_large() {
    return "larger than the " + format_int((long long)(MOST_FILE_BYTES >> 20)) + " MiB (" +
           format_int((long long)MOST_FILE_BYTES) + " bytes) a file read may hold";
}

// The same words in both builds: the C runtimes' own error texts differ.
std::string stat_failure(int error) {
    if (error == ENOENT || error == ENOTDIR) return "no such file";
    if (error == EACCES) return "permission denied";
#ifdef EOVERFLOW
    if (error == EOVERFLOW) return too_large();  // a size past 32 bits
#endif
    return "cannot be read";
}

// What kind of thing the path names; "" for a regular file of a size that may be read.
std::string refusal(const std::string& path, FileProblem& problem) {
    struct stat s;
    if (stat(path.c_str(), &s) != 0) {
        problem.missing = errno == ENOENT || errno == ENOTDIR;
        return stat_failure(errno);
    }
    if (S_ISDIR(s.st_mode)) return "is a folder, not a file";
    if (!S_ISREG(s.st_mode)) return "is not a regular file (a device, a pipe or a socket)";
    if (s.st_size < 0 || (unsigned long long)s.st_size > MOST_FILE_BYTES) return too_large();
    return "";
}

}  // namespace

bool read_file(const std::string& path, std::string& contents, FileProblem& problem) {
    problem = FileProblem{};
    problem.why = refusal(path, problem);
    if (!problem.why.empty()) return false;
    FILE* f = fopen(path.c_str(), "rb");
    if (f == nullptr) {
        problem.why = errno == EACCES ? "permission denied" : "cannot be opened";
        return false;
    }
    char buffer[4096];
    size_t got;
    std::string text;
    // a file that grows while it is read (or a file whose size the system does not
    // know) is held to the limit too
    while ((got = fread(buffer, 1, sizeof buffer, f)) > 0 && text.size() <= MOST_FILE_BYTES) text.append(buffer, got);
    const bool failed = ferror(f) != 0;
    fclose(f);
    if (failed || text.size() > MOST_FILE_BYTES) {
        problem.why = failed ? "cannot be read" : too_large();
        return false;
    }
    contents += text;
    return true;
}

bool read_file(const std::string& path, std::string& contents) {
    FileProblem ignored;
    return read_file(path, contents, ignored);
}

}  // namespace hostsim
