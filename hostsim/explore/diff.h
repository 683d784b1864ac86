// hostsim diff: two builds of one level in lock step. The explorer's search of the old
// build, each move played in both builds from the same state; a difference in the host
// calls, in a call's result or in the saved block after the move is a finding. And at
// each state where the two saved blocks differ (a meant change the keeper declared), a
// save of the old build is restored into the new one and every next move must play as
// the new build plays it from its own state: a player's saved game plays on as a new
// game would, or the finding says where it parts.
//
// The search is breadth-first and each kind of finding is kept once per move, at the
// first state it shows: a shallowest, so its scenario has the fewest steps. A meant
// change is declared in a file of expected differences (diff_expected.h) and not
// reported.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "explore.h"

namespace hostsim {

struct DiffOptions {
    std::string old_dir, new_dir, module;
    std::string world_file;      // a scenario include with the world's steps; "" for an empty world
    std::string expected_file;   // the declared differences; "" for none
    int depth = 4;
    int max_states = 2000;
    std::string findings_dir;    // where the finding scenarios go; "" for none
    std::string json_file;       // "-" for stdout
    std::string report_file;     // an HTML page of the summary
};

struct DiffFinding {
    std::string kind;      // calls, saved, restore, fault
    std::string move;      // the move's label
    std::string summary;   // one line: where the builds part
    std::string scenario;  // its file name, "" for none
    std::string replay;    // how the scenario shows it
    int depth = 0;         // the moves of its scenario, the finding's own included (0: the level start)
};

struct DiffResult {
    long states = 0, moves = 0, restore_checks = 0;
    int depth_reached = 0;
    bool bounded = false;
    std::vector<DiffFinding> findings;
    std::vector<std::string> declared_seen, declared_unseen;  // the declarations, as written
};

// 0 when it ran (findings or not), 2 for bad input, 3 for a module that cannot be loaded.
int run_diff(const DiffOptions& options, DiffResult& result, FILE* log);

void write_diff_summary(const DiffOptions& options, const DiffResult& r, FILE* out);
std::string diff_json(const DiffOptions& options, const DiffResult& r);
std::string diff_html(const DiffOptions& options, const DiffResult& r);

// `hostsim diff OLD_DIR NEW_DIR MODULE [WORLD] [options]`: 0 for no finding, 1 for
// findings, 2 for bad usage or input, 3 for a module that cannot be loaded.
int diff_command(const std::vector<std::string>& args);

}  // namespace hostsim
