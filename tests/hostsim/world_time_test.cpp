// Game time: which of two timers due at one instant fires first, the timers' lookups
// kept to the list through firing, cancel and restore, and a wait longer than a
// level's timers can fill refused with the timer that makes it so.
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "recording_host.h"
#include "scenario_runs.h"
#include "world_time.h"

namespace {

// The orders of the timers pending, as listed: "1 2 4".
std::string pending_orders(const hostsim::World& w) {
    std::string s;
    for (const hostsim::PendingTimer& p : w.effects.pending_timers) s.append(s.empty() ? "" : " ").append(std::to_string(p.order));
    return s;
}

// A timer of object `handle`, or the level's for handle -1.
tKAVRINTIMER object_timer(int id, int handle, float interval) {
    tKAVRINTIMER t = {};
    t.flags = handle < 0 ? TF_LEVEL : 0;
    t.id = id;
    t.object_handle = handle < 0 ? 0 : handle;
    t.timer_interval = interval;
    return t;
}
tKAVRINTIMER level_timer(int id, float interval) { return object_timer(id, -1, interval); }

// A module may pass an interval that is no number: such a timer never falls due in a
// wait, however long, and of two of one id a timer event fires the one with a due
// first, whichever was created first.
TEST(WorldTime, ATimerDueAtNoNumberNeverFallsDueAndFiresLast) {
    hostsim::World w;
    hostsim::timer_created(w, level_timer(3, std::numeric_limits<float>::quiet_NaN()));  // 1
    hostsim::DueItem due;
    EXPECT_FALSE(hostsim::next_due(w, std::numeric_limits<double>::infinity(), due));
    hostsim::timer_created(w, level_timer(3, 9.0f));  // 2
    ASSERT_TRUE(hostsim::next_due(w, 10.0, due));
    EXPECT_EQ(due.order, 2);
    hostsim::timer_fired(w, 0, 0, 3);
    EXPECT_EQ(pending_orders(w), "1");
    hostsim::timer_fired(w, 0, 0, 3);
    EXPECT_TRUE(w.effects.pending_timers.empty());
}

// Created in the order 7, 5, 6 with 5 and 6 due at 2 s together (and 7 later): 5, the
// older of the two, is due first; fired, it leaves 6; a fact that ends at that instant
// goes before either.
TEST(WorldTime, OfTwoTimersDueTogetherTheOlderFiresFirst) {
    hostsim::reset();
    hostsim::World& w = hostsim::world();
    hostsim::timer_created(w, level_timer(7, 3.0f));
    hostsim::timer_created(w, level_timer(5, 2.0f));
    hostsim::timer_created(w, level_timer(6, 2.0f));
    hostsim::DueItem due;
    ASSERT_TRUE(hostsim::next_due(w, 10.0, due));
    EXPECT_EQ(due.kind, hostsim::DueItem::Timer);
    EXPECT_EQ(w.effects.pending_timers.find(due.order)->timer.id, 5);
    EXPECT_EQ(due.at, 2.0);
    EXPECT_FALSE(hostsim::next_due(w, 1.5, due));
    // two of one id due together: the event fires the older, the newer stays
    hostsim::timer_created(w, level_timer(6, 2.0f));
    hostsim::timer_fired(w, 0, 0, 6);
    EXPECT_EQ(pending_orders(w), "1 2 4");
    hostsim::timer_fired(w, 0, 0, 5);
    ASSERT_TRUE(hostsim::next_due(w, 10.0, due));
    EXPECT_EQ(due.order, 4);
}

// The lookups that find what a timer event fires and what a wait fires next are kept
// beside the list: after a firing, a cancel and a restore from another world, each
// event and each wait must still pick from exactly the timers listed, whatever was
// pending before. A stale entry shows as a timer that no longer fires, or as one fired
// that is gone.
TEST(WorldTime, FiringCancelAndRestoreKeepTheLookupsToTheListedTimers) {
    hostsim::World a;
    hostsim::timer_created(a, level_timer(1, 5.0f));        // 1
    hostsim::timer_created(a, object_timer(1, 900, 2.0f));  // 2: object 900's, same id
    hostsim::timer_created(a, object_timer(1, 901, 1.0f));  // 3
    hostsim::timer_created(a, level_timer(2, 4.0f));        // 4
    hostsim::timer_created(a, level_timer(1, 3.0f));        // 5
    // the level script's event fires the level's own or one of the object it is sent
    // with; another script's, only the object's
    hostsim::timer_fired(a, 0, 0, 1);
    EXPECT_EQ(pending_orders(a), "1 2 3 4");
    hostsim::timer_fired(a, 3, 901, 1);
    EXPECT_EQ(pending_orders(a), "1 2 4");
    hostsim::timer_fired(a, 3, 902, 1);  // no timer of that object: nothing fires
    hostsim::timer_fired(a, 0, 900, 1);  // object 900's (due at 2) before the level's (5)
    EXPECT_EQ(pending_orders(a), "1 4");
    hostsim::timer_created(a, object_timer(2, 900, 1.0f));  // 6
    hostsim::timers_cancelled(a, 2);                        // every one of id 2: 4 and 6
    EXPECT_EQ(pending_orders(a), "1");
    hostsim::timer_fired(a, 3, 900, 2);
    EXPECT_EQ(pending_orders(a), "1");
    hostsim::DueItem due;
    ASSERT_TRUE(hostsim::next_due(a, 10.0, due));
    EXPECT_EQ(due.order, 1);

    // a world with other timers pending (one of them of the same order) takes a's
    hostsim::World b;
    hostsim::timer_created(b, level_timer(1, 0.5f));  // 1, due earlier than a's 1
    hostsim::timer_created(b, level_timer(2, 1.0f));  // 2
    b.assign_play(a);
    EXPECT_EQ(pending_orders(b), "1");
    ASSERT_TRUE(hostsim::next_due(b, 10.0, due));
    EXPECT_EQ(due.order, 1);
    EXPECT_EQ(due.at, 5.0);
    hostsim::timer_fired(b, 0, 0, 2);  // b's own id 2 went with the restore
    EXPECT_EQ(pending_orders(b), "1");
    hostsim::timer_created(b, level_timer(1, 1.0f));  // 7, after a's count of 6
    hostsim::timer_fired(b, 0, 0, 1);                  // due at 1: before a's 1
    EXPECT_EQ(pending_orders(b), "1");
    hostsim::timer_fired(b, 0, 0, 1);
    EXPECT_TRUE(b.effects.pending_timers.empty());
    EXPECT_FALSE(hostsim::next_due(b, 10.0, due));
    EXPECT_EQ(pending_orders(a), "1");  // a is left as it was
}

// Karvel's display timer (id 6, every 2 s) re-arms itself at each firing: a wait that
// it fills in a few firings runs; one that would take 5e29 of them stops after the
// first with the timer and its period, not after a hundred thousand firings; and one
// at a time too large for its period to count names that, not a missing interval.
TEST(WorldTime, AWaitPastWhatTheTimersCanFillNamesTheTimer) {
    const std::string start = "include \"world.inc\"\ninclude \"level_started.inc\"\n";
    const std::string scn = HOSTSIM_SCENARIO_DIR "/Karvel/wait.scn";
    hostsim_test::ScenarioRun fits = hostsim_test::run_scenario(start + "wait 7\n", scn, HOSTSIM_MODULE_DIR);
    EXPECT_EQ(fits.rc, 0) << fits.errors;
    EXPECT_NE(fits.trace.find("= time 6: timer id 6 of the level fires"), std::string::npos);
    hostsim_test::ScenarioRun past = hostsim_test::run_scenario(start + "wait 1e30\n", scn, HOSTSIM_MODULE_DIR);
    EXPECT_EQ(past.rc, 2);
    EXPECT_EQ(past.errors.substr(past.errors.find(": wait:")),
              ": wait: timer id 6 of the level re-arms itself every 2 s, so it would fire about 5e29 more times before "
              "game time 1e30 (a wait fires at most 100000 timers): wait less, or cancel the timer first\n");
    EXPECT_EQ(past.trace.find("= time 4: timer id 6 of the level fires"), std::string::npos);
    // at game time 1e30 a 2 s step no longer moves the clock: said so, not "no interval"
    hostsim_test::ScenarioRun late = hostsim_test::run_scenario(
        "include \"world.inc\"\nload\ninit\ncreate 0\nwait 1e30\nevent 0 LEVELSTART\nwait 5\n", scn, HOSTSIM_MODULE_DIR);
    EXPECT_EQ(late.rc, 2);
    EXPECT_EQ(late.errors.substr(late.errors.find(": wait:")),
              ": wait: timer id 6 of the level re-arms itself every 2 s, but at game time 1e30 so short a step no longer "
              "moves the clock: it would fire for ever at that instant\n");
}

}  // namespace
