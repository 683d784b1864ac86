// The explorer's search, within the explore library: its states and moves and the
// Search that explore() runs. The search proper is explore_search.cpp; the continuation
// check, which plays each next move with and without a reload, explore_continuation.cpp.
#pragma once

#include <cstdint>
#include <cstdio>
#include <deque>
#include <map>
#include <unordered_map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "explore.h"
#include "explore_cuts.h"
#include "explore_level.h"
#include "explore_moves.h"
#include "explore_state.h"
#include "explore_module.h"
#include "explore_threads.h"
#include "recording_host.h"
#include "world.h"

namespace hostsim {
namespace search {

// The largest value an action counter reaches: it stops stepping past 99999.
const uint32_t COUNTER_LIMIT = 100000;
// Draws past this many in one move take the middle value instead of branching.
const size_t BRANCHED_DRAWS = 2;

typedef LevelMove Move;  // explore_moves.h: the game's moves, as diff makes them too

// A move from one state to another: the state it leads to and the move as it was
// played (Search::played_: its label and scenario lines).
struct Edge {
    int to = 0;
    int move = 0;
};

// What the search keeps of every state it has seen, a few bytes each: the state itself
// is known by its 64-bit fingerprint (Search::seen_); it is held in full only while it
// is expanded, or while the chunk of the frontier that holds its children is taken
// (Parent).
struct State {
    uint64_t fingerprint = 0;
    int parent = -1;
    int move = -1;  // how the parent came here (Search::played_)
    int depth = 0;
    bool cut = false;  // the move that first made it was cut (explore_cuts.h)
    std::vector<Edge> edges;  // every move explored from here, to a new state or a known one
};

// A state in full: what a move from it is played from.
struct Full {
    World world;  // as the module left it, files and tapes taken out
    Tape block;
    std::set<int> gone;
    bool dead = false;
    // The draws the world queued (scenario step `draws`) that no move has taken yet: the
    // next rand() results, before any the search branches over, as in a scenario's play.
    std::vector<int> draws_left;
};

// A move as it was played: its label and scenario lines (the draws it took first), and
// what it is played from again.
struct Played {
    std::string label, steps;
    Move move;
    std::vector<int> used;  // the search's draws it took
};

// A state being expanded or checked: in full, with its parent's full state and the
// move that made it, which the continuation check plays again without a reload
// (`parent` is null and `made` empty for the start). On the frontier a state waits as
// its number and its parent's alone (Waiting); both full states are made again when it
// leaves it.
struct Open {
    int state = 0;
    std::shared_ptr<Full> full;
    int from = -1;  // the state `parent` is
    std::shared_ptr<const Full> parent;
    Played made;
};

// A state on the frontier: its number and its parent's (-1 for the start).
struct Waiting {
    int state = 0;
    int from = -1;
};

// What one run of the scenario runner gave: the trace lines of the move, the saved
// block after it, the world.
struct Outcome {
    int rc = 0;
    std::vector<std::string> calls;
    std::vector<std::string> saved;  // the closing save's writes, a line a value: "File_WriteInt(7, save#2)"
    Tape block;
    World world;  // settled; a quiet run of the search keeps it only when asked (run_move)
    uint64_t played_world = 0;  // world_identity of the world as the run left it, before settle()
};

// A quiet run's result: the digest of the host calls of the steps that matter and the
// saved block after them.
struct QuietRun {
    CallDigest calls;
    Tape block;
    uint64_t world = 0;  // world_identity of the world after it
    uint64_t key() const { return calls.hash ^ uint64_t(calls.lines) << 1; }
};

// One branch of a move played from a state: the draws it was given and those it took.
struct Branch {
    std::vector<int> prefix;  // the branched draws, before the middle ones
    std::vector<int> used;    // the search's draws the move took (the world's queued ones apart)
    size_t from_left = 0;     // how many of the state's draws_left it took
    std::string used_draws;   // `used` as a scenario line
    std::string label;        // the move's label with its draws
    CallDigest calls;
    Outcome out;
    bool ok = false;
};

// What a search counts of its work (ExploreResult's moves, checked, loads).
struct Tally {
    long moves = 0, checked = 0, loads = 0;
    void add(const Tally& t) {
        moves += t.moves, checked += t.checked, loads += t.loads;
    }
};

// A finding as a worker found it. The search tells it (numbers its scenario, writes
// it) in its own order, unless one told before stands for it: a finding is told once
// per pair of moves, per cause, and a restore once per move and per move before it.
struct Found {
    std::string kind, summary, tail;
    int state = 0;            // the state its scenario's path leads to
    std::string pair, cause;  // told once for each (Search::reported_); "" for none
    std::string next, after;  // a restore: told once per move and per move before it (Search::kept_differs_)
};

// A cut check as a worker made it (Search::check_cut): what it found, counted and said,
// for the search to take in with the first state of its fingerprint.
struct CutCheck {
    bool made = false;
    std::vector<Found> found;
    Tally tally;
    std::string said;
};

// A branch of a move that led to a state, as the search takes it in: the move as played,
// the state's fingerprint, the rules the move ran and the goals the state completes.
struct Reached {
    Played played;
    uint64_t id = 0;
    std::vector<size_t> rules;  // the action counters it changed
    std::vector<size_t> goals;  // the goals its world completes (left out when the state is known)
    size_t found_before = 0;    // how many of the turn's findings come before it
    // a state a cut made (explore_cuts.h): what was cut, and the state above the cut and
    // at it, for the cut check; empty and null otherwise
    std::string cut;
    std::shared_ptr<const Full> above, at;
    CutCheck check;  // made by the worker unless the search had checked the cut before the chunk
};

// One state's turn off the frontier, as a worker takes it: the state made again from
// its parent, its moves, the continuation check. What the worker finds waits here for
// the search to take it in, in the frontier's order.
struct Turn {
    int state = 0;
    uint64_t fingerprint = 0;
    std::shared_ptr<const Full> parent;  // null for the start
    bool adding = false;  // its moves lead on; else only the continuation check
    long run = 0;         // which run of the workers takes it (Worker::cuts_checked)
    // Where the worker stops taking states (the search reaches --max-states): at the one
    // of `reached` that `cut` names; else, with `stop_at_full`, at the one by which the
    // new states (new to the search as it stood, `known` states, when the chunk was
    // dealt out) fill it up. `stopped` is where it did; -1 for nowhere.
    int cut = -1;
    bool stop_at_full = true;
    size_t known = 0;
    int stopped = -1;
    bool made = true;     // false: the host stopped the move that makes the state again
    std::string said;     // what the runs' failed steps said, for stderr
    std::vector<Found> found;
    std::vector<Reached> reached;
    Tally tally;
};

// A parent of states on the frontier, made again along its path from the start, once
// for all of its children that wait there.
struct Parent {
    int state = -1;
    std::shared_ptr<const Full> full;
    std::string said;
    std::vector<Found> found;
    Tally tally;
};

// One of the search's workers: a thread with modules of its own, each loaded from a
// copy of the module's file of its own (a process holds one instance of a file), and a
// file for its traced runs. What a job finds and counts goes where `found` and `tally`
// point; what its runs' failed steps say, into `said` (told by the search in its order,
// as the findings are).
struct Worker {
    std::unique_ptr<ModuleCopy> fresh;   // each state's own module
    std::unique_ptr<ModuleCopy> traced;  // a finding's traced runs, a state made again
    std::unique_ptr<ModuleCopy> kept;    // the continuation check's module
    std::unique_ptr<ThreadHost> host;      // the worker's thread's host, while the thread runs
    // Made and closed on the worker's thread: `own` loaded from `fresh` (each state's
    // moves, a state made again), `check` from `kept`. Each is loaded once and marked so
    // (`*_loaded`): put back to its mark, it is a freshly loaded module again, without a
    // reload. `live` is `check` at the state being checked, played into without a reload
    // (Search::live_next), for the state's parent and move `live_of`.
    std::unique_ptr<ExploreModule> own, check;
    // `own_at` is `own` at the state being expanded, as its first restore left it.
    ModuleMark own_loaded, own_at, check_loaded, live;
    std::string live_of;
    bool told_marks = false;  // that a module's memory cannot be kept, said once
    // The states a cut made whose cut check this worker made in the turns of one run of
    // the workers (Turn::run): a turn it takes later in that run comes later in the
    // search's order, so it need not check them again.
    long cuts_run = -1;
    std::set<uint64_t> cuts_checked;
    FILE* trace = nullptr;
    std::string said;
    std::vector<Found>* found = nullptr;
    Tally* tally = nullptr;
    Worker() = default;
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;
    ~Worker() {
        if (trace != nullptr) fclose(trace);
    }
};

// The search. What a worker does (a state's turn, a parent made again) is a const
// member that reads only what no job changes; what the search keeps (states, moves,
// findings, coverage) changes only between jobs, as the turns are taken in.
class Search {
public:
    Search(const ExploreOptions& o, ExploreResult& r, FILE* log) : o_(o), r_(r), log_(log) {}
    int run();

private:
    int prepare();
    int read_level();
    bool start();
    void search();
    void take_chunk(const std::vector<Waiting>& level, size_t begin, size_t end);
    int cut_of(const Turn& t) const;
    bool fills(const Reached& r, std::set<uint64_t>& fresh, size_t& known) const;
    void take_in(Turn& t);
    void open_modules(Worker& w) const;
    bool add_state(int from, const Reached& r);
    void tell(const Found& f);
    // a worker's
    void make_parent(Worker& w, Parent& p) const;
    std::shared_ptr<const Full> full_of(Worker& w, int state) const;
    void take_turn(Worker& w, Turn& t) const;
    void take_state(Worker& w, Turn& t) const;
    void expand(Worker& w, Open& o, Turn& t) const;
    void play_branch(Worker& w, ExploreModule& module, ModuleMark& loaded, ModuleMark* at, const Full& s,
                     const Move& m, Branch& b, bool counted_as_move, bool keep_world) const;
    bool move_findings(Worker& w, const Open& o, const Move& m, const Branch& b) const;
    void host_check(Worker& w, const Open& o, const Move& m, const Branch& b) const;
    void reached_of(const Open& o, const Move& m, const Branch& b, const Turn& t, Reached& r,
                    std::shared_ptr<Full>& self) const;
    void reach(Worker& w, const Open& o, const Move& m, const Branch& b, Turn& t, Reached r,
               std::shared_ptr<Full> self) const;
    std::shared_ptr<Full> next_full(const Full& s, const Move& m, World& world, const Tape& block, long draws) const;
    void next_rest(const Full& s, const Move& m, const Tape& block, long draws, Full& next) const;
    std::shared_ptr<Full> made_again(Worker& w, const Full& from, int state, bool checked) const;
    void found(Worker& w, const std::string& kind, const std::string& summary, int state, const std::string& tail) const;
    std::vector<int> with_left(const Full& s, const std::vector<int>& more) const;
    std::vector<int> given(const Full& s, const Branch& b) const;
    bool run_scenario(Worker& w, const World& start, const Tape* block, const std::string& steps, Outcome& out) const;
    bool fresh_module(Worker& w, ExploreModule& m, ModuleMark& loaded) const;
    bool run_move(Worker& w, ExploreModule& module, ModuleMark& loaded, ModuleMark* at, const Full& s,
                  const std::vector<int>& draws, const std::string& steps, CallDigest& calls, Outcome& out,
                  bool keep_world) const;
    void continuation(Worker& w, const Open& o, const Move& n, const Branch& b, size_t from_value) const;
    bool live_next(Worker& w, const Open& o, const std::string& next, QuietRun& out) const;
    void difference_finding(Worker& w, const Open& o, const Move& n) const;
    std::string restore_tail(Worker& w, const Open& o, const Move& n, const Outcome& fresh) const;
    // the cut check, each side in one of the worker's two modules
    void check_cut(Worker& w, int from, const Reached& r, CutCheck& out) const;
    void cut_finding(Worker& w, int from, const Reached& r, const Move& n, const Branch& x) const;
    void take_cut_check(int from, const Reached& r);
    std::string first_difference(const Outcome& live, const Outcome& reloaded, std::string& expect) const;
    std::string restore_steps() const;
    std::vector<Move> moves_of(const Full& s) const;
    uint64_t identity(const Full& s) const;
    uint64_t identity(const Full& s, uint64_t world) const;
    std::vector<size_t> rules_run(const Tape& before, const Tape& after, bool from_zero) const;
    std::vector<size_t> goals_of(World& w) const;
    // the search's own
    int add_compact(int parent, int move, const std::vector<size_t>& goals);
    int played(const Played& p);
    void finish();
    std::string goal_attempt(int from, int goal_state) const;
    std::string path_steps(int state) const;
    std::vector<std::string> path_labels(int state) const;
    void goals_and_soft_locks();
    void add_finding(const std::string& kind, const std::string& summary, int state, const std::string& tail);

