// hostsim explore: a breadth-first search over what can happen to a level. A state is
// the module's saved block and the part of the world the module can read back; a move
// is an event the game could send (from the level map's scripts and the events they
// listen to) or time passing to the next pending timer: only between handles the world
// holds and that are still in play, none once the level has ended, and no second level
// start (the game starts a level again only by loading it from its start, which is the
// search's start state). The draws a world queues are the first the moves take, as in
// a replay; the search branches over the draws past them. What the search finds is
// written as scenarios that hostsim replays, each failing at its own expectation where
// the scenario language can state it.
//
// A verdict says what the search knows: a goal is completed (with its shortest path),
// never completable only when every reachable state was explored, else not reached
// within the bounds; soft-locks are looked for only when every reachable state was
// explored.
//
// Each state's moves are played in a module loaded for that state (from a copy of the
// module's file, since a process holds one instance of a file), after the state's
// world and saved block are restored: it has seen only the state's restores and moves,
// so no successor rests on what another path left in the module. The continuation check
// looks for what the saved block forgets: once per state, every next move is played on
// without a reload in a second module, loaded afresh for the state and kept loaded
// through its check (the parent restored, the move that made the state, the next move),
// and must make the same host calls and leave the same saved block and world as the
// state's own run of it; a move that leads back to its own state is played twice
// running too. When fresh modules replaying both runs agree, the kept module's past (the
// state's earlier checks) made the difference (a "restore" finding). The host runs
// quiet (recording_host.h): calls are compared by a digest, and a finding is told again
// with the trace written. A state seen is kept as its 64-bit fingerprint and a few
// numbers; a state is made again in full, from its parent, when it leaves the frontier.
//
// With -j N the states of the frontier are taken by N workers, each a thread with
// modules of its own loaded from copies of the file of its own, and taken in by the
// search in the breadth-first order, so that the result is the same for every N.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "level_map.h"
#include "world.h"

namespace hostsim {

// The most workers a search takes (-j): each holds three modules and their copies.
const int MAX_EXPLORE_JOBS = 64;

struct ExploreOptions {
    std::string module;
    std::string module_dir;
    std::string world_file;  // a scenario include with the world's steps; "" for an empty world
    std::string map_file;    // "" for the map beside the module
    std::string reach_file;  // what stands between the player and an object or trigger (explore_level.h); "" for nothing
    int depth = 4;
    int max_states = 2000;
    int jobs = 1;                               // workers (threads), 1 to MAX_EXPLORE_JOBS; the result is the same for any
    std::vector<int> draws{0, 16384, 32767};    // the values each random draw branches over
    bool check_host = false;                    // every move played again through the traced host, compared
    std::string findings_dir;                   // where the finding scenarios go; "" for none
    std::string json_file, report_file;
};

// One script the search sends events to, and the handle of what it serves.
struct ExploreScript {
    int id = 0;
    std::string kind;   // level, object, trigger
    std::string owner;  // level name; "" for the level script
    int me = 0;         // the owner's handle; 0 for the level and triggers
    std::vector<std::string> events;
};

struct Finding {
    std::string kind;     // continuation, fault, slot, counter, soft-lock
    std::string summary;  // one line
    std::string scenario; // file name of its scenario, "" for none
    int depth = 0;
};

struct GoalResult {
    std::string name;
    bool reached = false;
    int depth = 0;
    std::vector<std::string> path;  // the moves' labels
    std::string scenario;
};

struct ExploreResult {
    long states = 0, moves = 0;
    long checked = 0;  // runs of the continuation check (two for each next move of each move)
    long loads = 0;    // fresh modules played in: loaded, or put back to just after their load
    // The chance that two of the states had the same 64-bit fingerprint (and so were
    // taken for one): about n*n/2^65 for n states.
    double collision = 0;
    int depth_reached = 0;
    bool bounded = false;  // the search stopped at --depth or --max-states
    std::string bound;     // the bound it stopped at, "--depth N" or "--max-states N"; "" when not bounded
    std::vector<std::string> rules, rules_unreached;
    std::vector<std::string> families;  // rules[i]'s family ("" when the map names none)
    std::vector<GoalResult> goals;
    std::vector<Finding> findings;
    std::vector<ExploreScript> scripts;
};

// Runs the search; 0 when it ran (findings or not), 2 for a bad input, 3 for a module
// that cannot be loaded. Progress and the summary go to `log`.
int explore(const ExploreOptions& options, ExploreResult& result, FILE* log);

// What a goal's result says: "completed in N moves", "never completable" (only when every
// reachable state was explored) or "not reached within the bounds"; the same words in
// the summary, the JSON and the page.
std::string goal_verdict(const GoalResult& g, const ExploreResult& r);

// The summary for people (one screen) and the JSON for tools.
void write_summary(const ExploreOptions& options, const ExploreResult& r, FILE* out);
std::string explore_json(const ExploreOptions& options, const ExploreResult& r);
std::string explore_html(const ExploreOptions& options, const ExploreResult& r);

// `hostsim explore ...` from the command line's words after "explore".
int explore_command(const std::vector<std::string>& args, const std::string& default_module_dir);

}  // namespace hostsim
