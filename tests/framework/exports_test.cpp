// The nine exports over the small test module (ids 0..3: level script, two object
// scripts, one trigger script; three counters saved in the order 002, 000, 001).
#include <string>
#include <vector>

#include "action_counters.h"
#include "exports.h"
#include "fixture.h"
#include "message_table.h"
#include "test_module.h"
#include "trellanfuncs.h"

namespace {

// Each test starts from a reset world that knows some of the module's names and lacks others, so
// found and missing lookups are both covered. SetUp fills the init record but does not call
// InitializeDLL, which leaves a test free to look at the calls made during initialization.
// TearDown shuts the module down whatever the test did.
class Exports : public HostFixture {
protected:
    void SetUp() override {
        hostsim::reset();
        hostsim::World& w = hostsim::world();
        w.set_name(hostsim::NameKind::Door, "Door A", 70);
        w.set_name(hostsim::NameKind::Object, "Alpha", 101);
        w.set_name(hostsim::NameKind::Object, "Gamma", 103);  // "Beta" unknown
        w.set_name(hostsim::NameKind::Room, "Vault", 9);
        w.set_name(hostsim::NameKind::Trigger, "Gate 1", 0);
        w.set_name(hostsim::NameKind::Trigger, "Gate 2", 1);
        w.triggers[0] = {12, 3};
        w.triggers[1] = {12, 3};  // the same face: the lower trigger wins
        w.message_files["testmod.msg"] = "Hello=Hi there\n";
        hostsim::fill_module_init(&module_init_, "testmod.dll");
    }
    void TearDown() override { ShutdownDLL(); }

