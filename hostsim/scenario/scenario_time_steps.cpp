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

// A timer that re-arms itself with no interval would keep one wait going for ever.
const int MOST_FIRINGS_PER_WAIT = 100000;

std::string at_time(double t) {
    return "= time " + format_float(float(t)) + ": ";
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
            return fail("wait: more than " + format_int(MOST_FIRINGS_PER_WAIT) +
                        " timers fell due; a timer re-arms itself with no interval");
        const tKAVRINTIMER timer = w.effects.pending_timers[due.index].timer;
        w.game_time = due.at;
        const bool level = (timer.flags & TF_LEVEL) != 0;
        const int script = !loaded_.loaded() ? -1 : level ? 0 : script_serving(timer.object_handle);
        const std::string owner = level ? "the level" : object_label(w, timer.object_handle);
        if (script < 0 || instances_.count(script) == 0) {
            trace_line(at_time(due.at) + "timer id " + format_int(timer.id) + " of " + owner +
                       " falls due with no script instance to receive it");
            w.effects.pending_timers.erase(w.effects.pending_timers.begin() + long(due.index));
            continue;
        }
        trace_line(at_time(due.at) + "timer id " + format_int(timer.id) + " of " + owner + " fires");
        std::vector<Token> event(6);
        event[0].text = "event";
        event[1].text = format_int(script);
        event[2].text = "TIMER";
        event[3].text = "me=" + format_int(level ? 0 : timer.object_handle);
        event[4].text = "id=" + format_int(timer.id);
        event[5].text = "time=" + format_float(float(due.at));
        if (!event_step(event)) return false;
    }
    w.game_time = until;
    return true;
}

}  // namespace hostsim
