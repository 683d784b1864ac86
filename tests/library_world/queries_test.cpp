// Queries other than sight: what each reads from the host, how it turns the answer
// into a result, the index checks on library state, and the arithmetic and random
// helpers. Random tests compare with rand() drawn again in the test, because the two
// C runtimes' sequences differ.
#include <algorithm>
#include <cfloat>
#include <climits>
#include <cstdlib>
#include <functional>

#include "world_fixture.h"

namespace {

using hostsim::Accessor;
using wtest::WorldTest;

// An object type number; it shows up as type=2 in the expected traces, so changing it means
// changing them as well.
const int ROBOT = 2;

// A small world shared by the object tests: one object of each of the three player types, a robot,
// and weapons whose parents cover each case the ownership queries must tell apart. Handle 99 is
// deliberately left without an object, both as a parent and as a handle to ask about.
class ObjectQueries : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        object(20, OBJ_PLAYER);
        object(21, OBJ_PLAYER_ALT1);
        object(22, OBJ_PLAYER_ALT2);
        object(30, ROBOT);
        object(40, OBJ_WEAPON).parent = 20;  // a player's shot
        object(41, OBJ_WEAPON).parent = 30;  // a robot's shot
        object(42, OBJ_WEAPON).parent = 99;  // its parent is gone
        object(43, OBJ_WEAPON).parent = 21;  // shots of the alternative player types
        object(44, OBJ_WEAPON).parent = 22;
    }
};

// One row holds a handle and the expected answer of each of the four yes-or-no queries. The last
// column is true when either of the two before it is.
struct TypeCase {
    int handle;
    bool exists, is_player, is_player_weapon, is_player_or_weapon;
};

// Only OBJ_PLAYER counts as a player. Objects 21 and 22 have the alternative types and fail, and
// so do their shots 43 and 44. Shot 42 exists, but its parent does not, so it belongs to no
// player.
TEST_F(ObjectQueries, TypeQueriesAcceptOnlyThePlainPlayerType) {
    const TypeCase cases[] = {
        {20, true, true, false, true},    {21, true, false, false, false}, {22, true, false, false, false},
        {30, true, false, false, false},  {40, true, false, true, true},   {41, true, false, false, false},
        {42, true, false, false, false},  {43, true, false, false, false}, {44, true, false, false, false},
        {99, false, false, false, false},
    };
    for (const TypeCase& c : cases) {
        // Adds the handle to the message of each failed check in this round, since the checks
        // themselves do not name it.
        SCOPED_TRACE(c.handle);
        EXPECT_EQ(qObjExists(c.handle), c.exists);
        EXPECT_EQ(qObjIsPlayer(c.handle), c.is_player);
        EXPECT_EQ(qObjIsPlayerWeapon(c.handle), c.is_player_weapon);
        EXPECT_EQ(qObjIsPlayerOrPlayerWeapon(c.handle), c.is_player_or_weapon);
    }
    // A missing object has type -1, and the alternative player types are reported as they are, not
    // folded into OBJ_PLAYER.
    EXPECT_EQ(qObjType(99), -1);
    EXPECT_EQ(qObjType(21), OBJ_PLAYER_ALT1);
    EXPECT_TRUE(qObjIsType(30, ROBOT));
    EXPECT_FALSE(qObjIsType(30, OBJ_PLAYER));
}

TEST_F(ObjectQueries, PlayerWeaponReadsTheParentsTypeThroughTheAnsweredHandle) {
    // Throws away whatever was recorded so far, so that the next comparison covers one query
    // alone.
    trace();
    EXPECT_FALSE(qObjIsPlayerOrPlayerWeapon(41));
    // Three reads in order: 41 is a weapon (type 5), its parent is 30, and 30 has type 2, which is
    // not a player. The handle answered by the second read is the one asked about in the third.
    EXPECT_EQ(trace(), lines({"MSafe_GetValue(MSAFE_OBJECT_TYPE {objhandle=41}) -> {type=5}",
                              "MSafe_GetValue(MSAFE_OBJECT_PARENT {objhandle=41}) -> {objhandle=30}",
                              "MSafe_GetValue(MSAFE_OBJECT_TYPE {objhandle=30}) -> {type=2}"}));
    // a non-weapon asks nothing more
    EXPECT_FALSE(qObjIsPlayerWeapon(30));
    EXPECT_EQ(trace(), lines({"MSafe_GetValue(MSAFE_OBJECT_TYPE {objhandle=30}) -> {type=2}"}));
}

