// Library state: its reset values, the saved block's exact order and widths, a
// bit-exact round trip, tfGetPlayer's routing and the robot list.
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "fixture.h"
#include "trellanfuncs.h"

namespace {

// Each save goes to a new tape and makes it the last one; restore reads that last tape. A test
// that saves again after changing state therefore restores the newer block, not the first.
class LibraryState : public HostFixture {
protected:
    std::vector<std::string> save() {
        int tape = hostsim::world().new_tape();
        tfSave(hostsim::world().open_save_for_writing(tape));
        std::vector<std::string> values;
        for (const hostsim::TapeValue& v : hostsim::world().tape(tape)->values)
            values.push_back(hostsim::format_tape_value(v));
        last_tape = tape;
        return values;
    }
    void restore() { tfRestore(hostsim::world().open_save_for_reading(last_tape)); }
    int last_tape = 0;
};

std::vector<std::string> repeat(const std::string& value, int n) { return std::vector<std::string>(n, value); }

// Lets the expected block be written as a sum of runs. Both operands are std types, so the
// operator is found just because its callers are in this same namespace.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(LibraryState, ASaveRightAfterTheResetHoldsTheResetValuesInOrder) {
    // Set to values the reset must undo, so the test does not pass on state that was already
    // clear.
    User_vars[0] = 9.0f;
    User_flags = 7;
    tfInit();
    // The runs add up to 120 values: 50 + 10 + 25 + 20 + 1 + 1 + 1 + 12. The closing 12 floats are
    // the clipboard's position, 3, and orientation, 9. tfInit does not touch the clipboard, so
    // this expects it to be empty beforehand.
    std::vector<std::string> expected = repeat("int -1", 50) + repeat("int -1", 10) + repeat("float 0", 25) +
                                        repeat("int -1", 20) + repeat("int 0", 1) + repeat("byte 0", 1) +
                                        repeat("int 0", 1) + repeat("float 0", 12);
    EXPECT_EQ(save(), expected);
}

TEST_F(LibraryState, TheResetLeavesClipboardCinematicAndRobotListAlone) {
    PositionClipboard[0].has_pos = true;
    PositionClipboard[0].room = 4;
    ccinematic.being_made = true;
    tKillObjectItem item{1, 0, 55};
    KillRobotList.add(&item);
    tfInit();
    EXPECT_TRUE(PositionClipboard[0].has_pos);
    EXPECT_EQ(PositionClipboard[0].room, 4);
    EXPECT_TRUE(ccinematic.being_made);
    ASSERT_NE(KillRobotList.list, nullptr);
    // The reset left these alone, so the test must undo them itself; they are globals and would
    // otherwise leak into later tests, such as one expecting an empty clipboard in the saved
    // block.
    KillRobotList.clear();
    ccinematic.being_made = false;
    PositionClipboard[0] = cPositionClipboard{};
}

TEST_F(LibraryState, SaveAndRestoreGiveBackEveryValueBitForBit) {
    tfInit();
    // Values that a conversion through text or a careless comparison would lose: negative zero,
    // the smallest denormal, a NaN, an infinity, the top of the float range and a fraction with no
    // exact binary form.
    const float odd[] = {-0.0f, std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::quiet_NaN(),
                         -std::numeric_limits<float>::infinity(), 3.4028235e38f, 0.1f};
    // The first six entries hold the list unchanged; later ones are scaled by their index, so that
    // entry 11 is 0.1 times 11. Scaling the largest value overflows to infinity, which must
    // survive the trip as well.
    for (int i = 0; i < MAX_USER_VARS; ++i) User_vars[i] = odd[i % 6] * (i < 6 ? 1.0f : float(i));
    for (int i = 0; i < MAX_SPEW_HANDLES; ++i) Spew_handles[i] = i * 3 - 7;
    // Each table gets its own run of numbers, so values stored in the wrong table or at the wrong
    // index show up.
    for (int i = 0; i < MAX_SOUND_HANDLES; ++i) Sound_handles[i] = 1000 + i;
    for (int i = 0; i < MAX_SAVED_OBJECT_HANDLES; ++i) Saved_object_handles[i] = -100 - i;
    // Sets the highest and the lowest bit, which makes the int negative and shows that neither end
    // is cut off.
    User_flags = int(0x80000001u);
    PositionClipboard[0].has_pos = true;
    PositionClipboard[0].room = -3;
    PositionClipboard[0].pos = {1.5f, -2.25f, 1e-7f};
    PositionClipboard[0].orient = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};

    float vars[MAX_USER_VARS];
    int spews[MAX_SPEW_HANDLES];
    memcpy(vars, User_vars, sizeof(vars));
    memcpy(spews, Spew_handles, sizeof(spews));
    std::vector<std::string> first = save();
    // the orientation goes out forward, up, right
    EXPECT_EQ(std::vector<std::string>(first.end() - 9, first.end()),
              (std::vector<std::string>{"float 7", "float 8", "float 9", "float 4", "float 5", "float 6", "float 1",
                                        "float 2", "float 3"}));

    tfInit();
    PositionClipboard[0] = cPositionClipboard{};
    restore();
    // Compared as bytes because a NaN never equals itself and -0.0 equals 0.0, so == would fail on
    // the first and miss a lost sign on the second.
    EXPECT_EQ(memcmp(vars, User_vars, sizeof(vars)), 0);
    EXPECT_EQ(memcmp(spews, Spew_handles, sizeof(spews)), 0);
    EXPECT_EQ(User_flags, int(0x80000001u));
    EXPECT_TRUE(PositionClipboard[0].has_pos);
    EXPECT_EQ(PositionClipboard[0].orient.fvec.z, 9.0f);
    // Saving again and comparing the whole block also covers the tables not checked one by one
    // above, such as the sound and saved object handles.
    EXPECT_EQ(save(), first);
    PositionClipboard[0] = cPositionClipboard{};
}

