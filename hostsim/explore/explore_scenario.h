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

// The file name a finding's scenario gets: KIND-N.scn, N counting from 1 in the order
// found (a goal's is goal-N.scn, N its index from 1).
std::string finding_file_name(const std::string& kind, int n);

// The findings folder made ready for a run: made when it is missing, and every scenario
// an earlier run wrote there (the names finding_file_name gives) removed, so that what
// the folder holds is this run's; other files are left alone. False with `error` when
// the path is not a folder or cannot be made one.
bool prepare_findings_folder(const std::string& dir, std::string& error);

}  // namespace hostsim
