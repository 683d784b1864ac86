// What the trace shows beyond the host calls: saves as one summary line, tapes and
// colist by name, the rules that ran, and the module's save layout held against real
// saves of every module.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "recording_host.h"
#include "save_layout.h"
#include "scenario_runs.h"
#include "trace_diff.h"

namespace {

bool has(const std::string& trace, const std::string& text) {
    return trace.find(text) != std::string::npos;
}

hostsim_test::ScenarioRun run_quellar1(const std::string& steps) {
    return hostsim_test::run_scenario("module quellar1\nobject \"steam2\" handle=101\nload\ninit\ncreate 0\n" + steps,
                                      "views.scn", HOSTSIM_MODULE_DIR);
}

// Saves twice, once with the values hidden and once with them shown. Hidden, the event and its
// result share one line and a count follows; shown, the event line stays open and the writes are
// listed under it.
TEST(TraceViews, ASaveIsOneLineUnlessFileValuesAreShown) {
    hostsim_test::ScenarioRun r = run_quellar1("show_file_values off\nevent 0 SAVE\nshow_file_values on\nevent 0 SAVE\n");
    ASSERT_EQ(r.rc, 0) << r.errors;
    EXPECT_TRUE(has(r.trace, "> CallInstanceEvent(0 (level), instance#1, EVT_SAVESTATE, me=0, fileptr=save#1) -> 0x0101\n"
                             "= save#1 written: 121 values\n"))
        << r.trace;
    EXPECT_TRUE(has(r.trace, "> CallInstanceEvent(0 (level), instance#1, EVT_SAVESTATE, me=0, fileptr=save#2)\n"
                             "  File_WriteInt(0, save#2)\n"))
        << r.trace;
    // A value line would end in "save#1)" and a line end. The event line of the first save goes on
    // with " -> 0x0101" after the bracket, so it does not match.
    EXPECT_FALSE(has(r.trace, "save#1)\n")) << "no value line of the first save";
}

// Tape 1 is saved before LEVELSTART and tape 2 after it. The rule that runs in between raises its
// counter from 0 to 1, and that is the single difference expected.
TEST(TraceViews, TapesAndComparisonsNameEachValue) {
    hostsim_test::ScenarioRun r = run_quellar1(
        "show_names on\nevent 0 SAVE\nevent 0 LEVELSTART\nevent 0 SAVE\ntape 2\ncompare_tapes 1 2\ncompare_tapes 2 2\n");
    ASSERT_EQ(r.rc, 0) << r.errors;
    // Values are numbered from 1 and a run of equal array entries is folded into one line: values
    // 2 to 51 are the 50 entries 0-49, values 52 to 61 the 10 entries 0-9.
    EXPECT_TRUE(has(r.trace, "= tape 2: 121 values\n=   1 ScriptActionCtr_000: int 1\n"
                             "=   2-51 Spew_handles[0-49]: int -1\n=   52-61 Sound_handles[0-9]: int -1\n"))
        << r.trace;
    EXPECT_TRUE(has(r.trace, "=   107 User_flags: int 0\n=   108 PositionClipboard[0].has_pos: byte 0\n")) << r.trace;
    EXPECT_TRUE(has(r.trace, "= compare_tapes 1 2: differ in 1 place\n=   1 ScriptActionCtr_000: int 0 vs int 1\n"))
        << r.trace;
    EXPECT_TRUE(has(r.trace, "= compare_tapes 2 2: identical (121 values)\n")) << r.trace;
}

TEST(TraceViews, RulesThatRanAreNamedByTheirOwnersAndWords) {
    hostsim_test::ScenarioRun r = run_quellar1(
        "show_rules on\nevent 0 LEVELSTART\nevent 0 TIMER id=1\nevent 0 SAVE\nshow_names off\nevent 0 LEVELSTART\n");
    ASSERT_EQ(r.rc, 0) << r.errors;
    EXPECT_TRUE(has(r.trace, "> CallInstanceEvent -> 0x0101\n= rules ran: level (level start: four endless jets, "
                             "steam2, steam, water2, water) [ScriptActionCtr_000]\n"))
        << r.trace;
    // An event that ran no rule still gets its line, saying none.
    EXPECT_TRUE(has(r.trace, "EVT_TIMER, me=0, id=1) -> 0x0101\n= rules ran: none\n")) << r.trace;
    // names off: the counter alone, as before the level map named rules
    EXPECT_TRUE(has(r.trace, "> CallInstanceEvent -> 0x0101\n= rules ran: ScriptActionCtr_000\n")) << r.trace;
    // the host's own saves are out of the trace and of the tapes
    EXPECT_TRUE(has(r.trace, "fileptr=save#1)")) << r.trace;
    // The scenario has one SAVE step, so save#1 is the only number that may show. If the host's
    // own saves took numbers too, "tape 2" would no longer mean the second SAVE of a scenario.
    EXPECT_FALSE(has(r.trace, "save#2")) << r.trace;
}

// The two expect steps count the same single call, once written with the name and once without, so
// an expectation does not depend on how show_names is set. Names are on at the start here without
// a step asking for them.
TEST(TraceViews, HandlesCarryTheWorldsNamesAndExpectationsMatchEitherForm) {
    hostsim_test::ScenarioRun r = run_quellar1(
        "player 0 handle=200\nevent 0 LEVELSTART me=?7\nexpect count \"{objhandle=101 (steam2), gunpoint\" 1\n"
        "expect count \"{objhandle=101, gunpoint\" 1\nshow_names off\nevent 0 LEVELSTART\n"
        "event 0 code=5 it=200\nshow_names on\nevent 0 code=5 it=200\n");
    ASSERT_EQ(r.rc, 0) << r.errors;
    EXPECT_TRUE(has(r.trace, "> CallInstanceEvent(0 (level), instance#1, EVT_LEVELSTART, me=7)\n")) << r.trace;
    EXPECT_TRUE(has(r.trace, "  MSafe_CallFunction(MSAFE_OBJECT_START_SPEW {objhandle=101 (steam2), gunpoint=")) << r.trace;
    // This form comes from the second LEVELSTART, sent after show_names off.
    EXPECT_TRUE(has(r.trace, "  MSafe_CallFunction(MSAFE_OBJECT_START_SPEW {objhandle=101, gunpoint=")) << r.trace;
    EXPECT_TRUE(has(r.trace, "> CallInstanceEvent(0, instance#1, event 0x5, me=0, it=200) -> ")) << r.trace;
    EXPECT_TRUE(has(r.trace, "> CallInstanceEvent(0 (level), instance#1, event 0x5, me=0, it=200 (player 0)) -> "))
        << r.trace;
}

// Only one of the object names the module looks up is declared, so id 2 holds the -1 of a failed
// lookup and is shown as having no name.
TEST(TraceViews, ColistNamesEachHandle) {
    hostsim_test::ScenarioRun r = hostsim_test::run_scenario(
        "module obrenna\nobject \"Forcefield_Rojo\" handle=1068\nshow_names on\nload\ninit\ncolist\n", "views.scn",
        HOSTSIM_MODULE_DIR);
    ASSERT_EQ(r.rc, 0) << r.errors;
    EXPECT_TRUE(has(r.trace, "=   id 1: handle 1068 \"Forcefield_Rojo\"\n=   id 2: handle -1 (no object name)\n"))
        << r.trace;
}

// The layout hostsim names a tape by must be the one every module really writes: the
// length, and the width of every value.
TEST(TraceViews, EachModulesLayoutMatchesARealSave) {
    int modules = 0;
    for (const auto& entry : std::filesystem::directory_iterator(HOSTSIM_MODULE_DIR)) {
        if (entry.path().extension() != ".levelmap") continue;
        ++modules;
        const std::string module = entry.path().stem().string();
        hostsim_test::ScenarioRun r = hostsim_test::run_scenario(
            "module " + module + "\nload\ninit\ncreate 0\nevent 0 LEVELSTART\nevent 0 SAVE\n", "layout.scn",
            HOSTSIM_MODULE_DIR);
        ASSERT_EQ(r.rc, 0) << module << ": " << r.errors;
        // The world still holds the run above, because it is reset only when the next scenario
        // starts. The reference must not be used past that point.
        const hostsim::Tape& tape = *hostsim::world().tape(1);
        hostsim::LevelMap map;
        std::string error;
        ASSERT_TRUE(hostsim::read_level_map(entry.path().string(), map, error)) << error;
        const hostsim::SaveLayout layout = hostsim::save_layout(map);
        ASSERT_TRUE(layout.known) << module;
        const std::vector<hostsim::SavedField> fields = hostsim::saved_fields(layout, tape.values.size());
        // saved_fields is told the length of the tape, so the layout's own count is compared with
        // the tape separately.
        EXPECT_EQ(layout.counters.size() + layout.library.size(), tape.values.size()) << module;
        // Must stop the test on a mismatch, as the loop below indexes both lists with one counter.
        ASSERT_EQ(fields.size(), tape.values.size()) << module;
        for (size_t i = 0; i < fields.size(); ++i)
            EXPECT_EQ(int(fields[i].width), int(tape.values[i].width)) << module << " value " << i + 1 << " " << fields[i].name;
    }
    // Without this count a folder with no level maps would pass, as the loop would have checked
    // nothing.
    EXPECT_EQ(modules, 7) << "a level map beside each of the seven modules";
}

TEST(TraceDiff, NamesTheLinesThatDiffer) {
    EXPECT_EQ(hostsim::unified_diff("a\nb\n", "a\nb\n", "x", "y"), "");
    const std::string expected = "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n";
    const std::string actual = "1\n2\n3\n4\nFIVE\n6\n7\n8\n9\n10\n11\n12\n13\n";
    EXPECT_EQ(hostsim::unified_diff(expected, actual, "want.trace", "got"),
              "--- want.trace\n+++ got\n"
              "@@ -2,7 +2,7 @@\n 2\n 3\n 4\n-5\n+FIVE\n 6\n 7\n 8\n"
              "@@ -10,3 +10,4 @@\n 10\n 11\n 12\n+13\n");
    // A side without lines is written as 0,0.
    EXPECT_EQ(hostsim::unified_diff("a\n", "", "w", "g"), "--- w\n+++ g\n@@ -1,1 +0,0 @@\n-a\n");
}

}  // namespace
