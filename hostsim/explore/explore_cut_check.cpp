// The cut check: a state a cut made (explore_cuts.h) stands for every state above the
// cut, so the state above it that the search met must play each next move as the state
// at the cut does: be offered the same moves, and reach by each the same next state once
// that is cut too. It may make more host calls (two like timers fire twice); where it
// leads may not differ. A difference is a finding whose scenario plays the path above the
// cut and expects what the state at the cut would have done.
#include <algorithm>

#include "explore_search.h"
#include "number_format.h"

namespace hostsim {
namespace search {

namespace {

std::string labels(const std::vector<Move>& moves) {
    std::string out;
    for (const Move& m : moves) {
        if (!out.empty()) out += "; ";  // in steps: GCC 12 misreads "; " + string as an overlapping copy
        out += m.label;
    }
    return out;
}

}  // namespace

// The cut check of the state a move from `from` reached (`r`, whose cut the search had
// not checked when the chunk was dealt out), made by a worker: each side in a module
// of its own, loaded from a copy of its own and put back to its load first, so that each
// plays the moves after the same restores and a static one of them keeps weighs on both
// alike. What it finds, counts and says goes into `out`; the search takes it in with
// the first state of that fingerprint, in its own order (take_cut_check), so that the
// result is the same whichever worker made it, and however many made it.
void Search::check_cut(Worker& w, int from, const Reached& r, CutCheck& out) const {
    ExploreModule& above_module = *w.own;
    ExploreModule& at_module = *w.check;
    std::vector<Found>* const found_was = w.found;
    Tally* const tally_was = w.tally;
    std::string said_was;
    said_was.swap(w.said);
    w.found = &out.found;
    w.tally = &out.tally;
    const Full& above = *r.above;
    const Full& at = *r.at;
    const std::vector<Move> from_above = moves_of(above), from_at = moves_of(at);
    if (labels(from_above) != labels(from_at)) {
        found(w, "cut",
              "the abstraction is unsound at " + r.cut + ": above the cut the game offers " + labels(from_above) +
                  ", at it " + labels(from_at),
              from, "note " + quote_bytes(r.played.label) + "\n" + r.played.steps);
        out.found.back().cause = "cut moves " + r.cut;
    } else if (fresh_module(w, above_module, w.own_loaded) && fresh_module(w, at_module, w.check_loaded)) {
        const Move* differs = nullptr;
        Branch x;
        for (const Move& n : from_at) {
            Branch y;
            x = Branch();
            play_branch(w, above_module, w.own_loaded, nullptr, above, n, x, false, true);
            play_branch(w, at_module, w.check_loaded, nullptr, at, n, y, false, true);
            if (!x.ok || !y.ok) continue;  // a fault: the search's own run of the move tells it
            std::shared_ptr<Full> next_above = next_full(above, n, x.out.world, x.out.block, x.calls.draws);
            std::shared_ptr<Full> next_at = next_full(at, n, y.out.world, y.out.block, y.calls.draws);
            cuts_.apply(next_above->block, next_above->world);
            cuts_.apply(next_at->block, next_at->world);
            if (identity(*next_above) != identity(*next_at)) {
                differs = &n;
                break;
            }
        }
        if (differs != nullptr) cut_finding(w, from, r, *differs, x);
    }
    out.said.swap(w.said);
    w.said.swap(said_was);
    w.found = found_was;
    w.tally = tally_was;
    out.made = true;
}

// The cut check of a state a cut made, taken in with the first state of its fingerprint:
// the worker's, or, for one no worker made, made here on the search's own modules.
void Search::take_cut_check(int from, const Reached& r) {
    CutCheck here;
    const CutCheck* check = &r.check;
    if (!check->made) {
        Worker& w = *own_;
        if (!w.own) open_modules(w);
        check_cut(w, from, r, here);
        check = &here;
    }
    fputs(check->said.c_str(), log_);
    tally_.add(check->tally);
    for (const Found& f : check->found) tell(f);
}

// The finding of a cut whose state above it plays `n` (its branch `x`) otherwise: both
// runs again with the trace written, their next states cut, and the first saved value or
// fact that tells them apart.
void Search::cut_finding(Worker& w, int from, const Reached& r, const Move& n, const Branch& x) const {
    Outcome real, claimed;
    run_scenario(w, r.above->world, &r.above->block, draws_line(with_left(*r.above, x.used)) + n.steps, real);
    run_scenario(w, r.at->world, &r.at->block, draws_line(with_left(*r.at, x.used)) + n.steps, claimed);
    cuts_.apply(real.block, real.world);
    cuts_.apply(claimed.block, claimed.world);
    std::string expect;
    const std::string difference = state_difference(claimed, real, expect, "at the cut", "above it");
    found(w, "cut",
          "the abstraction is unsound at " + r.cut + ": " + n.label + " leads elsewhere above the cut than at it" +
              (difference.empty() ? std::string() : " (" + difference + ")"),
          from,
          "note " + quote_bytes(r.played.label) + "\n" + r.played.steps + "note " +
              quote_bytes(n.label + ", above the cut") + "\n" + x.used_draws + n.steps + expect);
    // one finding per cut and move: the same cut found unsound again is the same fault
    w.found->back().cause = "cut " + r.cut + " / " + n.label;
}

}  // namespace search
}  // namespace hostsim
