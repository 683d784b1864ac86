// Malformed steps, arguments and values stop the scenario with exit code 2 and a
// message that names the place and what was expected; the record fields an event
// passes are shown as passed.
#include <string>

#include <gtest/gtest.h>

#include "scenario_runs.h"

namespace {

struct Case {
    const char* steps;
    const char* error;  // the whole message on stderr
};

// Runs each case as a scenario of its own, with `head` put before its steps, so the line in a
// message counts the head's lines too: after a head of three lines the case's first step is
// bad.scn:4. The whole of stderr is compared, so a second message would fail the case.
void expect_errors(const Case* cases, size_t n, const std::string& head, const char* dir) {
    for (size_t i = 0; i < n; ++i) {
        hostsim_test::ScenarioRun r = hostsim_test::run_scenario(head + cases[i].steps, "bad.scn", dir);
        EXPECT_EQ(r.rc, 2) << cases[i].steps;
        EXPECT_EQ(r.errors, cases[i].error) << cases[i].steps;
    }
}

TEST(ScenarioErrors, WorldStepsNameTheProblem) {
    // The two large times fail in different ways: 1e999 is beyond even a double, while 1e39 fits a
    // double but is over the float's 3.4028235e38. -0.5 is a proper number, refused for its sign
    // alone.
    const Case cases[] = {
        {"frame_time 1e999\n", "bad.scn:1: expected frame_time SECONDS (a float from 0 to 3.4028235e38), got frame_time 1e999\n"},
        {"frame_time 1e39\n", "bad.scn:1: expected frame_time SECONDS (a float from 0 to 3.4028235e38), got frame_time 1e39\n"},
        {"frame_time -0.5\n", "bad.scn:1: expected frame_time SECONDS (a float from 0 to 3.4028235e38), got frame_time -0.5\n"},
        {"object \"Door\" handle=1\nobject \"Door\" handle=2\n",
         "bad.scn:2: object \"Door\" is already declared (handle 1); one name answers one handle\n"},
        {"object handle=1 shields=1e999\n", "bad.scn:1: object: bad value for shields: 1e999\n"},
        {"language German\n", "bad.scn:1: expected language N (an int), got language German\n"},
        {"show_file_values yes\n", "bad.scn:1: expected show_file_values on|off, got show_file_values yes\n"},
        {"tape 1\n", "bad.scn:1: tape 1: no such tape (no tape saved yet)\n"},
        {"tape\n", "bad.scn:1: expected tape N (a tape number), got tape\n"},
        {"compare_tapes 1\n", "bad.scn:1: expected compare_tapes A B (two tape numbers), got compare_tapes 1\n"},
        {"tape_value 1 1 int 5\n", "bad.scn:1: tape_value 1: no such tape (no tape saved yet)\n"},
    };
    expect_errors(cases, std::size(cases), "", "no-such-module-directory");
    // a name forgotten with `unknown` may be declared again
    EXPECT_EQ(hostsim_test::run_scenario("object \"Door\" handle=1\nunknown object \"Door\"\nobject \"Door\" handle=2\n").rc, 0);
}

// Ends after init with no instance created, so the cases add `create 0` themselves where they need
// one. A line added here moves the line numbers in the messages expected below.
const std::string quellar1 = "module quellar1\nload\ninit\n";  // lines 1-3

TEST(ScenarioErrors, EventAndDestroyStepsNameTheProblem) {
    // A case must get past the checks that come before the one it is about: me=?10 marks the
    // handle as meant to be unknown, so the missing id= or it= is what gets reported. Limits are
    // tried one step outside: dying=256 against a byte's 255, position 0 on a tape counted from 1,
    // tape 2 when the one SAVE wrote tape 1.
    const Case cases[] = {
        {"event 0 LEVELSTART\n",
         "bad.scn:4: event 0: script 0 has no instance (create 0 first; instances: none)\n"},
        {"create 0\ndestroy 0\nevent 0 TIMER id=1\n",
         "bad.scn:6: event 0: script 0 has no instance (create 0 first; instances: none)\n"},
        {"destroy 0\n", "bad.scn:4: destroy 0: script 0 has no instance (create 0 first; instances: none)\n"},
        {"create 0\nevent 0 TIMER me=?10\n", "bad.scn:5: event: EVT_TIMER needs id=N (the timer's id)\n"},
        {"create 0\nevent 0 COLLIDE me=?10\n", "bad.scn:5: event: EVT_COLLIDE needs it=H (the other object)\n"},
        {"create 0\nevent 0 TIMER me=10 id=1\n",
         "bad.scn:5: event: me=10 is no object, player or door of the world (declare it, or write me=?10 for a "
         "handle meant to be unknown)\n"},
        {"player 0 handle=100\ndoor \"D\" 7\ncreate 0\nevent 0 COLLIDE me=7 it=101\n",
         "bad.scn:7: event: it=101 is no object, player or door of the world (declare it, or write it=?101 for a "
         "handle meant to be unknown)\n"},
        {"object handle=101\ncreate 0\nevent 0 COLLIDE it=?101\n",
         "bad.scn:6: event: it=?101 says the handle is unknown, but the world holds 101\n"},
        {"create 0\nevent 0 PLAYER_DIES\n", "bad.scn:5: event: EVT_PLAYER_DIES needs it=H (the other object)\n"},
        {"create 0\nevent 0 DESTROY dying=256\n",
         "bad.scn:5: event: dying=256 does not fit the record's byte (0 to 255)\n"},
        {"create 0\nevent 0 TIMER id=1 time=1e999\n",
         "bad.scn:5: event: time=1e999 is not a float (seconds of game time)\n"},
        {"create 0\nevent 0 TIMER id=1 id=2\n", "bad.scn:5: event: id= is given twice\n"},
        {"create 0\nevent 0 TIMER id=one\n", "bad.scn:5: event: id=one is not an int\n"},
        {"create 0\nevent 0 LEVELSTART it=5\n", "bad.scn:5: event: it= does not belong to EVT_LEVELSTART\n"},
        {"create 0\nevent 0 RESTORE\n",
         "bad.scn:5: expected event ID RESTORE N (N: the number of a tape a SAVE wrote), got event 0 RESTORE\n"},
        {"create 0\nevent 0 SAVE\nevent 0 RESTORE 2\n", "bad.scn:6: event RESTORE 2: no such tape (tape 1 is the only one)\n"},
        {"create 0\nevent 0 COLLIDE null it=5\n",
         "bad.scn:5: event: null stands alone after the event's name (no fields)\n"},
        {"create 0\nevent 0 SAVE\ntape_value 1 0 int 5\n",
         "bad.scn:6: tape_value: position 0 is outside tape 1 (1 to 121)\n"},
        {"create 0\nevent 0 SAVE\ntape_value 1 1 word 5\n",
         "bad.scn:6: expected tape_value N POS int|byte|float VALUE (POS: 1 to the tape's count, as `tape` shows), "
         "got tape_value 1 1 word 5\n"},
        {"create 0\nevent 0 WAKE\n",
         "bad.scn:5: expected event ID NAME [key=value ...] (NAME: COLLIDE, LEVELSTART, DESTROY, TIMER, "
         "PLAYER_RESPAWN, PLAYER_DIES, SAVE, RESTORE or code=N), got event 0 WAKE\n"},
    };
    expect_errors(cases, std::size(cases), quellar1, HOSTSIM_MODULE_DIR);
}

TEST(ScenarioErrors, StepsThatBreakTheCallingOrderStopBeforeTheModuleSeesThem) {
    // These start after module, load and init, so the step at fault repeats a call or makes it too
    // early or too late. Where an earlier init or shutdown is the cause, the message names its
    // line as well: init is bad.scn:3, and a shutdown as the first step is bad.scn:4.
    const Case bound[] = {
        {"load\n", "bad.scn:4: load: quellar1 is already loaded; reload starts it afresh, unload closes it\n"},
        {"init\n", "bad.scn:4: init: InitializeDLL was already called at bad.scn:3; it is called once per load\n"},
        {"create 0\nunload\n",
         "bad.scn:5: unload: the level is live: instances of script id 0 are alive and ShutdownDLL was not called "
         "(InitializeDLL at bad.scn:3); destroy each instance and shut down first (reload closes the level itself)\n"},
        {"create 0\ncreate 0\n",
         "bad.scn:5: create 0: script 0 already has instance#1; CreateInstance is called once per owner (destroy it "
         "first)\n"},
        {"create 0\nshutdown\n",
         "bad.scn:5: shutdown: instances of script id 0 are still alive; ShutdownDLL comes last (destroy each first)\n"},
        {"shutdown\nshutdown\n", "bad.scn:5: shutdown: ShutdownDLL was already called at bad.scn:4\n"},
        {"shutdown\ninit\n",
         "bad.scn:5: init: the module was shut down at bad.scn:4; nothing may be called after ShutdownDLL (reload to "
         "start the level again)\n"},
        {"create 0\ndestroy 0\nshutdown\nevent 0 LEVELSTART\n",
         "bad.scn:7: event: the module was shut down at bad.scn:6; nothing may be called after ShutdownDLL (reload to "
         "start the level again)\n"},
        {"shutdown\ngo_script_id \"x\" 0\n",
         "bad.scn:5: go_script_id: the module was shut down at bad.scn:4; nothing may be called after ShutdownDLL "
         "(reload to start the level again)\n"},
    };
    expect_errors(bound, std::size(bound), quellar1, HOSTSIM_MODULE_DIR);
    const Case unbound[] = {
        {"create 0\n", "bad.scn:3: create: InitializeDLL has not been called (init first)\n"},
        {"colist\n", "bad.scn:3: colist: InitializeDLL has not been called (init first)\n"},
        {"shutdown\n", "bad.scn:3: shutdown: InitializeDLL has not been called (init first)\n"},
    };
    expect_errors(unbound, std::size(unbound), "module quellar1\nload\n", HOSTSIM_MODULE_DIR);
    // the exports that read nothing InitializeDLL prepared may come before it
    EXPECT_EQ(hostsim_test::run_scenario("module quellar1\nload\ngo_script_id \"x\" 0\nsave_restore_state\ninit\n",
                                         "ok.scn", HOSTSIM_MODULE_DIR).rc,
              0);
}

TEST(ScenarioErrors, AReloadOfALiveLevelClosesItFirst) {
    // the instances are destroyed and the module shut down out of the trace; the
    // leak check at the end of this program sees what a reload without it would leak
    hostsim_test::ScenarioRun r = hostsim_test::run_scenario(
        quellar1 + "create 0\nevent 0 LEVELSTART\nreload\ninit\ncreate 0\nreload\nreload\n", "ok.scn",
        HOSTSIM_MODULE_DIR);
    ASSERT_EQ(r.rc, 0) << r.errors;
    // The closing line follows straight on the event's last line and leads straight to the unload,
    // so the search also shows that no DestroyInstance or ShutdownDLL call was written in between.
    // The second search needs two reloads back to back: the one after `create 0` closes a level,
    // the next finds a module without init and goes to the unload at once.
    EXPECT_NE(r.trace.find("[ScriptActionCtr_000]\n= level closed first: instances of script id 0 destroyed, "
                           "ShutdownDLL called\n= unload quellar1\n= load quellar1\n"),
              std::string::npos)
        << r.trace;
    // a level shut down, or one never initialised, has nothing to close
    EXPECT_NE(r.trace.find("= level closed first: instances of script id 0 destroyed, ShutdownDLL called\n= unload "
                           "quellar1\n= load quellar1\n= unload quellar1\n= load quellar1\n"),
              std::string::npos)
        << r.trace;
}

TEST(ScenarioErrors, AMissingModuleFileIsNamed) {
    hostsim_test::ScenarioRun r = hostsim_test::run_scenario("module nowhere\nload\n", "bad.scn", HOSTSIM_MODULE_DIR);
    // Exit code 3, not the 2 of a malformed step: the step is well formed and it is the file that
    // is missing. The message is looked for in two parts because the path between them depends on
    // the module directory.
    EXPECT_EQ(r.rc, 3);
    EXPECT_NE(r.errors.find("bad.scn:2: cannot load "), std::string::npos) << r.errors;
    EXPECT_NE(r.errors.find(": no such file\n"), std::string::npos) << r.errors;
}

TEST(ScenarioErrors, EventLinesShowTheValuesPassed) {
    // Values go in as hex or with spare digits and come out as plain numbers: 0x0a as 10, 0x10 as
    // 16, 2.50 as 2.5, 0xff as 255, -0x1 as -1. The ? only says that the handle is meant to be
    // unknown and is not shown.
    hostsim_test::ScenarioRun r = hostsim_test::run_scenario(
        quellar1 + "create 0\nevent 0 TIMER me=?0x0a id=0x10 time=2.50\nevent 0 DESTROY dying=0xff\n"
                   "event 0 code=0x999 it=?-0x1\n",
        "ok.scn", HOSTSIM_MODULE_DIR);
    ASSERT_EQ(r.rc, 0) << r.errors;
    EXPECT_NE(r.trace.find("EVT_TIMER, me=10, id=16, time=2.5)"), std::string::npos) << r.trace;
    EXPECT_NE(r.trace.find("EVT_DESTROY, me=0, dying=255)"), std::string::npos) << r.trace;
    // code= gives the event as a number, and the trace shows that number where a name would stand.
    EXPECT_NE(r.trace.find("event 0x999, me=0, it=-1)"), std::string::npos) << r.trace;
}

TEST(ScenarioErrors, IdsTheModuleRefusedAndRepeatedDestroysReachTheModule) {
    // the modules' own id checks are tested with a null instance
    hostsim_test::ScenarioRun r = hostsim_test::run_scenario(
        quellar1 + "create -1\nevent -1 LEVELSTART\ndestroy -1\ncreate 0\ndestroy 0\ndestroy 0\n", "ok.scn",
        HOSTSIM_MODULE_DIR);
    ASSERT_EQ(r.rc, 0) << r.errors;
    // The module gave no instance for -1, so null is passed on to it. An event for an id that no
    // step has created is stopped instead, as the cases for `event 0` above show.
    EXPECT_NE(r.trace.find("> CallInstanceEvent(-1, null, EVT_LEVELSTART, me=0)"), std::string::npos) << r.trace;
    // Two lines in a row: the first destroy uses up instance#1, the second passes null. An event
    // after a destroy is refused, a repeated destroy is not.
    EXPECT_NE(r.trace.find("> DestroyInstance(0 (level), instance#1)\n> DestroyInstance(0 (level), null)\n"),
              std::string::npos)
        << r.trace;
}

TEST(ScenarioErrors, AScenarioLeftRunningIsClosedOutOfTheTrace) {
    // no destroy, no shutdown: the host tears the module down itself; the sanitizers'
    // leak check at the end of this program sees what it would have leaked
    hostsim_test::ScenarioRun r = hostsim_test::run_scenario(quellar1 + "create 0\nevent 0 LEVELSTART\n", "ok.scn",
                                                             HOSTSIM_MODULE_DIR);
    ASSERT_EQ(r.rc, 0) << r.errors;
    // The trace must end with the lines of the event: anything written by the host's own closing
    // would come after them and fail the comparison.
    const std::string last = "> CallInstanceEvent -> 0x0101\n= rules ran: level (level start: four endless jets, "
                             "steam2, steam, water2, water) [ScriptActionCtr_000]\n";
    // Needed before the subtraction: with a trace shorter than `last` the unsigned difference
    // would wrap round and substr would throw.
    ASSERT_GE(r.trace.size(), last.size());
    EXPECT_EQ(r.trace.substr(r.trace.size() - last.size()), last);
}

}  // namespace

