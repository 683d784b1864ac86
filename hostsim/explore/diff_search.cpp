// The lock step: the old build's search, each move played in both builds, and the
// restore of an old save into the new build wherever the two saved blocks differ.
#include <algorithm>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <set>

#include "diff.h"
#include "explore_cuts.h"
#include "diff_expected.h"
#include "explore_level.h"
#include "explore_module.h"
#include "explore_moves.h"
#include "explore_scenario.h"
#include "explore_state.h"
#include "module_loader.h"
#include "number_format.h"
#include "recording_host.h"
#include "save_layout.h"
#include "scenario.h"
#include "temporary_file.h"
#include "trace.h"
#include "world_state.h"

namespace hostsim {

namespace {

const int QUEUED_DRAWS = 64;  // every draw of a move takes the middle value, in both builds
const int MIDDLE_DRAW = 16384;

// One build: its options as the explorer's module keeping takes them, its map, its
// module kept loaded for the search.
struct Build {
    ExploreOptions options;
    LevelMap map;
    Cuts cuts;  // the map's, as the explorer takes them (explore_cuts.h)
    std::unique_ptr<ExploreModule> kept;
    std::unique_ptr<ModuleCopy> copy;  // the new build, when both folders hold one file
};

struct DiffState {
    World old_world, new_world;
    Tape old_block, new_block;
    std::set<int> gone;
    bool dead = false;
    int parent = -1;
    std::string label, steps;  // the move that came here, its steps with its draws
    int depth = 0;
};

// A move played in one build's kept module.
struct Played {
    bool ok = false;
    int rc = 0;
    CallDigest calls;
    Tape block;
    World world;
};

// The same move played again in a freshly loaded module with the trace written.
struct Traced {
    std::vector<std::string> lines;  // the move's trace lines
    Tape block;
};

// Where two runs part: for people, for telling one finding from another, and (for host
// calls) a step that holds for the first run and fails for the second.
struct Part {
    std::string text, key, expectation;
};

bool same_calls(const CallDigest& a, const CallDigest& b) {
    return a.hash == b.hash && a.lines == b.lines;
}

bool same_tape(const Tape& a, const Tape& b) {
    return first_tape_difference(a, b).empty();
}

// The draws a move took, as the scenario line that queues them: each the middle value.
std::string draws_of(long used) {
    return draws_line(std::vector<int>(size_t(std::min(used, long(QUEUED_DRAWS))), MIDDLE_DRAW));
}

// A saved block without its counters, into a state's hash.
void hash_block(Hasher& h, const Tape& t, size_t counters) {
    for (size_t i = counters; i < t.values.size(); ++i) h.value(t.values[i].bits);
}

class LockStep {
public:
    LockStep(const DiffOptions& o, DiffResult& r, FILE* log) : o_(o), r_(r), log_(log) {}
    int run();

private:
    int set_up();
    bool separate_files(std::string& error);
    bool start(Build& b, Played& out);
    bool play(ExploreModule& module, const World& w, const Tape& block, const std::string& steps, Played& out);
    Traced traced(Build& b, const World& w, const Tape* block, const std::string& steps);
    bool expand(int si);
    void compare(int si, const LevelMove& m, const Played& a, const Played& b);
    void restore_check(int si, const LevelMove& m, const Played& b, ExploreModule& fresh);
    Part calls_difference(const std::string& kind, const std::string& label, const Traced& a, const Traced& b);
    Part saved_difference(const std::string& label, const Tape& a, const LevelMap& ma, const Tape& b,
                          const LevelMap& mb, const Tape* before_a, const Tape* before_b);
    void add(const std::string& kind, const std::string& key, const std::string& label, const std::string& summary,
             int si, const std::string& tail, const std::string& replay);
    uint64_t identity(const DiffState& s) const;
    std::string path_steps(int si) const;
    std::string move_steps(int si, const LevelMove& m, long draws) const;