TEST_F(ObjectQueries, ValueQueriesAnswerTheHostsField) {
    hostsim::WorldObject& o = *world().object(30);
    o.shields = 75.5f;
    o.shields_original = 100.0f;
    o.energy = 12.25f;
    o.damage_amount = 8.0f;
    o.light_distance = 30.0f;
    o.parent = 20;
    o.room = 6;
    // Integer queries are cast to float so that all rows fit one table; the numbers are small
    // enough to survive that exactly. The values set above differ from each other, so a query that
    // reads a neighbouring field fails.
    const struct {
        const char* name;
        std::function<float()> query;
        float expected;
    } cases[] = {
        {"shields", [] { return qObjShields(30); }, 75.5f},
        {"original shields", [] { return qObjShieldsOriginal(30); }, 100.0f},
        {"energy", [] { return qObjEnergy(30); }, 12.25f},
        {"damage", [] { return qObjDamage(30); }, 8.0f},
        {"light", [] { return qObjGetLightingDist(30); }, 30.0f},
        {"parent", [] { return float(qObjParent(30)); }, 20.0f},
        {"room", [] { return float(qObjRoom(30)); }, 6.0f},
        {"no room", [] { return float(qObjRoom(99)); }, -1.0f},
    };
    for (const auto& c : cases) EXPECT_EQ(c.query(), c.expected) << c.name;
    // Empties the record left by the table, so that the one call below can be checked for asking
    // the host just once.
    trace();
    qObjShields(30);
    EXPECT_EQ(trace(), lines({"MSafe_GetValue(MSAFE_OBJECT_SHIELDS {objhandle=30}) -> {shields=75.5}"}));
}

// The sign of the room number alone decides. -5 is tested beside -1 so that a comparison with -1
// would fail, and 0 is an ordinary room.
TEST_F(ObjectQueries, TerrainIsAnyNegativeRoom) {
    const struct {
        int room;
        bool terrain;
    } cases[] = {{-5, true}, {-1, true}, {0, false}, {12, false}};
    for (const auto& c : cases) {
        world().object(30)->room = c.room;
        EXPECT_EQ(qObjOnTerrain(30), c.terrain) << c.room;
    }
}

// Axes 0, 1 and 2 select x, y and z. An axis on either side of that range, or a handle without an
// object, answers 0, which a caller cannot tell from a real coordinate of 0.
TEST_F(ObjectQueries, PositionAnswersOneAxisAndZeroForNoObjectOrAnotherAxis) {
    world().object(30)->pos = {1.5f, -2.0f, 3.25f};
    const struct {
        int handle, axis;
        float expected;
    } cases[] = {{30, 0, 1.5f}, {30, 1, -2.0f}, {30, 2, 3.25f}, {30, 3, 0.0f}, {30, -1, 0.0f}, {99, 0, 0.0f}};
    for (const auto& c : cases) EXPECT_EQ(qObjectPosition(c.handle, c.axis), c.expected) << c.handle << " " << c.axis;
    trace();
    qObjectPosition(99, 1);
    // Type 255 means no object, and the query stops there without asking for a position.
    EXPECT_EQ(trace(), lines({"Obj_Value(99, VF_GET, OBJV_TYPE, 0) -> 255"}));
}

