#include "world_time.h"

#include <algorithm>
#include <vector>

namespace hostsim {

void timer_created(World& w, const tKAVRINTIMER& timer) {
    PendingTimer p;
    p.timer = timer;
    p.due = w.game_time + double(timer.timer_interval);
    p.order = ++w.timers_created;
    w.effects.pending_timers.add(p);
}

void timers_cancelled(World& w, int id) {
    w.effects.pending_timers.erase_id(id);
}

void timer_fired(World& w, int script_id, int me_handle, int timer_id) {
    PendingTimers& pending = w.effects.pending_timers;
    // the level's timers reach the level script; an object's, any script it is sent with
    const PendingTimer* first = script_id == 0 ? pending.first_of(timer_id, true, 0) : nullptr;
    const PendingTimer* of_object = pending.first_of(timer_id, false, me_handle);
    if (first == nullptr || (of_object != nullptr && due_first(*of_object, *first))) first = of_object;
    if (first != nullptr) pending.erase(first->order);
}

bool next_due(const World& w, double until, DueItem& out) {
    bool found = false;
    const std::vector<TimedFact>& timed = w.effects.timed;
    for (size_t i = 0; i < timed.size(); ++i) {
        if (timed[i].ends > until || (found && timed[i].ends >= out.at)) continue;
        out.kind = DueItem::FactEnds;
        out.index = i;
        out.at = timed[i].ends;
        found = true;
    }
    // a fact that ends at the instant a timer falls due goes first
    const PendingTimer* p = w.effects.pending_timers.first_due();
    if (p == nullptr || !(p->due <= until) || (found && !(p->due < out.at))) return found;
    out.kind = DueItem::Timer;
    out.order = p->order;
    out.at = p->due;
    return true;
}

void end_timed_fact(World& w, size_t index) {
    const TimedFact t = w.effects.timed[index];
    w.game_time = std::max(w.game_time, t.ends);
    w.effects.keep(t.section, t.key, t.attribute, t.ended);  // also drops it from the timed list
}

}  // namespace hostsim