    const ExploreOptions& o_;
    ExploreResult& r_;
    FILE* log_;
    ExploreLevel level_;
    LevelMap map_;
    World initial_;
    std::string creates_, level_start_;
    std::vector<int> middle_;   // the draws a move takes past its branched ones: the middle value
    std::string middle_draws_;  // the same as a scenario line
    std::vector<State> states_;
    std::unordered_map<uint64_t, int> seen_;  // every state's fingerprint (identity()), to its number
    std::shared_ptr<Full> root_;              // the start in full
    // The moves as played (label, scenario lines), each once: what the edges name.
    std::vector<Played> played_;
    std::unordered_map<std::string, int> played_ids_;
    std::vector<std::vector<int>> goal_states_;  // by goal: the states that completed it
    bool adding_ = true;               // new states are still taken in (--max-states not reached)
    std::vector<Waiting> next_level_;  // the states found at the depth below the one being taken
    Tally tally_;                      // the turns taken in, and the start
    std::vector<bool> covered_;
    Cuts cuts_;                          // the level map's
    std::set<uint64_t> cut_checked_;     // the states a cut made whose cut was checked
    long runs_ = 0;                      // the runs of the workers that took turns
    std::set<std::string> reported_;      // what a finding was told for: a pair of moves, a cause, a counter
    std::set<std::string> kept_differs_;  // the moves (and moves before them) a restore finding was told for
    int scenario_count_ = 0;
    std::vector<std::unique_ptr<Worker>> workers_;
    std::unique_ptr<Worker> own_;  // the search's own modules, for a cut check no worker made
    std::unique_ptr<WorkerThreads> threads_;  // after workers_: its threads end (closing their modules) first
};

// The first saved value or, when the blocks agree, the first fact of the world in which
// `a` differs from `b`, told with their names ("without a reload", "after one"); "" when
// they agree. `expect`: the scenario lines that hold for `a` and fail for `b`.
std::string state_difference(const Outcome& a, const Outcome& b, std::string& expect, const std::string& a_name,
                             const std::string& b_name);

// An expectation that a save's writes hold `line`'s value as often as `saved` does: the
// line cut after its value ("File_WriteInt(7, "), since the replay's tape may be another.
std::string saved_value_expectation(const std::string& line, const std::vector<std::string>& saved);

}  // namespace search
}  // namespace hostsim
