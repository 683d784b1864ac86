// What the report keeps of each export call of a run, and the escaping of its texts,
// shared by the report (report.h) and the sections of its page (report_parts.h).
#pragma once

#include <string>
#include <vector>

#include "world_state.h"

namespace hostsim {

// One export call of the run, as the report shows it.
struct ReportEntry {
    std::string location;
    std::string call;                 // the export call, its handles named
    std::string notes;                // the `note` steps before it, one per line
    std::string when;                 // what brought it about: "time 120: timer id 1 of the level fires"
    std::string trace;                // the export call's lines, the host's notes after it
    double game_time = 0;             // when it was called
    std::vector<StateSection> state;  // the world after it
    // the calls of one step share the world after the step: the last of them holds
    // it (shared_by the number of calls of its step), the others the world before
    int shared_by = 1;
    std::string failure;  // why the run stopped here
};

// Text made safe inside an HTML element or attribute.
std::string html_escape(const std::string& text);

}  // namespace hostsim
