// `wait SECONDS`: game time passes. Every timer that falls due meanwhile fires in the
// order it falls due, as the TIMER event the game would send its owner; every fact that
// lasts a while (invulnerability, a pop-up view) ends at its time.
#include "scenario.h"

#include <cmath>

#include "number_format.h"
#include "recording_host.h"
#include "scenario_parse.h"
#include "world_state.h"
#include "world_time.h"

namespace hostsim {

namespace {

// The most timers one wait fires. A wait longer than its timers can fill in that many
// firings is refused as soon as a timer re-arms itself and shows its period.
const int MOST_FIRINGS_PER_WAIT = 100000;

std::string at_time(double t) {
    return "= time " + format_float(float(t)) + ": ";
}

// The timer that the event of `fired` made in its place (same id, same owner), if the
// event re-armed it; created_before is the world's count of timers before the event.
const PendingTimer* rearmed(const World& w, const tKAVRINTIMER& fired, long created_before) {
    const bool level = (fired.flags & TF_LEVEL) != 0;
    const PendingTimers& pending = w.effects.pending_timers;
    for (auto it = pending.created_after(created_before); it != pending.end(); ++it)
        if (it->timer.id == fired.id && ((it->timer.flags & TF_LEVEL) != 0) == level &&
            (level || it->timer.object_handle == fired.object_handle))
            return &*it;
    return nullptr;
}

// Why a wait until `until` cannot be run, given a timer that re-arms itself at `now`
// with `interval`, falling due `period` later (less than the interval, or nothing, once
// the clock is too large for the interval to move it), after `fired` firings: "" when
// the wait fits.
std::string wait_too_long(const std::string& timer, double now, float interval, double period, double until,
                          int fired) {
    const std::string at = " at game time " + format_float(float(now));
    if (period <= 0 && interval <= 0)
        return "wait: " + timer + " re-arms itself with no interval" + at + ": it would fire for ever at that instant";
    if (period <= 0)
        return "wait: " + timer + " re-arms itself every " + format_float(interval) + " s, but" + at +
               " so short a step no longer moves the clock: it would fire for ever at that instant";
    const double more = (until - now) / period;
    if (more + fired <= MOST_FIRINGS_PER_WAIT) return "";
    return "wait: " + timer + " re-arms itself every " + format_float(float(period)) + " s, so it would fire about " +
           format_float(float(more)) + " more times before game time " + format_float(float(until)) + " (a wait fires at most " +
           format_int(MOST_FIRINGS_PER_WAIT) + " timers): wait less, or cancel the timer first";
}

}  // namespace

// The script of an object's timer: the custom-object script the module lists for that
// handle (GetCOScriptList, which makes no host calls); -1 for none.
int ScenarioRunner::script_serving(int handle) {
    int* list = nullptr;
    int* ids = nullptr;
    const int count = loaded_.exports().GetCOScriptList(&list, &ids);
    if (list == nullptr || ids == nullptr) return -1;
    for (int i = 0; i < count && i < 4096; ++i)
        if (list[i] == handle) return ids[i];
    return -1;
}

bool ScenarioRunner::time_step(const std::vector<Token>& t, bool& handled) {
    handled = t[0].text == "wait";
    if (!handled) return true;
    float seconds = 0;
    if (t.size() != 2 || !parse_float(t[1].text, seconds) || !std::isfinite(seconds) || seconds < 0)
        return usage(t, "wait SECONDS (game time to pass, a float from 0)");
    World& w = world();
    const double until = w.game_time + double(seconds);
    trace_line("= wait " + format_float(seconds) + " s: game time " + format_float(float(w.game_time)) + " to " +
               format_float(float(until)));
    DueItem due;
    int fired = 0;
    while (next_due(w, until, due)) {
        if (due.kind == DueItem::FactEnds) {
            const TimedFact f = w.effects.timed[due.index];
            end_timed_fact(w, due.index);
            trace_line(at_time(f.ends) + (f.section == Section::Objects ? object_label(w, f.key) : std::string("level")) +
                       " " + f.ended);
            continue;
        }
        if (++fired > MOST_FIRINGS_PER_WAIT)
            return fail("wait: more than " + format_int(MOST_FIRINGS_PER_WAIT) + " timers fell due by game time " +
                        format_float(float(due.at)) + " (a wait fires at most that many): wait less");
        const tKAVRINTIMER timer = w.effects.pending_timers.find(due.order)->timer;
        w.game_time = due.at;
        const bool level = (timer.flags & TF_LEVEL) != 0;
        const int script = !loaded_.loaded() ? -1 : level ? 0 : script_serving(timer.object_handle);
        const std::string owner = level ? "the level" : object_label(w, timer.object_handle);
        if (script < 0 || instances_.count(script) == 0) {
            trace_line(at_time(due.at) + "timer id " + format_int(timer.id) + " of " + owner +
                       " falls due with no script instance to receive it");
            w.effects.pending_timers.erase(due.order);
            continue;
        }
        const std::string timer_text = "timer id " + format_int(timer.id) + " of " + owner;
        trace_line(at_time(due.at) + timer_text + " fires");
        std::vector<Token> event(6);
        event[0].text = "event";
        event[1].text = format_int(script);
        event[2].text = "TIMER";
        event[3].text = "me=" + format_int(level ? 0 : timer.object_handle);
        event[4].text = "id=" + format_int(timer.id);
        event[5].text = "time=" + format_float(float(due.at));
        const long created_before = w.timers_created;
        if (!event_step(event)) return false;
        const PendingTimer* again = rearmed(w, timer, created_before);
        const std::string why =
            again == nullptr ? ""
                             : wait_too_long(timer_text, due.at, again->timer.timer_interval, again->due - due.at, until, fired);
        if (!why.empty()) return fail(why);
    }
    w.game_time = until;
    return true;
}

}  // namespace hostsim
