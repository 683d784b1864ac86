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

// A fresh world and an empty trace, in the plain form: names off, not quiet. Pointers
// into the old world (files) are invalid.
void reset();
World& world();

// Fills all 256 slots of the table with recording functions (slots with no bound
// function record an unexpected call) and sets script_identifier (null allowed; the
// text is not copied, so it must outlive the module's InitializeDLL).
void fill_module_init(tKAVRINModuleInit* mi, const char* script_identifier);

// Handles on trace lines by the names the world knows them by (handle_names.h); off,
// every handle as its bare number, the plain form of earlier traces.
void set_handle_names(bool on);
bool handle_names();

// Appends a line of the host's own (the runner's notes and export calls).
void trace_line(const std::string& text);
// Returns the trace written since the last take, lines ended by "\n", and clears it.
std::string take_trace();

// Quiet: no line goes into the trace, and the tape recorders format none, so that a
// call the host makes for itself (the saves that tell it which rules ran) costs only
// what the module does. The calls still act on the world as ever.
void set_trace_quiet(bool quiet);
// True while quiet or digesting: a recorder may skip a line nobody reads.
bool trace_quiet();

// Digesting, the mode of a search (hostsim explore), which compares runs and reads no
// trace: each line is folded into a digest instead of the trace, and a save's and a
// restore's value calls make no line (the tape holds what they wrote; a read that
// fails still makes its line). Quiet wins over it: a quiet line is dropped.
struct CallDigest {
    uint64_t hash = 14695981039346656037ull;  // FNV-1a of the lines, "\n" after each
    long lines = 0;
    long draws = 0;           // lines "rand() -> N"
    bool unexpected = false;  // a line "UNEXPECTED ..."
};
void set_trace_digest(bool on);
// The digest of the lines since the last take, and a fresh one.
CallDigest take_digest();

}  // namespace hostsim
