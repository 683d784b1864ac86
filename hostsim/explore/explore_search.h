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
#include "explore_module.h"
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
// is expanded, or while a child of it waits on the frontier (Open).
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

// A state being expanded or checked: in full, with its parent's full state and the
// move that made it (Search::played_), which the continuation check plays again without
// a reload (`parent` is null and `move` -1 for the start). On the frontier a state
// waits as its number, parent and move alone; both full states are made again when it
// leaves it.
struct Open {
    int state = 0;
    std::shared_ptr<Full> full;
    int from = -1;  // the state `parent` is
    std::shared_ptr<const Full> parent;
    int move = -1;
};

// A move as it was played: its label and scenario lines (the draws it took first), and
// what it is played from again.
struct Played {
    std::string label, steps;
    Move move;
    std::vector<int> used;  // the search's draws it took
};

// What one run of the scenario runner gave: the trace lines of the move, the saved
// block after it, the world.
struct Outcome {
    int rc = 0;
    std::vector<std::string> calls;
    std::vector<std::string> saved;  // the closing save's writes, a line a value: "File_WriteInt(7, save#2)"
    Tape block;
    World world;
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

// FNV-1a over what makes a state: small, and free of formatting.
struct Hasher {
    uint64_t h = 14695981039346656037ull;
    void bytes(const void* p, size_t n) {
        const unsigned char* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    }
    template <typename T>
    void value(const T& v) {
        bytes(&v, sizeof v);
    }
    void text(const std::string& s) {
        value(s.size());
        bytes(s.data(), s.size());
    }
};

class Search {
public:
    Search(const ExploreOptions& o, ExploreResult& r, FILE* log) : o_(o), r_(r), log_(log) {}
    ~Search() {
        if (trace_ != nullptr) fclose(trace_);
    }
    int run();

private:
    int prepare();
    int read_level();
    bool start();
    void search();
    bool expand(Open& o, std::deque<Open>& queue, bool adding);
    void play_branch(ExploreModule& module, const Full& s, const Move& m, Branch& b, bool counted_as_move);
    bool move_findings(const Open& o, const Move& m, const Branch& b);
    bool add_state(const Open& o, const Move& m, Branch& b, std::deque<Open>& queue);
    std::shared_ptr<Full> next_full(const Full& s, const Move& m, World& world, const Tape& block, long draws) const;
    std::shared_ptr<Full> made_again(const Full& from, int state, bool checked);
    std::shared_ptr<const Full> full_of(int state);
    const Move& made(const Open& o) const;
    const std::vector<int>& made_draws(const Open& o) const;
    int add_compact(int parent, int move, Full& full);
    int played(const Branch& b, const Move& m);
    void finish();
    std::vector<int> with_left(const Full& s, const std::vector<int>& more) const;
    std::vector<int> given(const Full& s, const Branch& b) const;
    std::string goal_attempt(int from, int goal_state) const;
    bool run_scenario(const World& start, const Tape* block, const std::string& steps, Outcome& out);
    bool run_move(ExploreModule& module, const Full& s, const std::vector<int>& draws, const std::string& steps,
                  CallDigest& calls, Outcome& out);
    void continuation(const Open& o, const Move& n, const Branch& b, size_t from_value);
    bool live_next(const Open& o, const std::string& next, QuietRun& out);
    void difference_finding(const Open& o, const Move& n);
    std::string restore_tail(const Open& o, const Move& n, const Outcome& fresh);
    void check_cut(const Open& o, const Move& into, const Branch& made, const Full& above, const Full& at,
                   const std::string& what);
    void cut_finding(const Open& o, const Move& into, const Branch& made, const Full& above, const Full& at,
                     const std::string& what, const Move& n, const Branch& x);
    std::string first_difference(const Outcome& live, const Outcome& reloaded, std::string& expect) const;
    std::string restore_steps() const;
    std::vector<Move> moves_of(const Full& s) const;
    uint64_t identity(const Full& s) const;
    void note_coverage(const Tape& before, const Tape& after, bool from_zero);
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
    std::pair<int, std::shared_ptr<const Full>> parent_made_{-1, nullptr};  // the parent made again last
    // The moves as played (label, scenario lines), each once: what the edges name.
    std::vector<Played> played_;
    std::unordered_map<std::string, int> played_ids_;
    std::vector<std::vector<int>> goal_states_;  // by goal: the states that completed it
    std::unique_ptr<ExploreModule> kept_;  // the continuation check's runs without a reload, loaded once
    std::unique_ptr<ModuleCopy> copy_;    // what each state's fresh module is loaded from
    std::unique_ptr<ModuleCopy> traced_;  // what a finding's traced runs and a waiting state made again load
    std::unique_ptr<ModuleCopy> cut_copy_;  // the cut check's second module (beside traced_'s)
    long loads_ = 0;  // of the states' own modules and those that make a waiting state again
    std::vector<bool> covered_;
    Cuts cuts_;                          // the level map's
    std::set<uint64_t> cut_checked_;     // the states a cut made whose cut was checked
    std::set<std::string> reported_;      // what a finding was told for: a pair of moves, a cause, a counter
    std::set<std::string> kept_differs_;  // the moves (and moves before them) a restore finding was told for
    FILE* trace_ = nullptr;
    int scenario_count_ = 0;
};

// The first saved value or, when the blocks agree, the first fact of the world in which
// `a` differs from `b`, told with their names ("without a reload", "after one"); "" when
// they agree. `expect`: the scenario lines that hold for `a` and fail for `b`.
std::string state_difference(const Outcome& a, const Outcome& b, std::string& expect, const std::string& a_name,
                             const std::string& b_name);

// "draws 0 16384\n": the values as a scenario queues them; "" for none.
std::string draws_line(const std::vector<int>& values);
// The world as a state keeps it: what the module can read back, without the files and
// tapes, the timers' history (for reports; the pending timers stay) and draws left queued.
void settle(World& w);
// The world's part of a state: what the module changed in it and can read back.
uint64_t world_identity(const World& w);
// An expectation that a save's writes hold `line`'s value as often as `saved` does: the
// line cut after its value ("File_WriteInt(7, "), since the replay's tape may be another.
std::string saved_value_expectation(const std::string& line, const std::vector<std::string>& saved);

}  // namespace search
}  // namespace hostsim
