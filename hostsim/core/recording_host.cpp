#include "recording_host.h"

#include <cstring>
#include <memory>

#include "trace.h"

namespace hostsim {

static std::unique_ptr<World> current_world(new World);
static Trace current_trace;
static bool quiet = false;
static bool digesting = false;

namespace host_state {
World* world = current_world.get();
LineSink sink = LineSink::Trace;
QuietSave quiet_save;
}  // namespace host_state

void begin_quiet_save(const void* fileptr, std::vector<TapeValue>* into, size_t keep) {
    into->clear();
    host_state::quiet_save = {fileptr, into, keep};
}

void end_quiet_save() {
    host_state::quiet_save = host_state::QuietSave();
}

static void set_sink() {
    host_state::sink = quiet ? LineSink::Dropped : digesting ? LineSink::Digest : LineSink::Trace;
}
// Off unless the scenario runner turns them on: unit tests that link the recording host
// state host calls in their plain form.
static bool names_on = false;
static CallDigest digest;

void reset() {
    current_world.reset(new World);
    host_state::world = current_world.get();
    current_trace.take();
    quiet = false;
    digesting = false;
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

void trace_line(const std::string& text) {
    if (quiet) return;
    if (!digesting) {
        current_trace.line(text);
        return;
    }
    LineHash line;
    line.bytes(text.data(), text.size());
    digest_line(line.h);
    if (text.compare(0, 10, "rand() -> ") == 0) ++digest.draws;
    if (text.compare(0, 11, "UNEXPECTED ") == 0) digest.unexpected = true;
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

CallDigest take_digest() {
    CallDigest d = digest;
    digest = CallDigest();
    return d;
}

std::string take_trace() {
    return current_trace.take();
}

}  // namespace hostsim
