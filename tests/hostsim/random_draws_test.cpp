// The module's draws: queued values first, then hostsim's generator, every draw and
// every module seed in the trace; the scenario steps that set them.
#include <string>

#include <gtest/gtest.h>

#include "module_rand.h"
#include "random_draws.h"
#include "recording_host.h"
#include "scenario_runs.h"

namespace {

// The generator's first values from seed 1, worked out by hand from
// state = state * 1103515245 + 12345, draw = (state >> 16) & 0x7FFF.
TEST(RandomDraws, TheGeneratorIsTheDocumentedCongruentialOne) {
    hostsim::RandomDraws r;
    EXPECT_EQ(r.next(), 16838);  // state 1103527590
    EXPECT_EQ(r.next(), 5758);
    EXPECT_EQ(r.next(), 10113);
    r.seed(1);
    EXPECT_EQ(r.next(), 16838);
    // From seed 0 the state is 12345 and its upper half 0.
    r.seed(0);
    EXPECT_EQ(r.next(), 0);
    // The high state bit never reaches the draw: 0..32767 only.
    r.seed(0x7FFFFFFF);
    for (int i = 0; i < 1000; ++i) {
        int v = r.next();
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 32767);
    }
}

TEST(RandomDraws, QueuedValuesComeFirstAndLeaveTheGeneratorWhereItWas) {
    hostsim::RandomDraws r;
    EXPECT_TRUE(r.queue(0));
    EXPECT_TRUE(r.queue(32767));
    EXPECT_FALSE(r.queue(32768));
    EXPECT_FALSE(r.queue(-1));
    EXPECT_EQ(r.queued(), 2u);
    EXPECT_EQ(r.next(), 0);
    EXPECT_EQ(r.next(), 32767);
    EXPECT_EQ(r.next(), 16838);  // the generator's first value: queued draws did not step it
}

TEST(RandomDraws, TheModuleSeesItsDrawsAndSeedsInTheTrace) {
    hostsim::reset();
    hostsim::world().random.queue(42);
    EXPECT_EQ(hostsim::module_rand(), 42);
    hostsim::module_srand(5);  // recorded, not obeyed
    EXPECT_EQ(hostsim::module_rand(), 16838);
    EXPECT_EQ(hostsim::take_trace(), "rand() -> 42\nsrand(5)\nrand() -> 16838\n");
    hostsim::reset();  // a fresh world starts the generator again
    EXPECT_EQ(hostsim::module_rand(), 16838);
}

TEST(RandomDraws, ScenarioStepsQueueAndSeed) {
    ASSERT_EQ(hostsim_test::run_scenario("draws 1 0x7fff 3\nseed 7\n").rc, 0);
    hostsim::RandomDraws& r = hostsim::world().random;
    EXPECT_EQ(r.next(), 1);
    EXPECT_EQ(r.next(), 32767);
    EXPECT_EQ(r.next(), 3);
    EXPECT_EQ(r.next(), 19564);  // seed 7: state 7 * 1103515245 + 12345

    struct Bad {
        const char* step;
        const char* error;
    };
    const Bad bad[] = {
        {"draws 5 32768", "test.scn:1: draws: 32768 is not a draw 0..32767\n"},
        {"draws -1", "test.scn:1: draws: -1 is not a draw 0..32767\n"},
        {"draws", "test.scn:1: draws N ...\n"},
        {"seed", "test.scn:1: seed N\n"},
        {"seed x", "test.scn:1: seed N\n"},
    };
    for (const Bad& b : bad) {
        hostsim_test::ScenarioRun run = hostsim_test::run_scenario(b.step);
        EXPECT_EQ(run.rc, 2) << b.step;
        EXPECT_EQ(run.errors, b.error) << b.step;
    }
    // a rejected step queues nothing, not even its good values
    EXPECT_EQ(hostsim_test::run_scenario("draws 5 32768").rc, 2);
    EXPECT_EQ(hostsim::world().random.queued(), 0u);
}

}  // namespace
