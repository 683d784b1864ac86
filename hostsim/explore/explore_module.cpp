/*
 * Drives a loaded module by turning each operation into scenario lines that run() hands to one
 * ScenarioRunner. load() must come first, and again after a failure, because run() drops the
 * runner on any nonzero code and answers 2 without one. The operations share the world that
 * world() returns, so load() and restore() fill it before their steps run. ModuleCopy supplies a
 * folder with a second copy of the module file.
 */
#include "explore_module.h"

#include <filesystem>
#include <system_error>

#if defined(_WIN32)
#include <process.h>
#define getpid _getpid
#else
#include <unistd.h>
#endif

namespace hostsim {

namespace fs = std::filesystem;

ModuleCopy::ModuleCopy(const ExploreOptions& options) {
    std::error_code ec;
    // The process id keeps explorers running side by side out of each other's folders.
    const fs::path dir = fs::temp_directory_path(ec) /
                         ("hostsim-explore-" + options.module + "-" + std::to_string(long(getpid())));
    const std::string file = module_file_name(options.module);
    if (!ec) fs::create_directories(dir, ec);
    if (!ec) fs::copy_file(fs::path(options.module_dir) / file, dir / file, fs::copy_options::overwrite_existing, ec);
    // Each step runs only while ec is clear, so this reports the first failure. folder_ then stays
    // empty and the destructor removes nothing.
    if (ec) {
        error_ = "cannot copy " + options.module_dir + "/" + file + " for a fresh module: " + ec.message();
        return;
    }
    folder_ = dir.string();
}

ModuleCopy::~ModuleCopy() {
    std::error_code ec;
    if (!folder_.empty()) fs::remove_all(folder_, ec);
}

bool ExploreModule::run(const std::string& steps) {
    rc_ = runner_ == nullptr ? 2 : runner_->run_steps(steps, "explore");
    if (rc_ != 0) runner_.reset();
    return rc_ == 0;
}

bool ExploreModule::load(const World& start) {
    TraceOptions quiet_trace;
    quiet_trace.rules = false;
    runner_.reset();  // the old module's level is closed before the new one loads
    world() = start;
    runner_.reset(new ScenarioRunner(folder_, nullptr, quiet_trace));
    ++loads_;
    const bool ok = run("module " + options_.module + "\nload\ninit\n" + creates_);
    take_digest();
    return ok;
}

bool ExploreModule::restore(const World& start, const Tape& block) {
    world().assign_play(start);
    // Leaves exactly one tape, the one that RESTORE 1 names.
    world().tapes.assign(1, block);
    const bool ok = run("event 0 RESTORE 1\n");
    take_digest();
    return ok;
}

bool ExploreModule::play(const std::vector<int>& draws, const std::string& steps, CallDigest& calls) {
    for (int v : draws) world().random.queue(v);
    // Drops what was digested before, so that calls covers these steps alone.
    take_digest();
    const bool ok = run(steps);
    calls = take_digest();
    return ok;
}

bool ExploreModule::save(Tape& block) {
    const bool ok = run("event 0 SAVE\n");
    take_digest();
    World& w = world();
    // The save just made is the last tape; the restored block may still lie before it.
    block = w.tapes.empty() ? Tape() : w.tapes.back();
    return ok;
}

}  // namespace hostsim
