#include "recording_host.h"

#include <memory>

#include "trace.h"

namespace hostsim {

static std::unique_ptr<World> current_world(new World);
static Trace current_trace;
static bool quiet = false;
static bool digesting = false;
// Off unless the scenario runner turns them on: unit tests that link the recording host
// state host calls in their plain form.
static bool names_on = false;
static CallDigest digest;

void reset() {
    current_world.reset(new World);
    current_trace.take();
    quiet = false;
    digesting = false;
    digest = CallDigest();
    names_on = false;
}

void set_handle_names(bool on) {
    names_on = on;
}

bool handle_names() {
    return names_on;
}

World& world() {
    return *current_world;
}

void trace_line(const std::string& text) {
    if (quiet) return;
    if (!digesting) {
        current_trace.line(text);
        return;
    }
    for (unsigned char c : text) digest.hash = (digest.hash ^ c) * 1099511628211ull;
    digest.hash = (digest.hash ^ '\n') * 1099511628211ull;
    ++digest.lines;
    if (text.compare(0, 10, "rand() -> ") == 0) ++digest.draws;
    if (text.compare(0, 11, "UNEXPECTED ") == 0) digest.unexpected = true;
}

void set_trace_quiet(bool on) {
    quiet = on;
}

bool trace_quiet() {
    return quiet || digesting;
}

void set_trace_digest(bool on) {
    digesting = on;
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
