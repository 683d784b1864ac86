// Choosing and reading the module's message file at InitializeDLL.
#pragma once

#include "module_descriptor.h"

// Names the file after the script identifier's base name and the host's language
// (or the built-in name when the identifier is null), reads it, falls back to the
// English file where the variant has that, and prints the error text when nothing
// could be read. A name that does not fit the 260-character name buffers counts as
// a file that cannot be read.
void LoadMessageFile(const MessageFileVariant& variant, const char* script_identifier);
