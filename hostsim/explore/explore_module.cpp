#include "explore_module.h"

#include <atomic>
#include <cctype>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <system_error>

#if defined(_WIN32)
#include <process.h>
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#define getpid _getpid
#else
#include <unistd.h>
#endif

namespace hostsim {

namespace fs = std::filesystem;

namespace {

// The copies and their folders, as the interrupt handler removes them: plain arrays,
// since a handler may touch nothing that allocates. A slot is free while its file is "".
// Room for a search's three copies a worker at its most workers (explore.h), and diff's.
const int COPY_SLOTS = 3 * MAX_EXPLORE_JOBS + 8;
char copy_file_path[COPY_SLOTS][1024];
char copy_folder_path[COPY_SLOTS][1024];

void remove_copy_now() {
    for (int i = 0; i < COPY_SLOTS; ++i) {
        if (copy_file_path[i][0] == '\0') continue;
#if defined(_WIN32)
        DeleteFileA(copy_file_path[i]);
        RemoveDirectoryA(copy_folder_path[i]);
#else
        unlink(copy_file_path[i]);
        rmdir(copy_folder_path[i]);
#endif
    }
}

#if defined(_WIN32)
BOOL WINAPI on_console_event(DWORD) {
    remove_copy_now();
    return FALSE;  // the default handler then ends the process
}
#else
void on_signal(int sig) {
    remove_copy_now();
    signal(sig, SIG_DFL);
    raise(sig);
}
#endif

// Removed at an interrupt or a termination too, not only when the search ends (a
// process killed outright cannot be helped). The slot taken; -1 when none is free.
int remove_copy_on_interrupt(const fs::path& file, const fs::path& folder) {
    const std::string f = file.string(), d = folder.string();
    if (f.size() >= sizeof copy_file_path[0] || d.size() >= sizeof copy_folder_path[0]) return -1;
    for (int i = 0; i < COPY_SLOTS; ++i) {
        if (copy_file_path[i][0] != '\0') continue;
        memcpy(copy_folder_path[i], d.c_str(), d.size() + 1);
        memcpy(copy_file_path[i], f.c_str(), f.size() + 1);
#if defined(_WIN32)
        SetConsoleCtrlHandler(on_console_event, TRUE);
#else
        for (int sig : {SIGINT, SIGTERM, SIGHUP}) signal(sig, on_signal);
#endif
        return i;
    }
    return -1;
}

// The module's name as a part of a file name: letters, digits, '-' and '_' kept, any
// other byte '_' (the name cannot lead the folder out of the temporary one).
std::string safe_name(const std::string& module) {
    std::string out = module;
    for (char& c : out)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') c = '_';
    return out;
}

}  // namespace

ModuleCopy::ModuleCopy(const ExploreOptions& options, const std::string& use) {
    // one folder per copy: two searches of one module in one process (diff's old and
    // new build) must not share one, or one copy's removal takes the other's file
    static std::atomic<int> copies{0};
    std::error_code ec;
    const fs::path dir = fs::temp_directory_path(ec) / ("hostsim-explore-" + safe_name(options.module) + "-" +
                                                        std::to_string(long(getpid())) + "-" +
                                                        std::to_string(++copies) + "-" + safe_name(use));
    const std::string file = module_file_name(options.module);
    if (!ec) fs::create_directories(dir, ec);
    if (!ec) fs::copy_file(fs::path(options.module_dir) / file, dir / file, fs::copy_options::overwrite_existing, ec);
    if (ec) {
        error_ = "cannot copy " + options.module_dir + "/" + file + " for a fresh module: " + ec.message();
        fs::remove_all(dir, ec);
        return;
    }
    folder_ = dir.string();
    slot_ = remove_copy_on_interrupt(dir / file, dir);
}

ModuleCopy::~ModuleCopy() {
    if (slot_ >= 0) copy_file_path[slot_][0] = '\0';
    std::error_code ec;
    if (!folder_.empty()) fs::remove_all(folder_, ec);
}

ExploreModule::~ExploreModule() {
    runner_.reset();  // the level closed in the module's own world
    if (&world() == &world_) use_world(nullptr);
}

World& ExploreModule::own_world() {
    use_world(&world_);
    return world_;
}

bool ExploreModule::run(const std::string& steps) {
    own_world();
    rc_ = runner_ == nullptr ? 2 : runner_->run_steps(steps, "explore");
    if (rc_ != 0) runner_.reset();
    return rc_ == 0;
}

bool ExploreModule::load(const World& start) {
    TraceOptions quiet_trace;
    quiet_trace.rules = false;
    quiet_trace.tell_missing_map = false;  // the copy has no map beside it; the search reads the real one
    own_world();
    runner_.reset();  // the old module's level is closed before the new one loads
    own_world() = start;
    runner_.reset(new ScenarioRunner(folder_, nullptr, quiet_trace));
    runner_->set_error_text(errors_);
    ++loads_;
    const bool ok = run("module " + options_.module + "\nload\ninit\n" + creates_);
    take_digest();
    return ok;
}

bool ExploreModule::restore(const World& start, const Tape& block) {
    World& w = own_world();
    w.assign_play(start);
    w.tapes.assign(1, block);
    const bool ok = run("event 0 RESTORE 1\n");
    take_digest();
    return ok;
}

bool ExploreModule::play(const std::vector<int>& draws, const std::string& steps, CallDigest& calls) {
    World& w = own_world();
    for (int v : draws) w.random.queue(v);
    take_digest();
    const bool ok = run(steps);
    calls = take_digest();
    return ok;
}

bool ExploreModule::save(Tape& block) {
    const bool ok = run("event 0 SAVE\n");
    take_digest();
    block = world_.tapes.empty() ? Tape() : world_.tapes.back();
    return ok;
}

bool ExploreModule::mark(ModuleMark& m, std::string& error) {
    m.load = -1;
    if (runner_ == nullptr) return error = "no module loaded", false;
    if (!m.memory.take(runner_->loaded_module(), error)) return false;
    own_world().mark_into(m.world);
    m.load = loads_;
    return true;
}

bool ExploreModule::back(const ModuleMark& m) {
    if (runner_ == nullptr || m.load != loads_) return false;
    m.memory.put_back();
    runner_->module_memory_put_back();
    own_world().put_back(m.world);
    take_digest();
    return true;
}

namespace {

// How the runs with the trace written trace: rules not named, and a missing map not
// told again (the search says it once, not at every run).
TraceOptions traced_options() {
    TraceOptions plain;
    plain.rules = false;
    plain.tell_missing_map = false;
    return plain;
}

}  // namespace

int run_traced(const std::string& module_dir, FILE* file, const std::string& text, const char* who,
               std::string& trace, std::string* errors) {
    rewind(file);
    int rc;
    {
        ScenarioRunner runner(module_dir, file, traced_options());
        runner.set_error_text(errors);
        rc = runner.run(text, who);
    }
    const long size = ftell(file);
    trace.assign(size_t(size > 0 ? size : 0), '\0');
    rewind(file);
    if (size > 0 && fread(&trace[0], 1, trace.size(), file) != trace.size()) trace.clear();
    return rc;
}

int run_traced_move(const std::string& module_dir, FILE* file, const std::string& before, const std::string& steps,
                    const std::string& after, const char* who, CallDigest& calls, std::string* errors) {
    rewind(file);
    ScenarioRunner runner(module_dir, file, traced_options());
    runner.set_error_text(errors);
    set_trace_and_digest(true);
    int rc = runner.run_steps(before, who);
    take_digest();
    if (rc == 0) rc = runner.run_steps(steps, who);
    calls = take_digest();
    if (rc == 0) rc = runner.run_steps(after, who);
    set_trace_and_digest(false);
    return rc;
}

}  // namespace hostsim
