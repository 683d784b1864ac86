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

// `o`: the state the move `into` (its branch `made`) was played from; `above` what it
// made, `at` the same cut (`what`).
void Search::check_cut(const Open& o, const Move& into, const Branch& made, const Full& above, const Full& at,
                       const std::string& what) {
    const std::vector<Move> from_above = moves_of(above), from_at = moves_of(at);
    if (labels(from_above) != labels(from_at)) {
        if (!reported_.insert("cut moves " + what).second) return;
        add_finding("cut",
                    "the abstraction is unsound at " + what + ": above the cut the game offers " + labels(from_above) +
                        ", at it " + labels(from_at),
                    o.state, "note " + quote_bytes(made.label) + "\n" + made.used_draws + into.steps);
        return;
    }
    // each side in a module of its own, loaded from a copy of its own (the state's own
    // module holds the other), so that each plays the moves after the same restores and
    // a static one of them keeps weighs on both alike
    ExploreModule from_above_module(o_, creates_, traced_->folder()), from_at_module(o_, creates_, cut_copy_->folder());
    const Move* differs = nullptr;
    Branch x;
    for (const Move& n : from_at) {
        Branch y;
        x = Branch();
        play_branch(from_above_module, above, n, x, false);
        play_branch(from_at_module, at, n, y, false);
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
    loads_ += from_above_module.loads() + from_at_module.loads();
    from_above_module.close();  // the traced runs of the finding load the same copy
    from_at_module.close();
    if (differs != nullptr) cut_finding(o, into, made, above, at, what, *differs, x);
}

// The finding of a cut whose state above it plays `n` (its branch `x`) otherwise: both
// runs again with the trace written, their next states cut, and the first saved value or
// fact that tells them apart.
void Search::cut_finding(const Open& o, const Move& into, const Branch& made, const Full& above, const Full& at,
                         const std::string& what, const Move& n, const Branch& x) {
    Outcome real, claimed;
    run_scenario(above.world, &above.block, draws_line(with_left(above, x.used)) + n.steps, real);
    run_scenario(at.world, &at.block, draws_line(with_left(at, x.used)) + n.steps, claimed);
    cuts_.apply(real.block, real.world);
    cuts_.apply(claimed.block, claimed.world);
    std::string expect;
    const std::string difference = state_difference(claimed, real, expect, "at the cut", "above it");
    // one finding per cut and move: the same cut found unsound again is the same fault
    if (!reported_.insert("cut " + what + " / " + n.label).second) return;
    add_finding("cut",
                "the abstraction is unsound at " + what + ": " + n.label + " leads elsewhere above the cut than at it" +
                    (difference.empty() ? std::string() : " (" + difference + ")"),
                o.state,
                "note " + quote_bytes(made.label) + "\n" + made.used_draws + into.steps + "note " +
                    quote_bytes(n.label + ", above the cut") + "\n" + x.used_draws + n.steps + expect);
}

}  // namespace search
}  // namespace hostsim
