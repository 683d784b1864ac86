// AI actions: the exact host calls, the cosine of aAISetFOV, the three calls of
// aAISetTeam, the team-bit logic of aAIFlags, the signed-byte goal slot and the
// variadic AI_AddGoal calls (under Wine, the real cdecl variable argument list: a
// radius passed as anything but a double would show as garbage here).
#include <array>
#include <cstring>

#include "world_fixture.h"

namespace {

using wtest::CallCase;
using wtest::CallTable;
using wtest::WorldTest;

// Each case holds a name, one library call and the host calls it must make, in order. Power states
// turn into 0 or 1, even 256, whose low byte is zero. aAISetFOV takes the full angle in degrees
// and sends the cosine of half of it: 90 gives cos 45 = 0.707107, 120 gives cos 60 = 0.5 and 360
// gives cos 180 = -1. aAISetTeam must clear 0x30000 before it sets the new team, since the other
// order would wipe the bits just set; the target handle is then set to -1.
INSTANTIATE_TEST_SUITE_P(
    Control, CallTable,
    ::testing::Values(
        CallCase{"PowerOnFromAnyNonzero", [] { aAISetState(2, 10); }, lines({"AI_PowerSwitch(10, 1) -> 1"})},
        CallCase{"PowerOnFrom256", [] { aAISetState(256, 10); }, lines({"AI_PowerSwitch(10, 1) -> 1"})},
        CallCase{"PowerOff", [] { aAISetState(0, 10); }, lines({"AI_PowerSwitch(10, 0) -> 1"})},
        CallCase{"Mode", [] { aAISetMode(10, 3); }, lines({"AI_SetType(10, 3)"})},
        CallCase{"Target", [] { aAISetTarget(10, 11); }, lines({"AI_Value(10, VF_SET, AIV_TARGET_HANDLE, 11)"})},
        CallCase{"MaxSpeed", [] { aAISetMaxSpeed(10, 42.5f); }, lines({"AI_Value(10, VF_SET, AIV_MAX_SPEED, 42.5)"})},
        CallCase{"FovIsCosineOfHalfTheAngle", [] { aAISetFOV(10, 90.0f); },
                 lines({"AI_Value(10, VF_SET, AIV_FOV, 0.707107)"})},
        CallCase{"Fov120", [] { aAISetFOV(10, 120.0f); }, lines({"AI_Value(10, VF_SET, AIV_FOV, 0.5)"})},
        CallCase{"FovFullCircleIsMinusOne", [] { aAISetFOV(10, 360.0f); },
                 lines({"AI_Value(10, VF_SET, AIV_FOV, -1)"})},
        CallCase{"TeamReplacesBothBitsAndForgetsTheTarget", [] { aAISetTeam(0x20000, 10); },
                 lines({"AI_Value(10, VF_CLEAR_FLAGS, AIV_FLAGS, 0x30000)",
                        "AI_Value(10, VF_SET_FLAGS, AIV_FLAGS, 0x20000)", "AI_Value(10, VF_SET, AIV_TARGET_HANDLE, -1)"})},
        CallCase{"TeamNone", [] { aAISetTeam(0, 10); },
                 lines({"AI_Value(10, VF_CLEAR_FLAGS, AIV_FLAGS, 0x30000)", "AI_Value(10, VF_SET_FLAGS, AIV_FLAGS, 0x0)",
                        "AI_Value(10, VF_SET, AIV_TARGET_HANDLE, -1)"})},
        CallCase{"PhysFlagsSet", [] { aPhysFlags(1, 0x80, 10); },
                 lines({"Obj_Value(10, VF_SET_FLAGS, OBJV_PHYSICS_FLAGS, 0x80, 0)"})},
        CallCase{"PhysFlagsClearAnyMask", [] { aPhysFlags(0, 0x30005, 10); },
                 lines({"Obj_Value(10, VF_CLEAR_FLAGS, OBJV_PHYSICS_FLAGS, 0x30005, 0)"})}),
    wtest::case_name);

// Bits 0x30000 hold the team, and 0x8000 is a request to leave the team that never reaches the
// host. When setting, either of them first clears 0x30000 and then sets what is left without
// 0x8000: 0x8024 becomes a clear of 0x30000 and a set of 0x24. With neither present, as for 0x4,
// the single set call leaves the team alone. When clearing, both are masked out, so 0x30004 clears
// just 0x4 and 0x18002 clears just 0x2. The first argument counts as set for any nonzero value, -3
// included.
INSTANTIATE_TEST_SUITE_P(
    Flags, CallTable,
    ::testing::Values(
        CallCase{"SetTeamBitReplacesTheTeam", [] { aAIFlags(1, 0x10000, 10); },
                 lines({"AI_Value(10, VF_CLEAR_FLAGS, AIV_FLAGS, 0x30000)",
                        "AI_Value(10, VF_SET_FLAGS, AIV_FLAGS, 0x10000)"})},
        CallCase{"SetTeamClearAloneLeavesNoTeam", [] { aAIFlags(1, 0x8000, 10); },
                 lines({"AI_Value(10, VF_CLEAR_FLAGS, AIV_FLAGS, 0x30000)", "AI_Value(10, VF_SET_FLAGS, AIV_FLAGS, 0x0)"})},
        CallCase{"SetTeamClearWithOtherBitsDropsOnlyTheRequestBit", [] { aAIFlags(1, 0x8000 | 0x24, 10); },
                 lines({"AI_Value(10, VF_CLEAR_FLAGS, AIV_FLAGS, 0x30000)",
                        "AI_Value(10, VF_SET_FLAGS, AIV_FLAGS, 0x24)"})},
        CallCase{"ClearNeverTouchesTeamBits", [] { aAIFlags(0, 0x30000 | 0x4, 10); },
                 lines({"AI_Value(10, VF_CLEAR_FLAGS, AIV_FLAGS, 0x4)"})},
        CallCase{"ClearDropsTheRequestBitToo", [] { aAIFlags(0, 0x8000 | 0x10000 | 0x2, 10); },
                 lines({"AI_Value(10, VF_CLEAR_FLAGS, AIV_FLAGS, 0x2)"})},
        CallCase{"SetOtherBitsLeavesTheTeam", [] { aAIFlags(1, 0x4, 10); },
                 lines({"AI_Value(10, VF_SET_FLAGS, AIV_FLAGS, 0x4)"})},
        CallCase{"AnyNonzeroSetSets", [] { aAIFlags(-3, 0x4, 10); },
                 lines({"AI_Value(10, VF_SET_FLAGS, AIV_FLAGS, 0x4)"})}),
    wtest::case_name);

// The circle distance slot travels as a signed byte, so 200 becomes 200 - 256 = -56 and 255
// becomes -1, while 3 is unchanged. Path -1 means the path was not found and makes no host call;
// another negative path such as -2 is still sent. Landing is an aligned attach with 0x4000000
// merged into the caller's flags: 0x101 goes out as 0x4000101. The radius form sends -1 for the
// other attach point, and a radius form of 1 tells the host which arguments follow. The simple
// path call takes flags before the goal id, but the host wants them the other way round.
INSTANTIATE_TEST_SUITE_P(
    AIGoals, CallTable,
    ::testing::Values(
        CallCase{"ClearGoalHandleFirstToTheHost", [] { aAIClearGoal(3, 10); }, lines({"AI_ClearGoal(10, 3)"})},
        CallCase{"CircleDistanceSlot200IsMinus56", [] { aAIGoalSetCircleDistance(10, 200, 5.5f); },
                 lines({"AI_GoalValue(10, -56, VF_SET, AIGV_CIRCLE_DIST, 5.5, 0) -> true"})},
        CallCase{"CircleDistanceSlot255IsMinus1", [] { aAIGoalSetCircleDistance(10, 255, 5.0f); },
                 lines({"AI_GoalValue(10, -1, VF_SET, AIGV_CIRCLE_DIST, 5, 0) -> true"})},
        CallCase{"CircleDistanceSlot3", [] { aAIGoalSetCircleDistance(10, 3, 5.0f); },
                 lines({"AI_GoalValue(10, 3, VF_SET, AIGV_CIRCLE_DIST, 5, 0) -> true"})},
        CallCase{"GotoObject", [] { aAIGoalGotoObject(10, 11, 2, 0x100, 8); },
                 lines({"AI_AddGoal(10, AIG_GOTO_OBJECT, handle 11, slot 2, influence 1, guid 8, flags 0x100) -> 2"})},
        CallCase{"FollowPathSimpleSwapsGoalIdAndFlags", [] { aAIGoalFollowPathSimple(10, 3, 0x4, 9, 2); },
                 lines({"AI_GoalFollowPathSimple(10, 3, 9, 0x4, 2) -> 1"})},
        CallCase{"FollowPathSimpleUnresolvedPathDoesNothing", [] { aAIGoalFollowPathSimple(10, -1, 0x4, 9, 2); },
                 ""},
        CallCase{"FollowPath", [] { aAIGoalFollowPath(10, 3, 0, 5, 1, 3, 0x40, 9); },
                 lines({"AI_AddGoal(10, AIG_FOLLOW_PATH, path 3, first 0, last 5, start 1, slot 3, influence 1, "
                        "guid 9, flags 0x40) -> 3"})},
        CallCase{"FollowPathUnresolvedPathDoesNothing", [] { aAIGoalFollowPath(10, -1, 0, 5, 1, 3, 0, 9); }, ""},
        CallCase{"FollowPathOtherNegativePathIsPassedOn", [] { aAIGoalFollowPath(10, -2, 0, 5, 1, 3, 0, 9); },
                 lines({"AI_AddGoal(10, AIG_FOLLOW_PATH, path -2, first 0, last 5, start 1, slot 3, influence 1, "
                        "guid 9, flags 0x0) -> 3"})},
        CallCase{"PickUpAligned", [] { aAIGoalPickUpObject(10, 1, 11, 2, true, 3, 0x8, 5); },
                 lines({"AI_AddGoal(10, AIG_ATTACH_TO_OBJECT, handle 11, own ap 1, other ap 2, radius 0, aligned 1, "
                        "radius form 0, slot 3, influence 1, guid 5, flags 0x8) -> 3"})},
        CallCase{"PickUpNotAligned", [] { aAIGoalPickUpObject(10, 1, 11, 2, false, 3, 0, 5); },
                 lines({"AI_AddGoal(10, AIG_ATTACH_TO_OBJECT, handle 11, own ap 1, other ap 2, radius 0, aligned 0, "
                        "radius form 0, slot 3, influence 1, guid 5, flags 0x0) -> 3"})},
        CallCase{"LandOnObjectAddsTheLandFlag", [] { aAIGoalLandOnObject(10, 1, 11, 2, 3, 0, 5); },
                 lines({"AI_AddGoal(10, AIG_ATTACH_TO_OBJECT, handle 11, own ap 1, other ap 2, radius 0, aligned 1, "
                        "radius form 0, slot 3, influence 1, guid 5, flags 0x4000000) -> 3"})},
        CallCase{"LandOnObjectKeepsTheScriptsFlags", [] { aAIGoalLandOnObject(10, 1, 11, 2, 3, 0x101, 5); },
                 lines({"AI_AddGoal(10, AIG_ATTACH_TO_OBJECT, handle 11, own ap 1, other ap 2, radius 0, aligned 1, "
                        "radius form 0, slot 3, influence 1, guid 5, flags 0x4000101) -> 3"})},
        CallCase{"PickUpByRadius", [] { aAIGoalPickUpObjectRad(10, 1, 11, 2.5f, 3, 0, 5); },
                 lines({"AI_AddGoal(10, AIG_ATTACH_TO_OBJECT, handle 11, own ap 1, other ap -1, radius 2.5, "
                        "aligned 0, radius form 1, slot 3, influence 1, guid 5, flags 0x0) -> 3"})},
        CallCase{"SetObjectOnObject", [] { aAIGoalSetObjectOnObject(10, 1, 11, 2, 3, 0x2, 5); },
                 lines({"AI_AddGoal(10, AIG_PLACE_OBJECT_ON_OBJECT, handle 11, own ap 1, other ap 2, radius 0, "
                        "aligned 1, radius form 0, slot 3, influence 1, guid 5, flags 0x2) -> 3"})}),
    wtest::case_name);

// The caller gives only a room number. The library has to ask the host for that room's position
// first, because the goal is a goto-position goal that needs both the point and the room.
TEST_F(WorldTest, GotoRoomSendsThePointTheHostGivesForTheRoom) {
    // Three different values, one of them negative, so a swapped axis or lost sign would show. All
    // are exact in binary and print without rounding.
    const vector point = {12.5f, -3.0f, 40.25f};
    std::array<unsigned char, 12> bytes{};
    // The simulated host keeps its answers as raw bytes. The array must be as large as the vector,
    // three floats of 4 bytes each, or this copy would run past its end.
    std::memcpy(bytes.data(), &point, sizeof point);
    // The answer is filed under accessor kind, room number and value code, so the query finds it
    // only when it asks for RMV_POS of room 4.
    world().values[hostsim::AccessorKey{hostsim::Accessor::Room, 4, RMV_POS}] = bytes;
    // After the object and room come slot 3, flags 0x100 and goal id 7. In the host call the id
    // comes before the flags, as the expected line shows.
    aAIGoalGotoRoom(10, 4, 3, 0x100, 7);
    EXPECT_EQ(trace(), lines({"Room_Value(4, VF_GET, RMV_POS, 0) -> (12.5, -3, 40.25)",
                              "AI_AddGoal(10, AIG_GOTO_POSITION, pos (12.5, -3, 40.25), room 4, slot 3, influence 1, "
                              "guid 7, flags 0x100) -> 3"}));
}

}  // namespace
