// What the scenario runner's step files share beyond core's parsing helpers.
#pragma once

#include <string>

#include "parsing.h"

namespace hostsim {

class World;

// "no tape saved yet", "tapes 1 to 3 exist": what a step naming a tape can point to.
std::string tapes_written(World& w);

}  // namespace hostsim