// Object 20 has a lifetime of 3 but state 0, so the answer must be 0: the lifetime counts only
// together with the state.
TEST_F(ObjectQueries, CloakTimeCountsOnlyWhileCloaked) {
    answer(MSAFE_OBJECT_CLOAK, {"objhandle=30"}, {"state=1", "lifetime=4.5"});
    answer(MSAFE_OBJECT_CLOAK, {"objhandle=20"}, {"state=0", "lifetime=3"});
    trace();
    EXPECT_EQ(qObjectCloakTime(30), 4.5f);
    // The request goes out with state and lifetime already zeroed, so the fields do not hold
    // leftovers when the host fills them in.
    EXPECT_EQ(trace(), lines({"MSafe_GetValue(MSAFE_OBJECT_CLOAK {objhandle=30, state=0, lifetime=0}) -> "
                              "{state=1, lifetime=4.5}"}));
    EXPECT_EQ(qObjectCloakTime(20), 0.0f);
}

// The offset is (3, 4, 0), so the length is the square root of 9 + 16, which is 5.
TEST_F(ObjectQueries, DistanceIsExact) {
    world().object(30)->pos = {1, 1, 1};
    world().object(20)->pos = {4, 5, 1};
    EXPECT_EQ(qObjGetDistance(30, 20), 5.0f);  // the fast estimate would be 5.125
}

// Three robots exist, but only two carry id 7, so the answer 2 shows that the id is checked as
// well as the type. An unknown name gives id -1, and the query then answers 0 without sending a
// count request.
TEST_F(ObjectQueries, CountByIdNameAsksTheHostOnlyForAKnownId) {
    world().set_name(hostsim::NameKind::ObjectId, "Sentry", 7);
    object(50, ROBOT).id = 7;
    object(51, ROBOT).id = 7;
    object(52, ROBOT).id = 8;
    trace();
    EXPECT_EQ(qObjCountTypeID(ROBOT, "Sentry"), 2);
    EXPECT_EQ(trace(), lines({"Obj_FindID(\"Sentry\") -> 7",
                              "MSafe_GetValue(MSAFE_OBJECT_COUNT_TYPE {type=2, id=7}) -> {count=2}"}));
    EXPECT_EQ(qObjCountTypeID(ROBOT, "Nobody"), 0);
    EXPECT_EQ(trace(), lines({"Obj_FindID(\"Nobody\") -> -1"}));
}

// Attach point 200 does not fit a signed byte and arrives as 200 - 256 = -56, so the child is
// filed under that number.
TEST_F(ObjectQueries, AttachedChildPassesTheAttachPointAsASignedByte) {
    world().attached[{30, -56}] = 55;
    EXPECT_EQ(qGetAtachedChild(30, 200), 55);
    EXPECT_EQ(trace(), lines({"Obj_GetAttachChildHandle(30, -56) -> 55"}));
}

// Each property is set on one object and then also asked of another that lacks it, so a query that
// ignored its handle would fail. The inventory pair is asked in reverse too, because owner and
// item are not interchangeable.
TEST_F(ObjectQueries, InventoryEnergyWeaponAndByteProperties) {
    answer(MSAFE_INVEN_CHECK_OBJECT, {"objhandle=20", "ithandle=30"}, {"state=1"});
    answer(MSAFE_OBJECT_ENERGY_WEAPON, {"objhandle=40"}, {"state=1"});
    value(Accessor::Object, 30, OBJV_VIRUS_INFECTED, ubyte(1));
    value(Accessor::Object, 20, OBJV_NEGATIVE_LIGHT, ubyte(1));
    EXPECT_TRUE(qHasObjectInInventory(20, 30));
    EXPECT_FALSE(qHasObjectInInventory(30, 20));
    EXPECT_TRUE(qObjIsEnergyWeapon(40));
    EXPECT_FALSE(qObjIsEnergyWeapon(41));
    EXPECT_TRUE(qVirusInfected(30));
    EXPECT_FALSE(qVirusInfected(20));
    EXPECT_TRUE(qNegativeLight(20));
    EXPECT_FALSE(qNegativeLight(30));
    value(Accessor::Object, 30, OBJV_ANIM_FRAME, 17.5f);
    EXPECT_EQ(qObjAnimFrame(30), 17.5f);
}

