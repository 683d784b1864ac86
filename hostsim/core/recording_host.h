// The recording host: a host function table of 256 slots whose functions append one
// trace line per call and answer from a simulated world. Unit tests link it directly
// (library hostsim_core); the scenario runner drives a loaded module with it.
//
// Nothing here is named like the module-side host function pointers (mprintf,
// Obj_Value, ...), so a test can link the module code and this library together.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kavrin_events.h"
#include "world.h"

namespace hostsim {

// A fresh world and an empty trace, in the plain form: names off, not quiet. Pointers
// into the old world (files) are invalid. All of it is the calling thread's (ThreadHost).
void reset();

// A host of the calling thread's own while this lives: a world, a trace, modes and a
// digest that no other thread's calls reach, fresh as after reset(). A thread other
// than the program's first that drives a module holds one (made and destroyed on that
// thread) for as long as it does; the first thread, and any without one, use the
// program's host.
class ThreadHost {
public:
    ThreadHost();
    ~ThreadHost();
    ThreadHost(const ThreadHost&) = delete;
    ThreadHost& operator=(const ThreadHost&) = delete;
    struct Held;

private:
    Held* held_;
};
inline World& world();
// The calling thread's host answers from `w` from now on: a world the caller keeps (a
// search keeps one for each module it drives, so that each module's put backs see only
// what its own play changed). Null: the thread's own world again (what reset() makes).
void use_world(World* w);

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
// A host call's line made by CallLine: its text, and `value_hash`, the hash of the
// values it shows, which is what digest mode folds in for it.
void trace_call_line(const std::string& text, uint64_t value_hash);
// A save's or a restore's value line, which digest mode does not make: into the
// trace, never into a digest.
void trace_value_line(const std::string& text);
// Returns the trace written since the last take, lines ended by "\n", and clears it.
std::string take_trace();

// Quiet: no line goes into the trace, and the tape recorders format none, so that a
// call the host makes for itself (the saves that tell it which rules ran) costs only
// what the module does. The calls still act on the world as ever.
void set_trace_quiet(bool quiet);
// True while quiet or digesting: a recorder may skip a line nobody reads.
inline bool trace_quiet();

// A save the host makes for itself while quiet (the one that tells it which rules
// ran), of which it reads only the first values: the values written to `fileptr` go
// into `into`, `keep` of them, and the rest are dropped, with no look-up of file or
// tape for any. Ends with end_quiet_save(); a module that writes to the pointer
// afterwards meets the file as any save file.
void begin_quiet_save(const void* fileptr, std::vector<TapeValue>* into, size_t keep);
void end_quiet_save();

// Digesting, the mode of a search (hostsim explore), which compares runs and reads no
// trace: each line is folded into a digest instead of the trace, a host call's from
// its values with no text built, and a save's and a restore's value calls make no line
// (the tape holds what they wrote; a read that fails still makes its line). Two runs
// whose lines are equal have equal digests and two whose lines differ different ones,
// but for one thing: a float counts by its bits, so two that the trace prints alike
// (past six decimals) differ here, as they do on a tape. Quiet wins over it: a quiet
// line is dropped.
struct CallDigest {
    uint64_t hash = 14695981039346656037ull;  // the lines' hashes (LineHash), folded in order
    long lines = 0;
    long draws = 0;           // lines "rand() -> N"
    bool unexpected = false;  // a line "UNEXPECTED ..."
};
void set_trace_digest(bool on);
// Both: every line into the trace as ever, and the digest kept beside it as digest
// mode would make it, so that a run through the trace's own code can be held against
// one in digest mode (hostsim explore --check-host). Digest mode, when on, wins.
void set_trace_and_digest(bool on);
// The digest of the lines since the last take, and a fresh one.
CallDigest take_digest();

// The hash of one line, 32-bit words at a time (the word FNV-1a step, its high half
// folded into the low one so that every bit reaches every later one). A line the host
// writes as text is hashed by its bytes; a host call in digest mode by the values its
// line would show (recorders.h, CallLine), with no text built.
struct LineHash {
    uint64_t h = 14695981039346656037ull;
    void word(uint32_t w) {
        h = (h ^ w) * 1099511628211ull;
        h ^= h >> 32;
    }
    // The length first, so that two pieces never read as one.
    void bytes(const char* p, size_t n);
};

// Where a host call's line goes now: nowhere (quiet), into the trace as text, into
// the digest as values, or both.
enum class LineSink { Dropped, Trace, Digest, Both };
inline LineSink line_sink();
// A host call's line in digest mode, as its hash.
void digest_line(uint64_t hash);

// The state behind world() and the modes, read inline by every host call: the
// calling thread's own (recording_host.cpp says why).
namespace host_state {
extern thread_local World* world;  // null until the thread's first world()
extern thread_local LineSink sink;
struct QuietSave {
    const void* file = nullptr;  // null: none going on
    std::vector<TapeValue>* into = nullptr;
    size_t room = 0;
};
extern thread_local QuietSave quiet_save;
World& first_world();
}  // namespace host_state

inline World& world() {
    World* w = host_state::world;
    return w != nullptr ? *w : host_state::first_world();
}
inline LineSink line_sink() {
    return host_state::sink;
}
inline bool trace_quiet() {
    return host_state::sink == LineSink::Dropped || host_state::sink == LineSink::Digest;
}

}  // namespace hostsim
