/*
 * Cuts the base name out of a path and joins name parts, each into a caller's buffer that is cut
 * and terminated rather than overrun.
 */
#include "file_name.h"

#include <cstring>
#include <initializer_list>

bool SplitBaseName(const char* path, char* out, size_t size) {
    const char* start = path;
    for (const char* p = path; *p != '\0'; ++p)
        if (*p == '/' || *p == '\\' || *p == ':') start = p + 1;
    // Searched from start, so a dot in a directory name is not taken for the extension; "a.b.dll"
    // loses just ".dll".
    const char* dot = strrchr(start, '.');
    size_t length = dot != nullptr ? size_t(dot - start) : strlen(start);
    // Without this, size - 1 below would wrap to a huge length.
    if (size == 0) return false;
    size_t copied = length < size ? length : size - 1;
    memcpy(out, start, copied);
    out[copied] = '\0';
    return copied == length;
}

bool JoinName(char* out, size_t size, const char* first, const char* second, const char* third) {
    if (size == 0) return false;
    size_t n = 0;
    for (const char* part : {first, second, third})
        for (const char* p = part; *p != '\0'; ++p) {
            // The last byte is kept for the terminator; a text of exactly size - 1 characters
            // still fits.
            if (n == size - 1) {
                out[n] = '\0';
                return false;
            }
            out[n++] = *p;
        }
    out[n] = '\0';
    return true;
}