TEST_F(WorldTest, SavedHandleChecksTheSlot) {
    // The table is written directly, so this test does not depend on the action that normally
    // fills it. The first and last slots are the edges of the valid range.
    Saved_object_handles[0] = 70;
    Saved_object_handles[MAX_SAVED_OBJECT_HANDLES - 1] = 77;
    EXPECT_EQ(qObjSavedHandle(0), 70);
    EXPECT_EQ(qObjSavedHandle(MAX_SAVED_OBJECT_HANDLES - 1), 77);
    EXPECT_EQ(qObjSavedHandle(MAX_SAVED_OBJECT_HANDLES), -1);
    EXPECT_EQ(qObjSavedHandle(-1), -1);
    EXPECT_EQ(qObjSavedHandle(1), -1);  // as the reset leaves it
    EXPECT_EQ(trace(), "");
}

// The AI queries answer only for AI-controlled objects and read no further than
// they must.
class AIQueries : public WorldTest {
protected:
    // Stores the four host values that the AI queries read. Control type is an object value, while
    // target, awareness and status belong to the AI accessor. Calling it again for the same handle
    // replaces the earlier values.
    static void robot(int handle, char control, int target, float awareness, int status) {
        value(Accessor::Object, handle, OBJV_CONTROL_TYPE, control);
        value(Accessor::AI, handle, AIV_TARGET_HANDLE, target);
        value(Accessor::AI, handle, AIV_AWARENESS, awareness);
        value(Accessor::AI, handle, AIV_STATUS, status);
    }
};

// The reads column fixes the order of the checks: control type, target, awareness, then status.
// Each failed check ends the query, so a robot without a target costs two reads. Awareness passes
// from 15 upwards, so 14.99 fails and 15 succeeds. The close bit is 0x4; the last row sets 0x3 |
// 0x8 = 0xB, the bits around it but not that one.
TEST_F(AIQueries, CloseToTargetNeedsAIControlATargetAndAwareness) {
    const struct {
        const char* name;
        char control;
        int target;
        float awareness;
        int status;
        bool close;
        size_t reads;
    } cases[] = {
        {"not AI", 0, 11, 20.0f, 0x4, false, 1},
        {"no target", CT_AI, -1, 20.0f, 0x4, false, 2},
        {"not aware", CT_AI, 11, 14.99f, 0x4, false, 3},
        {"aware at 15 exactly", CT_AI, 11, 15.0f, 0x4, true, 4},
        {"not close", CT_AI, 11, 15.0f, 0x3 | 0x8, false, 4},
    };
    for (const auto& c : cases) {
        robot(10, c.control, c.target, c.awareness, c.status);
        // Drops earlier output so that the count below belongs to this row only.
        trace();
        EXPECT_EQ(qAICloseToTarget(10), c.close) << c.name;
        const std::string t = trace();
        // Each traced call ends with a newline, so counting newlines counts the host reads.
        EXPECT_EQ(size_t(std::count(t.begin(), t.end(), '\n')), c.reads) << c.name << "\n" << t;
    }
}

// Object 12 has a target and high awareness but control type 2, where CT_AI is 1. It must
// therefore answer -1 and false, and its target must not even be read.
TEST_F(AIQueries, TargetAndAwarenessOnlyForAIControlledObjects) {
    robot(10, CT_AI, 11, 15.0f, 0);
    robot(12, 2, 11, 50.0f, 0);
    trace();
    EXPECT_EQ(qAIGetTarget(10), 11);
    EXPECT_EQ(trace(), lines({"Obj_Value(10, VF_GET, OBJV_CONTROL_TYPE, 0) -> 1",
                              "AI_Value(10, VF_GET, AIV_TARGET_HANDLE) -> 11"}));
    EXPECT_EQ(qAIGetTarget(12), -1);
    EXPECT_EQ(trace(), lines({"Obj_Value(12, VF_GET, OBJV_CONTROL_TYPE, 0) -> 2"}));
    EXPECT_TRUE(qAIIsObjectAware(10));
    EXPECT_FALSE(qAIIsObjectAware(12));
    // Lowers only the awareness, from the accepted 15 to 14.5, to show that control by AI is not
    // enough.
    robot(10, CT_AI, 11, 14.5f, 0);
    EXPECT_FALSE(qAIIsObjectAware(10));
    value(Accessor::AI, 12, AIV_MAX_SPEED, 33.5f);
    EXPECT_EQ(qAIQueryMaxSpeed(12), 33.5f);  // asked of any object
}

