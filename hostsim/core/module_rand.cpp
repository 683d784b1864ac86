/*
 * Takes each draw from the shared world, then traces it; a seed is only traced.
 */
#include "module_rand.h"

#include "number_format.h"
#include "recording_host.h"

namespace hostsim {

int module_rand() {
    int v = world().random.next();
    trace_line("rand() -> " + format_int(v));
    return v;
}

void module_srand(unsigned seed) {
    trace_line("srand(" + format_int(seed) + ")");
}

}  // namespace hostsim
