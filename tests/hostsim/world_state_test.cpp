// The world a module's calls leave behind: each call through the host table keeps its
// effect, the `state` step shows it by level name, `expect` checks it, and the report
// marks what each step changed.
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host_function_table.h"
#include "fact_forms.h"
#include "kavrin_values.h"
#include "level_map.h"
#include "read_file.h"
#include "recording_host.h"
#include "report.h"
#include "scenario_runs.h"
#include "world_state.h"
#include "world_time.h"

namespace {

// Makes one constant for each host function that has a slot, such as slot_AI_PowerSwitch, so the
// tests index the table by name and follow it when slots move. An entry without a slot defines
// nothing, and using its name does not compile.
#define HOSTSIM_TEST_SLOT(slot, result, name, params) constexpr int slot_##name = slot;
#define HOSTSIM_TEST_NO_SLOT(slot, result, name)
KAVRIN_HOST_FUNCTIONS(HOSTSIM_TEST_SLOT, HOSTSIM_TEST_NO_SLOT)
#undef HOSTSIM_TEST_SLOT
#undef HOSTSIM_TEST_NO_SLOT

class WorldState : public ::testing::Test {
protected:
    // The reset comes first, since the world is shared by all tests and the names below would be
    // lost by a later one. Doors, rooms, goals and the rest are only names with handles here; the
    // three objects are added to the world as well, so that they have a record with a position, a
    // type and shields.
    void SetUp() override {
        hostsim::reset();
        hostsim::fill_module_init(&mi, nullptr);
        hostsim::World& w = hostsim::world();
        // The four doors are declared in a row because the order decides what can be folded into a
        // range such as D_02..D_04.
        w.set_name(hostsim::NameKind::Door, "D_01", 1073);
        w.set_name(hostsim::NameKind::Door, "D_02", 1074);
        w.set_name(hostsim::NameKind::Door, "D_03", 1075);
        w.set_name(hostsim::NameKind::Door, "D_04", 1076);
        w.set_name(hostsim::NameKind::Object, "Jet 1", 101);
        w.set_name(hostsim::NameKind::Object, "Ghost", 102);
        w.set_name(hostsim::NameKind::Room, "MainDome", 0);
        w.set_name(hostsim::NameKind::Texture, "T0", 60);
        w.set_name(hostsim::NameKind::Texture, "Bank Active", 61);
        w.set_name(hostsim::NameKind::Goal, "Gain access to Level 2", 40);
        w.set_name(hostsim::NameKind::Matcen, "Matcen 3", 90);
        w.add_object(101);
        w.add_object(102);
        // Ties slot 0 to handle 200. That is why this object appears as player 0 in the state
        // lines, with no name of its own.
        w.players[0] = 200;
        w.add_object(200).type = OBJ_PLAYER;
    }
    // Sends a service call the way a module does, through the table. The host function takes a
    // pointer to a struct it may write to, so it gets a copy and the caller can use its own again
    // unchanged.
    void call(int code, const msafe_struct& m) {
        msafe_struct copy = m;
        reinterpret_cast<MSafe_CallFunction_fp>(mi.fp[slot_MSafe_CallFunction])(code, &copy);
    }
    void door(int handle, int locked) {
        msafe_struct m{};
        m.objhandle = uint(handle);
        m.state = ubyte(locked);
        call(MSAFE_DOOR_LOCK_STATE, m);
    }
    void object_call(int code, int handle) {
        msafe_struct m{};
        m.objhandle = uint(handle);
        call(code, m);
    }
    // Shows a texture on one face of a room; the texture handle travels in the index field.
    void face(int room, int facenum, int texture) {
        msafe_struct m{};
        m.roomnum = room;
        m.facenum = short(facenum);
        m.index = texture;
        call(MSAFE_ROOM_TEXTURE, m);
    }
    // The state line of one section, "" when it is not shown.
    std::string line(const char* section) {
        // Builds the prefix of a section, such as "=   doors: ", and returns what follows it. The
        // state is worked out again at each call, so a test can make a call and look straight
        // after it.
        const std::string head = std::string("=   ") + section + ": ";
        for (const std::string& l : hostsim::state_lines(hostsim::world_state(hostsim::world())))
            if (l.compare(0, head.size(), head) == 0) return l.substr(head.size());
        // A section with nothing to tell has no line at all, so comparing with "" checks that it
        // is gone.
        return "";
    }
    // Filled in SetUp after the reset; the helpers and tests take their function pointers from its
    // fp table.
    tKAVRINModuleInit mi;
};

TEST_F(WorldState, CallsLeaveTheirEffectsByLevelName) {
    // neighbours in the level's order with the same facts are one range; a door never
    // touched breaks it
    door(1073, 1);
    door(1074, 1);
    door(1076, 1);
    door(1073, 0);
    // D_01 was locked and then unlocked. It stays listed, although unlocked is also how a door
    // starts, because a call has touched it. D_03 has not been touched, is left out, and so keeps
    // D_02 and D_04 from joining.
    EXPECT_EQ(line("doors"), "D_01 unlocked; D_02 locked; D_04 locked");
    // Closes the gap: D_02, D_03 and D_04 are now neighbours with the same facts.
    door(1075, 1);
    EXPECT_EQ(line("doors"), "D_01 unlocked; D_02..D_04 locked");

    object_call(MSAFE_OBJECT_GHOST, 102);
    object_call(MSAFE_OBJECT_NO_RENDER, 101);
    object_call(MSAFE_OBJECT_GHOST, 101);
    object_call(MSAFE_OBJECT_UNGHOST, 101);
    reinterpret_cast<AI_PowerSwitch_fp>(mi.fp[slot_AI_PowerSwitch])(102, 0);
    // Ghosting and unghosting leaves "unghosted", not an empty entry. Names with a space are
    // quoted, others are not.
    EXPECT_EQ(line("objects"), "\"Jet 1\" not rendered, unghosted; Ghost ghosted, AI off");

    // the faces of a room that show one texture are listed together, the last texture
    // of a face counting
    face(0, 900, 60);
    face(0, 901, 61);
    face(0, 921, 60);
    face(0, 901, 60);
    face(0, 922, 61);
    // Face 901 got texture 61 and then 60, so it is listed with T0, and only face 922 still shows
    // "Bank Active".
    EXPECT_EQ(line("rooms"), "MainDome faces 900 901 921 T0, face 922 \"Bank Active\"");

    msafe_struct m{};
    m.state = 1;
    call(MSAFE_MISC_END_LEVEL, m);
    EXPECT_EQ(line("level"), "ended success");
}

// The value accessors take their flags through a pointer, so one variable is refilled for each
// call. Each set must show up in the state just as a service call does.
TEST_F(WorldState, AccessorSetsAndAnswersAreTheStateAGetWouldSee) {
    int mask = LGF_COMPLETED;
    reinterpret_cast<LGoal_Value_fp>(mi.fp[slot_LGoal_Value])(VF_SET_FLAGS, LGV_FLAGS, &mask, 40, -1);
    mask = MCF_DISABLED;
    reinterpret_cast<Matcen_Value_fp>(mi.fp[slot_Matcen_Value])(90, VF_SET_FLAGS, MTNV_CONTROL_FLAGS, &mask, 0);
    mask = 0x4000;
    reinterpret_cast<AI_Value_fp>(mi.fp[slot_AI_Value])(101, VF_SET_FLAGS, AIV_FLAGS, &mask);
    EXPECT_EQ(line("goals"), "\"Gain access to Level 2\" completed");
    // Only the disabled flag was set; whether the matcen is active is a separate fact and is shown
    // beside it.
    EXPECT_EQ(line("matcens"), "\"Matcen 3\" disabled, inactive");
    // This mask is shown as the field's name and a hex value, not as a word like the goal's flag
    // above.
    EXPECT_EQ(line("objects"), "\"Jet 1\" AIV_FLAGS 0x4000");

    // a player's controls: what is switched off, until it is switched on again
    msafe_struct m{};
    m.objhandle = 200;
    // The mask picks the controls and control_val says what happens to them: 0 switches them off,
    // 1 on again.
    m.control_mask = 0x4000;
    m.control_val = 0;
    call(MSAFE_OBJECT_PLAYER_CONTROLS, m);
    EXPECT_EQ(line("objects"), "\"Jet 1\" AIV_FLAGS 0x4000; player 0 controls 0x4000 off");
    m.control_val = 1;
    call(MSAFE_OBJECT_PLAYER_CONTROLS, m);
    // Once touched, the player stays listed even when nothing is switched off any more.
    EXPECT_EQ(line("objects"), "\"Jet 1\" AIV_FLAGS 0x4000; player 0 all controls on");
}

TEST_F(WorldState, SpewsAndTimersArePendingUntilStoppedFiredOrCancelled) {
    msafe_struct m{};
    m.objhandle = 101;
    m.gunpoint = 2;
    call(MSAFE_OBJECT_START_SPEW, m);
    call(MSAFE_OBJECT_START_SPEW, m);
    // Two equal starts make two spews with numbers of their own; the second does not replace the
    // first. Stopping goes by that number, so m.id = 1 below ends the first and leaves the second
    // running.
    EXPECT_EQ(line("spews"), "spew 1 on \"Jet 1\" gun 2; spew 2 on \"Jet 1\" gun 2");
    m.id = 1;
    call(MSAFE_OBJECT_STOP_SPEW, m);
    EXPECT_EQ(line("spews"), "spew 2 on \"Jet 1\" gun 2");

    // Two timers share id 3 on purpose, one for the level and one for object 101, so the id alone
    // cannot tell which has fired.
    auto create = reinterpret_cast<Scrpt_CreateTimer_fp>(mi.fp[slot_Scrpt_CreateTimer]);
    tKAVRINTIMER level{};
    level.flags = TF_LEVEL;
    level.id = 3;
    level.timer_interval = 5;
    tKAVRINTIMER own{};
    own.id = 3;
    own.object_handle = 101;
    own.timer_interval = 2;
    create(&level);
    create(&own);
    // The struct is changed and used again after its first create. The line below still shows the
    // level's id 3, so the host must keep its own copy of a timer.
    level.id = 4;
    create(&level);
    EXPECT_EQ(line("timers"), "id 3 level, after 5 s; id 3 on \"Jet 1\", after 2 s; id 4 level, after 5 s");
    // timer 3 reaching the object's script fires the object's timer, not the level's
    hostsim::timer_fired(hostsim::world(), 7, 101, 3);
    EXPECT_EQ(line("timers"), "id 3 level, after 5 s; id 4 level, after 5 s");
    reinterpret_cast<Scrpt_CancelTimerID_fp>(mi.fp[slot_Scrpt_CancelTimerID])(4);
    // The same id again, now without an object, so it is the level's timer that goes. Id 4 was
    // cancelled just before, and no timer is left.
    hostsim::timer_fired(hostsim::world(), 0, 0, 3);
    EXPECT_EQ(line("timers"), "");
}

// Sets up a small world and then checks a table of expectations against it. An empty problem means
// the expectation holds; otherwise the text must say what the item has instead, or why it cannot
// be looked up.
TEST_F(WorldState, ExpectationsSayWhatTheItemHasInstead) {
    door(1073, 1);
    object_call(MSAFE_OBJECT_GHOST, 102);
    msafe_struct m{};
    strcpy(m.message, "Door 12: sealed.");
    call(MSAFE_MISC_HUD_MESSAGE, m);
    hostsim::World& w = hostsim::world();
    // These fields are written straight into the object's record, not through a host call.
    w.object(101)->room = 6;
    w.object(101)->pos = vector{1.5f, -2, 30};
    w.object(101)->shields = 100;
    hostsim::LevelMap map;
    std::string error;
    // The map names D_13, which the world lacks. That lets the table tell a name known to the
    // level but not declared from one that neither knows, such as D_99.
    ASSERT_TRUE(hostsim::parse_level_map("levelmap 1\nmodule m\nname door 0 \"D_01\"\nname door 1 \"D_13\"\nend\n", "m.levelmap", map, error))
        << error;
    hostsim::ExpectScope scope;
    // Only a pointer is kept, so the map has to outlive the scope.
    scope.map = &map;
    using hostsim::Section;
    // One row for each call of check_state. Negating turns the result round only for an item that
    // exists: "D_99 not locked" still fails, so a misspelt name cannot pass. For Messages the name
    // is the text to search for and the fact is empty; for Level the name is empty. In a position,
    // _ leaves that coordinate unchecked.
    struct Case {
        Section section;
        const char* name;
        bool negated;
        const char* fact;
        const char* problem;
    } cases[] = {
        {Section::Doors, "D_01", false, "locked", ""},
        {Section::Doors, "D_01", false, "unlocked", "it is locked"},
        {Section::Doors, "D_01", true, "locked", "it is locked"},
        {Section::Doors, "D_01", true, "unlocked", ""},
        // an untouched door is in its starting state: unlocked
        {Section::Doors, "D_02", false, "unlocked", ""},
        {Section::Doors, "D_02", true, "locked", ""},
        {Section::Doors, "D_02", false, "locked", "it is unlocked"},
        {Section::Doors, "D_99", true, "locked", "no door is named \"D_99\""},
        {Section::Doors, "D_13", false, "unlocked",
         "the level map names door \"D_13\" but the world does not declare it (its lookup answers -1)"},
        {Section::Doors, "1073", false, "locked", ""},
        {Section::Doors, "999", true, "locked", "the world holds no door 999"},
        {Section::Objects, "Ghost", false, "ghosted", ""},
        {Section::Objects, "Jet 1", true, "ghosted", ""},
        {Section::Objects, "Jet 1", false, "shields 100", ""},
        // a position checked on what it names only
        {Section::Objects, "Jet 1", false, "in room 6", ""},
        {Section::Objects, "Jet 1", false, "at _,_,30", ""},
        {Section::Objects, "Jet 1", false, "in room 6 at (1.5, -2, 30)", ""},
        {Section::Objects, "Jet 1", false, "at 1.5,_,31", "it is in room 6 at (1.5, -2, 30), shields 100, energy 0"},
        {Section::Objects, "Jet 1", true, "in room 6", "it is in room 6 at (1.5, -2, 30), shields 100, energy 0"},
        {Section::Objects, "Jet 1", true, "in room 7", ""},
        {Section::Objects, "player 0", false, "ghosted", "it is in room -1 at (0, 0, 0), shields 0, energy 0"},
        {Section::Objects, "player 5", false, "ghosted", "there is no player 5"},
        {Section::Goals, "Gain access to Level 2", false, "no flags", ""},
        {Section::Goals, "Gain access to Level 2", true, "completed", ""},
        {Section::Matcens, "Matcen 3", false, "inactive", ""},
        {Section::Rooms, "MainDome", false, "fog off", ""},
        {Section::Level, "", false, "running", ""},
        {Section::Level, "", false, "ended success", "it is running"},
        {Section::Level, "", true, "ended success", ""},
        {Section::Messages, "sealed", false, "", ""},
        {Section::Messages, "sealed", true, "",
         "\"Door 12: sealed.\" contains it (messages since the last load or mark: 1)"},
        {Section::Messages, "open", false, "", "none of the 1 messages since the last load or mark contains \"open\""},
        {Section::Messages, "open", true, "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hostsim::check_state(w, c.section, c.name, c.fact, c.negated, scope), c.problem)
            << hostsim::section_title(c.section) << " " << c.name << (c.negated ? " not " : " ") << c.fact;
    // the messages shown before the scope began do not count
    scope.messages_from = 1;
    // The only message has index 0 and the scope now begins at 1, so none count and the
    // expectation that held in the table fails.
    EXPECT_EQ(hostsim::check_state(w, Section::Messages, "sealed", "", false, scope),
              "none of the 0 messages since the last load or mark contains \"sealed\"");
}

// A fact is checked against the facts an item can have: a misspelt or incomplete one
// is an error (with or without not) that lists them, so that a negative check cannot
// pass on a typo; a fact written without its value holds for any value.
TEST_F(WorldState, AFactIsOneTheItemCanHaveAndItsValueMayBeLeftOut) {
    door(1073, 1);
    object_call(MSAFE_OBJECT_GHOST, 102);
    msafe_struct m{};
    m.objhandle = 101;
    m.state = 1;
    m.lifetime = 5;
    call(MSAFE_OBJECT_INVULNERABLE, m);
    m = msafe_struct{};
    m.objhandle = 101;
    m.index = 3;
    call(MSAFE_OBJECT_PLAYER_KEY, m);
    m.ithandle = 101;
    call(MSAFE_OBJECT_PLAYER_KEY, m);
    hostsim::World& w = hostsim::world();
    using hostsim::Section;
    const std::string door_facts =
        " is no fact a door can have; it can have, or with not lack: locked, unlocked, position [N], activated, "
        "stopped (a value in [ ] may be left out, and then any value holds)";
    const std::string jet = "it is invulnerable 5 s, key 3, in room -1 at (0, 0, 0), shields 0, energy 0";
    struct Case {
        Section section;
        const char* name;
        bool negated;
        const char* fact;
        std::string problem;  // a prefix of what check_state says; "" when the check holds
    } cases[] = {
        {Section::Doors, "D_01", true, "unlockd", "\"unlockd\"" + door_facts},
        {Section::Doors, "D_01", false, "unlockd", "\"unlockd\"" + door_facts},
        {Section::Doors, "D_01", true, "lock", "\"lock\"" + door_facts},
        {Section::Objects, "Ghost", true, "ghostd", "\"ghostd\" is no fact an object can have; it can have, or with "
                                                    "not lack: ghosted, unghosted, removed,"},
        {Section::Objects, "Ghost", false, "ghosted", ""},
        // a fact with a value: left out, any value holds, and `not` fails on any value
        {Section::Objects, "Jet 1", false, "invulnerable", ""},
        {Section::Objects, "Jet 1", true, "invulnerable", jet},
        {Section::Objects, "Jet 1", false, "invulnerable 5 s", ""},
        {Section::Objects, "Jet 1", false, "invulnerable 3 s", jet},
        {Section::Objects, "Jet 1", true, "invulnerable 3 s", ""},
        {Section::Objects, "Jet 1", true, "vulnerable", ""},
        {Section::Objects, "Ghost", false, "invulnerable", "it is ghosted, in room -1"},
        {Section::Objects, "Jet 1", false, "key 3", ""},
        {Section::Objects, "Jet 1", true, "key 4", ""},
        {Section::Objects, "Jet 1", false, "shields", ""},
        {Section::Level, "", false, "ended", "it is running"},
        {Section::Level, "", true, "ended", ""},
        // incomplete: part of a fact's own words, or a value of the wrong kind
        {Section::Objects, "Jet 1", false, "in room", "\"in room\" is no fact an object can have"},
        {Section::Objects, "Jet 1", true, "key", "\"key\" is no fact an object can have"},
        {Section::Objects, "Jet 1", true, "invulnerable 5", "\"invulnerable 5\" is no fact an object can have"},
        {Section::Objects, "Jet 1", true, "shields many", "\"shields many\" is no fact an object can have"},
        {Section::Objects, "Jet 1", true, "at 1,2", "\"at 1,2\" is no position: write in room R, at X,Y,Z or both"},
        {Section::Rooms, "MainDome", true, "fog", "\"fog\" is no fact a room can have"},
        {Section::Level, "", true, "endd success", "\"endd success\" is no fact the level can have"},
    };
    for (const Case& c : cases) {
        const std::string problem = hostsim::check_state(w, c.section, c.name, c.fact, c.negated);
        EXPECT_EQ(problem.substr(0, c.problem.empty() ? std::string::npos : c.problem.size()), c.problem)
            << hostsim::section_title(c.section) << " " << c.name << (c.negated ? " not " : " ") << c.fact;
    }
}

// Hears every step of a scenario and keeps each fact of the state that no form of its
// section takes.
class FactForms : public hostsim::StepListener {
public:
    // at the steps that show or check the state: reading it after every step of every
    // scenario would cost minutes under the sanitizers
    void step(const std::string& location, const std::string& word, const std::string&, hostsim::World& w) override {
        if (word != "state" && word != "expect" && word != "wait") return;
        for (const hostsim::StateSection& section : hostsim::world_state(w)) {
            if (int(section.section) > int(hostsim::Section::Goals)) continue;  // spews, timers, messages, sounds
            for (const hostsim::StateItem& item : section.items)
                for (const hostsim::Fact& f : item.facts) {
                    ++facts;
                    if (!hostsim::fact_problem(section.section, f.text).empty())
                        unknown.insert(location + ": " + hostsim::section_title(section.section) + ": " + f.text);
                }
        }
    }
    long facts = 0;
    std::set<std::string> unknown;
};

// The forms an expectation is checked against keep up with the facts the host keeps:
// every fact the shipped scenarios' states show is of one.
TEST(WorldStateScenario, EveryFactOfTheShippedScenariosIsOneAnExpectationCanName) {
    FactForms listener;
    int scenarios = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(HOSTSIM_SCENARIO_DIR)) {
        const std::string path = entry.path().generic_string();
        if (entry.path().extension() != ".scn") continue;
        const std::string module = entry.path().parent_path().filename().string();
        const bool test_module = module == "library_probe" || module == "sample_level";
        std::string text;
        ASSERT_TRUE(hostsim::read_file(path, text)) << path;
        hostsim::reset();
        hostsim::ScenarioRunner runner(test_module ? HOSTSIM_TEST_MODULE_DIR : HOSTSIM_MODULE_DIR, nullptr);
        runner.set_listener(&listener);
        // a scenario that needs the program's own rand (hostsim binds the module's to
        // it) stops at its first draw here: the facts up to there are read all the same
        testing::internal::CaptureStderr();
        runner.run(text, path);
        testing::internal::GetCapturedStderr();
        ++scenarios;
    }
    EXPECT_GT(scenarios, 0) << "no scenario under " << HOSTSIM_SCENARIO_DIR;
    EXPECT_GT(listener.facts, 0);
    for (const std::string& u : listener.unknown) ADD_FAILURE() << "a fact of no form: " << u;
}

TEST(WorldStateScenario, StateAndExpectStepsReadTheWorldAndAFailureNamesTheLine) {
    // a configured answer is the world's state as much as a call's effect
    hostsim_test::ScenarioRun r = hostsim_test::run_scenario(
        "door \"D_01\" 1073\n"
        "answer MSAFE_DOOR_LOCK_STATE objhandle=1073 state=1\n"
        "state\n"
        "expect door D_01 locked\n"
        "expect level running\n"
        "expect door D_01 unlocked\n");
    // A failed expectation ends the run with code 2, as a step that cannot be read does.
    EXPECT_EQ(r.rc, 2);
    // Only what held is in the trace. The failing step, the sixth line of the text, is reported in
    // the error text instead.
    EXPECT_EQ(r.trace,
              "= state\n"
              "=   level: running\n"
              "=   doors: D_01 locked\n"
              "= expect door D_01 locked: ok\n"
              "= expect level running: ok\n");
    EXPECT_EQ(r.errors, "test.scn:6: expected door D_01 unlocked but it is locked\n");
}

TEST_F(WorldState, TheReportMarksWhatEachStepChangedAndComparesTheSaves) {
    hostsim::World& w = hostsim::world();
    hostsim::Report report;
    report.step("s.scn:2", "note", "= the doors lock\n", w);
    hostsim::take_trace();
    door(1073, 1);
    door(1074, 1);
    report.step("s.scn:3", "event",
                "> CallInstanceEvent(0, instance#1, EVT_LEVELSTART, me=0)\n"
                "  MSafe_CallFunction(MSAFE_DOOR_LOCK_STATE {objhandle=1073, state=1})\n"
                "  MSafe_CallFunction(MSAFE_DOOR_LOCK_STATE {objhandle=1074, state=1})\n"
                "> CallInstanceEvent -> 0x0101\n= rules ran: ScriptActionCtr_000\n",
                w);
    door(1073, 0);
    w.tapes.push_back(hostsim::Tape{{{hostsim::TapeWidth::Int, 1}, {hostsim::TapeWidth::Int, 7}}});
    w.tapes.push_back(hostsim::Tape{{{hostsim::TapeWidth::Int, 1}, {hostsim::TapeWidth::Int, 8}}});
    report.step("s.scn:5", "event",
                "> CallInstanceEvent(0, instance#1, EVT_COLLIDE, me=0, it=200)\n"
                "  MSafe_CallFunction(MSAFE_DOOR_LOCK_STATE {objhandle=1073, state=0})\n"
                "> CallInstanceEvent -> 0x0101\n= rules ran: none\n",
                w);
    const std::string page = report.html("s.scn", "no-such-module", hostsim::LevelMap{}, w, "");
    const char* needed[] = {
        "<h1>hostsim report: s.scn</h1>",
        "<div class=\"note\">the doors lock</div>",
        "rules ran: ScriptActionCtr_000",
        "2 host calls, CallInstanceEvent -&gt; 0x0101</span></summary>",
        // the first event locked both doors, the second unlocked D_01 only: changes in
        // the compact lines of `state`, marked; the end state unmarked
        "<mark>doors: D_01..D_02 locked</mark>",
        "<mark>doors: D_01 unlocked</mark>",
        "<li>doors: D_01 unlocked; D_02 locked</li>",
        // a lane each, since their histories differ
        "<title>D_01: unlocked</title>",
        "<title>D_02: locked</title>",
        "1 difference from save#1:",
        "<td>int 7</td><td><mark>int 8</mark></td>",
    };
    for (const char* text : needed) EXPECT_NE(page.find(text), std::string::npos) << text;
    // D_02 did not change at the second event: it is not among its changes
    const size_t second = page.find("<li id=\"e2\">");
    ASSERT_NE(second, std::string::npos);
    const std::string changes = page.substr(second, page.find("</li>", second) - second);
    EXPECT_EQ(changes.find("D_02"), std::string::npos) << changes;
    EXPECT_EQ(page.find("class=\"failure\""), std::string::npos);
    // a run that stopped: the reason at the top, linked to the step, and at the step
    report.failed("s.scn:6: expected door D_02 unlocked but it is locked");
    const std::string failed = report.html("s.scn", "no-such-module", hostsim::LevelMap(), w, "s.scn:6: expected door D_02 unlocked but it is locked");
    EXPECT_NE(failed.find("<div class=\"failure\" id=\"failure\"><h2>Failed</h2><p class=\"reason\">s.scn:6: expected door "
                          "D_02 unlocked but it is locked</p><p><a href=\"#e2\">"),
              std::string::npos);
    EXPECT_NE(failed.find("<li id=\"e2\" class=\"failed\">"), std::string::npos);
    EXPECT_EQ(page.find("<script"), std::string::npos);
}

}  // namespace

namespace {

// Builds one configured answer. The key lists the fields a call must match, and an empty key
// matches any door; the record holds both the values to match and the value to give back. With an
// empty key objhandle is filled in but not compared.
hostsim::ServiceAnswer door_lock_answer(std::initializer_list<const char*> key, int objhandle, int state) {
    hostsim::ServiceAnswer a;
    a.code = MSAFE_DOOR_LOCK_STATE;
    for (const char* name : key) a.match.push_back(hostsim::find_service_field(name));
    a.answer.push_back(hostsim::find_service_field("state"));
    a.record.objhandle = uint(objhandle);
    a.record.state = ubyte(state);
    return a;
}

int answered_state(const hostsim::ServiceAnswers& answers, int objhandle) {
    msafe_struct m{};
    m.objhandle = uint(objhandle);
    const hostsim::ServiceAnswer* a = answers.find(MSAFE_DOOR_LOCK_STATE, m);
    // The field is an unsigned byte, so -1 cannot be mistaken for an answer.
    return a ? a->record.state : -1;
}

}  // namespace

// Answers keyed by different fields: the last one that matches wins, whichever key it has.
TEST(ServiceAnswers, TheLastMatchingAnswerWinsAcrossKeys) {
    hostsim::ServiceAnswers answers;
    answers.push_back(door_lock_answer({"objhandle"}, 7, 1));
    answers.push_back(door_lock_answer({}, 0, 2));  // every door
    answers.push_back(door_lock_answer({"objhandle"}, 8, 3));
    // Door 7 has its own answer, 1, but the one for every door was added later and wins. Door 8
    // was added later still and keeps its 3.
    EXPECT_EQ(answered_state(answers, 7), 2);
    EXPECT_EQ(answered_state(answers, 8), 3);
    EXPECT_EQ(answered_state(answers, 9), 2);
    answers.push_back(door_lock_answer({"objhandle"}, 7, 4));
    EXPECT_EQ(answered_state(answers, 7), 4);
    // dropping the oldest two leaves the answers for doors 8 and 7 only
    answers.erase(answers.begin(), answers.begin() + 2);
    // The two that are left moved from positions 2 and 3 to 0 and 1, and the lookups below must
    // find them there. Door 9 had only the dropped general answer, hence -1.
    EXPECT_EQ(answers.size(), 2u);
    EXPECT_EQ(answered_state(answers, 9), -1);
    EXPECT_EQ(answered_state(answers, 8), 3);
    EXPECT_EQ(answered_state(answers, 7), 4);
    // The same door under another service code finds nothing: an answer belongs to its code as
    // well as its key.
    msafe_struct other{};
    other.objhandle = 7;
    EXPECT_EQ(answers.find(MSAFE_TRIGGER_SET, other), nullptr);
}

// Copies share their answers until one changes: what one adds, erases or clears, the
// others do not see.
TEST(ServiceAnswers, ACopyChangesAloneOfTheOthers) {
    hostsim::ServiceAnswers first;
    first.push_back(door_lock_answer({"objhandle"}, 7, 1));
    hostsim::ServiceAnswers second = first, third = first;
    second.push_back(door_lock_answer({"objhandle"}, 7, 2));
    EXPECT_EQ(answered_state(first, 7), 1);
    EXPECT_EQ(answered_state(second, 7), 2);
    first.push_back(door_lock_answer({"objhandle"}, 8, 3));
    EXPECT_EQ(answered_state(third, 8), -1);
    EXPECT_EQ(answered_state(first, 8), 3);
    third.erase(third.begin(), third.end());
    EXPECT_EQ(third.size(), 0u);
    EXPECT_EQ(first.size(), 2u);
    second.clear();
    EXPECT_EQ(answered_state(first, 7), 1);
    // put back from one that did not change since: the same answers
    third.assign_changed(first);
    EXPECT_EQ(answered_state(third, 8), 3);
}

// Many answers added to a copy, some for the same door again: each get finds the last,
// and the answers a get can still find are the last of each door, in order.
TEST(ServiceAnswers, ManyAddedFindTheLastOfEachKey) {
    hostsim::ServiceAnswers first;
    first.push_back(door_lock_answer({"objhandle"}, 1, 1));
    first.push_back(door_lock_answer({"objhandle"}, 2, 1));
    hostsim::ServiceAnswers second = first;
    for (int round = 0; round < 2; ++round)
        for (int door = 1; door <= 10; ++door) second.push_back(door_lock_answer({"objhandle"}, door, 10 * round + door));
    EXPECT_EQ(second.size(), 22u);
    for (int door = 1; door <= 10; ++door) EXPECT_EQ(answered_state(second, door), 10 + door) << door;
    std::vector<size_t> want;
    for (size_t i = 12; i < 22; ++i) want.push_back(i);
    EXPECT_EQ(second.findable(), want);
    EXPECT_EQ(answered_state(first, 1), 1);
    EXPECT_EQ(first.findable(), (std::vector<size_t>{0, 1}));
    hostsim::ServiceAnswers third = first;
    third.push_back(door_lock_answer({"objhandle"}, 1, 5));  // stands for the first of door 1
    EXPECT_EQ(third.findable(), (std::vector<size_t>{1, 2}));
}

// A file is found by the pointer handed out for it; any other pointer finds none.
TEST(OpenFiles, FindsOnlyThePointersHandedOut) {
    // A world of its own, apart from the shared one, so no reset is needed. It has no tapes, yet
    // save 2 can be opened, and its number is kept with the open file.
    hostsim::World w;
    void* a = w.open_save_for_writing(1);
    void* b = w.open_save_for_reading(2);
    ASSERT_NE(w.file(a), nullptr);
    EXPECT_EQ(w.file(a)->kind, hostsim::OpenFile::SaveWrite);
    EXPECT_EQ(w.file(b)->tape, 2);
    EXPECT_EQ(w.file_tag(b), "save#2");
    int elsewhere = 0;
    EXPECT_EQ(w.file(&elsewhere), nullptr);
    EXPECT_EQ(w.file_tag(&elsewhere), "file?");
    // Dropping the open files makes a pointer handed out earlier unknown again.
    w.files.clear();
    EXPECT_EQ(w.file(a), nullptr);
    // The failed lookup before this must not have added an entry.
    EXPECT_EQ(w.files.size(), 0u);
}
