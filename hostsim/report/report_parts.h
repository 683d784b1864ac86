// The parts of the scenario report's page (report.h), one function per section, and
// the few helpers they share. Only the report's own files include this.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "level_map.h"
#include "report_entry.h"

namespace hostsim {

class World;

bool starts_with(const std::string& s, const char* head);
std::string num(long long v);

// A run of export calls that are no events (the set-up, a reload, the closing
// destroys) is one folded block of the timeline and one column of the picture; each
// event, and the call where the run stopped, is a block of its own.
struct ReportBlock {
    size_t first, last;  // entries, both included
    bool event;
};
bool is_event(const ReportEntry& e);
std::vector<ReportBlock> report_blocks(const std::vector<ReportEntry>& entries);

// The held expectations of a trace, "expect door D_01 unlocked" for "= expect door D_01 unlocked: ok".
std::vector<std::string> held_expectations(const std::string& trace);

// The compact lines of a state, "doors: D_01..D_12 locked", each a list item; with
// `marked` every line is a change and is marked so; with `in_line` the sections
// follow each other in one paragraph.
std::string state_list(const std::vector<StateSection>& state, bool marked, bool in_line = false);

std::string timeline_section(const std::vector<ReportEntry>& entries, const std::vector<ReportBlock>& blocks);
std::string picture_section(const std::vector<ReportEntry>& entries, const std::vector<ReportBlock>& blocks);
std::string saves_section(const LevelMap& map, const World& w, const std::vector<ReportEntry>& entries);

}  // namespace hostsim