// A read the host leaves unanswered gives the query's own pre-set value.
TEST_F(AIQueries, UnansweredReadsGiveThePresetDefaults) {
    // Stores a target, good awareness and the close status on purpose: if the unanswered reads
    // below still delivered them, the queries would not give their defaults.
    robot(10, CT_AI, 11, 20.0f, AIS_CLOSE_TO_TARGET);
    object(40, ROBOT, {1, 2, 3});
    hostsim::World& w = world();
    for (int code : {AIV_TARGET_HANDLE, AIV_MAX_SPEED, AIV_AWARENESS, AIV_STATUS})
        w.unanswered.insert({Accessor::AI, 10, code});
    // Object 40 exists and only its position goes unanswered, whereas 41 fails one step earlier,
    // at its type. They reach the same 0 by different ways.
    w.unanswered.insert({Accessor::Object, 40, OBJV_POS});
    w.unanswered.insert({Accessor::Object, 41, OBJV_TYPE});
    w.unanswered.insert({Accessor::Object, 42, OBJV_CONTROL_TYPE});
    EXPECT_EQ(qAIGetTarget(10), -1);
    EXPECT_EQ(qAIQueryMaxSpeed(10), 0.0f);
    EXPECT_FALSE(qAIIsObjectAware(10));
    EXPECT_FALSE(qAICloseToTarget(10));  // no target: nothing more is read
    EXPECT_EQ(qObjectPosition(40, 1), 0.0f);
    EXPECT_EQ(qObjectPosition(41, 1), 0.0f);  // an unanswered type is OBJ_NONE
    EXPECT_EQ(qAIGetTarget(42), -1);          // an unanswered control type is not CT_AI
    const std::string t = trace();
    // The vector was zeroed before the call, which is what the host hands back here when it does
    // not answer.
    EXPECT_NE(t.find("Obj_Value(40, VF_GET, OBJV_POS, 0) -> (0, 0, 0)"), std::string::npos) << t;
    EXPECT_NE(t.find("Obj_Value(41, VF_GET, OBJV_TYPE, 0) -> 255\n"), std::string::npos) << t;
    // With the type unanswered, the query must stop before it asks for the position.
    EXPECT_EQ(t.find("Obj_Value(41, VF_GET, OBJV_POS"), std::string::npos) << t;
}

