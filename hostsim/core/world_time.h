// Game time in the simulated world: the clock, the timers the module has pending, and
// the facts that end with time. Time passes only when a scenario says so (`wait`), so
// a scenario without it sees the clock at 0 and its timers fire only by an explicit
// TIMER event.
#pragma once

#include "kavrin_events.h"
#include "world.h"

namespace hostsim {

// Scrpt_CreateTimer: the timer is pending, due `timer_interval` seconds from now.
void timer_created(World& w, const tKAVRINTIMER& timer);
// Scrpt_CancelTimerID: every pending timer of that id is dropped.
void timers_cancelled(World& w, int id);
// A timer event reached its owner (the level script, id 0, for a level timer; else
// the script of `me_handle`): of the pending timers of that id and owner, the one due
// first (the older of two due together) has fired and is no longer pending.
void timer_fired(World& w, int script_id, int me_handle, int timer_id);

// What is due next, no later than `until`: a pending timer (the one due first; on a
// tie the older) or a fact ending, whichever comes first (a fact on a tie: what ends
// at an instant is over before a timer of that instant runs). False when nothing is due.
struct DueItem {
    enum Kind { Timer, FactEnds } kind = Timer;
    size_t index = 0;  // a fact: into effects.timed
    long order = 0;    // a timer: its order in effects.pending_timers
    double at = 0;
};
bool next_due(const World& w, double until, DueItem& out);

// Ends the fact of `effects.timed[index]`: the clock moves to its end and the item's
// fact reads as ended.
void end_timed_fact(World& w, size_t index);

}  // namespace hostsim
