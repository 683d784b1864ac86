// check-messages: a message file read exactly as a module reads it, and every place
// where what the module makes of it is not what its writer meant.
//
// The reader takes at most 1024 characters per read (the rest of a longer line is a
// line of its own), drops white space at both ends, skips "//" comments and lines
// without "=", splits at the first "=", keeps at most 256 messages and finds a name's
// first message only. A text is shown as it stands ("%" included: it is never a
// format), but a heads-up or game message shows at most 254 characters, and the game's
// 8-bit font has no letter for a control byte or for UTF-8. Each problem names its
// line: "FILE:LINE: what the module does with it".
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace hostsim {

// The message names a module looks up, and where they were learnt ("the level map
// build/native/modules/obrenna.levelmap"); with `known` false the names are not checked.
struct MessageNames {
    bool known = false;
    std::vector<std::string> names;
    std::string source;
};

// The problems of one file's text, in line order, then the names it lacks.
std::vector<std::string> message_problems(const std::string& text, const std::string& file,
                                          const MessageNames& names, int* messages = nullptr);

// What check-messages is told besides the file.
struct MessageCheckOptions {
    std::string module;             // must name a module that module_dir holds
    std::string module_dir;
    std::string map_file;           // --map: this map instead of the one beside the module
    std::string reference;          // the sample message file, for a module without a map
    bool reference_given = false;   // --reference: the file must then be readable
    bool map_mismatch_warns = false;  // --warn-map-mismatch: another module's map is used, with a warning
};

// hostsim check-messages MODULE FILE: the names come from the module's level map (the
// one beside the module in module_dir, or map_file), else from its sample message
// file (reference). Problems on stdout, a count on stderr; 0 for a clean file, 1 when
// there are problems, 2 when the module is not found, a file cannot be read, or the
// map is malformed or another module's.
int check_message_file(const std::string& file, const MessageCheckOptions& options, FILE* out);

}  // namespace hostsim