// Each prepared answer belongs to one exact set of request fields, and a request that matches none
// reads as false. Asking with another number or with swapped arguments therefore shows whether
// each argument reaches its own field.
TEST_F(WorldTest, RoomDoorAndTriggerQueriesReadTheStateTheHostAnswers) {
    answer(MSAFE_ROOM_HAS_PLAYER, {"roomnum=3"}, {"state=1"});
    answer(MSAFE_ROOM_FOG_STATE, {"roomnum=3"}, {"state=1"});
    answer(MSAFE_ROOM_DAMAGE, {"roomnum=3"}, {"amount=2.5"});
    answer(MSAFE_ROOM_PORTAL_RENDER, {"roomnum=3", "portalnum=1"}, {"state=1"});
    answer(MSAFE_DOOR_LOCK_STATE, {"objhandle=60"}, {"state=1"});
    answer(MSAFE_DOOR_OPENABLE, {"objhandle=60", "ithandle=20"}, {"state=1"});
    answer(MSAFE_DOOR_POSITION, {"objhandle=60"}, {"scalar=0.75"});
    answer(MSAFE_TRIGGER_SET, {"trigger_num=44"}, {"state=1"});
    EXPECT_TRUE(qRoomHasPlayer(3));
    EXPECT_FALSE(qRoomHasPlayer(4));
    EXPECT_TRUE(qRoomFogOn(3));
    EXPECT_FALSE(qRoomFogOn(4));
    EXPECT_EQ(qRoomGetDamage(3), 2.5f);
    EXPECT_TRUE(qPortalIsOn(1, 3));
    EXPECT_FALSE(qPortalIsOn(3, 1));  // portal first, room second
    EXPECT_TRUE(qDoorLocked(60));
    EXPECT_FALSE(qDoorLocked(61));
    EXPECT_TRUE(qDoorOpenable(60, 20));
    // The door comes first and the opener second; reversed, the request no longer matches the
    // prepared answer.
    EXPECT_FALSE(qDoorOpenable(20, 60));
    EXPECT_EQ(qDoorGetPos(60), 0.75f);
    trace();
    // The trigger number is cut to one byte: 300 - 256 = 44.
    EXPECT_TRUE(qTriggerGetState(300));  // 300 travels as 44
    EXPECT_EQ(trace(), lines({"MSafe_GetValue(MSAFE_TRIGGER_SET {trigger_num=44}) -> {state=1}"}));
}

TEST_F(WorldTest, GameAndMissionQueries) {
    world().difficulty = -1;
    EXPECT_EQ(qGetDifficulty(), -1);  // a signed byte, not 255
    world().difficulty = 4;
    EXPECT_EQ(qGetDifficulty(), 4);
    world().frame_time = 0.125f;
    EXPECT_EQ(qFrametime(), 0.125f);
    aDisableShip("Phoenix");
    EXPECT_FALSE(qIsShipEnabled("Phoenix"));
    EXPECT_TRUE(qIsShipEnabled("Magnum"));
    // The stored flag is 2 rather than 1, so the query must treat a nonzero value as set instead
    // of comparing it with 1.
    world().mission_flags[5] = 2;
    EXPECT_TRUE(aMissionGetFlag(5));
    EXPECT_FALSE(aMissionGetFlag(6));
    trace();
    // Mission flag 5 is set at this point, yet the level flag query answers false and makes no
    // host call.
    EXPECT_FALSE(aMissionGetLevelFlag(5));
    EXPECT_EQ(trace(), "");
}

TEST_F(WorldTest, GoalQueriesTestTheirOwnBit) {
    // The two goals hold opposite bits. Goal 2 is completed and failed but not enabled, goal 3
    // only enabled, so a query that tests the wrong bit or just any bit fails on one of them.
    value(Accessor::LevelGoal, 2, LGV_FLAGS, LGF_COMPLETED | LGF_FAILED);
    value(Accessor::LevelGoal, 3, LGV_FLAGS, LGF_ENABLED);
    EXPECT_TRUE(qGoalCompleted(2));
    EXPECT_TRUE(qGoalFailed(2));
    EXPECT_FALSE(qGoalEnabled(2));
    EXPECT_TRUE(qGoalEnabled(3));
    EXPECT_FALSE(qGoalCompleted(3));
    EXPECT_FALSE(qGoalFailed(3));
    trace();
    qGoalEnabled(3);
    EXPECT_EQ(trace(), lines({"LGoal_Value(VF_GET, LGV_FLAGS, 3, -1) -> 0x4"}));

    // Nothing is stored for the level status yet, so the host answers 0. The record was emptied by
    // the comparison above, and the later one sees exactly these two status calls.
    EXPECT_FALSE(qGoalPrimariesComplete());
    value(Accessor::LevelGoal, -1, LGV_LEVEL_STATUS, 1);
    EXPECT_TRUE(qGoalPrimariesComplete());
    // the question, LGS_PRIMARIES_COMPLETE, goes in through the value
    EXPECT_EQ(trace(), lines({"LGoal_Value(VF_GET, LGV_LEVEL_STATUS, 0x2, -1, -1) -> 0x0",
                              "LGoal_Value(VF_GET, LGV_LEVEL_STATUS, 0x2, -1, -1) -> 0x1"}));
}

