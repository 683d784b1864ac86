#include "world_time.h"

#include <algorithm>

namespace hostsim {

void timer_created(World& w, const tKAVRINTIMER& timer) {
    PendingTimer p;
    p.timer = timer;
    p.due = w.game_time + double(timer.timer_interval);
    p.order = ++w.timers_created;
    w.effects.pending_timers.push_back(p);
}

void timers_cancelled(World& w, int id) {
    std::vector<PendingTimer>& pending = w.effects.pending_timers;
    pending.erase(std::remove_if(pending.begin(), pending.end(), [&](const PendingTimer& p) { return p.timer.id == id; }),
                  pending.end());
}

static bool due_before(const PendingTimer& a, const PendingTimer& b) {
    return a.due < b.due || (a.due == b.due && a.order < b.order);
}

void timer_fired(World& w, int script_id, int me_handle, int timer_id) {
    std::vector<PendingTimer>& pending = w.effects.pending_timers;
    auto first = pending.end();
    for (auto it = pending.begin(); it != pending.end(); ++it) {
        const tKAVRINTIMER& t = it->timer;
        const bool level = (t.flags & TF_LEVEL) != 0;
        if (t.id != timer_id || !(level ? script_id == 0 : t.object_handle == me_handle)) continue;
        if (first == pending.end() || due_before(*it, *first)) first = it;
    }
    if (first != pending.end()) pending.erase(first);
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
    const std::vector<PendingTimer>& pending = w.effects.pending_timers;
    for (size_t i = 0; i < pending.size(); ++i) {
        const PendingTimer& p = pending[i];
        if (p.due > until) continue;
        if (found) {
            const bool earlier = out.kind == DueItem::Timer ? due_before(p, pending[out.index]) : p.due < out.at;
            if (!earlier) continue;
        }
        out.kind = DueItem::Timer;
        out.index = i;
        out.at = p.due;
        found = true;
    }
    return found;
}

void end_timed_fact(World& w, size_t index) {
    const TimedFact t = w.effects.timed[index];
    w.game_time = std::max(w.game_time, t.ends);
    w.effects.keep(t.section, t.key, t.attribute, t.ended);  // also drops it from the timed list
}

}  // namespace hostsim
