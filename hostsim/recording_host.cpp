/*
 * Holds one world, one trace and a quiet flag for the whole process; trace_line drops its text
 * while the flag is set, and reset renews all three and turns handle names off.
 */
#include "recording_host.h"

#include <memory>

#include "handle_names.h"
#include "trace.h"

namespace hostsim {

static std::unique_ptr<World> current_world(new World);
static Trace current_trace;
static bool quiet = false;

void reset() {
    current_world.reset(new World);
    current_trace.take();
    quiet = false;
    set_handle_names(false);
}

World& world() {
    return *current_world;
}

void trace_line(const std::string& text) {
    if (!quiet) current_trace.line(text);
}

void set_trace_quiet(bool on) {
    quiet = on;
}

bool trace_quiet() {
    return quiet;
}

std::string take_trace() {
    return current_trace.take();
}

}  // namespace hostsim