TEST_F(WorldTest, UserVariablesRoundHalfUpAndCheckTheIndex) {
    // The result is the value plus 0.5, cut towards zero: 2.5 gives 3.0 and so 3, -2.5 gives -2.0
    // and so -2, and -1.7 gives -1.2 and so -1, where rounding down would give -2. In float,
    // 8388609 + 0.5 cannot be held and would become 8388610, so the sum needs double precision.
    const struct {
        float value;
        int rounded;
    } cases[] = {{2.5f, 3}, {2.49f, 2}, {-2.5f, -2}, {-1.7f, -1}, {-2.6f, -2}, {0.0f, 0}, {7.0f, 7},
                 // the half is added exactly: a float sum would round these up
                 {0.49999997f, 0}, {8388609.0f, 8388609}, {16777215.0f, 16777215}};
    for (const auto& c : cases) {
        User_vars[MAX_USER_VARS - 1] = c.value;
        EXPECT_EQ(qUserVarValueInt(MAX_USER_VARS - 1), c.rounded) << c.value;
        EXPECT_EQ(qUserVarValue(MAX_USER_VARS - 1), c.value);
    }
    // Gives slot 0 a nonzero value, so an index that was clamped or wrapped to it would answer 9.5
    // instead of 0.
    User_vars[0] = 9.5f;
    EXPECT_EQ(qUserVarValue(MAX_USER_VARS), 0.0f);
    EXPECT_EQ(qUserVarValue(-1), 0.0f);
    EXPECT_EQ(qUserVarValueInt(MAX_USER_VARS), 0);
    EXPECT_EQ(qUserVarValueInt(-1), 0);
}

TEST_F(WorldTest, UserFlagsAreTheBitsOfOneWord) {
    // Only bits 31 and 0 are set, the two ends of the word; the top one is also the sign bit.
    User_flags = int(0x80000001u);
    EXPECT_TRUE(qUserFlag(0));
    EXPECT_FALSE(qUserFlag(1));
    EXPECT_TRUE(qUserFlag(31));
    EXPECT_FALSE(qUserFlag(32));  // not bit 0 again
    EXPECT_FALSE(qUserFlag(-1));
    // With all bits set, a false answer can come only from the range check. Shifting an int by 32
    // or more is undefined in C++, and x86 uses just the low five bits of the count, which would
    // turn 32 and INT_MIN into bit 0.
    User_flags = -1;
    EXPECT_FALSE(qUserFlag(32));
    EXPECT_FALSE(qUserFlag(INT_MIN));
}

// Adding is limited only from above, so 0.7 + 0.6 stops at 1 while -0.5 - 0.25 stays -0.75.
// Subtracting is limited only from below, so 0.2 - 0.5 stops at 0 while 3 - 1 stays 2. The
// unclamped results are exact in binary, which allows a plain equality check.
TEST(MathQueries, PercentagesClampOnOneSideOnly) {
    const struct {
        const char* name;
        float got, expected;
    } cases[] = {
        {"add caps at 1", qMathAddPercent(0.7f, 0.6f), 1.0f},
        {"add below 1", qMathAddPercent(0.25f, 0.5f), 0.75f},
        {"add has no lower bound", qMathAddPercent(-0.5f, -0.25f), -0.75f},
        {"sub floors at 0", qMathSubPercent(0.2f, 0.5f), 0.0f},
        {"sub above 0", qMathSubPercent(0.75f, 0.5f), 0.25f},
        {"sub has no upper bound", qMathSubPercent(3.0f, 1.0f), 2.0f},
        {"percentage", qMathPercentage(0.5f, 80.0f), 40.0f},
        {"add", qMathAddFloat(1.5f, 2.25f), 3.75f},
        {"sub", qMathSubFloat(1.5f, 2.25f), -0.75f},
        {"mul", qMathMulFloat(1.5f, -2.0f), -3.0f},
        {"int to float", qMathIntToFloat(-7), -7.0f},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.expected) << c.name;
    EXPECT_EQ(qMathAddInt(7, -9), -2);
    EXPECT_EQ(qMathSubInt(7, -9), 16);
    // Signed overflow is undefined in C++, so the library has to arrange for the wrap itself, for
    // example by adding as unsigned or by a compiler setting.
    EXPECT_EQ(qMathAddInt(INT_MAX, 1), INT_MIN);  // wraps rather than trapping
}

