/*
 * Runs scenario texts and checks the world they leave, the trace and the exit code. Each text goes
 * to run_scenario, which resets the shared world before a run but not after it, so a test can
 * still read hostsim::world() and call through a freshly filled function table once run has
 * returned. The other tests cover steps that stop a run with code 2 or 3, and the module loader,
 * which is tried directly without a scenario.
 */
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "host_function_table.h"
#include "kavrin_values.h"
#include "module_loader.h"
#include "recording_host.h"
#include "scenario.h"
#include "scenario_runs.h"

namespace {

// Runs a scenario without a module directory; returns the exit code and the trace.
int run(const std::string& text, std::string* trace = nullptr) {
    hostsim_test::ScenarioRun r = hostsim_test::run_scenario(text);
    // Replaced, not appended to: a caller that reuses one string sees only its last run.
    if (trace) *trace = r.trace;
    return r.rc;
}

TEST(Scenario, WorldStepsSetWhatTheHostAnswers) {
    ASSERT_EQ(run("language 2   # Spanish\n"
                  "message_file \"a_SPN.msg\" \"A=\\xC4\\0b\\r\\n# not a comment\"\n"
                  "object \"Puerta\" handle=300 type=7 room=4 pos=1,-2.5,0.05\n"
                  "object \"gone\" handle=301\n"
                  "unknown object \"gone\"\n"
                  "trigger \"Stargate 1\" index=0 room=12 face=3\n"
                  "room \"Blue Wind Tunnel 1\" 5\n"
                  "objtype \"MassDriverAmmo\" type=2 id=7\n"
                  "player 1 handle=200\n"
                  "answer MSAFE_DOOR_LOCK_STATE objhandle=300 state=1\n"
                  "value 300 OBJV_CONTROL_TYPE 1\n"
                  "ray fate=2 hit_object=200\n"
                  "new_objects fail\n"),
              0);
    hostsim::World& w = hostsim::world();
    EXPECT_EQ(w.language, 2);
    // The length is given because the text holds a zero byte at index 3, where a plain literal
    // would end: 7 bytes up to and including the line end, then 15 more.
    EXPECT_EQ(w.message_files["a_SPN.msg"], std::string("A=\xC4\0b\r\n# not a comment", 22));
    EXPECT_EQ(w.find_name(hostsim::NameKind::Object, "Puerta"), 300);
    EXPECT_EQ(w.find_name(hostsim::NameKind::Object, "gone"), -1);
    EXPECT_EQ(w.find_name(hostsim::NameKind::ObjectType, "MassDriverAmmo"), 2);
    EXPECT_EQ(w.find_name(hostsim::NameKind::ObjectId, "MassDriverAmmo"), 7);
    EXPECT_EQ(w.object(300)->pos.y, -2.5f);
    EXPECT_EQ(w.object(200)->type, OBJ_PLAYER);  // a player slot brings its ship
    EXPECT_TRUE(w.object_creation_fails);

    tKAVRINModuleInit mi;
    hostsim::fill_module_init(&mi, nullptr);
    msafe_struct m{};
    m.objhandle = 300;
    reinterpret_cast<MSafe_GetValue_fp>(mi.fp[2])(MSAFE_DOOR_LOCK_STATE, &m);
    EXPECT_EQ(m.state, 1);
    // The struct still has state 1 from the get before, so the 0 below shows that the host
    // overwrites the field for a handle without an answer.
    m.objhandle = 302;
    reinterpret_cast<MSafe_GetValue_fp>(mi.fp[2])(MSAFE_DOOR_LOCK_STATE, &m);
    EXPECT_EQ(m.state, 0);
    char control = 0;
    reinterpret_cast<Obj_Value_fp>(mi.fp[61])(300, VF_GET, OBJV_CONTROL_TYPE, &control, 0);
    EXPECT_EQ(control, 1);
    EXPECT_EQ(reinterpret_cast<Scrpt_GetTriggerFace_fp>(mi.fp[101])(0), 3);
    ray_info ri;
    vector a{0, 0, 0}, b{1, 0, 0};
    EXPECT_EQ(reinterpret_cast<FVI_RayCast_fp>(mi.fp[20])(300, &a, &b, 4, 0.0f, 1, &ri), 2);
    EXPECT_EQ(ri.hit_object, 200);
    EXPECT_EQ(reinterpret_cast<FVI_RayCast_fp>(mi.fp[20])(300, &a, &b, 4, 0.0f, 1, &ri), 0);  // then nothing
    EXPECT_EQ(reinterpret_cast<Obj_Create_fp>(mi.fp[56])(2, 7, 4, &a, nullptr, -1, nullptr), -1);
}

TEST(Scenario, BadStepsAndMissingModulesStopWithAnExitCode) {
    std::string trace;
    EXPECT_EQ(run("note before\nfrobnicate 1\nnote after\n", &trace), 2);
    EXPECT_EQ(trace, "= before\n");
    EXPECT_EQ(run("object handle=x\n"), 2);
    EXPECT_EQ(run("message_file \"a.msg\" \"unterminated\n"), 2);
    EXPECT_EQ(run("message_file \"a.msg\" \"\\q\"\n"), 2);
    EXPECT_EQ(run("answer MSAFE_ROOM_WIND roomnum=1\n"), 2);  // not a get
    EXPECT_EQ(run("answer MSAFE_OBJECT_TYPE color=1\n"), 2);  // not its field
    EXPECT_EQ(run("init\n"), 2);                               // nothing loaded
    EXPECT_EQ(run("player 32 handle=5\n"), 2);                 // slots are 0..31
    EXPECT_EQ(run("module quellar1\nload\n", &trace), 3);      // no such file
    // The string held "= before" from the first run, so empty means it was replaced and the failed
    // load wrote nothing.
    EXPECT_EQ(trace, "");
}

TEST(ModuleLoader, ALibraryWithoutTheExportsIsRefused) {
    hostsim::LoadedModule m;
    EXPECT_FALSE(m.load("no-such-dir/none" + hostsim::module_file_name("x")));
    EXPECT_NE(m.error().find("cannot load"), std::string::npos) << m.error();
#if defined(_WIN32)
    // A library the system does have, so the load gets past opening the file and stops at the
    // first missing export. The Windows name has the 32-bit stdcall form: an underscore, the name,
    // then @ and 4 bytes of arguments.
    const char* system_library = "kernel32.dll";
    const char* first_export = "_InitializeDLL@4";
#else
    const char* system_library = "libm.so.6";
    const char* first_export = "InitializeDLL";
#endif
    EXPECT_FALSE(m.load(system_library));
    EXPECT_FALSE(m.loaded());
    EXPECT_NE(m.error().find(std::string("missing export ") + first_export), std::string::npos) << m.error();
}

}  // namespace
