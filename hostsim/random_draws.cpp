/*
 * Serves queued draws first and falls back on a linear congruential generator, whose state a
 * queued draw does not advance.
 */
#include "random_draws.h"

#include "number_format.h"
#include "recording_host.h"

namespace hostsim {

bool RandomDraws::queue(int value) {
    if (value < 0 || value > MAX) return false;
    queued_.push_back(value);
    return true;
}

int RandomDraws::next() {
    if (!queued_.empty()) {
        int v = queued_.front();
        queued_.pop_front();
        return v;
    }
    // From seed 1 the state becomes 1103527590, so the first generated draw is 16838.
    state_ = state_ * 1103515245u + 12345u;
    return int((state_ >> 16) & 0x7FFF);
}

int module_rand() {
    int v = world().random.next();
    trace_line("rand() -> " + format_int(v));
    return v;
}

void module_srand(unsigned seed) {
    trace_line("srand(" + format_int(seed) + ")");
}

}  // namespace hostsim