TEST_F(LibraryState, AnyNonzeroClipboardByteReadsAsAPosition) {
    tfInit();
    std::vector<std::string> written = save();
    hostsim::Tape& tape = *hostsim::world().tape(last_tape);
    // Index 106 follows from the runs ahead of it: 50 + 10 + 25 + 20 + 1, counted from zero. A
    // change to the block's layout must change this number too.
    tape.values[106].bits = 0x7f;  // the has_pos byte
    restore();
    EXPECT_TRUE(PositionClipboard[0].has_pos);
    // The value was turned into a bool on reading, so it goes back out as 1, not as the 0x7f that
    // was read.
    EXPECT_EQ(save()[106], "byte 1");
    PositionClipboard[0] = cPositionClipboard{};
}

struct PlayerCase {
    const char* what;
    int type;          // of handle 10
    int parent_type;   // of its parent, handle 20 (-1: no such object)
    int expected;
    bool prints;
};

TEST_F(LibraryState, TfGetPlayerFindsThePlayerBehindAnObject) {
    const PlayerCase cases[] = {
        {"a player", OBJ_PLAYER, -1, 10, false},
        {"first alternative player type", OBJ_PLAYER_ALT1, -1, 10, false},
        {"second alternative player type", OBJ_PLAYER_ALT2, -1, 10, false},
        {"a player's weapon", OBJ_WEAPON, OBJ_PLAYER, 20, false},
        {"a weapon of the second alternative player type", OBJ_WEAPON, OBJ_PLAYER_ALT2, 20, false},
        {"a robot's weapon", OBJ_WEAPON, 2, 10, true},
        {"an orphan weapon", OBJ_WEAPON, -1, 10, true},
        {"a robot", 2, -1, 10, true},
    };
    for (const PlayerCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Handles 10 and 20 are used again in each case, so the objects of the case before must go
        // first.
        hostsim::reset();
        hostsim::WorldObject& o = hostsim::world().add_object(10);
        o.type = c.type;
        // The parent handle is set even when no object 20 is added; that is what makes the orphan
        // weapon an orphan.
        o.parent = 20;
        if (c.parent_type >= 0) hostsim::world().add_object(20).type = c.parent_type;
        EXPECT_EQ(tfGetPlayer(10), c.expected);
        std::vector<std::string> lines = calls();
        // The complaint, when there is one, is the last call recorded; the calls before it are the
        // lookups.
        bool printed = !lines.empty() && lines.back().rfind("mprintf(", 0) == 0;
        EXPECT_EQ(printed, c.prints);
        if (c.prints) {
            EXPECT_NE(lines.back().find("---------------------NOT A PLAYER OR PLAYER WEAPON!!!!!!!!!-------------\\n"),
                      std::string::npos);
        }
    }
    hostsim::reset();
    EXPECT_EQ(tfGetPlayer(77), 77);  // names no object: type -1
    EXPECT_EQ(calls().size(), 2u);
}

TEST_F(LibraryState, TheRobotListKeepsEveryExceptionInInsertionOrder) {
    for (int i = 0; i < 1000; ++i) {
        // Type, id and handle follow three different patterns, so a node with mixed-up or repeated
        // fields is caught.
        tKillObjectItem item{ubyte(i % 2), i, 5000 + i};
        KillRobotList.add(&item);
    }
    int n = 0;
    for (tKillRobotListNode* node = KillRobotList.list; node != nullptr; node = node->next, ++n) {
        EXPECT_EQ(node->item.id, n);
        EXPECT_EQ(node->item.objhandle, 5000 + n);
        EXPECT_EQ(node->item.info_type, n % 2);
    }
    // Without this count, a list that stopped early would pass, since the loop checks just the
    // nodes it meets.
    EXPECT_EQ(n, 1000);
    KillRobotList.clear();
    EXPECT_EQ(KillRobotList.list, nullptr);
}

}  // namespace
