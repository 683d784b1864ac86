// The report of a scenario for people: one self-contained HTML page (no script, no
// network) with the scenario's export calls on a timeline, the rules that ran at
// each, the host calls folded under them, the world's state after each with what
// changed marked, and the saved blocks by name with the differences between saves.
#pragma once

#include <string>
#include <vector>

#include "level_map.h"
#include "world_state.h"

namespace hostsim {

class World;

class Report {
public:
    // One scenario step: where it is, its step word, the trace it wrote, and the
    // world after it.
    void step(const std::string& location, const std::string& word, const std::string& trace, World& w);

    // The page. `module` names the save layout of the tapes; `outcome` is a line about
    // how the run ended ("" when it ran to its end).
    std::string html(const std::string& scenario, const std::string& module, const LevelMap& map, const World& w,
                     const std::string& outcome) const;

private:
    struct Entry {
        std::string location;
        std::string notes;                // the `note` steps before it, one per line
        std::string trace;                // the export call's lines, the host's notes after it
        std::vector<StateSection> state;  // the world after it
    };
    std::vector<Entry> entries_;
    std::string pending_notes_;
    std::vector<StateSection> last_state_;
};

// Text made safe inside an HTML element or attribute.
std::string html_escape(const std::string& text);

}  // namespace hostsim