    // Throws away the calls recorded while initializing, so that a later calls() shows just what
    // the test itself caused.
    char initialize() {
        char result = InitializeDLL(&module_init_);
        hostsim::take_trace();
        return result;
    }
};

TEST_F(Exports, InitializeBindsReadsMessagesAndResolvesEveryKindInOrder) {
    // Dirtied on purpose: the zero expected further down then shows that InitializeDLL clears the
    // counters.
    ScriptActionCtr_000 = 5;
    EXPECT_EQ(InitializeDLL(&module_init_), 1);
    // The message file is read before any name is looked up. Its single line explains the one
    // File_ReadString between two File_eof calls. Each trigger takes three calls in a row, name,
    // face and room, while the other kinds take one call per name.
    EXPECT_EQ(call_names(), (std::vector<std::string>{
                                "Game_GetLanguage", "File_Open", "File_eof", "File_ReadString", "File_eof",
                                "File_Close", "Scrpt_FindDoorName", "Scrpt_FindObjectName",
                                "Scrpt_FindObjectName", "Scrpt_FindObjectName", "Scrpt_FindRoomName",
                                "Scrpt_FindRoomName", "Scrpt_FindTriggerName", "Scrpt_GetTriggerFace",
                                "Scrpt_GetTriggerRoom", "Scrpt_FindTriggerName", "Scrpt_GetTriggerFace",
                                "Scrpt_GetTriggerRoom", "Scrpt_FindSoundName", "Scrpt_FindTextureName",
                                "Scrpt_FindPathName", "Scrpt_FindMatcenName", "Scrpt_FindLevelGoalName"}));
    EXPECT_EQ(Object_handles[0], 101);
    // An unknown name gives -1 in its own place and does not shift the handles after it.
    EXPECT_EQ(Object_handles[1], -1);
    EXPECT_EQ(Object_handles[2], 103);
    EXPECT_EQ(Room_indexes[0], -1);
    EXPECT_EQ(Room_indexes[1], 9);
    EXPECT_STREQ(Message_strings[0], "Hi there");
    // A message missing from the file is bound to a placeholder text, so the pointer can still be
    // printed.
    EXPECT_STREQ(Message_strings[1], "*Message Not Found*");
    EXPECT_EQ(ScriptActionCtr_000, 0);
    EXPECT_EQ(Spew_handles[0], -1);
}

TEST_F(Exports, IllegalIdsArePrintedAndAnsweredWithoutTouchingThePointer) {
    initialize();
    // Valid ids are 0 to 3, so -1 and 4 are the nearest values outside the range on either side.
    for (int id : {-1, 4, 1000}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(CreateInstance(id), nullptr);
        DestroyInstance(id, reinterpret_cast<void*>(0x1));
        // a pointer that would fault if followed
        EXPECT_EQ(CallInstanceEvent(id, reinterpret_cast<void*>(0x1), EVT_LEVELSTART, nullptr), EVT_RESULT_CONTINUE);
        std::string line = "mprintf(0, \"SCRIPT: Illegal ID (" + std::to_string(id) + ")\\n\")";
        // One identical line for each of the three exports called. Reading the calls also empties
        // the record, so the next id starts afresh.
        EXPECT_EQ(calls(), (std::vector<std::string>{line, line, line}));
    }
}

TEST_F(Exports, InstancesAreMadeAndUnmadePerIdWithoutPrints) {
    initialize();
    for (int id = 0; id < 4; ++id) {
        void* instance = CreateInstance(id);
        ASSERT_NE(instance, nullptr);
        tKAVRINEventInfo info{};
        // An event number the scripts have no case for. The empty record checked after the loop
        // shows that the base handler, which would print, is not reached either.
        EXPECT_EQ(CallInstanceEvent(id, instance, 0x999, &info), EVT_RESULT_CONTINUE);
        DestroyInstance(id, instance);
        DestroyInstance(id, nullptr);
    }
    EXPECT_TRUE(calls().empty());
}

TEST_F(Exports, TheBaseHandlerPrintsAndContinues) {
    initialize();
    BaseScript base;
    EXPECT_EQ(base.CallEvent(EVT_COLLIDE, nullptr), EVT_RESULT_CONTINUE);
    EXPECT_EQ(calls(), std::vector<std::string>{"mprintf(0, \"BaseScript::CallEvent()\\n\")"});
}

TEST_F(Exports, ScriptLookupsAnswerFromTheResolvedTables) {
    initialize();
    int* list = nullptr;
    int* ids = nullptr;
    // The two lists run in parallel, one entry per object script and in script order, not in the
    // order of the name table: "Gamma" comes first although its name is last.
    EXPECT_EQ(GetCOScriptList(&list, &ids), 2);
    EXPECT_EQ(list[0], 103);  // id 1 serves "Gamma"
    EXPECT_EQ(list[1], 101);
    EXPECT_EQ(ids[0], 1);
    EXPECT_EQ(ids[1], 2);
    // K is the number of object scripts, here 2. Trigger ids follow the level script and the
    // object scripts, so trigger 0 gets 2 + 1 + 0 = 3.
    EXPECT_EQ(GetTriggerScriptID(12, 3), 3);  // K + 1 + 0: the lower trigger wins
    EXPECT_EQ(GetTriggerScriptID(12, 4), -1);
    // The same two numbers swapped must not match.
    EXPECT_EQ(GetTriggerScriptID(3, 12), -1);
    EXPECT_EQ(GetGOScriptID(const_cast<char*>("Door A"), 1), -1);
    EXPECT_EQ(GetGOScriptID(nullptr, 0), -1);
    EXPECT_EQ(SaveRestoreState(reinterpret_cast<void*>(0x1), 1), 0);
    EXPECT_TRUE(calls().empty());
}

TEST_F(Exports, CountersStopAt100000) {
    // Starts one below the limit, so the first step reaches it and the next three must leave it
    // alone.
    int counter = 99999;
    StepActionCounter(counter);
    EXPECT_EQ(counter, 100000);
    for (int i = 0; i < 3; ++i) StepActionCounter(counter);
    EXPECT_EQ(counter, 100000);
}

TEST_F(Exports, SaveWritesTheCountersInTheirOrderAheadOfTheLibraryBlock) {
    initialize();
    void* level = CreateInstance(0);
    tKAVRINEventInfo info{};
    // The level start comes before the values are set, because it clears counters and user
    // variables, as the end of this test shows.
    CallInstanceEvent(0, level, EVT_LEVELSTART, &info);
    // Three different values make each counter recognizable by its place on the tape: the order
    // 002, 000, 001 must read 12, 10, 11.
    ScriptActionCtr_000 = 10;
    ScriptActionCtr_001 = 11;
    ScriptActionCtr_002 = 12;
    User_vars[3] = 2.5f;
    int tape = hostsim::world().new_tape();
    info.evt_savestate.fileptr = hostsim::world().open_save_for_writing(tape);
    CallInstanceEvent(0, level, EVT_SAVESTATE, &info);
    const hostsim::Tape& saved = *hostsim::world().tape(tape);
    // Three counters, then at least the library block of 120 values.
    ASSERT_GE(saved.values.size(), 3u + 120u);
    EXPECT_EQ(hostsim::format_tape_value(saved.values[0]), "int 12");
    EXPECT_EQ(hostsim::format_tape_value(saved.values[1]), "int 10");
    EXPECT_EQ(hostsim::format_tape_value(saved.values[2]), "int 11");
    EXPECT_EQ(hostsim::format_tape_value(saved.values[3]), "int -1");  // the library block follows

    // a restore overwrites the counters; a level start clears them again
    ScriptActionCtr_000 = ScriptActionCtr_001 = ScriptActionCtr_002 = 0;
    // Cleared like the counters, so the values checked after the restore can come from nowhere but
    // the tape.
    User_vars[3] = 0.0f;
    info.evt_restorestate.fileptr = hostsim::world().open_save_for_reading(tape);
    CallInstanceEvent(0, level, EVT_RESTORESTATE, &info);
    EXPECT_EQ(ScriptActionCtr_000, 10);
    EXPECT_EQ(ScriptActionCtr_001, 11);
    EXPECT_EQ(ScriptActionCtr_002, 12);
    EXPECT_EQ(User_vars[3], 2.5f);
    CallInstanceEvent(0, level, EVT_LEVELSTART, &info);
    EXPECT_EQ(ScriptActionCtr_002, 0);
    EXPECT_EQ(User_vars[3], 0.0f);
    DestroyInstance(0, level);
}

}  // namespace
