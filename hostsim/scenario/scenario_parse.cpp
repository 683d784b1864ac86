/*
 * Words which tapes exist, numbered from 1, for steps that name a tape the world lacks.
 */
#include "scenario_parse.h"

#include "number_format.h"
#include "world.h"

namespace hostsim {

std::string tapes_written(World& w) {
    if (w.tapes.empty()) return "no tape saved yet";
    if (w.tapes.size() == 1) return "tape 1 is the only one";
    return "tapes 1 to " + format_int((long long)w.tapes.size()) + " exist";
}

}  // namespace hostsim
