// The recording host: a host function table of 256 slots whose functions append one
// trace line per call and answer from a simulated world. Unit tests link it directly
// (library hostsim_core); the scenario runner drives a loaded module with it.
//
// Nothing here is named like the module-side host function pointers (mprintf,
// Obj_Value, ...), so a test can link the module code and this library together.
#pragma once

#include <cstdint>
#include <string>

#include "kavrin_events.h"
#include "world.h"

namespace hostsim {

// A fresh world and an empty trace. Pointers into the old world (files) are invalid.
void reset();
World& world();

// Fills all 256 slots of the table with recording functions (slots with no bound
// function record an unexpected call) and sets script_identifier (null allowed; the
// text is not copied, so it must outlive the module's InitializeDLL).
void fill_module_init(tKAVRINModuleInit* mi, const char* script_identifier);

// Appends a line of the host's own (the runner's notes and export calls).
void trace_line(const std::string& text);
// Returns the trace written since the last take, lines ended by "\n", and clears it.
std::string take_trace();

// The quiet mode of a search (hostsim explore), which compares runs and reads no
// trace: each line is folded into a digest instead of the trace, and a save's value
// calls make no line at all (the tape holds what they wrote; a call that fails still
// makes its line). One switch, so that every recorder stays as it is.
struct CallDigest {
    uint64_t hash = 14695981039346656037ull;  // FNV-1a of the lines, "\n" after each
    long lines = 0;
    long draws = 0;        // lines "rand() -> N"
    bool unexpected = false;  // a line "UNEXPECTED ..."
};
void set_quiet(bool on);
bool quiet();
// The digest of the lines since the last take (quiet mode), and a fresh one.
CallDigest take_digest();

}  // namespace hostsim