// A draw as the library sees it: 0..32767 in both run-time libraries.
int draw15() { return std::rand() & 0x7FFF; }

TEST(RandomQueries, ZeroChanceDrawsNothing) {
    std::srand(5);
    // The first number after seed 5 is the reference. After seeding again and asking twice, the
    // next draw must still be that number, which proves that neither call used one up. Negative
    // zero counts because it compares equal to zero.
    const int first = std::rand();
    std::srand(5);
    EXPECT_FALSE(qRandomChance(0.0f));
    EXPECT_FALSE(qRandomChance(-0.0f));
    EXPECT_EQ(std::rand(), first);
}

TEST(RandomQueries, ChanceAndValueDrawOnceEach) {
    for (unsigned seed : {1u, 2u, 3u, 77u}) {
        std::srand(seed);
        // Draws the numbers the library is about to see. The third is kept unmasked and compared
        // at the end: it matches only if the two queries took exactly one draw each.
        const int r1 = draw15(), r2 = draw15(), r3 = std::rand();
        std::srand(seed);
        EXPECT_EQ(qRandomChance(0.5f), r1 / 32767.0 <= 0.5);
        // The span is 6 - (-2) = 8, so a draw of 0 gives -2 and 32767 gives 6. The comparison
        // allows a few units in the last place, since the library may round at another step.
        EXPECT_FLOAT_EQ(qRandomValue(-2.0f, 6.0f), float(r2 / 32767.0 * 8.0 - 2.0));
        EXPECT_EQ(std::rand(), r3);
    }
}

// A seed whose first draw is `value`, found in whichever run-time library runs.
unsigned seed_drawing(int value) {
    // There is no upper limit: the loop runs until some seed gives the wanted first draw, so value
    // must lie in 0..32767. The generator has already moved past that draw on return, and the
    // caller must seed again with the result.
    for (unsigned seed = 1;; ++seed) {
        std::srand(seed);
        if (draw15() == value) return seed;
    }
}

// Both ends of the draw range are reachable. 32767 gives the upper bound itself and 0 the lower
// one, so callers must expect either.
TEST(RandomQueries, TheExtremeDrawsAreInclusive) {
    std::srand(seed_drawing(32767));
    EXPECT_TRUE(qRandomChance(1.0f));  // 32767 / 32767 is not above 1
    std::srand(seed_drawing(32767));
    EXPECT_EQ(qRandomValue(10.0f, 20.0f), 20.0f);
    std::srand(seed_drawing(0));
    // A draw of 0 is not above any positive chance, so even 1e-30 can succeed; only a chance of
    // zero is ruled out beforehand.
    EXPECT_TRUE(qRandomChance(1e-30f));
    std::srand(seed_drawing(0));
    EXPECT_EQ(qRandomValue(10.0f, 20.0f), 10.0f);
}

// Runs over 1000 successive draws, two in each round, to back up the checks on the two extreme
// draws with ordinary ones.
TEST(RandomQueries, CertainChanceIsAlwaysTrueAndValuesStayInRange) {
    std::srand(11);
    for (int i = 0; i < 500; ++i) {
        EXPECT_TRUE(qRandomChance(1.0f));
        const float v = qRandomValue(10.0f, 20.0f);
        EXPECT_GE(v, 10.0f);
        EXPECT_LE(v, 20.0f);
    }
}

}  // namespace
