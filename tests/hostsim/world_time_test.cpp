// Game time: which of two timers due at one instant fires first, and a wait longer
// than a level's timers can fill refused with the timer that makes it so.
#include <string>

#include <gtest/gtest.h>

#include "recording_host.h"
#include "scenario_runs.h"
#include "world_time.h"

namespace {

tKAVRINTIMER level_timer(int id, float interval) {
    tKAVRINTIMER t = {};
    t.flags = TF_LEVEL;
    t.id = id;
    t.timer_interval = interval;
    return t;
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
    EXPECT_EQ(w.effects.pending_timers[due.index].timer.id, 5);
    EXPECT_EQ(due.at, 2.0);
    EXPECT_FALSE(hostsim::next_due(w, 1.5, due));
    // two of one id due together: the event fires the older, the newer stays
    hostsim::timer_created(w, level_timer(6, 2.0f));
    hostsim::timer_fired(w, 0, 0, 6);
    ASSERT_EQ(w.effects.pending_timers.size(), 3u);
    EXPECT_EQ(w.effects.pending_timers.back().order, 4);
    EXPECT_EQ(w.effects.pending_timers.back().timer.id, 6);
    hostsim::timer_fired(w, 0, 0, 5);
    ASSERT_TRUE(hostsim::next_due(w, 10.0, due));
    EXPECT_EQ(w.effects.pending_timers[due.index].order, 4);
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
