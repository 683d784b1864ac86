// A finding as a scenario: the world, the level started, the path of moves into the
// state and what shows the finding, in a file that `hostsim FILE.scn` replays.
#pragma once

#include <string>

#include "explore.h"

namespace hostsim {

struct ExploreScenario {
    const ExploreOptions& options;
    const std::string& creates;
    const std::string& level_start;
    // Writes options.findings_dir/NAME; false when it cannot.
    bool write(const std::string& name, const std::string& header, const std::string& steps) const;
};

}  // namespace hostsim