    const DiffOptions& o_;
    DiffResult& r_;
    FILE* log_;
    Build old_, new_;
    ExpectedDifferences expected_;
    ExploreLevel level_;
    World initial_;
    std::string creates_, level_start_, middle_;
    std::vector<DiffState> states_;
    std::map<uint64_t, int> seen_;
    std::deque<int> queue_;
    std::set<std::string> reported_;  // kind and move of each finding
    FILE* trace_ = nullptr;
    int scenarios_ = 0;
};

// The level started in a freshly loaded module of the build, then saved.
bool LockStep::start(Build& b, Played& out) {
    b.kept.reset(new ExploreModule(b.options, creates_, b.options.module_dir));
    out.ok = b.kept->load(initial_) && b.kept->play({}, level_start_, out.calls) && b.kept->save(out.block);
    out.rc = b.kept->rc();
    out.world = world();
    settle(out.world);
    return out.ok;
}

// A move from a state: the state restored into a module, the move, a save.
bool LockStep::play(ExploreModule& module, const World& w, const Tape& block, const std::string& steps, Played& out) {
    std::vector<int> draws(QUEUED_DRAWS, MIDDLE_DRAW);
    out.ok = (module.loaded() || module.load(initial_)) && module.restore(w, block) &&
             module.play(draws, steps, out.calls) && module.save(out.block);
    out.rc = module.rc();
    out.world = world();
    settle(out.world);
    return out.ok;
}

// The move again with the trace written, in a module loaded afresh (both kept modules
// are closed first: a process holds one instance of a file, and the host is reset).
Traced LockStep::traced(Build& b, const World& w, const Tape* block, const std::string& steps) {
    old_.kept->close();
    new_.kept->close();
    set_trace_digest(false);
    reset();
    world() = w;
    std::string text = "module " + o_.module + "\nload\ninit\n" + creates_;
    if (block != nullptr) {
        world().tapes.push_back(*block);
        text += "event 0 RESTORE 1\n";
    }
    text += "note diff: the move\n" + middle_ + steps + "note diff: the save\nevent 0 SAVE\n";
    std::string trace;
    run_traced(b.options.module_dir, trace_, text, "diff", trace);
    Traced out;
    bool in = false;
    for (const std::string& line : split_lines(trace)) {
        if (line == "= diff: the save") break;
        if (in) out.lines.push_back(line);
        if (line == "= diff: the move") in = true;
    }
    out.block = world().tapes.empty() ? Tape() : world().tapes.back();
    set_trace_digest(true);
    return out;
}

// The first host-call line where two runs part, after the declared lines are left
// out; no text when none. The expectation counts a line whose count tells them apart.
Part LockStep::calls_difference(const std::string& kind, const std::string& label, const Traced& a, const Traced& b) {
    const std::vector<std::string> x = expected_.compared(kind, label, a.lines);
    const std::vector<std::string> y = expected_.compared(kind, label, b.lines);
    auto count = [](const std::vector<std::string>& lines, const std::string& text) {
        return std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
    };
    Part part;
    for (size_t i = 0; i < std::max(x.size(), y.size()) && part.text.empty(); ++i) {
        const std::string p = i < x.size() ? x[i] : "(nothing)", q = i < y.size() ? y[i] : "(nothing)";
        if (p == q) continue;
        for (const std::string& line : {p, q})
            if (part.expectation.empty() && line.compare(0, 2, "  ") == 0 && count(x, line.substr(2)) != count(y, line.substr(2)))
                part.expectation = "expect since_mark count " + quote_bytes(line.substr(2)) + " " +
                                   format_int((long long)count(x, line.substr(2))) + "\n";
        part.text = "line " + format_int((long long)i + 1) + " of the move: " + quote_bytes(p) + " against " + quote_bytes(q);
        part.key = p + " / " + q;
    }
    return part;
}

// The first saved value that differs, by position, unless declared or (with the blocks
// before the move) carried: a value neither run changed. No text when none.
Part LockStep::saved_difference(const std::string& label, const Tape& a, const LevelMap& ma, const Tape& b,
                                const LevelMap& mb, const Tape* before_a, const Tape* before_b) {
    const size_t n = std::max(a.values.size(), b.values.size());
    const std::vector<SavedField> fa = saved_fields(save_layout(ma), n), fb = saved_fields(save_layout(mb), n);
    auto differ = [](const Tape& x, const Tape& y, size_t i) {
        const bool in_x = i < x.values.size(), in_y = i < y.values.size();
        return in_x != in_y || (in_x && (x.values[i].width != y.values[i].width || x.values[i].bits != y.values[i].bits));
    };
    for (size_t i = 0; i < n; ++i) {
        if (!differ(a, b, i) || (before_a && before_b && !differ(a, *before_a, i) && !differ(b, *before_b, i))) continue;
        if (expected_.value_declared(label, fa[i].name, fa[i].group) || expected_.value_declared(label, fb[i].name, fb[i].group))
            continue;
        auto shown = [](const Tape& t, size_t k) { return k < t.values.size() ? format_tape_value(t.values[k]) : "(none)"; };
        return {"saved value " + format_int((long long)i + 1) + ": " + fa[i].name + " " + shown(a, i) + " against " +
                    fb[i].name + " " + shown(b, i),
                fa[i].name + " / " + fb[i].name, ""};
    }
    return {};
}

// A finding, once per kind and key (the move for host calls, where the runs part for
// the rest): the first found is at a shallowest state.
void LockStep::add(const std::string& kind, const std::string& key, const std::string& label,
                   const std::string& summary, int si, const std::string& tail, const std::string& replay) {
    if (!reported_.insert(kind + " " + key).second) return;
    DiffFinding f{kind, label, summary, "", replay, si < 0 ? 0 : states_[si].depth + 1};
    if (!o_.findings_dir.empty()) {
        f.scenario = "diff-" + kind + "-" + format_int(++scenarios_) + ".scn";
        ExploreScenario sc{old_.options, creates_, level_start_};
        if (!sc.write(f.scenario, "# " + kind + ": " + label + ": " + summary + "\n# " + replay + "\n",
                      path_steps(si) + tail))
            f.scenario.clear();
    }
    r_.findings.push_back(f);
}

std::string LockStep::path_steps(int si) const {
    std::vector<int> chain;
    for (int s = si; s > 0; s = states_[s].parent) chain.push_back(s);
    std::string steps;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        steps += "note " + quote_bytes(states_[*it].label) + "\n" + states_[*it].steps;
    return steps;
}

// The move of a finding after its path: a mark, the move with the draws it made.
std::string LockStep::move_steps(int si, const LevelMove& m, long draws) const {
    if (si < 0) return "";  // the level start: the scenario starts the level itself
    return "mark\nnote " + quote_bytes(m.label) + "\n" + draws_of(draws) + m.steps;
}

// The two builds' runs of one move: the calls and the saved block after it.
void LockStep::compare(int si, const LevelMove& m, const Played& a, const Played& b) {
    const std::string where = move_steps(si, m, a.calls.draws);
    if (!a.ok || !b.ok) {
        if (a.ok != b.ok || a.rc != b.rc)
            add("fault", m.label, m.label,
                std::string("the old build ") + (a.ok ? "plays it" : "stops (exit " + format_int(a.rc) + ")") +
                    ", the new build " + (b.ok ? "plays it" : "stops (exit " + format_int(b.rc) + ")"),
                si, where, "replay it with --modules for each build: one stops, the other does not");
        return;
    }
    if (!same_calls(a.calls, b.calls) && !reported_.count("calls " + m.label)) {
        const bool start = si < 0;
        const Traced x = traced(old_, start ? initial_ : states_[si].old_world, start ? nullptr : &states_[si].old_block,
                                start ? level_start_ : m.steps);
        const Traced y = traced(new_, start ? initial_ : states_[si].new_world, start ? nullptr : &states_[si].new_block,
                                start ? level_start_ : m.steps);
        Part d = calls_difference("calls", m.label, x, y);
        if (start && !d.expectation.empty()) d.expectation.replace(0, 18, "expect");  // the level start's last call
        if (!d.text.empty())
            add("calls", m.label, m.label, "the host calls part at " + d.text, si, where + d.expectation,
                d.expectation.empty() ? "its trace differs between --modules OLD and --modules NEW"
                                      : "passes with the old build's --modules, fails at its expectation with the new");
    }
    const Part d = saved_difference(m.label, a.block, old_.map, b.block, new_.map, si < 0 ? nullptr : &states_[si].old_block,
                                    si < 0 ? nullptr : &states_[si].new_block);
    if (!d.text.empty())
        add("saved", d.key, m.label, "the saved blocks after it part at " + d.text, si, where + "event 0 SAVE\ntape 1\n",
            "the tape it lists differs between --modules OLD and --modules NEW");
}

// An old save restored into a fresh new build must play the move as the new build
// plays it from its own state. `fresh` serves the state's moves: it has seen only
// this state's restores, never the path into it.
void LockStep::restore_check(int si, const LevelMove& m, const Played& b, ExploreModule& fresh) {
    const DiffState& s = states_[si];
    Played r;
    ++r_.restore_checks;
    play(fresh, s.old_world, s.old_block, m.steps, r);
    if (r.ok && b.ok && same_calls(r.calls, b.calls) && same_tape(r.block, b.block)) return;
    // the scenario: the new build's own save at the state (tape 1) and a copy made the
    // old build's (tape 2); the move from the own state, saved (tape 3); a reload, the
    // old save restored, the move again, saved (tape 4)
    std::string patch;
    for (size_t i = 0; i < s.old_block.values.size() && i < s.new_block.values.size(); ++i)
        if (s.old_block.values[i].bits != s.new_block.values[i].bits || s.old_block.values[i].width != s.new_block.values[i].width)
            patch += "tape_value 2 " + format_int((long long)i + 1) + " " + format_tape_value(s.old_block.values[i]) + "\n";
    const std::string draws = draws_of(b.calls.draws);
    const std::string into = "event 0 SAVE\nevent 0 SAVE\n" + patch + "note \"the move from the new build's own state\"\n" +
                             draws + m.steps + "event 0 SAVE\nreload\ninit\n" + creates_ + "event 0 RESTORE 2\nmark\nnote " +
                             quote_bytes(m.label + ", after an old save is restored") + "\n" + draws + m.steps;
    const std::string shown = "event 0 SAVE\ncompare_tapes 3 4\n";
    const std::string replay = "with the new build's --modules: the path, its save made the old build's, restored";
    if (!r.ok || !b.ok) {
        add("restore", "stops", m.label, std::string("after an old save is restored the new build ") + (r.ok ? "plays it" : "stops") +
                                    ", from its own state it " + (b.ok ? "plays it" : "stops"),
            si, into + shown, replay);
        return;
    }
    Part d;
    std::string what = "the host calls part at ";
    if (!same_calls(r.calls, b.calls)) {
        fresh.close();  // the traced runs load the same file
        const Traced own = traced(new_, s.new_world, &s.new_block, m.steps);
        const Traced restored = traced(new_, s.old_world, &s.old_block, m.steps);
        d = calls_difference("restore", m.label, own, restored);
    }
    if (d.text.empty()) {
        d = saved_difference(m.label, b.block, new_.map, r.block, new_.map, &s.new_block, &s.old_block);
        what = "the saved blocks after it part at ";
    }
    if (!d.text.empty())
        add("restore", d.key, m.label,
            "an old save restored into the new build plays on unlike the new build: " + what + d.text +
                " (the new build's own state first)",
            si, into + d.expectation + shown,
            replay + (d.expectation.empty() ? ": compare_tapes 3 4 differ" : ", fails at its expectation"));
}

// Two states are one when both builds would answer the same: the saved blocks without
// the counters, the world as the explorer tells its states apart (world_identity), what
// has left play.
uint64_t LockStep::identity(const DiffState& s) const {
    Hasher h;
    hash_block(h, s.old_block, old_.map.counters.size());
    hash_block(h, s.new_block, new_.map.counters.size());
    h.value(world_identity(s.old_world));
    for (int g : s.gone) h.value(g);
    h.value(s.dead);
    return h.h;
}

// Every move of a state in both builds; false when the states' bound was reached.
bool LockStep::expand(int si) {
    const DiffState s = states_[si];
    const std::vector<LevelMove> moves = level_moves(level_, PlayState{s.old_world, s.gone, s.dead});
    std::vector<Played> news;
    bool bounded = false;
    for (const LevelMove& m : moves) {
        Played a, b;
        ++r_.moves;
        play(*old_.kept, s.old_world, s.old_block, m.steps, a);
        play(*new_.kept, s.new_world, s.new_block, m.steps, b);
        compare(si, m, a, b);
        news.push_back(b);
        if (!a.ok || !b.ok || bounded) continue;
        DiffState child;
        child.old_world = std::move(a.world);
        child.new_world = std::move(b.world);
        child.old_block = a.block;
        child.new_block = b.block;
        child.gone = s.gone;
        if (m.destroys != -1) child.gone.insert(m.destroys);
        child.dead = m.dies == 0 ? s.dead : m.dies > 0;
        child.parent = si;
        child.label = m.label;
        child.steps = draws_of(a.calls.draws) + m.steps;
        child.depth = s.depth + 1;
        // each build's values that only count, cut where its map says (the explorer
        // checks that a cut is sound; diff takes it as declared)
        old_.cuts.apply(child.old_block, child.old_world);
        new_.cuts.apply(child.new_block, child.new_world);
        if (!seen_.emplace(identity(child), int(states_.size())).second) continue;
        r_.depth_reached = std::max(r_.depth_reached, child.depth);
        states_.push_back(std::move(child));
        queue_.push_back(int(states_.size()) - 1);
        bounded = int(states_.size()) >= o_.max_states;
    }
    // where the builds saved different blocks, an old save restored into a fresh new
    // build (the kept one closed: a process holds one instance of a file)
    if (!same_tape(s.old_block, s.new_block)) {
        new_.kept->close();
        ExploreModule fresh(new_.options, creates_, new_.options.module_dir);
        for (size_t k = 0; k < moves.size(); ++k) restore_check(si, moves[k], news[k], fresh);
    }
    return !bounded;
}

// A process holds one instance of a module file: when both folders name one file (a
// build compared with itself), the new build is loaded from a copy, its map beside it.
bool LockStep::separate_files(std::string& error) {
    namespace fs = std::filesystem;
    const std::string file = module_file_name(o_.module);
    std::error_code ec;
    if (!fs::equivalent(fs::path(o_.old_dir) / file, fs::path(o_.new_dir) / file, ec)) {
        if (!ec) return true;
        error = "cannot find " + o_.old_dir + "/" + file + " or " + o_.new_dir + "/" + file + ": " + ec.message();
        return false;
    }
    new_.copy.reset(new ModuleCopy(new_.options, "new"));
    const std::string map = level_map_path(file);
    if (!new_.copy->folder().empty())
        fs::copy_file(fs::path(o_.new_dir) / map, fs::path(new_.copy->folder()) / map, fs::copy_options::overwrite_existing, ec);
    error = new_.copy->folder().empty() ? new_.copy->error() : ec ? "cannot copy the level map: " + ec.message() : "";
    new_.options.module_dir = new_.copy->folder();
    return error.empty();
}

// The two builds' options, maps, the declared differences, the world and the level.
int LockStep::set_up() {
    std::string error;
    for (Build* b : {&old_, &new_}) {
        b->options.module = o_.module;
        b->options.module_dir = b == &old_ ? o_.old_dir : o_.new_dir;
        b->options.world_file = o_.world_file;
        b->options.findings_dir = o_.findings_dir;
        if (!read_level_map(level_map_path(b->options.module_dir + "/" + module_file_name(o_.module)), b->map, error)) {
            fprintf(log_, "hostsim diff: %s (each folder holds the module and its level map)\n", error.c_str());
            return 2;
        }
    }
    if (!separate_files(error)) {
        fprintf(log_, "hostsim diff: %s\n", error.c_str());
        return 2;
    }
    if (!o_.expected_file.empty() && !expected_.read(o_.expected_file, error)) {
        fprintf(log_, "hostsim diff: %s\n", error.c_str());
        return 2;
    }
    trace_ = temporary_file();
    if (!load_start_world(o_.old_dir, o_.world_file, "diff")) return 2;
    initial_ = world();
    if (!read_explore_level(old_.options, old_.map, initial_, level_, error)) {
        fprintf(log_, "hostsim diff: %s\n", error.c_str());
        return 3;
    }
    for (Build* b : {&old_, &new_}) b->cuts = Cuts(b->map, initial_);
    creates_ = create_steps(level_);
    level_start_ = level_start_steps(level_);
    middle_ = draws_of(QUEUED_DRAWS);
    return trace_ == nullptr ? 2 : 0;
}

int LockStep::run() {
    int rc = set_up();
    if (rc != 0) return rc;
    set_trace_digest(true);
    Played a, b;
    ++r_.moves;
    for (Build* build : {&old_, &new_}) {
        Played& p = build == &old_ ? a : b;
        if (!start(*build, p)) {
            set_trace_digest(false);
            fprintf(log_, "hostsim diff: the %s build's level start failed (exit %d)\n", build == &old_ ? "old" : "new", p.rc);
            return p.rc == 3 ? 3 : 2;
        }
    }
    compare(-1, LevelMove{"the level start", level_start_}, a, b);
    DiffState root;
    root.old_world = a.world;
    root.new_world = b.world;
    root.old_block = a.block;
    root.new_block = b.block;
    states_.push_back(root);
    seen_[identity(root)] = 0;
    queue_.push_back(0);
    while (!queue_.empty()) {
        const int si = queue_.front();
        queue_.pop_front();
        if (states_[si].depth >= o_.depth || !expand(si)) {
            r_.bounded = true;
            if (states_[si].depth < o_.depth) break;
        }
        if (log_ && states_.size() % 100 == 0) fprintf(log_, "diff: %zu states\n", states_.size());
    }
    set_trace_digest(false);
    old_.kept.reset();
    new_.kept.reset();
    fclose(trace_);
    r_.states = long(states_.size());
    for (const Declared& d : expected_.declarations())
        (d.seen ? r_.declared_seen : r_.declared_unseen).push_back(d.where + ": " + d.kind + " " + quote_bytes(d.move));
    return 0;
}

}  // namespace

int run_diff(const DiffOptions& options, DiffResult& result, FILE* log) {
    LockStep step(options, result, log);
    return step.run();
}

}  // namespace hostsim
