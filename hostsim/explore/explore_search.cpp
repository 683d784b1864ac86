// The search itself: states, moves, the findings of a move and what the explored graph
// tells about goals (the continuation check is explore_continuation.cpp).
#include <algorithm>
#include <cmath>

#include "explore_scenario.h"
#include "explore_search.h"
#include "number_format.h"
#include "scenario.h"
#include "temporary_file.h"
#include "trace.h"
#include "world_state.h"
#include "world_time.h"

namespace hostsim {
namespace search {


std::string saved_value_expectation(const std::string& line, const std::vector<std::string>& saved) {
    const std::string value = line.substr(0, line.find(", ") + 2);
    const long want = std::count_if(saved.begin(), saved.end(),
                                    [&](const std::string& l) { return l.find(value) != std::string::npos; });
    return "expect count " + quote_bytes(value) + " " + format_int(want) + "\n";
}

// The worker's module `m` as a freshly loaded one: put back to `loaded`, its mark just
// after its load, or loaded (and marked) anew. A module whose memory cannot be kept is
// loaded each time instead, which is said once.
bool Search::fresh_module(Worker& w, ExploreModule& m, ModuleMark& loaded) const {
    ++w.tally->loads;
    if (m.back(loaded)) return true;
    if (!m.load(initial_)) return false;
    std::string error;
    if (!m.mark(loaded, error) && !w.told_marks) {
        w.told_marks = true;
        w.said += "hostsim explore: cannot keep the module's memory (" + error + "): a fresh module is loaded each time\n";
    }
    return true;
}

// A move from a state in `module` (freshly loaded as `loaded` marks it, when it is not
// loaded): the state's world and block restored into it, the move, a save. The world
// it leaves is the next state's. With `at`, the module is put back to the state as its
// first restore left it (marked in `at` then), so that each move plays as in a fresh
// module restored from the save, and none after what another left.
bool Search::run_move(Worker& w, ExploreModule& module, ModuleMark& loaded, ModuleMark* at, const Full& s,
                      const std::vector<int>& draws, const std::string& steps, CallDigest& calls, Outcome& out,
                      bool keep_world) const {
    bool restored = at != nullptr && module.back(*at);
    if (!restored) {
        restored = (module.loaded() || fresh_module(w, module, loaded)) && module.restore(s.world, s.block);
        // a mark that cannot be taken leaves `at` unset, and the next move restores again
        std::string error;
        if (restored && at != nullptr) module.mark(*at, error);
    }
    const bool ok = restored && module.play(draws, steps, calls) && module.save(out.block);
    out.rc = module.rc();
    if (!ok) return false;
    out.played_world = world_identity(world(), &initial_);
    if (keep_world) {
        out.world = world();
        settle(out.world);
    }
    return true;
}

// The draws a branch of a move from state `si` is given: the world's left, the branch's,
// the middle ones.
std::vector<int> Search::given(const Full& s, const Branch& b) const {
    std::vector<int> queued = with_left(s, b.prefix);
    queued.insert(queued.end(), middle_.begin(), middle_.end());
    return queued;
}

// The draws a move from `s` is given: what the world still has queued, then `more`.
std::vector<int> Search::with_left(const Full& s, const std::vector<int>& more) const {
    std::vector<int> queued = s.draws_left;
    queued.insert(queued.end(), more.begin(), more.end());
    return queued;
}

// The moves the game could make from a state (explore_moves.h).
std::vector<Move> Search::moves_of(const Full& s) const {
    return level_moves(level_, PlayState{s.world, s.gone, s.dead});
}

// Two states are one when the module and the world would answer the same: the saved
// block without the counters, what the module changed in the world (the facts, the
// answers a get still finds, the values set, the pending timers and lasting facts by
// the time they still have, the objects' own values), what has left play. Hashed from
// the values themselves: nothing is formatted. It tells apart at least what the
// world's state view does (the messages and sounds shown are history, not state).
uint64_t Search::identity(const Full& s) const {
    return identity(s, world_identity(s.world, &initial_));
}

// The same with the world's part given (world_identity), for a state whose world is
// still the host's: `s` is read but for its world.
uint64_t Search::identity(const Full& s, uint64_t world) const {
    Hasher h;
    const size_t counters = std::min(level_.counters.size(), s.block.values.size());
    for (size_t i = counters; i < s.block.values.size(); ++i) {
        h.value(s.block.values[i].width);
        h.value(s.block.values[i].bits);
    }
    h.value(world);
    for (int g : s.gone) h.value(g);
    h.value(s.dead);
    h.value(s.draws_left.size());
    for (int v : s.draws_left) h.value(v);
    return h.h;
}

// The rules a move ran: the action counters it changed (from zero for the level start).
std::vector<size_t> Search::rules_run(const Tape& before, const Tape& after, bool from_zero) const {
    std::vector<size_t> ran;
    for (size_t i = 0; i < level_.counters.size() && i < after.values.size(); ++i) {
        const uint32_t was = from_zero || i >= before.values.size() ? 0 : before.values[i].bits;
        if (after.values[i].bits != was) ran.push_back(i);
    }
    return ran;
}

// The goals a state's world completes.
std::vector<size_t> Search::goals_of(World& w) const {
    std::vector<size_t> completed;
    if (level_.goals.empty()) return completed;
    const std::vector<StateSection> state = world_state(w);
    for (size_t g = 0; g < level_.goals.size(); ++g)
        if (check_state(w, state, Section::Goals, level_.goals[g], "completed").empty()) completed.push_back(g);
    return completed;
}

std::string Search::path_steps(int state) const {
    std::vector<int> chain;
    for (int s = state; s > 0; s = states_[s].parent) chain.push_back(s);
    std::string steps;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        steps += "note " + quote_bytes(played_[states_[*it].move].label) + "\n" + played_[states_[*it].move].steps;
    return steps;
}

std::vector<std::string> Search::path_labels(int state) const {
    std::vector<std::string> labels;
    for (int s = state; s > 0; s = states_[s].parent) labels.insert(labels.begin(), played_[states_[s].move].label);
    return labels;
}

void Search::add_finding(const std::string& kind, const std::string& summary, int state, const std::string& tail) {
    Finding f;
    f.kind = kind;
    f.summary = summary;
    f.depth = states_[state].depth;
    if (!o_.findings_dir.empty()) {
        f.scenario = finding_file_name(kind, ++scenario_count_);
        ExploreScenario sc{o_, creates_, level_start_};
        sc.write(f.scenario, "# " + kind + ": " + summary + "\n", path_steps(state) + tail);
    }
    r_.findings.push_back(f);
}

// A worker's finding, for the search to tell in its order (Search::tell).
void Search::found(Worker& w, const std::string& kind, const std::string& summary, int state,
                   const std::string& tail) const {
    Found f;
    f.kind = kind;
    f.summary = summary;
    f.state = state;
    f.tail = tail;
    w.found->push_back(std::move(f));
}

// A finding told unless one told before stands for it: once per pair of moves, per
// cause, and a restore once per move and per move before it (the first found is at
// the shallowest state, in the search's order).
void Search::tell(const Found& f) {
    if (!f.pair.empty() && !reported_.insert(f.pair).second) return;
    if (!f.after.empty()) {
        if (kept_differs_.count(f.next) || !kept_differs_.insert(f.after).second) return;
        kept_differs_.insert(f.next);
    }
    if (!f.cause.empty() && !reported_.insert(f.cause).second) return;
    add_finding(f.kind, f.summary, f.state, f.tail);
}

int Search::run() {
    int rc = prepare();
    if (rc == 0 && !start()) rc = 2;
    if (rc != 0) return rc;
    search();
    finish();
    return 0;
}

// What the search needs before its first move: the options checked, the world the
// scenario include sets up, the level's scripts and rules, the modules.
int Search::prepare() {
    const std::string& m = o_.module;
    if (m.empty() || m == "." || m == ".." || m.find_first_of("/\\:") != std::string::npos) {
        fprintf(log_, "hostsim explore: the module is a name, not a path: %s (its folder goes in --modules)\n",
                m.c_str());
        return 2;
    }
    std::string error;
    if (!o_.findings_dir.empty() && !prepare_findings_folder(o_.findings_dir, error)) {
        fprintf(log_, "hostsim explore: %s\n", error.c_str());
        return 2;
    }
    if (!load_start_world(o_.module_dir, o_.world_file, "explore")) return 2;
    initial_ = world();
    const int rc = read_level();
    if (rc != 0) return rc;
    creates_ = create_steps(level_);
    level_start_ = level_start_steps(level_);
    if (!o_.draws.empty()) middle_.assign(64, o_.draws[o_.draws.size() / 2]);
    middle_draws_ = draws_line(middle_);
    // each worker's copies of the module's file, made here (not on the workers'
    // threads), so that the interrupt handler's list of them changes on one thread; and
    // the search's own, for the cut check, which runs on its thread as it takes states in
    for (int i = 0; i <= o_.jobs; ++i) {
        std::unique_ptr<Worker> w(new Worker);
        const std::string n = i < o_.jobs ? "-" + format_int(i + 1) : std::string("-search");
        w->fresh.reset(new ModuleCopy(o_, "fresh" + n));
        w->traced.reset(new ModuleCopy(o_, "traced" + n));
        w->kept.reset(new ModuleCopy(o_, "kept" + n));
        for (const ModuleCopy* c : {w->fresh.get(), w->traced.get(), w->kept.get()})
            if (c->folder().empty()) {
                fprintf(log_, "hostsim explore: %s\n", c->error().c_str());
                return 2;
            }
        w->trace = temporary_file();
        if (w->trace == nullptr) {
            fprintf(log_, "hostsim explore: cannot make a temporary file\n");
            return 2;
        }
        (i < o_.jobs ? workers_.emplace_back() : own_) = std::move(w);
    }
    return 0;
}

// The level map (the one named, else the one beside the module) and what the explorer
// takes from it, and the reach file: 2 for a named map or a reach file that cannot be
// read, 3 for a module that cannot be loaded.
int Search::read_level() {
    const std::string map_path = !o_.map_file.empty() ? o_.map_file
                                                      : level_map_path(o_.module_dir + "/" + module_file_name(o_.module));
    std::string error;
    bool missing = false;
    if (!read_module_map(map_path, !o_.map_file.empty(), map_, missing, error)) {
        fprintf(log_, "hostsim explore: %s\n", error.c_str());
        return 2;
    }
    if (missing) fprintf(log_, "hostsim explore: %s\n", missing_map_warning(o_.module, map_path).c_str());
    error = hold_map_to_module(map_, o_.module, -1, false, "hostsim explore");
    if (!error.empty()) {
        fprintf(log_, "hostsim explore: %s\n", error.c_str());
        return 2;
    }
    if (!read_explore_level(o_, map_, initial_, level_, error)) {
        fprintf(log_, "hostsim explore: %s\n", error.c_str());
        return 3;
    }
    if (!o_.reach_file.empty() && !read_reach(o_.reach_file, initial_, level_, error)) {
        fprintf(log_, "hostsim explore: %s\n", error.c_str());
        return 2;
    }
    r_.scripts = level_.scripts;
    cuts_ = Cuts(map_, initial_);
    covered_.assign(level_.counters.size(), false);
    return 0;
}

// The start: the level started in a fresh module (loaded from the module's own file,
// on the search's thread, before any worker loads a copy), then saved. The draws the
// world queued serve the level start first, as in a scenario, and what it leaves of
// them serves the moves after it.
bool Search::start() {
    set_trace_digest(true);
    root_ = std::make_shared<Full>();
    CallDigest started;
    RandomDraws queue = initial_.random;
    ++tally_.moves;
    ExploreModule first(o_, creates_, o_.module_dir);
    const bool ok = first.load(initial_) && first.play({}, level_start_, started) && first.save(root_->block);
    tally_.loads += first.loads();
    if (!ok) {
        set_trace_digest(false);
        fprintf(log_, "hostsim explore: the level start failed (exit %d)\n", first.rc());
        return false;
    }
    for (size_t k = 0, queued = queue.queued(); k < queued; ++k) {
        const int v = queue.next();
        if (long(k) >= started.draws) root_->draws_left.push_back(v);
    }
    root_->world = world();
    settle(root_->world);
    for (size_t i : rules_run(Tape(), root_->block, true)) covered_[i] = true;
    goal_states_.assign(level_.goals.size(), {});
    const uint64_t id = identity(*root_);
    const int number = add_compact(-1, -1, goals_of(root_->world));
    states_[number].fingerprint = id;
    seen_.emplace(id, number);
    return true;
}

// A new state in the compact list, the goals its world completes noted; its number.
int Search::add_compact(int parent, int move, const std::vector<size_t>& goals) {
    const int number = int(states_.size());
    State s;
    s.parent = parent;
    s.move = move;
    s.depth = parent < 0 ? 0 : states_[parent].depth + 1;
    states_.push_back(s);
    for (size_t g : goals) goal_states_[g].push_back(number);
    return number;
}

// The move's number in played_, added when it is new.
int Search::played(const Played& p) {
    auto known = played_ids_.emplace(p.label + '\0' + p.steps, int(played_.size()));
    if (known.second) played_.push_back(p);
    return known.first->second;
}

// A worker's two modules, made on the thread that drives them (loaded at their first use):
// `own` from its `fresh` copy, `check` from its `kept` one.
void Search::open_modules(Worker& w) const {
    w.own.reset(new ExploreModule(o_, creates_, w.fresh->folder()));
    w.own->tell_errors_to(&w.said);
    w.check.reset(new ExploreModule(o_, creates_, w.kept->folder()));
    w.check->tell_errors_to(&w.said);
}

// Breadth first from the start, to --depth and --max-states. Every state known is
// checked once, when it leaves the frontier: the states the search expands by their own
// moves, those it does not (at --depth, or left when --max-states ended it) by the
// continuation check alone.
//
// The frontier is taken a depth at a time, in chunks of whole families (the states
// that wait with one parent): the workers make each family's parent again, then take
// the chunk's states' turns, each as if the search went on; the turns are then taken
// in one by one in the frontier's order, which numbers the new states, and so the
// result is the same for any number of workers. A turn in which the search reaches
// --max-states is taken again with the search ending there, and the turns after it
// again with no new states, as one thread would have taken them.
void Search::search() {
    threads_.reset(new WorkerThreads(
        int(workers_.size()),
        [this](int i) {
            Worker& w = *workers_[size_t(i)];
            w.host.reset(new ThreadHost);
            set_trace_digest(true);
            open_modules(w);
        },
        [this](int i) {
            Worker& w = *workers_[size_t(i)];
            w.own.reset();
            w.check.reset();
            w.host.reset();
        }));
    adding_ = o_.max_states > 1;
    if (!adding_) r_.bounded = true, r_.bound = "--max-states " + format_int(o_.max_states);
    std::vector<Waiting> level{Waiting{0, -1}};
    // enough states a chunk to keep every worker busy between the chunk's two waits, and
    // fewer near --max-states, where what the chunk plays past it is played again
    const size_t most = 16 * workers_.size();
    while (!level.empty()) {
        next_level_.clear();
        for (size_t begin = 0, end = 0; begin < level.size(); begin = end) {
            const size_t room = size_t(o_.max_states) - std::min(states_.size(), size_t(o_.max_states));
            const size_t chunk = adding_ ? std::min(most, std::max(workers_.size(), room)) : most;
            end = begin;
            while (end < level.size() && (end - begin < chunk || level[end].from == level[end - 1].from)) ++end;
            take_chunk(level, begin, end);
        }
        level.swap(next_level_);
    }
}

// The states level[begin, end) off the frontier: their parents made again, their turns
// taken by the workers, then taken in.
void Search::take_chunk(const std::vector<Waiting>& level, size_t begin, size_t end) {
    std::vector<Parent> parents;
    std::vector<size_t> family(end - begin);
    for (size_t i = begin; i < end; ++i) {
        if (i == begin || level[i].from != level[i - 1].from) {
            parents.emplace_back();
            parents.back().state = level[i].from;
        }
        family[i - begin] = parents.size() - 1;
    }
    threads_->run(parents.size(), [&](int w, size_t k) { make_parent(*workers_[size_t(w)], parents[k]); });
    std::vector<Turn> turns(end - begin);
    auto prepare_turn = [&](size_t k) {
        Turn& t = turns[k];
        const int state = level[begin + k].state;
        t = Turn();
        t.state = state;
        t.fingerprint = states_[size_t(state)].fingerprint;
        t.parent = parents[family[k]].full;
        t.adding = adding_ && states_[size_t(state)].depth < o_.depth;
        t.known = states_.size();
        t.run = runs_;
    };
    auto take = [&](int w, size_t k) {
        if (turns[k].parent || turns[k].state == 0) take_turn(*workers_[size_t(w)], turns[k]);
    };
    ++runs_;
    for (size_t k = 0; k < turns.size(); ++k) prepare_turn(k);
    threads_->run(turns.size(), take);
    for (size_t k = 0; k < turns.size(); ++k) {
        Parent& p = parents[family[k]];
        if (k == 0 || family[k] != family[k - 1]) {
            fputs(p.said.c_str(), log_);
            for (const Found& f : p.found) tell(f);
            tally_.add(p.tally);
        }
        if (!p.full && turns[k].state != 0) continue;  // the host stopped a move made again: a fault told
        Turn& t = turns[k];
        // The worker stopped where its own new states fill --max-states, as the search
        // stood when the chunk was dealt out; the turns taken in since may have moved
        // that point: then the turn is taken again, to the end or to where the search
        // stops (twice at most, for a module that plays alike every time).
        for (int again = 0, cut = cut_of(t); again < 3 && cut != t.stopped; ++again, cut = cut_of(t)) {
            prepare_turn(k);
            t.cut = cut;
            t.stop_at_full = false;
            t.run = ++runs_;
            threads_->run(1, [&](int w, size_t) { take(w, k); });
        }
        const bool was_adding = adding_;
        take_in(t);
        if (was_adding && !adding_ && k + 1 < turns.size()) {
            // the turns after it, taken as if the search went on, are taken again without
            ++runs_;
            threads_->run(turns.size() - k - 1, [&](int w, size_t j) {
                prepare_turn(k + 1 + j);
                take(w, k + 1 + j);
            });
        }
    }
}

// Where in its turn the search reaches --max-states: the one of the turn's states that
// is the last new state it may take in; -1 when the turn ends before.
int Search::cut_of(const Turn& t) const {
    if (!t.adding) return -1;
    std::set<uint64_t> fresh;
    size_t known = states_.size();
    for (size_t i = 0; i < t.reached.size(); ++i)
        if (fills(t.reached[i], fresh, known)) return int(i);
    return -1;
}

// Whether `r`, reached after `known` states and those in `fresh` (which it joins when
// it is new), is the new state with which the search holds --max-states.
bool Search::fills(const Reached& r, std::set<uint64_t>& fresh, size_t& known) const {
    if (seen_.count(r.id) || !fresh.insert(r.id).second) return false;
    return ++known >= size_t(o_.max_states);
}

// A turn taken in: its counts, its findings in the order the worker found them, and the
// states its moves reached (the new ones numbered and queued for the next depth).
void Search::take_in(Turn& t) {
    fputs(t.said.c_str(), log_);
    tally_.add(t.tally);
    size_t told = 0;
    auto tell_to = [&](size_t upto) {
        for (; told < upto; ++told) tell(t.found[told]);
    };
    if (t.made) {
        const bool deep = states_[size_t(t.state)].depth >= o_.depth;
        if (adding_ && deep) r_.bounded = true, r_.bound = "--depth " + format_int(o_.depth);
        bool room = t.adding;
        for (const Reached& r : t.reached) {
            tell_to(r.found_before);
            if (room) room = add_state(t.state, r);
        }
        // its edges are all in: no room kept for more (they grew by doubling)
        states_[size_t(t.state)].edges.shrink_to_fit();
        if (t.adding && !room) {
            // the search ends here: what is left of this state's moves and the frontier is unexplored
            adding_ = false;
            r_.bounded = true, r_.bound = "--max-states " + format_int(o_.max_states);
        }
    }
    tell_to(t.found.size());
    if (t.made && log_ && adding_ && states_.size() % 100 == 0) fprintf(log_, "explore: %zu states\n", states_.size());
}

// A worker's: the parent of a family of waiting states, made again along its path.
void Search::make_parent(Worker& w, Parent& p) const {
    if (p.state < 0) return;  // the start waits with no parent
    w.found = &p.found;
    w.tally = &p.tally;
    w.said.clear();
    p.full = full_of(w, p.state);
    p.said = std::move(w.said);
}

// A worker's: a state's turn. The state made again from its parent (checked against the
// one the search found), then its moves (expand).
void Search::take_turn(Worker& w, Turn& t) const {
    w.found = &t.found;
    w.tally = &t.tally;
    w.said.clear();
    take_state(w, t);
    t.said = std::move(w.said);
}

void Search::take_state(Worker& w, Turn& t) const {
    Open o;
    o.state = t.state;
    if (t.state == 0) {
        o.full = root_;
    } else {
        o.from = states_[size_t(t.state)].parent;
        o.parent = t.parent;
        o.made = played_[size_t(states_[size_t(t.state)].move)];
        o.full = made_again(w, *o.parent, t.state, true);
        if (!o.full) {
            t.made = false;
            return;
        }
    }
    expand(w, o, t);
}

// Every move of a state, each played in a fresh module restored from the state's save
// (a module freshly loaded for the state, restored once and put back to that restore
// before each move), each draw it makes branching over the draw values,
// and each move's first branch played on without a reload too (the continuation check,
// in the worker's module for it, put back to its load for each state, so that what it
// did for other states is no part of this one's check). Without `t.adding` only the
// continuation check; the search ends (no more states reached) where the turn says.
void Search::expand(Worker& w, Open& o, Turn& t) const {
    ExploreModule& fresh = *w.own;
    fresh_module(w, fresh, w.own_loaded);  // a module that cannot be loaded: the first move tells it
    w.own_at.load = -1;  // the state is restored at its first move
    w.live_of.clear();
    bool room = t.adding;
    std::set<uint64_t> new_ids;
    size_t known = t.known;
    for (const Move& m : moves_of(*o.full)) {
        std::deque<std::vector<int>> prefixes{{}};
        while (!prefixes.empty()) {
            Branch b;
            b.prefix = prefixes.front();
            prefixes.pop_front();
            play_branch(w, fresh, w.own_loaded, &w.own_at, *o.full, m, b, room, false);
            // what it reached, from the world as its run left it (the continuation's runs
            // leave another)
            Reached r;
            std::shared_ptr<Full> self;
            if (room && b.ok) reached_of(o, m, b, t, r, self);
            // a state a cut made is not played on from its parent: above the cut it may
            // make more calls (the cut check compares it with the state at the cut instead)
            if (b.prefix.empty() && !states_[size_t(o.state)].cut) continuation(w, o, m, b, 0);
            if (!room) break;
            if (b.used.size() > b.prefix.size() && b.prefix.size() < BRANCHED_DRAWS)
                for (size_t k = 0; k < o_.draws.size(); ++k)
                    if (k != o_.draws.size() / 2) {
                        std::vector<int> next = b.prefix;
                        next.push_back(o_.draws[k]);
                        prefixes.push_back(next);
                    }
            if (!move_findings(w, o, m, b)) continue;
            if (o_.check_host) host_check(w, o, m, b);
            // the cut check of a state a cut made, unless the search had made it before
            // this chunk (a state it reaches twice in the chunk is checked twice, and
            // taken in once)
            if (!r.cut.empty() && !cut_checked_.count(r.id)) {
                if (w.cuts_run != t.run) w.cuts_checked.clear(), w.cuts_run = t.run;
                if (w.cuts_checked.insert(r.id).second)
                    check_cut(w, o.state, r, r.check);
            }
            reach(w, o, m, b, t, std::move(r), std::move(self));
            const int at = int(t.reached.size()) - 1;
            if (t.cut >= 0 ? at == t.cut : t.stop_at_full && fills(t.reached.back(), new_ids, known)) {
                t.stopped = at;
                room = false;
                break;
            }
        }
    }
}

// One branch of a move in `module`: the world's draws left, the branch's, the middle
// ones; what it took of them, for its label and its scenario.
void Search::play_branch(Worker& w, ExploreModule& module, ModuleMark& loaded, ModuleMark* at, const Full& s,
                         const Move& m, Branch& b, bool counted_as_move, bool keep_world) const {
    ++(counted_as_move ? w.tally->moves : w.tally->checked);
    const std::vector<int> queued = given(s, b);
    b.ok = run_move(w, module, loaded, at, s, queued, m.steps, b.calls, b.out, keep_world);
    const size_t took = size_t(b.calls.draws);
    b.from_left = std::min(took, s.draws_left.size());
    const auto own = queued.begin() + long(s.draws_left.size());
    b.used.assign(own, own + long(std::min(took - b.from_left, size_t(queued.end() - own))));
    b.used_draws = draws_line(b.used);
    b.label = m.label + (b.used.empty() ? "" : " (" + b.used_draws.substr(0, b.used_draws.size() - 1) + ")");
}

// What a move's own run shows: the host stopped it, a call the host did not expect, a
// counter past its limit. False when the move failed (it leads nowhere).
bool Search::move_findings(Worker& w, const Open& o, const Move& m, const Branch& b) const {
    const Full& s = *o.full;
    const std::string tail = "note " + quote_bytes(b.label) + "\n" + b.used_draws + m.steps;
    if (!b.ok) {
        found(w, "fault", b.label + ": the host stopped the move (exit " + format_int(b.out.rc) + ")", o.state, tail);
        return false;
    }
    if (b.calls.unexpected) {
        // the line itself, from the same move with the trace written
        Outcome shown;
        run_scenario(w, s.world, &s.block, draws_line(given(s, b)) + m.steps, shown);
        for (const std::string& line : shown.calls)
            if (line.find("  UNEXPECTED ") == 0) {
                found(w, "slot", b.label + ": " + line.substr(2), o.state, tail);
                break;
            }
    }
    for (size_t k = 0; k < level_.counters.size() && k < b.out.block.values.size(); ++k) {
        if (b.out.block.values[k].bits <= COUNTER_LIMIT) continue;
        // once per counter: the first found is at the shallowest state; its scenario
        // saves after the move and expects no write of the value past the stop (one
        // told before this chunk needs no run)
        const std::string cause = "counter " + level_.counters[k];
        if (!reported_.count(cause)) {
            Outcome shown;
            run_scenario(w, s.world, &s.block, draws_line(given(s, b)) + m.steps, shown);
            std::string expect;
            if (k < shown.saved.size())
                expect = "show_file_values on\nevent 0 SAVE\nnote " +
                         quote_bytes("an action counter stops at " + format_int((long long)COUNTER_LIMIT)) + "\n" +
                         saved_value_expectation(shown.saved[k], {});
            found(w, "counter", b.label + ": " + level_.counters[k] + " past its limit", o.state, tail + expect);
            w.found->back().cause = cause;
        }
        break;
    }
    return true;
}

// With --check-host: the move played again through the scenario runner's host with the
// trace written and the digest kept beside it, which must make the same host calls
// (the same digest), leave the same saved block and world and take the same draws.
void Search::host_check(Worker& w, const Open& o, const Move& m, const Branch& b) const {
    const Full& s = *o.full;
    set_trace_digest(false);
    reset();
    world() = s.world;
    world().tapes.push_back(s.block);
    CallDigest calls;
    const int rc = run_traced_move(w.traced->folder(), w.trace, restore_steps(), draws_line(given(s, b)) + m.steps,
                                   "event 0 SAVE\n", "explore", calls, &w.said);
    World& now = world();
    const Tape block = now.tapes.empty() ? Tape() : now.tapes.back();
    const uint64_t traced_world = world_identity(now, &initial_);
    set_trace_digest(true);
    const std::string saved = first_tape_difference(b.out.block, block);
    std::string differs;
    if (rc != 0) differs = "the traced run stopped (exit " + format_int(rc) + ")";
    else if (!saved.empty()) differs = "the saved blocks differ: " + saved;
    else if (b.out.played_world != traced_world) differs = "the worlds after it differ";
    else if (calls.draws != b.calls.draws)
        differs = "the quiet host took " + format_int(b.calls.draws) + " draws, the traced one " + format_int(calls.draws);
    else if (calls.hash != b.calls.hash || calls.lines != b.calls.lines) {
        const auto lines = [](long n) { return format_int(n) + (n == 1 ? " line" : " lines"); };
        differs = "the host calls differ (the quiet host made " + lines(b.calls.lines) + ", the traced one " +
                  lines(calls.lines) + ")";
    }
    if (differs.empty()) return;
    found(w, "host", b.label + ": the quiet host and the traced one disagree: " + differs, o.state,
          "note " + quote_bytes(b.label) + "\n" + b.used_draws + m.steps);
    w.found->back().cause = "host " + differs;
}

// The state a move from `s` led to, in full: the world and saved block it left, what
// left play, the draws it took.
std::shared_ptr<Full> Search::next_full(const Full& s, const Move& m, World& world, const Tape& block,
                                        long draws) const {
    std::shared_ptr<Full> next = std::make_shared<Full>();
    next->world = std::move(world);
    next_rest(s, m, block, draws, *next);
    return next;
}

// All of the next state but its world: the saved block, what left play, the player's
// death, the draws left.
void Search::next_rest(const Full& s, const Move& m, const Tape& block, long draws, Full& next) const {
    next.block = block;
    next.gone = s.gone;
    if (m.destroys != -1) next.gone.insert(m.destroys);
    next.dead = m.dies == 0 ? s.dead : m.dies > 0;
    next.draws_left.assign(s.draws_left.begin() + long(std::min(size_t(draws), s.draws_left.size())),
                           s.draws_left.end());
}

// A worker's: a state made again in full, by its move played from `from` (its parent
// in full) in a freshly loaded module (the worker's own, put back to its load); null
// when the host stopped the move (a fault told).
// `checked`: one that does not make the state the search found is a finding, for that
// state rested on what the module that found it had done before.
std::shared_ptr<Full> Search::made_again(Worker& w, const Full& from, int state, bool checked) const {
    ++w.tally->checked;
    const Played& p = played_[size_t(states_[size_t(state)].move)];
    Outcome out;
    CallDigest calls;
    ExploreModule& maker = *w.own;
    const bool ok = fresh_module(w, maker, w.own_loaded) &&
                    run_move(w, maker, w.own_loaded, nullptr, from, with_left(from, p.used), p.move.steps, calls, out, true);
    const std::string tail = "note " + quote_bytes(p.label) + "\n" + p.steps;
    if (!ok) {
        found(w, "fault", p.label + ": made again in a freshly loaded module, the host stopped the move (exit " +
                              format_int(out.rc) + ")", states_[size_t(state)].parent, tail);
        return nullptr;
    }
    std::shared_ptr<Full> full = next_full(from, p.move, out.world, out.block, calls.draws);
    cuts_.apply(full->block, full->world);
    if (checked && identity(*full) != states_[size_t(state)].fingerprint)
        found(w, "restore",
              p.label + ": played again in a freshly loaded module, it makes another state than the one the "
                        "search found (something the restore does not reset)",
              states_[size_t(state)].parent, tail);
    return full;
}

// A worker's: a state in full, made again along its path from the start.
std::shared_ptr<const Full> Search::full_of(Worker& w, int state) const {
    if (state == 0) return root_;
    std::shared_ptr<const Full> at = full_of(w, states_[size_t(state)].parent);
    if (at) at = made_again(w, *at, state, false);
    return at;
}

// A worker's: where a branch of a move led, taken from the world as its run left it
// (the host's, before another run changes it): the next state's fingerprint, the rules
// it ran, the goals a new one completes. The next state is made in full only where it is
// needed: a cut made it (the cut check compares both sides), or it is the state itself
// (`self`; reach() checks its continuation).
void Search::reached_of(const Open& o, const Move& m, const Branch& b, const Turn& t, Reached& r,
                        std::shared_ptr<Full>& self) const {
    const Full& s = *o.full;
    World& now = world();
    r.rules = rules_run(s.block, b.out.block, false);
    r.played = Played{b.label, b.used_draws + m.steps, m, b.used};
    const auto in_full = [&] {
        World copy = now;
        settle(copy);
        return next_full(s, m, copy, b.out.block, b.calls.draws);
    };
    std::shared_ptr<Full> child;
    if (cuts_.above(b.out.block, now)) {
        // its cut is checked where the move was played (expand), and taken in by the
        // search once for each state a cut made, in its own order
        child = in_full();
        r.above = std::make_shared<Full>(*child);
        r.cut = cuts_.apply(child->block, child->world);
        r.at = child;
        r.id = identity(*child);
    } else {
        Full rest;
        next_rest(s, m, b.out.block, b.calls.draws, rest);
        r.id = identity(rest, b.out.played_world);
    }
    const bool is_self = r.id == t.fingerprint;
    // the goals matter only to a new state; one the search held before this chunk is not
    if (!is_self && !seen_.count(r.id)) r.goals = goals_of(child ? child->world : now);
    // one that was cut is checked by the cut check
    if (is_self && b.prefix.empty() && !child && (m.script != -1 || m.dies != 0)) self = in_full();
}

// A worker's: a branch of a move that led to a state (reached_of), kept for the search
// to take in (add_state). A move that leaves the state as it was must play the same when
// made again (time passing leaves the clock on, which a state holds only as the time
// left): its continuation check is made here, since whether the state it reaches is its
// own is known without the search's table.
void Search::reach(Worker& w, const Open& o, const Move& m, const Branch& b, Turn& t, Reached r,
                   std::shared_ptr<Full> self) const {
    r.found_before = w.found->size();
    t.reached.push_back(std::move(r));
    if (self)
        continuation(w, Open{o.state, std::move(self), o.state, o.full, t.reached.back().played}, m, b,
                     level_.counters.size());
}

// The state a move led to: a known one (the edge only) or a new one, queued for the
// next depth; a state a cut made has its cut checked first. False when the search
// reached --max-states.
bool Search::add_state(int from, const Reached& r) {
    for (size_t i : r.rules) covered_[i] = true;
    const int move = played(r.played);
    if (!r.cut.empty() && cut_checked_.insert(r.id).second) take_cut_check(from, r);
    auto known = seen_.find(r.id);
    if (known != seen_.end()) {
        states_[size_t(from)].edges.push_back({known->second, move});
        return true;
    }
    const int ci = add_compact(from, move, r.goals);
    states_[size_t(ci)].cut = !r.cut.empty();
    seen_.emplace(r.id, ci);
    states_[size_t(from)].edges.push_back({ci, move});
    r_.depth_reached = std::max(r_.depth_reached, states_[size_t(ci)].depth);
    states_[size_t(ci)].fingerprint = r.id;
    next_level_.push_back(Waiting{ci, from});
    return int(states_.size()) < o_.max_states;
}

// The modules closed and what the explored graph tells put in the result.
void Search::finish() {
    set_trace_digest(false);
    threads_.reset();
    workers_.clear();
    own_.reset();
    r_.moves = tally_.moves;
    r_.checked = tally_.checked;
    r_.loads = tally_.loads;
    r_.states = long(states_.size());
    r_.collision = double(r_.states) * double(r_.states - 1) / 2 / 18446744073709551616.0;
    for (size_t i = 0; i < level_.counters.size(); ++i) {
        r_.rules.push_back(level_.counters[i]);
        r_.families.push_back(i < level_.families.size() ? level_.families[i] : std::string());
        if (!covered_[i]) r_.rules_unreached.push_back(level_.counters[i]);
    }
    goals_and_soft_locks();
}

// The moves of the goal's shortest path from the start, played from `from` as far as
// the explored graph offers each (one it does not offer is left out): what a player who
// knows how the goal is completed would try, as scenario lines.
std::string Search::goal_attempt(int from, int goal_state) const {
    std::vector<int> chain;
    for (int s = goal_state; s > 0; s = states_[s].parent) chain.insert(chain.begin(), s);
    std::string steps;
    int at = from;
    for (int c : chain)
        for (const Edge& e : states_[at].edges)
            if (played_[e.move].steps == played_[states_[c].move].steps) {
                steps += "note " + quote_bytes(played_[e.move].label) + "\n" + played_[e.move].steps;
                at = e.to;
                break;
            }
    return steps;
}

// Which goals the explored states complete, with the shortest path to each, and, once
// every reachable state was explored (a bounded search cannot tell), the soft-locks:
// states from which a goal that the start can complete no longer can (no state they
// lead to completes it), found by reachability backwards over the explored graph.
void Search::goals_and_soft_locks() {
    const size_t n = states_.size();
    std::vector<std::vector<int>> into(n);
    for (size_t s = 0; s < n; ++s)
        for (const Edge& e : states_[s].edges) into[e.to].push_back(int(s));
    for (size_t gi = 0; gi < level_.goals.size(); ++gi) {
        const std::string& goal = level_.goals[gi];
        GoalResult g;
        g.name = goal;
        int goal_state = -1;
        std::vector<bool> can(n, false);
        std::deque<int> work;
        for (int s : goal_states_[gi]) {
            can[size_t(s)] = true;
            work.push_back(s);
            if (goal_state == -1 || states_[s].depth < states_[goal_state].depth) goal_state = s;
        }
        if (goal_state != -1) {
            g.reached = true;
            g.depth = states_[goal_state].depth;
            g.path = path_labels(goal_state);
            if (!o_.findings_dir.empty()) {
                g.scenario = finding_file_name("goal", int(r_.goals.size()) + 1);
                ExploreScenario sc{o_, creates_, level_start_};
                sc.write(g.scenario, "# the shortest path that completes the goal " + quote_bytes(goal) + "\n",
                         path_steps(goal_state) + "expect goal " + quote_bytes(goal) + " completed\n");
            }
        }
        while (!work.empty()) {
            int s = work.front();
            work.pop_front();
            for (int p : into[s])
                if (!can[p]) can[p] = true, work.push_back(p);
        }
        r_.goals.push_back(g);
        if (r_.bounded || !g.reached) continue;
        for (size_t s = 0; s < n; ++s) {  // in breadth-first order: the first is a shallowest
            if (can[s]) continue;
            // the scenario ends with what no order of play from here can make true
            add_finding("soft-lock",
                        "goal " + quote_bytes(goal) + " can no longer be completed after: " +
                            (states_[s].depth ? played_[states_[s].move].label : std::string("the level start")),
                        int(s),
                        "state\nnote " +
                            quote_bytes("from here no order of play completes " + goal +
                                        "; the moves that complete it from the start, as far as they are offered:") +
                            "\n" + goal_attempt(int(s), goal_state) + "expect goal " + quote_bytes(goal) + " completed\n");
            break;
        }
    }
}

}  // namespace search

int explore(const ExploreOptions& options, ExploreResult& result, FILE* log) {
    search::Search s(options, result, log);
    return s.run();
}

}  // namespace hostsim
