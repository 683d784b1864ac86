// File names: the file-name component of a path, without drive, directory or
// extension ("C:\\levels\\Karvel.dll" -> "Karvel"), and a name joined from parts.
#pragma once

#include <cstddef>

// Writes the base name into out (size bytes with terminator). Returns false, with
// out holding as much as fits, when the base name does not fit.
bool SplitBaseName(const char* path, char* out, size_t size);

// Writes first + second + third into out (size bytes with terminator). Returns
// false, with out holding the first size - 1 characters, when the whole does not fit.
bool JoinName(char* out, size_t size, const char* first, const char* second = "", const char* third = "");
