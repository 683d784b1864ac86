#include "recording_host.h"

#include <cstring>
#include <memory>

#include "trace.h"

namespace hostsim {

// Each thread has its own modes, digest and pointer to its world (recording_host.h,
// ThreadHost). A module calls the host only on the thread that called it, so a search
// that drives modules on several threads (hostsim explore -j N) has each one's calls
// land in the world of the thread that drives it. Every thread_local here is trivially
// destroyed: the world and the trace a thread holds are a ThreadHost's, freed by it, for
// a thread_local with a destructor is run at a thread's end after the mingw run-time
// may have freed the thread's other thread_locals.
struct ThreadHost::Held {
    std::unique_ptr<World> world;
    Trace trace;
};
static ThreadHost::Held program_host;  // the first thread's, and that of any thread without a ThreadHost
static thread_local ThreadHost::Held* own_host = nullptr;
static thread_local bool quiet = false;
static thread_local bool digesting = false;

static ThreadHost::Held& held() {
    return own_host != nullptr ? *own_host : program_host;
}

namespace host_state {
thread_local World* world = nullptr;
thread_local LineSink sink = LineSink::Trace;
thread_local QuietSave quiet_save;

World& first_world() {
    ThreadHost::Held& h = held();
    if (!h.world) h.world.reset(new World);
    world = h.world.get();
    return *world;
}
}  // namespace host_state

void use_world(World* w) {
    host_state::world = w;  // null: the next world() takes the thread's own again (first_world)
}

ThreadHost::ThreadHost() : held_(new Held) {
    own_host = held_;
    reset();
}

ThreadHost::~ThreadHost() {
    own_host = nullptr;
    host_state::world = nullptr;
    delete held_;
}

void begin_quiet_save(const void* fileptr, std::vector<TapeValue>* into, size_t keep) {
    into->clear();
    host_state::quiet_save = {fileptr, into, keep};
}

void end_quiet_save() {
    host_state::quiet_save = host_state::QuietSave();
}

static thread_local bool both = false;

static void set_sink() {
    host_state::sink = quiet        ? LineSink::Dropped
                       : digesting ? LineSink::Digest
                       : both      ? LineSink::Both
                                   : LineSink::Trace;
}
// Off unless the scenario runner turns them on: unit tests that link the recording host
// state host calls in their plain form.
static thread_local bool names_on = false;
static thread_local CallDigest digest;

void reset() {
    held().world.reset(new World);
    host_state::world = held().world.get();
    held().trace.take();
    quiet = false;
    digesting = false;
    both = false;
    set_sink();
    digest = CallDigest();
    names_on = false;
    end_quiet_save();
}

void set_handle_names(bool on) {
    names_on = on;
}

bool handle_names() {
    return names_on;
}

void LineHash::bytes(const char* p, size_t n) {
    word(uint32_t(n));
    for (; n >= 4; p += 4, n -= 4) {
        uint32_t w;
        memcpy(&w, p, 4);
        word(w);
    }
    uint32_t last = 0;
    memcpy(&last, p, n);
    if (n) word(last);
}

void digest_line(uint64_t hash) {
    LineHash folded;
    folded.h = digest.hash;
    folded.word(uint32_t(hash));
    folded.word(uint32_t(hash >> 32));
    digest.hash = folded.h;
    ++digest.lines;
}

namespace {

// A line as digest mode takes it, its hash given.
void digest_text_line(const std::string& text, uint64_t hash) {
    digest_line(hash);
    if (text.compare(0, 10, "rand() -> ") == 0) ++digest.draws;
    if (text.compare(0, 11, "UNEXPECTED ") == 0) digest.unexpected = true;
}

}  // namespace

void trace_line(const std::string& text) {
    if (quiet) return;
    if (!digesting) held().trace.line(text);
    if (!digesting && !both) return;
    LineHash line;
    line.bytes(text.data(), text.size());
    digest_text_line(text, line.h);
}

void trace_call_line(const std::string& text, uint64_t value_hash) {
    if (quiet) return;
    if (!digesting) held().trace.line(text);
    if (digesting || both) digest_text_line(text, value_hash);
}

void trace_value_line(const std::string& text) {
    if (!quiet && !digesting) held().trace.line(text);
}

void set_trace_quiet(bool on) {
    quiet = on;
    set_sink();
}

void set_trace_digest(bool on) {
    digesting = on;
    set_sink();
    digest = CallDigest();
}

void set_trace_and_digest(bool on) {
    both = on;
    set_sink();
    digest = CallDigest();
}

CallDigest take_digest() {
    CallDigest d = digest;
    digest = CallDigest();
    return d;
}

std::string take_trace() {
    return held().trace.take();
}

}  // namespace hostsim
