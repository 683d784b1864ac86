/*
 * Opens a read-write binary scratch file that vanishes on close: on Windows a name is built and
 * opened here, elsewhere tmpfile() does it all.
 */
#include "temporary_file.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#endif

namespace hostsim {

#ifdef _WIN32
FILE* temporary_file() {
    static unsigned made = 0;
    const char* dir = getenv("TEMP");
    if (dir == nullptr || *dir == '\0') dir = getenv("TMP");
    const std::string folder = dir != nullptr && *dir != '\0' ? dir : ".";
    for (int tries = 0; tries < 100; ++tries) {
        const std::string name =
            folder + "\\hostsim-" + std::to_string(_getpid()) + "-" + std::to_string(++made) + ".tmp";
        // _O_EXCL makes a name already in use fail with EEXIST, which moves on to the next number;
        // _O_TEMPORARY deletes the file at its last close.
        const int fd = _open(name.c_str(), _O_CREAT | _O_EXCL | _O_RDWR | _O_BINARY | _O_TEMPORARY, _S_IREAD | _S_IWRITE);
        if (fd == -1) {
            if (errno == EEXIST) continue;
            return nullptr;
        }
        FILE* f = _fdopen(fd, "w+b");
        // Without a stream nothing else would close the descriptor.
        if (f == nullptr) _close(fd);
        return f;
    }
    return nullptr;
}
#else
FILE* temporary_file() {
    return tmpfile();
}
#endif

}  // namespace hostsim
