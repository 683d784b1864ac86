/*
 * Drives the recording host through the function table it fills and compares the lines it records
 * with the expected text. A test sets up the shared world, calls slots by number, and then looks
 * at the returned values, the world and the trace. Taking the trace also empties it, so a second
 * comparison in the same test sees just the later calls. The slot numbers and the exact wording of
 * the lines are what the tests rely on.
 */
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host_function_table.h"
#include "kavrin_values.h"
#include "recording_host.h"
#include "service_operations.h"

namespace {

// Calls go through the filled table, as a module's would.
class RecordingHost : public ::testing::Test {
protected:
    // The world and the trace outlive a test, so they are reset before the table is filled.
    void SetUp() override {
        hostsim::reset();
        hostsim::fill_module_init(&mi, "levels\\test.dll");
    }
    // The table holds untyped pointers, and the cast is not checked. F must be the signature of
    // the function in slot i, or the call is undefined behaviour.
    template <typename F>
    F slot(int i) {
        return reinterpret_cast<F>(mi.fp[i]);
    }
    tKAVRINModuleInit mi;
};

// An operation lists its fields as words separated by blanks, and a word may carry a condition
// after "?". A word of the form "lifetime?state=1" has two names to check, lifetime and state. A
// misspelt name would otherwise show up just when that operation is called.
TEST_F(RecordingHost, EveryOperationNamesOnlyRealFields) {
    for (const hostsim::ServiceOperation& op : hostsim::service_operations()) {
        for (const char* list : {op.call_in, op.call_out, op.get_in, op.get_out}) {
            std::string s = list;
            size_t p = 0;
            while (p < s.size()) {
                size_t e = s.find(' ', p);
                if (e == std::string::npos) e = s.size();
                std::string token = s.substr(p, e - p);
                size_t q = token.find('?');
                // Without a "?" q is npos, and substr then takes the whole word.
                EXPECT_NE(hostsim::find_service_field(token.substr(0, q)), nullptr) << op.name << ": " << token;
                if (q != std::string::npos) {
                    std::string cond = token.substr(q + 1);
                    EXPECT_NE(hostsim::find_service_field(cond.substr(0, cond.find('='))), nullptr) << op.name;
                }
                p = e + 1;
            }
        }
        // An operation that can be neither called nor read would be a dead entry in the table.
        EXPECT_TRUE(op.call || op.get) << op.name;
    }
}

TEST_F(RecordingHost, UnboundAndUncalledSlotsRecordAnUnexpectedCall) {
    EXPECT_EQ(slot<Obj_CallEvent_fp>(3)(), false);
    EXPECT_EQ(slot<int (*)()>(200)(), 0);
    EXPECT_EQ(slot<AI_FindHidePos_fp>(26)().x, 0.0f);
    EXPECT_EQ(hostsim::take_trace(),
              "UNEXPECTED Obj_CallEvent (slot 3)\n"
              "UNEXPECTED slot 200\n"
              "UNEXPECTED AI_FindHidePos (slot 26)\n");
    EXPECT_STREQ(mi.script_identifier, "levels\\test.dll");
}

TEST_F(RecordingHost, CallDecodesTheFieldsItsOperationReads) {
    msafe_struct m;
    memset(&m, 0x5a, sizeof m);  // what the caller does not fill must not show
    m.objhandle = 101;
    m.gunpoint = -2;
    m.effect_type = 7;
    m.mass = 0;
    m.drag = 0.05f;
    m.phys_info = 0;
    m.is_real = 1;
    m.lifetime = -1;
    m.interval = 0.15f;
    m.longevity = 1;
    m.size = 10;
    m.speed = 40;
    m.random = 22;
    slot<MSafe_CallFunction_fp>(1)(MSAFE_OBJECT_START_SPEW, &m);
    // The host writes the new id into the caller's struct, counting up from 1 in a fresh world.
    EXPECT_EQ(m.id, 1);
    slot<MSafe_CallFunction_fp>(1)(MSAFE_OBJECT_START_SPEW, &m);
    EXPECT_EQ(m.id, 2);
    std::string t = hostsim::take_trace();
    // Just the first line is compared. It ends with the id the host gave back, and a field outside
    // the operation's list would appear here with its 0x5a filling.
    EXPECT_EQ(t.substr(0, t.find('\n')),
              "MSafe_CallFunction(MSAFE_OBJECT_START_SPEW {objhandle=101, gunpoint=-2, effect_type=7, mass=0, "
              "drag=0.05, phys_info=0, is_real=1, lifetime=-1, interval=0.15, longevity=1, size=10, speed=40, "
              "random=22}) -> {id=1}");

    // Fields that depend on state or flags.
    memset(&m, 0x5a, sizeof m);
    m.state = 0;
    // With state 0 the lifetime is left out of the line, although the struct holds a value there.
    // With state 1 it is shown.
    slot<MSafe_CallFunction_fp>(1)(MSAFE_OBJECT_CLOAK_ALL_PLAYERS, &m);
    m.state = 1;
    m.lifetime = 5;
    slot<MSafe_CallFunction_fp>(1)(MSAFE_OBJECT_CLOAK_ALL_PLAYERS, &m);
    strcpy(m.message, "Hallo \"du\"\n");
    // The line shows this as 0xff00, since hex values are written without leading zeros.
    m.color = 0x00ff00;
    m.state = 0;
    slot<MSafe_CallFunction_fp>(1)(MSAFE_MISC_HUD_MESSAGE, &m);
    // A null struct is recorded as null. The two calls after it, an unknown code and a get on an
    // operation that has none, leave an ERROR line and the test goes on.
    slot<MSafe_CallFunction_fp>(1)(MSAFE_MISC_CLOSE_POPUP, nullptr);
    slot<MSafe_CallFunction_fp>(1)(999, &m);
    slot<MSafe_GetValue_fp>(2)(MSAFE_ROOM_WIND, &m);
    EXPECT_EQ(hostsim::take_trace(),
              "MSafe_CallFunction(MSAFE_OBJECT_CLOAK_ALL_PLAYERS {state=0})\n"
              "MSafe_CallFunction(MSAFE_OBJECT_CLOAK_ALL_PLAYERS {state=1, lifetime=5})\n"
              "MSafe_CallFunction(MSAFE_MISC_HUD_MESSAGE {message=\"Hallo \\\"du\\\"\\n\", color=0xff00, state=0})\n"
              "MSafe_CallFunction(MSAFE_MISC_CLOSE_POPUP, null)\n"
              "MSafe_CallFunction(code 999) ERROR: unknown operation\n"
              "MSafe_GetValue(MSAFE_ROOM_WIND) ERROR: not a get operation\n");
}

// The flags decide which fields count. With 1 the bolt is given by g1 and g2, and with 0 by
// ithandle and pos2. The struct is zeroed, so an unset pos2 reads (0, 0, 0) when it is shown.
TEST_F(RecordingHost, LightningBoltFieldsFollowFlags) {
    msafe_struct m;
    memset(&m, 0, sizeof m);
    m.flags = 1;
    m.objhandle = 7;
    m.g1 = 1;
    m.g2 = 2;
    slot<MSafe_CallFunction_fp>(1)(MSAFE_WEATHER_LIGHTNING_BOLT, &m);
    m.flags = 0;
    m.ithandle = 8;
    slot<MSafe_CallFunction_fp>(1)(MSAFE_WEATHER_LIGHTNING_BOLT, &m);
    std::string t = hostsim::take_trace();
    std::string first = t.substr(0, t.find('\n'));
    // The first line's own line end stays at the front of this rest, which does no harm to the
    // searches below.
    std::string second = t.substr(first.size() + 1);
    EXPECT_NE(first.find("g1=1, g2=2"), std::string::npos) << first;
    EXPECT_EQ(first.find("ithandle"), std::string::npos) << first;
    EXPECT_EQ(first.find("pos2"), std::string::npos) << first;
    EXPECT_NE(second.find("ithandle=8"), std::string::npos) << second;
    EXPECT_NE(second.find("pos2=(0, 0, 0)"), std::string::npos) << second;
    EXPECT_EQ(second.find("g1="), std::string::npos) << second;
}

TEST_F(RecordingHost, GetsAnswerFromTheWorld) {
    hostsim::World& w = hostsim::world();
    hostsim::WorldObject& ship = w.add_object(200);
    ship.type = OBJ_PLAYER;
    ship.room = 12;
    ship.pos = vector{1, 2, 3};
    // Links player slot 0 to the ship's handle. Slot 5 has no such entry, so asking for it gives
    // -1.
    w.players[0] = 200;
    w.add_object(210).parent = 200;  // a shot fired by the ship

    msafe_struct m;
    // The filling makes sure that a right answer was written by the host and was not there by
    // chance.
    memset(&m, 0x5a, sizeof m);
    m.objhandle = 200;
    slot<MSafe_GetValue_fp>(2)(MSAFE_OBJECT_TYPE, &m);
    EXPECT_EQ(m.type, OBJ_PLAYER);
    m.objhandle = 999;
    slot<MSafe_GetValue_fp>(2)(MSAFE_OBJECT_TYPE, &m);
    EXPECT_EQ(m.type, -1);
    m.objhandle = 210;
    slot<MSafe_GetValue_fp>(2)(MSAFE_OBJECT_PARENT, &m);  // objhandle is key and answer
    EXPECT_EQ(int(m.objhandle), 200);
    m.slot = 0;
    slot<MSafe_GetValue_fp>(2)(MSAFE_OBJECT_PLAYER_HANDLE, &m);
    EXPECT_EQ(int(m.objhandle), 200);
    m.slot = 5;
    slot<MSafe_GetValue_fp>(2)(MSAFE_OBJECT_PLAYER_HANDLE, &m);
    EXPECT_EQ(int(m.objhandle), -1);

    // A call of a call-and-get operation is what a later get with that key answers.
    m.objhandle = 300;
    m.state = 1;
    slot<MSafe_CallFunction_fp>(1)(MSAFE_DOOR_LOCK_STATE, &m);
    // Cleared so that the 1 read back must come from the world. For door 301 it is the other way
    // round: state still holds 1, and the host has to write the 0 of a door nobody has set.
    m.state = 0;
    slot<MSafe_GetValue_fp>(2)(MSAFE_DOOR_LOCK_STATE, &m);
    EXPECT_EQ(m.state, 1);
    m.objhandle = 301;
    slot<MSafe_GetValue_fp>(2)(MSAFE_DOOR_LOCK_STATE, &m);
    EXPECT_EQ(m.state, 0);

    int type = 0;
    slot<Obj_Value_fp>(61)(200, VF_GET, OBJV_TYPE, &type, 0);
    EXPECT_EQ(type, OBJ_PLAYER);
    // For an unknown object this call answers OBJ_NONE, recorded as 255, where MSafe_GetValue
    // above answered -1.
    slot<Obj_Value_fp>(61)(4711, VF_GET, OBJV_TYPE, &type, 0);
    EXPECT_EQ(type, OBJ_NONE);
    int flags = OF_SCRIPTED_DEATH;
    // Setting flags records the value in hex, 0x800000 for this one, unlike the plain numbers of
    // the other calls.
    slot<Obj_Value_fp>(61)(200, VF_SET_FLAGS, OBJV_FLAGS, &flags, 0);
    vector pos{};
    slot<Obj_Value_fp>(61)(200, VF_GET, OBJV_POS, &pos, 0);
    // The parameter is a pointer to non-const data, hence the cast on the literal. The completion
    // message code makes the host record it as text.
    slot<LGoal_Value_fp>(115)(VF_SET, LGV_COMPLETION_MESSAGE, const_cast<char*>("Fertig!"), 2, -1);
    float speed = 30;
    slot<AI_Value_fp>(30)(200, VF_SET, AIV_MAX_SPEED, &speed);
    // Cleared so that the 30 below is the value the host stored.
    speed = 0;
    slot<AI_Value_fp>(30)(200, VF_GET, AIV_MAX_SPEED, &speed);
    EXPECT_EQ(speed, 30.0f);

    std::string t = hostsim::take_trace();
    EXPECT_NE(t.find("MSafe_GetValue(MSAFE_OBJECT_TYPE {objhandle=999}) -> {type=-1}\n"), std::string::npos) << t;
    EXPECT_NE(t.find("MSafe_GetValue(MSAFE_OBJECT_PLAYER_HANDLE {slot=5}) -> {objhandle=-1}\n"), std::string::npos);
    EXPECT_NE(t.find("Obj_Value(4711, VF_GET, OBJV_TYPE, 0) -> 255\n"), std::string::npos) << t;
    EXPECT_NE(t.find("Obj_Value(200, VF_SET_FLAGS, OBJV_FLAGS, 0x800000, 0)\n"), std::string::npos) << t;
    EXPECT_NE(t.find("Obj_Value(200, VF_GET, OBJV_POS, 0) -> (1, 2, 3)\n"), std::string::npos) << t;
    EXPECT_NE(t.find("LGoal_Value(VF_SET, LGV_COMPLETION_MESSAGE, \"Fertig!\", 2, -1)\n"), std::string::npos) << t;
    EXPECT_NE(t.find("AI_Value(200, VF_GET, AIV_MAX_SPEED) -> 30\n"), std::string::npos) << t;
}

// A name belongs to one kind of thing. "MassDriverAmmo" is registered as an object type, so
// Obj_FindType finds it and Obj_FindID does not. Trigger 3 was given no room and also answers -1.
TEST_F(RecordingHost, UnknownNamesAnswerMinusOne) {
    hostsim::World& w = hostsim::world();
    w.set_name(hostsim::NameKind::Object, "steam2", 101);
    w.set_name(hostsim::NameKind::Room, "Blue Wind Tunnel 1", 5);
    w.set_name(hostsim::NameKind::ObjectType, "MassDriverAmmo", 2);
    EXPECT_EQ(slot<Scrpt_FindObjectName_fp>(99)("steam2"), 101);
    EXPECT_EQ(slot<Scrpt_FindObjectName_fp>(99)("water"), -1);
    EXPECT_EQ(slot<Scrpt_FindRoomName_fp>(97)("Blue Wind Tunnel 1"), 5);
    EXPECT_EQ(slot<Scrpt_FindRoomName_fp>(97)("steam2"), -1);  // names are per kind
    EXPECT_EQ(slot<Obj_FindType_fp>(114)("MassDriverAmmo"), 2);
    EXPECT_EQ(slot<Obj_FindID_fp>(6)("MassDriverAmmo"), -1);
    EXPECT_EQ(slot<Scrpt_GetTriggerRoom_fp>(100)(3), -1);
    EXPECT_EQ(hostsim::take_trace(),
              "Scrpt_FindObjectName(\"steam2\") -> 101\n"
              "Scrpt_FindObjectName(\"water\") -> -1\n"
              "Scrpt_FindRoomName(\"Blue Wind Tunnel 1\") -> 5\n"
              "Scrpt_FindRoomName(\"steam2\") -> -1\n"
              "Obj_FindType(\"MassDriverAmmo\") -> 2\n"
              "Obj_FindID(\"MassDriverAmmo\") -> -1\n"
              "Scrpt_GetTriggerRoom(3) -> -1\n");
}

// A tape remembers the type of each value as well as its bits, so reads must repeat the order and
// types of the writes. A read that does not fit gives 0 and an ERROR line instead of reinterpreted
// bytes.
TEST_F(RecordingHost, TapeRoundTripAndMismatch) {
    hostsim::World& w = hostsim::world();
    int tape = w.new_tape();
    void* out = w.open_save_for_writing(tape);
    slot<File_WriteInt_fp>(46)(100000, out);
    slot<File_WriteByte_fp>(48)(char(-3), out);
    slot<File_WriteFloat_fp>(49)(0.05f, out);
    void* in = w.open_save_for_reading(tape);
    EXPECT_EQ(slot<File_ReadInt_fp>(38)(in), 100000);
    EXPECT_EQ(slot<File_ReadByte_fp>(40)(in), -3);
    EXPECT_EQ(slot<File_ReadFloat_fp>(41)(in), 0.05f);
    EXPECT_EQ(slot<File_ReadInt_fp>(38)(in), 0);  // past the end
    // Opening the tape again starts at value 1, the int 100000, so reading a byte there is a
    // mismatch.
    void* again = w.open_save_for_reading(tape);
    EXPECT_EQ(slot<File_ReadByte_fp>(40)(again), 0);  // an int was written first
    slot<File_WriteInt_fp>(46)(1, again);              // not open for writing
    EXPECT_EQ(hostsim::take_trace(),
              "File_WriteInt(100000, save#1)\n"
              "File_WriteByte(-3, save#1)\n"
              "File_WriteFloat(0.05, save#1)\n"
              "File_ReadInt(save#1) -> 100000\n"
              "File_ReadByte(save#1) -> -3\n"
              "File_ReadFloat(save#1) -> 0.05\n"
              "File_ReadInt(save#1) -> 0 ERROR: read past the end of the tape (3 values)\n"
              "File_ReadByte(save#1) -> 0 ERROR: value 1 is int 100000, read as byte\n"
              "File_WriteInt(1, save#1) ERROR: not a save being written\n");
    ASSERT_EQ(w.tape(tape)->values.size(), 3u);
    // A copy by value, so the changes below leave the world's tape alone.
    hostsim::Tape copy = *w.tape(tape);
    EXPECT_EQ(hostsim::first_tape_difference(*w.tape(tape), copy), "");
    // Flipping the lowest bit gives a neighbouring float that prints the same, hence "0.05 vs
    // 0.05". The comparison therefore has to use the bits and not the text.
    copy.values[2].bits ^= 1;
    EXPECT_EQ(hostsim::first_tape_difference(*w.tape(tape), copy), "value 3: float 0.05 vs float 0.05");
    // This removes the altered value. The two that remain are equal, so the length is the first
    // difference.
    copy.values.pop_back();
    EXPECT_EQ(hostsim::first_tape_difference(*w.tape(tape), copy), "lengths 3 vs 2");
}

// Quiet, a save's values reach the tape with no line, a failing file call still makes
// its line, and every line goes into the digest instead of the trace: two runs with the
// same lines have the same digest, and one line different changes it.
TEST_F(RecordingHost, QuietModeDigestsLinesAndKeepsTheTape) {
    // each run in a fresh world, so that the tape is save#1 in every line (a reset
    // starts plain, so the mode is set after it)
    auto run = [&](int value, int draw, bool digest) {
        hostsim::reset();
        hostsim::set_trace_digest(digest);
        hostsim::World& w = hostsim::world();
        // The tape belongs to the world, and the next run's reset discards it. The lambda
        // therefore returns a copy of the values.
        int tape = w.new_tape();
        void* out = w.open_save_for_writing(tape);
        slot<File_WriteInt_fp>(46)(value, out);
        slot<File_WriteFloat_fp>(49)(0.5f, out);
        void* in = w.open_save_for_reading(tape);
        EXPECT_EQ(slot<File_ReadInt_fp>(38)(in), value);
        // The second value is the float 0.5, so this read fails on purpose and leaves the one file
        // line that quiet mode still records.
        EXPECT_EQ(slot<File_ReadInt_fp>(38)(in), 0);  // a float was written: a failing call
        hostsim::trace_line("rand() -> " + std::to_string(draw));
        hostsim::trace_line("UNEXPECTED Obj_Foo (slot 200)");
        return w.tape(tape)->values;
    };
    const std::vector<hostsim::TapeValue> tape = run(5, 7, true);
    const hostsim::CallDigest a = hostsim::take_digest();
    // Saving 6 instead of 5 changes the tape but no recorded line, so the hash has to stay the
    // same. The next run changes the draw from 7 to 8, which does change a line.
    run(6, 7, true);  // another value saved: the tape differs, no line does
    const hostsim::CallDigest same = hostsim::take_digest();
    run(5, 8, true);
    const hostsim::CallDigest other = hostsim::take_digest();
    // In quiet mode the three runs put nothing into the trace.
    EXPECT_EQ(hostsim::take_trace(), "");
    EXPECT_EQ(a.lines, 3);  // the failing read, the draw, the unexpected call
    EXPECT_EQ(a.draws, 1);
    EXPECT_TRUE(a.unexpected);
    EXPECT_EQ(a.hash, same.hash);
    EXPECT_NE(a.hash, other.hash);
    ASSERT_EQ(tape.size(), 2u);
    EXPECT_EQ(tape[0].bits, 5u);
    // loud again: the same calls write their lines
    run(5, 7, false);
    EXPECT_NE(hostsim::take_trace().find("File_WriteInt(5, save#1)\n"), std::string::npos);
}

// The host gives out lines without their ends, both "\r\n" and "\n", and cuts a long line at the
// size asked for: 1500 characters arrive as 1024 and 476. With the other three lines that makes
// five pieces.
TEST_F(RecordingHost, MessageFileLinesArriveInPiecesOfBufsize) {
    std::string long_line(1500, 'x');
    long_line[0] = 'A';
    std::string contents = "Welcome=Hallo\r\n" + long_line + "\n" + std::string("N\0ul=\x80\xff", 7) + "\nlast";
    hostsim::world().message_files["test.msg"] = contents;
    EXPECT_EQ(slot<File_Open_fp>(75)("missing.msg", "rt"), nullptr);
    void* f = slot<File_Open_fp>(75)("test.msg", "rt");
    ASSERT_NE(f, nullptr);
    // One more than the 1024 asked for, because the host adds a terminator after the text.
    char buf[1025];
    std::string lines;
    int pieces = 0;
    while (!slot<File_eof_fp>(78)(f)) {
        int n = slot<File_ReadString_fp>(43)(buf, 1024, f);
        ASSERT_LE(n, 1024);
        ASSERT_EQ(buf[n], '\0');
        // The returned count is used because one line contains a zero byte, where a plain C string
        // would end early.
        lines += std::string(buf, n) + "|";
        ++pieces;
        // Stops the loop if the end of the file is never reported.
        ASSERT_LT(pieces, 10);
    }
    slot<File_Close_fp>(76)(f);
    EXPECT_EQ(lines, "Welcome=Hallo|" + long_line.substr(0, 1024) + "|" + long_line.substr(1024) + "|" +
                         std::string("N\0ul=\x80\xff", 7) + "|last|");
    std::string t = hostsim::take_trace();
    EXPECT_EQ(t.substr(0, t.find('\n')), "File_Open(\"missing.msg\", \"rt\") -> null");
    EXPECT_NE(t.find("File_ReadString(1024, msgfile \"test.msg\") -> 7 \"N\\x00ul=\\x80\\xFF\"\n"), std::string::npos)
        << t;
    EXPECT_NE(t.find("File_Close(msgfile \"test.msg\")\n"), std::string::npos);

    // A line of exactly bufsize characters takes its line end with it.
    hostsim::world().message_files["exact.msg"] = "abcd\nef";
    void* g = slot<File_Open_fp>(75)("exact.msg", "rt");
    // If the line end stayed behind, the next read would give an empty line instead of "ef".
    EXPECT_EQ(slot<File_ReadString_fp>(43)(buf, 4, g), 4);
    EXPECT_EQ(slot<File_ReadString_fp>(43)(buf, 4, g), 2);
    EXPECT_STREQ(buf, "ef");
}

// mprintf is recorded with its arguments already put into the format, so the line holds (-1) and
// not (%d). AI_AddGoal takes a variable argument list whose meaning depends on the goal type, and
// the host returns the slot number it was given.
TEST_F(RecordingHost, DebugTextAndGoalArgumentsAreDecoded) {
    slot<mprintf_fp>(0)(0, "SCRIPT: Illegal ID (%d) %s\n", -1, "\xc4rger");
    vector dest{1, 2, 3};
    slot<AI_AddGoal_fp>(28)(101, AIG_GOTO_POSITION, 3, 1.0f, -1, 0x100, &dest, 7);
    // The radius is a double, which is also what a float turns into when passed through a variable
    // argument list.
    slot<AI_AddGoal_fp>(28)(101, AIG_ATTACH_TO_OBJECT, 1, 1.0f, 5, AIGF_LAND_ON_OBJECT, 200, 0, -1, 2.5, 1, 1);
    slot<AI_AddGoal_fp>(28)(101, AIG_FOLLOW_PATH, 0, 1.0f, 6, 0, 4, 0, 9, 2);
    // For a goal type the host does not know, it records just the fixed arguments, since the
    // number and types of the others cannot be told.
    slot<AI_AddGoal_fp>(28)(101, 77, 0, 1.0f, 6, 0);
    EXPECT_EQ(hostsim::take_trace(),
              "mprintf(0, \"SCRIPT: Illegal ID (-1) \\xC4rger\\n\")\n"
              "AI_AddGoal(101, AIG_GOTO_POSITION, pos (1, 2, 3), room 7, slot 3, influence 1, guid -1, flags 0x100) -> 3\n"
              "AI_AddGoal(101, AIG_ATTACH_TO_OBJECT, handle 200, own ap 0, other ap -1, radius 2.5, aligned 1, "
              "radius form 1, slot 1, influence 1, guid 5, flags 0x4000000) -> 1\n"
              "AI_AddGoal(101, AIG_FOLLOW_PATH, path 4, first 0, last 9, start 2, slot 0, influence 1, guid 6, "
              "flags 0x0) -> 0\n"
              "AI_AddGoal(101, goal type 77, slot 0, influence 1, guid 6, flags 0x0) -> 0\n");
}

}  // namespace