namespace {

const std::string obrenna = "module obrenna\nobject \"PK_01\" handle=1087 type=2\nobject \"PK_02\" handle=1088 type=2\n"
                            "player 0 handle=100\nload\ninit\n";  // lines 1-6

// An object's script hears the events of its own object: another object's handle as
// me= is refused with the script's owner and the handle's object; the raw forms of
// bad-input tests (me=?H, code=N) and the right owner pass.
TEST(ScenarioErrors, AnEventToAScriptWithAnotherObjectsHandleIsRefused) {
    // Script 23 belongs to PK_01 and 24 to PK_02. The first case passes another object's handle,
    // the second a player's: both are known to the world, so the refusal rests on the owner alone.
    const Case refused[] = {
        {"create 23\nevent 23 COLLIDE me=1088 it=100\n",
         "bad.scn:8: event 23: script 23 belongs to PK_01 (handle 1087), but me=1088 is PK_02; an object's script "
         "hears the events of its own object (me=1087)\n"},
        {"create 24\nevent 24 COLLIDE me=100 it=1088\n",
         "bad.scn:8: event 24: script 24 belongs to PK_02 (handle 1088), but me=100 is player 0; an object's script "
         "hears the events of its own object (me=1088)\n"},
    };
    expect_errors(refused, std::size(refused), obrenna, HOSTSIM_MODULE_DIR);
    // Four forms that pass: the owner's own handle, a handle marked as unknown, another object's
    // handle with a raw code, and me=0, which is also what the trace shows for an event given
    // without me=.
    for (const char* steps : {"create 23\nevent 23 COLLIDE me=1087 it=100\n", "create 23\nevent 23 COLLIDE me=?5 it=100\n",
                              "create 23\nevent 23 code=0x999 me=1088\n", "create 23\nevent 23 COLLIDE me=0 it=100\n"}) {
        hostsim_test::ScenarioRun r = hostsim_test::run_scenario(obrenna + steps, "ok.scn", HOSTSIM_MODULE_DIR);
        EXPECT_EQ(r.rc, 0) << steps << r.errors;
    }
}

// A declared name a letter or two from one of the level map's is most often misspelt:
// a warning with the step's place and the map's name, and the run goes on with the
// same trace. A name far from every one of the map's is the scenario's own: no word.
TEST(ScenarioErrors, ADeclaredNameNearOneOfTheMapsIsWarnedAbout) {
    const struct {
        const char* steps;
        // Empty where stderr must stay empty.
        const char* warning;
    } cases[] = {
        {"object \"PK_O1\" handle=1087\nload\n",
         "ok.scn:2: warning: object \"PK_O1\" is declared, but the level map of obrenna names no object so (did you "
         "mean \"PK_01\"?)\n"},
        {"door \"D_1\" 7\nload\n",
         "ok.scn:2: warning: door \"D_1\" is declared, but the level map of obrenna names no door so (did you mean "
         "\"D_01\"?)\n"},
        // declared after the load: told at once
        {"load\nobject \"Forcefield_Roja\" handle=5\n",
         "ok.scn:3: warning: object \"Forcefield_Roja\" is declared, but the level map of obrenna names no object so "
         "(did you mean \"Forcefield_Rojo\"?)\n"},
        {"object \"PK_01\" handle=1087\nobject \"Probe\" handle=4100\nload\n", ""},
    };
    for (const auto& c : cases) {
        hostsim_test::ScenarioRun r = hostsim_test::run_scenario("module obrenna\n" + std::string(c.steps), "ok.scn",
                                                                 HOSTSIM_MODULE_DIR);
        // A warning leaves the exit code at 0. The whole of stderr is compared, so a name must not
        // be warned about twice.
        EXPECT_EQ(r.rc, 0) << c.steps;
        EXPECT_EQ(r.errors, c.warning) << c.steps;
    }
}

}  // namespace
