// The continuation check: every next move of a state played on without a reload and
// after a save, a reload into a freshly loaded module and a restore; what differs told
// as a finding with a scenario that fails where the reload changed what happens.
#include <algorithm>
#include <cstdint>

#include "explore_search.h"
#include "number_format.h"
#include "scenario.h"
#include "trace.h"
#include "world_state.h"

namespace hostsim {
namespace search {

namespace {

std::string cut(const std::string& s) {
    return s.size() > 200 ? s.substr(0, 200) + "..." : s;
}

// The trace lines between the move's note and the closing save's call (the calls) and
// the save's writes after it.
void read_run(const std::string& trace, Outcome& out) {
    std::vector<std::string>* into = nullptr;
    for (const std::string& line : split_lines(trace)) {
        if (line == "= explore: the move" || line == "= explore: the save") {
            into = line == "= explore: the move" ? &out.calls : &out.saved;
            continue;
        }
        if (into == &out.calls || (into == &out.saved && line.compare(0, 12, "  File_Write") == 0))
            into->push_back(into == &out.saved ? line.substr(2) : line);
    }
}

// "expect door "D_01" unlocked\n": the scenario line that checks one fact of one item.
std::string fact_expectation(Section section, const std::string& name, const std::string& fact) {
    for (const char* word : {"door", "object", "room", "trigger", "matcen", "goal", "timer", "level"}) {
        Section s;
        if (!parse_section_word(word, &s) || s != section) continue;
        // in steps: GCC 12 misreads " " + string here as an overlapping copy
        std::string line = std::string("expect ") + word;
        if (section != Section::Level) line += ' ', line += quote_bytes(name);
        line += ' ';
        line += fact;
        return line + "\n";
    }
    return "";
}

// The first item of the level whose facts differ between the world after one run (`live`,
// without a reload) and after the other (after one); "" when none does. `expect`: a
// `state` step and an expectation of a fact that holds for `live` and not the other.
std::string world_difference(const World& live, const World& reloaded, std::string& expect, const std::string& a_name,
                             const std::string& b_name) {
    World a = live, b = reloaded;
    const std::vector<StateSection> now = world_state(a), then = world_state(b);
    for (const StateSection& section : state_changes(then, now))
        for (const StateItem& item : section.items) {
            const StateItem* other = nullptr;
            for (const StateSection& t : then)
                if (t.section == section.section)
                    for (const StateItem& i : t.items)
                        if (i.key == item.key) other = &i;
            const std::string was = other == nullptr ? std::string("(nothing)") : item_text(*other);
            for (const Fact& f : item.facts) {
                const bool both = other != nullptr && std::any_of(other->facts.begin(), other->facts.end(),
                                                                  [&](const Fact& g) { return g.text == f.text; });
                if (both) continue;
                expect = "state\n" + fact_expectation(section.section, item.name, f.text);
                break;
            }
            return std::string("the worlds after it differ: ") + section_title(section.section) + " " +
                   shown_name(item.name) + ": " + item_text(item) + " " + a_name + ", " + was + " " + b_name;
        }
    return "";
}

}  // namespace

std::string Search::restore_steps() const {
    return "module " + o_.module + "\nload\ninit\n" + creates_ + "event 0 RESTORE 1\n";
}

// The whole path of a run in a freshly loaded module with the trace written, for
// what a finding says: the lines of the steps' host calls.
bool Search::run_scenario(Worker& w, const World& start, const Tape* block, const std::string& steps,
                          Outcome& out) const {
    set_trace_digest(false);
    reset();
    world() = start;
    std::string text;
    if (block != nullptr) {
        world().tapes.push_back(*block);
        text = restore_steps();
    } else {
        text = "module " + o_.module + "\nload\ninit\n" + creates_ + level_start_;
    }
    text += "note explore: the move\n" + steps + "note explore: the save\nshow_file_values on\nevent 0 SAVE\n";
    std::string trace;
    out.rc = run_traced(w.traced->folder(), w.trace, text, "explore", trace, &w.said);
    read_run(trace, out);
    World& now = world();
    out.block = now.tapes.empty() ? Tape() : now.tapes.back();
    settle(now);
    out.world = now;
    set_trace_digest(true);
    return out.rc == 0;
}

// The next move played on without a reload in the worker's module for the check: the
// module freshly loaded, the parent state restored and the move that made the state (or,
// for the state the level start made, the level started), then the next move and a save.
// The restore and the move are played twice, so that the state is reached in a module
// with a past, as a game loading a save of the level it plays has: what a restore does
// not reset then differs too (a restore finding, difference_finding). What comes before
// the next move is played once for all of a state's next moves and marked
// (Worker::live); each next move starts from the mark.
bool Search::live_next(Worker& w, const Open& o, const std::string& next, QuietRun& out) const {
    ++w.tally->checked;
    const Full* parent = o.parent.get();
    ExploreModule& kept = *w.check;
    const std::string of = parent == nullptr ? std::string("the level start")
                                             : format_int((long long)reinterpret_cast<uintptr_t>(parent)) + "\n" +
                                                   draws_line(o.made.used) + o.made.move.steps;
    bool ok = w.live_of == of && kept.back(w.live);
    if (!ok) {
        CallDigest before;
        const auto made = [&] {
            return kept.restore(parent->world, parent->block) &&
                   kept.play(with_left(*parent, o.made.used), o.made.move.steps, before);
        };
        ok = fresh_module(w, kept, w.check_loaded) &&
             (parent == nullptr ? kept.play({}, level_start_, before) : made() && made());
        std::string error;
        w.live_of = ok && kept.mark(w.live, error) ? of : std::string();
    }
    ok = ok && kept.play(middle_, next, out.calls) && kept.save(out.block);
    out.world = world_identity(world(), &initial_);
    return ok;
}

// The continuation check of one next move of a state: played on without a reload, it
// must make the same host calls and leave the same saved block and world as `b`, the
// same move after a save, a reload into a freshly loaded module and a restore (the
// state's own first branch of the move, which the search goes on from), in the saved
// values from `from_value` on. A value the saved block forgets shows up here. Each state
// is checked once, by the move that first made it, when it leaves the frontier; a move
// that leads back to its own state is checked again after itself (from past the action
// counters, which it steps).
void Search::continuation(Worker& w, const Open& o, const Move& n, const Branch& b, size_t from_value) const {
    QuietRun live;
    const bool ran = live_next(w, o, n.steps, live);
    if (!ran || !b.ok) return;  // a fault: the search's own run of the move tells it
    const QuietRun again{b.calls, b.out.block, b.out.played_world};
    const auto same_value = [](const TapeValue& x, const TapeValue& y) { return x.width == y.width && x.bits == y.bits; };
    const std::vector<TapeValue>& x = live.block.values;
    const std::vector<TapeValue>& y = again.block.values;
    const size_t from = std::min(from_value, std::min(x.size(), y.size()));
    if (live.key() == again.key() && x.size() == y.size() && std::equal(x.begin() + long(from), x.end(), y.begin() + long(from), same_value) &&
        live.world == again.world)
        return;
    difference_finding(w, o, n);
}

// A continuation difference told as people read it: both runs again with the trace
// written, each in a freshly loaded module, and the first line or saved value that
// differs. When the fresh runs agree, the kept module's own past made the difference.
void Search::difference_finding(Worker& w, const Open& o, const Move& n) const {
    const Full* parent = o.parent.get();
    const Full& child = *o.full;
    const Move& m = o.made.move;
    const std::vector<int>& used = o.made.used;
    const int si = o.from;
    // one finding per pair of moves: the first found is at the shallowest state (one
    // told before this chunk needs no runs)
    const std::string pair = m.label + " / " + n.label;
    if (reported_.count(pair)) return;
    Outcome live, reloaded;
    if (parent == nullptr)
        run_scenario(w, initial_, nullptr, "note explore: the next move\n" + middle_draws_ + n.steps, live);
    else
        run_scenario(w, parent->world, &parent->block,
                     draws_line(with_left(*parent, used)) + m.steps + "note explore: the next move\n" +
                         middle_draws_ + n.steps,
                     live);
    run_scenario(w, child.world, &child.block, draws_line(with_left(child, middle_)) + n.steps, reloaded);
    auto second = std::find(live.calls.begin(), live.calls.end(), "= explore: the next move");
    live.calls.erase(live.calls.begin(), second == live.calls.end() ? second : second + 1);
    std::string expect;
    std::string difference = first_difference(live, reloaded, expect);
    const std::string first = parent == nullptr ? std::string("the level start") : m.label;
    if (!difference.empty() && parent != nullptr) {
        // a state whose block a fresh module does not make from its parent rests on the
        // kept module's past: what differs is that, not the reload
        Outcome made;
        run_scenario(w, parent->world, &parent->block, draws_line(with_left(*parent, used)) + m.steps, made);
        if (!first_tape_difference(made.block, child.block).empty()) difference.clear();
    }
    if (difference.empty()) {
        // once per move and once per move before it (what the kept module did then)
        found(w, "restore",
              n.label + ": played into the module kept loaded after a restore, it differs from the same move in "
                        "a fresh module (something the restore does not reset; found after " + first + ")",
              si < 0 ? 0 : si, restore_tail(w, o, n, live));
        w.found->back().pair = pair;
        w.found->back().next = n.label;
        w.found->back().after = "after " + first;
        return;
    }
    const long drawn = draws_taken(reloaded.calls);
    const std::string next_draws = draws_line(std::vector<int>(size_t(drawn), o_.draws[o_.draws.size() / 2]));
    // the scenario plays the move, saves, reloads, restores and makes the next move;
    // what play without the reload did is the expectation
    const std::string tail = (si < 0 ? std::string() : "note " + quote_bytes(m.label) + "\n" + draws_line(used) + m.steps) +
                             "event 0 SAVE\nreload\ninit\n" + creates_ + "event 0 RESTORE 1\nmark\nnote " +
                             quote_bytes(n.label + ", after the reload") + "\n" + next_draws + n.steps + expect;
    // one finding per cause: the same difference after other moves is the same fault
    found(w, "continuation", first + ", then " + n.label + " after a save and reload: " + difference, si < 0 ? 0 : si,
          tail);
    w.found->back().pair = pair;
    w.found->back().cause = "cause " + difference;
}

// A restore finding's scenario after the path into the state's parent (or the start):
// a save and the world kept, the move that made the state and the next move played once
// (what the module then keeps of them is its past), the world put back and the save
// restored without a reload, then both moves again; expected is what a fresh module
// does there (`fresh`, its calls from the next move on). When one such past does not
// show the difference, the scenario has no expectation and replays the path.
std::string Search::restore_tail(Worker& w, const Open& o, const Move& n, const Outcome& fresh) const {
    const Full* parent = o.parent.get();
    const std::string made_steps =
        parent == nullptr ? std::string() : "note " + quote_bytes(o.made.label) + "\n" + o.made.steps;
    // the next move's draws, as many as the fresh module took (middle values)
    const long drawn = draws_taken(fresh.calls);
    const std::string next_draws = draws_line(std::vector<int>(size_t(drawn), o_.draws[o_.draws.size() / 2]));
    const std::string next = "note " + quote_bytes(n.label) + "\n" + next_draws + n.steps;
    const std::string past = "event 0 SAVE\nworld keep\n" + made_steps + next + "world back\n";
    // the traced run restores its block as tape 1, so its own save is tape 2 (the
    // scenario's path saves nothing before, so there it is tape 1), and it starts from a
    // state, whose draws left queued come first
    const std::string made_traced =
        parent == nullptr ? std::string() : draws_line(with_left(*parent, o.made.used)) + o.made.move.steps;
    Outcome kept;
    run_scenario(w, parent == nullptr ? o.full->world : parent->world, parent == nullptr ? &o.full->block : &parent->block,
                 "event 0 SAVE\nworld keep\n" + made_traced + middle_draws_ + n.steps + "world back\nevent 0 RESTORE 2\n" +
                     made_traced + "note explore: the next move\n" + middle_draws_ + n.steps,
                 kept);
    auto at = std::find(kept.calls.begin(), kept.calls.end(), "= explore: the next move");
    kept.calls.erase(kept.calls.begin(), at == kept.calls.end() ? at : at + 1);
    std::string expect;
    first_difference(fresh, kept, expect);
    return past + "event 0 RESTORE 1\n" + made_steps + "mark\n" + next + expect;
}

// The first host call or, when the calls agree, the first saved value in which a run
// without a reload (`live`) differs from one after it; "" when they agree. `expect`: the
// scenario lines that hold for `live` and fail on the run after the reload.
std::string Search::first_difference(const Outcome& live, const Outcome& reloaded, std::string& expect) const {
    const std::vector<std::string>& calls = live.calls;
    std::string first;
    for (size_t at = 0; at < std::max(calls.size(), reloaded.calls.size()); ++at) {
        const std::string x = at < calls.size() ? calls[at] : "(nothing)";
        const std::string y = at < reloaded.calls.size() ? reloaded.calls[at] : "(nothing)";
        if (x == y) continue;
        if (first.empty()) first = "without a reload " + cut(x) + ", after one " + cut(y);
        // a host call line of either run, counted as often as the live run makes it; a
        // line of the host's own (a timer firing) says what differs but is no call to count
        const std::string& call = x.compare(0, 2, "  ") == 0 ? x : y;
        if (call.compare(0, 2, "  ") != 0) continue;
        expect = "expect since_mark count " + quote_bytes(call.substr(2)) + " " +
                 format_int(long(std::count(calls.begin(), calls.end(), call))) + "\n";
        return first;
    }
    if (first.empty()) return state_difference(live, reloaded, expect, "without a reload", "after one");
    // no host call differs: what the saved block or the world after it shows is expected
    state_difference(live, reloaded, expect, "without a reload", "after one");
    return first;
}

std::string state_difference(const Outcome& a, const Outcome& b, std::string& expect, const std::string& a_name,
                             const std::string& b_name) {
    const std::string d = first_tape_difference(a.block, b.block);
    if (d.empty()) return world_difference(a.world, b.world, expect, a_name, b_name);
    // the save's write of the first value that differs (a write a line, in value order)
    const std::vector<TapeValue>& x = a.block.values;
    const std::vector<TapeValue>& y = b.block.values;
    size_t at = 0;
    while (at < x.size() && at < y.size() && x[at].width == y[at].width && x[at].bits == y[at].bits) ++at;
    if (at < a.saved.size())
        expect = "show_file_values on\nevent 0 SAVE\n" + saved_value_expectation(a.saved[at], a.saved);
    return "the saved blocks after it differ: " + d;
}

}  // namespace search
}  // namespace hostsim
