// File-name splitting: the file-name component of a path, without drive,
// directory or extension ("C:\\levels\\Karvel.dll" -> "Karvel").
#pragma once

#include <cstddef>

// Writes the base name into out (size bytes with terminator). Returns false, with
// out holding as much as fits, when the base name does not fit.
bool SplitBaseName(const char* path, char* out, size_t size);
