// A module the search keeps loaded: loaded, initialised and its scripts created once,
// then driven from one state to the next by restoring the state's world and saved
// block into it. The host runs quiet (recording_host.h): a run's host calls come back
// as a digest, and a save's values only on the tape.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "explore.h"
#include "module_memory.h"
#include "recording_host.h"
#include "scenario.h"

namespace hostsim {

// The module and the world as they were at one point of play, kept by
// ExploreModule::mark() to go back to: the module's memory (its statics) and the world as
// play changes it. It holds for the module as it was loaded then only.
struct ModuleMark {
    long load = -1;  // which of the module's loads it was taken in
    ModuleMemory memory;
    World world;
};

// Each module plays in a world of its own: every call below makes it the thread's world
// (use_world), and it stays so after the call, for the caller to read what the call
// left there. A put back (back()) then finds only what this module's play changed since
// its mark, whatever another module did meanwhile.
class ExploreModule {
public:
    // `creates`: the scenario lines that create every script's instance; `folder`: where
    // its file is, options.module_dir or a copy's folder (ModuleCopy).
    ExploreModule(const ExploreOptions& options, const std::string& creates, const std::string& folder)
        : options_(options), creates_(creates), folder_(folder) {}
    ~ExploreModule();
    ExploreModule(const ExploreModule&) = delete;
    ExploreModule& operator=(const ExploreModule&) = delete;

    // A freshly loaded module in the world `start` (whose names InitializeDLL looks
    // up): load, InitializeDLL and the creates; false when a step failed.
    bool load(const World& start);
    bool loaded() const { return runner_ != nullptr; }
    // The level closed and the module unloaded (load() loads it again).
    void close() {
        own_world();  // the level is closed in the module's own world
        runner_.reset();
    }
    // The world becomes `start`, and the level script restores `block`.
    bool restore(const World& start, const Tape& block);
    // The draws queued for the module's rand(), then steps played on as they are (an
    // event, time passing); the digest of their host calls.
    bool play(const std::vector<int>& draws, const std::string& steps, CallDigest& calls);
    // A save of the level script: the block it writes.
    bool save(Tape& block);
    // The module and the world as they are now kept in `m`; false (with what failed in
    // `error`) when the module's memory cannot be read.
    bool mark(ModuleMark& m, std::string& error);
    // The module and the world as `m` kept them, without a reload: the module plays on
    // as it would have from there. False when `m` was taken in another load of the module
    // (or none), which a failed step or close() ends.
    bool back(const ModuleMark& m);
    // What a failed step exited with (0 while none failed); after a failure the module
    // is given up and load() must be called again.
    int rc() const { return rc_; }
    long loads() const { return loads_; }
    // What a failed step says appended to `into` instead of stderr (ScenarioRunner::
    // set_error_text), from the next load on.
    void tell_errors_to(std::string* into) { errors_ = into; }

private:
    bool run(const std::string& steps);

    const ExploreOptions& options_;
    const std::string& creates_;
    const std::string folder_;
    World& own_world();  // world_, made the thread's world

    std::unique_ptr<ScenarioRunner> runner_;
    World world_;
    int rc_ = 0;
    long loads_ = 0;
    std::string* errors_ = nullptr;
};

// A process holds one instance of a module file: a second load of the same file hands
// back the first, statics and all. A module beside the kept one is loaded from a copy
// of the file in a folder of its own (named from `use`, which tells the copies of one
// process apart), made here and removed with this object.
class ModuleCopy {
public:
    ModuleCopy(const ExploreOptions& options, const std::string& use);
    ~ModuleCopy();
    // The copy's folder; "" when it could not be made (`error` says why).
    const std::string& folder() const { return folder_; }
    const std::string& error() const { return error_; }

private:
    std::string folder_, error_;
    int slot_ = -1;  // where the interrupt handler finds it
};

// A run with its trace written, to say what a finding differs in: `text` played in a
// fresh module from `module_dir` (rules not named, a missing map not told again), its
// trace written into `file` from its start and returned in `trace`; what a failed step
// says goes to stderr, or is appended to `errors` when given. The run's exit code.
int run_traced(const std::string& module_dir, FILE* file, const std::string& text, const char* who,
               std::string& trace, std::string* errors = nullptr);

// A move played through the trace's own code with the digest kept beside it
// (set_trace_and_digest), in a fresh module from `module_dir`: `before` (the load and a
// restore), the move's `steps`, whose digest comes back in `calls`, and `after` (a
// save), the trace written into `file`. The world is the host's as the run leaves it.
// The run's exit code.
int run_traced_move(const std::string& module_dir, FILE* file, const std::string& before, const std::string& steps,
                    const std::string& after, const char* who, CallDigest& calls, std::string* errors = nullptr);

}  // namespace hostsim
