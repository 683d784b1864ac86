// Expectations about the host calls of the last export call, or of every export call
// since a mark, against the test probe module: its InitializeDLL opens, tests and
// closes its message file; its timer 1 shows three HUD messages and a game message,
// its timer 2 adds four AI goals.
#include <string>

#include <gtest/gtest.h>

#include "scenario_runs.h"

namespace {

// Each line is in the trace, after the one before it.
template <size_t N>
void expect_in_order(const std::string& trace, const char* const (&lines)[N]) {
    size_t from = 0;
    for (const char* line : lines) {
        const size_t p = trace.find(line, from);
        // ASSERT leaves only this helper: the lines after a missing one are not looked for, but
        // the calling test goes on.
        ASSERT_NE(p, std::string::npos) << line << " in order in\n" << trace;
        // The next search starts from this match, so other trace lines may stand between two
        // entries, but an entry found only earlier fails.
        from = p;
    }
}

const std::string probe =
    "module library_probe\n"
    "message_file \"library_probe.msg\" \"\"\n"
    "object handle=10 type=2 room=6\n"
    "load\n"
    "init\n";

// The probe has no level map: the run's one warning about that comes first on
// stderr, then what each test looks at.
hostsim_test::ScenarioRun run(const std::string& steps) {
    hostsim_test::ScenarioRun r = hostsim_test::run_scenario(probe + steps, "probe.scn", HOSTSIM_TEST_MODULE_DIR);
    const std::string warning = "probe.scn:4: warning: no level map for library_probe (" HOSTSIM_TEST_MODULE_DIR
                                "/library_probe.levelmap is missing): its scripts, rules, saved values and level "
                                "names are shown as numbers\n";
    EXPECT_EQ(r.errors.substr(0, warning.size()), warning);
    // Leaves in r.errors only what came after the warning, so that a test can compare it whole
    // with the one message of its step.
    r.errors.erase(0, warning.size());
    return r;
}

// The line of a step in the scenario that run() builds.
std::string at(int step_line) {
    // Step 1 gives "probe.scn:6: ", as the probe's five lines come first.
    std::string where = "probe.scn:";  // appended, not "..." + string: GCC 12 warns falsely on that
    where += std::to_string(5 + step_line);
    where += ": ";
    return where;
}

TEST(Expect, PassedExpectationsAreNotedAndLookOnlyAtTheirRange) {
    // The counts tell the ranges apart. Timer 1 runs once before the mark and once after it, with
    // three HUD messages each time; timer 2 runs last and shows none. So the last call gives 0 and
    // since_mark gives 3, where a search of the whole run would give 6.
    hostsim_test::ScenarioRun r = run(
        "create 0\n"
        "event 0 TIMER me=10 id=1\n"
        "expect count \"MSAFE_MISC_HUD_MESSAGE\" 3\n"
        "expect one_of \"3 and 7\" \"AI_AddGoal\"\n"  // one text occurs, the other not
        "mark\n"
        "event 0 TIMER me=10 id=1\n"
        "event 0 TIMER me=10 id=2\n"
        "expect count \"MSAFE_MISC_HUD_MESSAGE\" 0\n"  // only the last call: the goals
        "expect count AI_AddGoal 4\n"
        "expect since_mark count \"MSAFE_MISC_HUD_MESSAGE\" 3\n"  // not the 3 before the mark
        "expect since_mark one_of \"Blue scores\" \"no such text\"\n"
        "destroy 0\n"
        "shutdown\n");
    ASSERT_EQ(r.rc, 0) << r.errors;
    // AI_AddGoal is written without quotes in the step and noted with them.
    const char* noted[] = {
        "= expect count \"MSAFE_MISC_HUD_MESSAGE\" 3: ok\n",
        "= expect one_of \"3 and 7\" \"AI_AddGoal\": ok\n",
        "= mark\n",
        "= expect count \"MSAFE_MISC_HUD_MESSAGE\" 0: ok\n",
        "= expect count \"AI_AddGoal\" 4: ok\n",
        "= expect since_mark count \"MSAFE_MISC_HUD_MESSAGE\" 3: ok\n",
        "= expect since_mark one_of \"Blue scores\" \"no such text\": ok\n",
    };
    expect_in_order(r.trace, noted);
}

TEST(Expect, AFailedExpectationStopsWithWhatWasFound) {
    struct Case {
        const char* step;
        // Leaves out the place, which at(1) puts before it.
        std::string error;
    };
    // Nothing runs between init and the expectation, so the last export call is InitializeDLL,
    // whose host calls include File_Open and File_eof but not File_Read. one_of wants exactly one
    // of its texts, so none and two both fail, and the message lists those found.
    const Case cases[] = {
        {"expect count \"File_\" 2", "expected 2 host calls containing \"File_\" in the last export call but found 3"},
        {"expect one_of \"File_Read\" \"AI_AddGoal\"",
         "expected exactly one of \"File_Read\", \"AI_AddGoal\" in the last export call but found none"},
        {"expect one_of \"File_Open\" \"Obj_Kill\" \"File_eof\"",
         "expected exactly one of \"File_Open\", \"Obj_Kill\", \"File_eof\" in the last export call but found "
         "\"File_Open\", \"File_eof\""},
        {"expect since_mark count \"x\" 0", "expect since_mark: no mark before it"},
    };
    for (const Case& c : cases) {
        hostsim_test::ScenarioRun r = run(std::string(c.step) + "\nnote never\n");
        EXPECT_EQ(r.rc, 2) << c.step;
        EXPECT_EQ(r.errors, at(1) + c.error + "\n") << c.step;
        // the trace so far is written, up to the export call the expectation looked at
        const std::string last = "> InitializeDLL -> 1\n";
        ASSERT_GE(r.trace.size(), last.size()) << c.step;
        // A failed expectation ends the scenario: the trace stops at InitializeDLL's return, and
        // neither the failed step nor the `note never` after it has left a line.
        EXPECT_EQ(r.trace.substr(r.trace.size() - last.size()), last) << c.step;
    }
}

TEST(Expect, NegationsStateStepsAndScopes) {
    // the probe's timer 1 shows three HUD messages and a game message
    hostsim_test::ScenarioRun r = run(
        "door \"D_01\" 1073\n"
        "create 0\n"
        "event 0 TIMER me=10 id=1\n"
        "expect not count \"MSAFE_MISC_HUD_MESSAGE\" 2\n"
        "expect not one_of \"MSAFE_MISC_HUD_MESSAGE\" \"MSAFE_MISC_GAME_MESSAGE\"\n"  // both occur
        "expect message \"Blue scores\"\n"
        "expect door D_01 not locked\n"
        "expect not door D_01 locked\n"
        "state door D_01\n"
        "state object 10\n"
        "mark\n"
        "expect not message \"Blue scores\"\n"  // shown before the mark
        "state since mark\n"
        "event 0 TIMER me=10 id=1\n"
        "state since mark\n"
        "reload\n"
        "expect not message \"Blue scores\"\n");  // nor before the load
    ASSERT_EQ(r.rc, 0) << r.errors;
    // An entry of several lines also demands that they follow each other directly. The state after
    // the second timer counts 4 messages, three HUD and one game, all since the mark. The last
    // entry is checked straight after the load, before any init: a message shown before the reload
    // no longer counts.
    const char* noted[] = {
        "= expect not count \"MSAFE_MISC_HUD_MESSAGE\" 2: ok\n",
        "= expect not one_of \"MSAFE_MISC_HUD_MESSAGE\" \"MSAFE_MISC_GAME_MESSAGE\": ok\n",
        "= expect message \"Blue scores\": ok\n",
        "= expect door D_01 not locked: ok\n",
        "= expect not door D_01 locked: ok\n",
        "= state door D_01\n=   doors: D_01 unlocked\n",
        "= state object 10\n=   objects: 10 in room 6 at (0, 0, 0), shields 0, energy 0\n",
        "= mark\n= expect not message \"Blue scores\": ok\n= state since mark: nothing changed\n",
        "> CallInstanceEvent -> 0x0101\n= state since mark\n=   messages: 4 shown, last \"game\"\n",
        "= load library_probe\n= expect not message \"Blue scores\": ok\n",
    };
    expect_in_order(r.trace, noted);
}

TEST(Expect, NegatedAndItemStepsThatFailSayWhatIsThere) {
    // The message is compared whole, so a fact that the level gains or loses has to be changed in
    // this list too.
    const std::string level_facts =
        "players cloaked [N s], players uncloaked, robots destroyed but [N], rain [N], rain off, snow [N], snow off, "
        "lightning every [N s], lightning off, waypoint [N], pop-up view of [OBJ], pop-up view closed, music region "
        "[N], timer N shown, cinematic stopped, cinematic [REST], ship TEXT disabled, mission flag N [N], enabled, "
        "completed, failed, no guide-bot knowledge, no flags, LGV_LEVEL_STATUS [REST], LGV_PRIORITY [REST], "
        "LGV_ITEM_COMPLETE [REST] (a value in [ ] may be left out, and then any value holds)";
    struct Case {
        const char* step;
        std::string error;
    };
    // Two kinds of failure: a fact that is understood but does not hold is answered with "expected
    // ... but" and what was found, a step that is not understood with what it may say. The run
    // declares no door, so `expect door D_01 not unlockd` shows that the fact is checked before
    // the name. 0..99999 is 100000 ids, over the limit of 4096.
    const Case cases[] = {
        {"expect not count \"File_\" 3",
         "expected other than 3 host calls containing \"File_\" in the last export call but found 3"},
        {"expect not one_of \"File_Open\" \"AI_AddGoal\"",
         "expected other than exactly one of \"File_Open\", \"AI_AddGoal\" in the last export call but found "
         "\"File_Open\""},
        {"expect object 10 not in room 6", "expected object 10 not in room 6 but it is in room 6 at (0, 0, 0), shields 0, energy 0"},
        {"expect object 11 in room 6", "expected object 11 in room 6 but the world holds no object 11"},
        {"expect not door D_01 not locked", "expect: one not is enough"},
        // a fact no door can have, before the door is looked for
        {"expect door D_01 not unlockd",
         "expect door D_01 not unlockd: \"unlockd\" is no fact a door can have; it can have, or with not lack: "
         "locked, unlocked, position [N], activated, stopped (a value in [ ] may be left out, and then any value holds)"},
        {"expect not level endd",
         "expect not level endd: \"endd\" is no fact the level can have; it can have, or with not lack: running, "
         "ended [success|failure], " + level_facts},
        {"state door D_01", "state door D_01: no door is named \"D_01\""},
        {"expect timer \"id 3\" level", "expected timer \"id 3\" level but no timer \"id 3\" is pending"},
        {"expect timer \"id 3\" after soon",
         "expect timer \"id 3\" after soon: \"after soon\" is no fact a timer can have; it can have, or with not lack: "
         "level, on OBJ, after N s (a value in [ ] may be left out, and then any value holds)"},
        {"state since mark", "state since mark: no mark before it"},
        {"world back", "world back: no world kept before it (world keep)"},
        {"world forward", "expected world keep | world back, got world forward"},
        {"state door", "expected state | state door|object|room|trigger|matcen|goal|timer NAME | state level | state since "
                       "mark, got state door"},
        {"create 3..1", "expected create FIRST..LAST (script ids, FIRST <= LAST, at most 4096 of them), got create 3..1"},
        {"destroy 0..99999", "expected destroy FIRST..LAST (script ids, FIRST <= LAST, at most 4096 of them), got "
                             "destroy 0..99999"},
    };
    for (const Case& c : cases) {
        hostsim_test::ScenarioRun r = run(std::string(c.step) + "\nnote never\n");
        EXPECT_EQ(r.rc, 2) << c.step;
        EXPECT_EQ(r.errors, at(1) + c.error + "\n") << c.step;
    }
}

TEST(Expect, AnIdRangeIsOneStepPerId) {
    // the probe has script 0 only: ids 1 and 2 are refused (null), and destroyed as such
    hostsim_test::ScenarioRun r = run("create 0..2\ndestroy 0..2\nshutdown\n");
    ASSERT_EQ(r.rc, 0) << r.errors;
    // The refused ids are matched without their result, but their destroys must show null where
    // that of id 0 shows instance#1. The creates come first, then the destroys, both in the order
    // of the ids.
    const char* calls[] = {"> CreateInstance(0) -> instance#1\n", "> CreateInstance(1)", "> CreateInstance(2)",
                           "> DestroyInstance(0, instance#1)", "> DestroyInstance(1, null)", "> DestroyInstance(2, null)"};
    expect_in_order(r.trace, calls);
}

TEST(Expect, MalformedOrPrematureExpectationsAreBadSteps) {
    // One text answers each form in `malformed`, whatever is wrong with it: a missing part, a
    // negative count, a word too many, an unknown word, or a lone text for one_of.
    const std::string usage =
        "expect [not] [since_mark] count \"TEXT\" N | expect [not] [since_mark] one_of \"TEXT\" \"TEXT\" ... | "
        "expect [not] door|object|room|trigger|matcen|goal|timer NAME [not] FACT | expect [not] level [not] FACT | "
        "expect [not] message|sound \"TEXT\"";
    // Run without the probe, whose init would already be an export call. The step itself is well
    // formed, so the complaint is that there is no call to look at.
    EXPECT_EQ(hostsim_test::run_scenario("expect count \"x\" 0\n").errors, "test.scn:1: expect: no export call yet\n");
    const char* malformed[] = {
        "expect",
        "expect since_mark",
        "expect count \"x\"",
        "expect count \"x\" -1",
        "expect count \"x\" 1 2",
        "expect one_of \"only one\"",
        "expect sometimes \"x\"",
        "expect door",
        "expect door D_01",
        "expect level",
        "expect message",
        "expect sound \"a\" \"b\"",
    };
    for (const char* step : malformed) {
        // The mark in front keeps `expect since_mark` from failing for want of a mark, and it
        // makes the step under test the second one, hence at(2), which is probe.scn:7.
        hostsim_test::ScenarioRun r = run(std::string("mark\n") + step + "\n");
        EXPECT_EQ(r.rc, 2) << step;
        EXPECT_EQ(r.errors, at(2) + usage + "\n") << step;
    }
}

}  // namespace
