#include "recording_host.h"

#include <memory>

#include "trace.h"

namespace hostsim {

static std::unique_ptr<World> current_world(new World);
static Trace current_trace;

void reset() {
    current_world.reset(new World);
    current_trace.take();
}

World& world() {
    return *current_world;
}

void trace_line(const std::string& text) {
    current_trace.line(text);
}

std::string take_trace() {
    return current_trace.take();
}

}  // namespace hostsim
