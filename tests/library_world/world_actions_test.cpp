// World actions: the exact host calls of each, the toggles that read before they
// write, the narrowing of bytes and shorts, the pulse and lightning arithmetic, and
// the actions that must not reach the host at all.
#include "world_fixture.h"

namespace {

using wtest::CallCase;
using wtest::CallTable;
using wtest::WorldTest;

// Runs one row of a table and compares the whole host log with the row's text. The five tables in
// this file share this body, so a call that is extra, lacking or out of order fails its row, and
// an empty text means that the host must not be reached. Numbers too wide for their field are
// meant to wrap: face 70000 arrives as 70000 - 65536 = 4464, and fog state 256 as 0.
TEST_P(CallTable, MakesExactlyTheseHostCalls) {
    // Calls the row's lambda, which may hold several actions; their host calls are then judged as
    // one sequence.
    GetParam().run();
    EXPECT_EQ(trace(), GetParam().expected);
}

// Rooms and portals. Note the argument orders: the state-first switches against the
// room-first setters; a mix-up shows as swapped numbers below.
INSTANTIATE_TEST_SUITE_P(
    Rooms, CallTable,
    ::testing::Values(
        CallCase{"FaceTextureFaceIs16Bits", [] { aRoomSetFaceTexture(3, 70000, 9); },
                 lines({"MSafe_CallFunction(MSAFE_ROOM_TEXTURE {roomnum=3, facenum=4464, index=9})"})},
        CallCase{"Fog", [] { aRoomSetFog(1, 0.5f, 0.25f, 1.0f, 100.0f); },
                 lines({"MSafe_CallFunction(MSAFE_ROOM_FOG {roomnum=1, fog_r=0.5, fog_g=0.25, fog_b=1, "
                        "fog_depth=100})"})},
        CallCase{"ChangingFog", [] { aRoomChangeFog(1, 0.75f, 0.5f, 0.25f, 50.0f, 2.0f); },
                 lines({"MSafe_CallFunction(MSAFE_ROOM_CHANGING_FOG {roomnum=1, fog_r=0.75, fog_g=0.5, "
                        "fog_b=0.25, fog_depth=50, interval=2})"})},
        CallCase{"FogStateStateFirst", [] { aRoomFogSetState(1, 2); },
                 lines({"MSafe_CallFunction(MSAFE_ROOM_FOG_STATE {roomnum=2, state=1})"})},
        CallCase{"FogState256ArrivesAs0", [] { aRoomFogSetState(256, 2); },
                 lines({"MSafe_CallFunction(MSAFE_ROOM_FOG_STATE {roomnum=2, state=0})"})},
        CallCase{"WindIsDirectionTimesSpeed", [] { aRoomSetWind(1, 1.0f, 0.5f, -1.0f, 3.0f); },
                 lines({"MSafe_CallFunction(MSAFE_ROOM_WIND {roomnum=1, wind=(3, 1.5, -3)})"})},
        CallCase{"ChangingWind", [] { aRoomChangeWind(1, 0.0f, 1.0f, 0.0f, 2.0f, 5.0f); },
                 lines({"MSafe_CallFunction(MSAFE_ROOM_CHANGING_WIND {roomnum=1, wind=(0, 2, 0), interval=5})"})},
        CallCase{"Damage", [] { aRoomSetDamage(4, 2.5f, 1); },
                 lines({"MSafe_CallFunction(MSAFE_ROOM_DAMAGE {roomnum=4, amount=2.5, index=1})"})},
        CallCase{"Strobe", [] { aRoomSetLightingStrobe(1, 4); },
                 lines({"MSafe_CallFunction(MSAFE_ROOM_LIGHT_STROBE {roomnum=4, state=1})"})},
        CallCase{"Flicker", [] { aRoomSetLightingFlicker(0, 4); },
                 lines({"MSafe_CallFunction(MSAFE_ROOM_LIGHT_FLICKER {roomnum=4, state=0})"})},
        CallCase{"Fuelcen", [] { aRoomSetFuelcen(1, 6); },
                 lines({"MSafe_CallFunction(MSAFE_ROOM_REFUEL {roomnum=6, state=1})"})},
        CallCase{"PortalRenderSetStateFirst", [] { aPortalRenderSet(1, 3, 4, true); },
                 lines({"MSafe_CallFunction(MSAFE_ROOM_PORTAL_RENDER {roomnum=4, portalnum=3, state=1, flags=1})"})},
        CallCase{"PortalRenderSetOneSided", [] { aPortalRenderSet(0, 3, 4, false); },
                 lines({"MSafe_CallFunction(MSAFE_ROOM_PORTAL_RENDER {roomnum=4, portalnum=3, state=0, flags=0})"})},
        CallCase{"PortalBlockage", [] { aPortalBlockageSet(1, 2, 4); },
                 lines({"MSafe_CallFunction(MSAFE_ROOM_PORTAL_BLOCK {roomnum=4, portalnum=2, state=1})"})},
        CallCase{"BreakGlassPortalFirst", [] { aPortalBreakGlass(1, 4); },
                 lines({"MSafe_CallFunction(MSAFE_ROOM_BREAK_GLASS {roomnum=4, portalnum=1})"})},
        CallCase{"RemovePowerups", [] { aRemovePowerupsInRoom(6); },
                 lines({"MSafe_CallFunction(MSAFE_ROOM_REMOVE_ALL_POWERUPS {roomnum=6})"})}),
    wtest::case_name);

// Seconds to hundredths, truncated, low 8 bits, no clamping.
struct PulseCase {
    // The arguments in seconds, as a level script would pass them.
    float time, offset;
    // The values expected in the host call, after scaling to hundredths and cutting to one byte.
    int pulse_time, pulse_offset;
};

// Shows both times in a failure message, since these cases carry no names.
void PrintTo(const PulseCase& c, std::ostream* os) { *os << c.time << " s, " << c.offset << " s"; }

class LightingPulse : public WorldTest, public ::testing::WithParamInterface<PulseCase> {};

// Time and offset go through the same conversion independently: one may wrap while the other does
// not, as in the case with 2.5 s and 2.56 s.
TEST_P(LightingPulse, SendsTruncatedHundredthsInOneByte) {
    const PulseCase& c = GetParam();
    aRoomSetLightingPulse(4, c.time, c.offset);
    EXPECT_EQ(trace(), lines({"MSafe_CallFunction(MSAFE_ROOM_LIGHT_PULSE {roomnum=4, pulse_time=" +
                              std::to_string(c.pulse_time) + ", pulse_offset=" + std::to_string(c.pulse_offset) +
                              "})"}));
}

// 0.019 s is 1.9 hundredths and is cut to 1. 3 s is 300, and 300 - 256 leaves 44; 10 s is 1000,
// and 1000 - 3 * 256 leaves 232. A longer time can therefore give a smaller byte.
INSTANTIATE_TEST_SUITE_P(Cases, LightingPulse,
                         ::testing::Values(PulseCase{0.5f, 0.25f, 50, 25},     // the plain case
                                           PulseCase{0.019f, 1.999f, 1, 199},  // truncated, not rounded
                                           PulseCase{2.5f, 2.56f, 250, 0},     // 256 wraps to 0
                                           PulseCase{3.0f, 10.0f, 44, 232}));  // 300 and 1000, not 255

TEST_F(WorldTest, FogToggleReadsTheRoomThenSendsTheOpposite) {
    // the first answer comes from the host's world: the room's fog is on
    aRoomFogSetState(1, 2);
    // Reading the log also clears it, so the call that set up the fog does not appear in the
    // comparison below.
    trace();
    aRoomToggleFog(2);
    EXPECT_EQ(trace(), lines({"MSafe_GetValue(MSAFE_ROOM_FOG_STATE {roomnum=2}) -> {state=1}",
                              "MSafe_CallFunction(MSAFE_ROOM_FOG_STATE {roomnum=2, state=0})"}));
    // The second toggle reads back the 0 written by the first. This shows that the state is held
    // by the host's world and asked for each time, not remembered by the action.
    aRoomToggleFog(2);
    EXPECT_EQ(trace(), lines({"MSafe_GetValue(MSAFE_ROOM_FOG_STATE {roomnum=2}) -> {state=0}",
                              "MSafe_CallFunction(MSAFE_ROOM_FOG_STATE {roomnum=2, state=1})"}));
}

// The portal comes before the room in both actions, while the host text lists the room first. The
// toggle has no state argument; it takes the state from the host and only the sides flag from the
// caller.
TEST_F(WorldTest, PortalToggleReadsThePortalThenSendsTheOppositeWithTheSidesFlag) {
    aPortalRenderSet(1, 3, 4, false);
    trace();
    // The portal was set with flags 0 and the toggle sends flags=1: the flag comes from this
    // call's own argument and not from the earlier setting.
    aPortalRenderToggle(3, 4, true);
    EXPECT_EQ(trace(), lines({"MSafe_GetValue(MSAFE_ROOM_PORTAL_RENDER {roomnum=4, portalnum=3}) -> {state=1}",
                              "MSafe_CallFunction(MSAFE_ROOM_PORTAL_RENDER {roomnum=4, portalnum=3, state=0, "
                              "flags=1})"}));
    // The opposite flag on the way back, so that both the state and the flag change between the
    // two toggles and neither can be a fixed value.
    aPortalRenderToggle(3, 4, false);
    EXPECT_EQ(trace(), lines({"MSafe_GetValue(MSAFE_ROOM_PORTAL_RENDER {roomnum=4, portalnum=3}) -> {state=0}",
                              "MSafe_CallFunction(MSAFE_ROOM_PORTAL_RENDER {roomnum=4, portalnum=3, state=1, "
                              "flags=0})"}));
}

INSTANTIATE_TEST_SUITE_P(
    Weather, CallTable,
    ::testing::Values(
        CallCase{"RainOn", [] { aRainTurnOn(0.5f); },
                 lines({"MSafe_CallFunction(MSAFE_WEATHER_RAIN {state=1, scalar=0.5})"})},
        CallCase{"RainOff", [] { aRainTurnOff(); }, lines({"MSafe_CallFunction(MSAFE_WEATHER_RAIN {state=0})"})},
        CallCase{"SnowOn", [] { aSnowTurnOn(0.75f); },
                 lines({"MSafe_CallFunction(MSAFE_WEATHER_SNOW {state=1, scalar=0.75})"})},
        CallCase{"SnowOff", [] { aSnowTurnOff(); }, lines({"MSafe_CallFunction(MSAFE_WEATHER_SNOW {state=0})"})},
        CallCase{"LightningHalfChanceTruncates", [] { aLightningTurnOn(2.0f, 0.5f); },
                 lines({"MSafe_CallFunction(MSAFE_WEATHER_LIGHTNING {state=1, scalar=2, randval=16383})"})},
        CallCase{"LightningCertain", [] { aLightningTurnOn(0.25f, 1.0f); },
                 lines({"MSafe_CallFunction(MSAFE_WEATHER_LIGHTNING {state=1, scalar=0.25, randval=32767})"})},
        CallCase{"LightningOff", [] { aLightningTurnOff(); },
                 lines({"MSafe_CallFunction(MSAFE_WEATHER_LIGHTNING {state=0})"})}),
    wtest::case_name);

// Supplies two ordinary objects as the ends of a bolt. Their rooms and positions all differ, so a
// value taken from the wrong end shows in the trace.
class LightningBolt : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The first end, in room 5, which is the room the bolt is expected to carry.
        object(10, 2, {1, 2, 3}, 5);
        // The second end, in room 7. That room must not appear in the bolt; only this object's
        // position is used, as pos2.
        object(11, 2, {4, 5, 6}, 7);
    }
};

// Both handles are checked by their type before any position is read. The room comes from the
// first object only, and the two positions travel along with the two handles in a single host call
// with flags=0.
TEST_F(LightningBolt, BetweenObjectsReadsBothThenSendsOneBolt) {
    // Two arguments change on the way: texture 70000 is cut to 16 bits and arrives as 4464, and
    // the colour 255, 255, 255 becomes 31, 31, 31, packed as 0x7fff. The final true arrives as
    // state=1.
    aLightningCreate(10, 11, 1.0f, 2.0f, 3, 70000, 0.5f, 4, 255, 255, 255, true);
    EXPECT_EQ(trace(), lines({"Obj_Value(10, VF_GET, OBJV_TYPE, 0) -> 2", "Obj_Value(11, VF_GET, OBJV_TYPE, 0) -> 2",
                              "Obj_Value(10, VF_GET, OBJV_ROOMNUM, 0) -> 5",
                              "Obj_Value(10, VF_GET, OBJV_POS, 0) -> (1, 2, 3)",
                              "Obj_Value(11, VF_GET, OBJV_POS, 0) -> (4, 5, 6)",
                              "MSafe_CallFunction(MSAFE_WEATHER_LIGHTNING_BOLT {flags=0, objhandle=10, ithandle=11, "
                              "roomnum=5, pos=(1, 2, 3), pos2=(4, 5, 6), lifetime=1, size=2, interval=0.5, count=4, "
                              "index=3, texnum=4464, color=0x7fff, state=1})"}));
}

// The three parts are packed with red highest: 2 * 1024 + 9 * 32 + 31 = 2367, which is 0x93f.
// Three different values are used so that swapped components would give another number.
TEST_F(LightningBolt, ColourPacksTheTopFiveBitsOfEachComponent) {
    // 0x17 >> 3 = 2, 0x4F >> 3 = 9, 0xF8 >> 3 = 31: the low three bits are dropped
    aLightningCreate(10, 11, 1.0f, 1.0f, 1, 1, 0.0f, 1, 0x17, 0x4F, 0xF8, false);
    const std::string t = trace();
    // Only the end of the call is compared, since the rest is covered by the test above; on
    // failure the whole log is printed.
    EXPECT_NE(t.find("color=0x93f, state=0})"), std::string::npos) << t;
}

// A type of 255 is the host's answer for a handle without an object, and it ends the action before
// rooms or positions are read.
TEST_F(LightningBolt, BetweenObjectsStopsAtTheFirstHandleThatNamesNothing) {
    // The first handle is the bad one, so the valid second handle must not even be asked for its
    // type.
    aLightningCreate(99, 11, 1.0f, 2.0f, 3, 4, 0.5f, 4, 0, 0, 0, false);
    EXPECT_EQ(trace(), lines({"Obj_Value(99, VF_GET, OBJV_TYPE, 0) -> 255"}));
    // Here the first handle passes and the second fails: two type reads, and still no bolt.
    aLightningCreate(10, 99, 1.0f, 2.0f, 3, 4, 0.5f, 4, 0, 0, 0, false);
    EXPECT_EQ(trace(),
              lines({"Obj_Value(10, VF_GET, OBJV_TYPE, 0) -> 2", "Obj_Value(99, VF_GET, OBJV_TYPE, 0) -> 255"}));
}

// This form takes one object and two gunpoint numbers. It reads position and room through
// MSafe_GetValue and makes no type check, unlike the two-object form, and flags=1 marks the bolt.
// No second position or second handle is sent. The colour 8, 16, 248 is reduced to 1, 2, 31, and
// 1024 + 64 + 31 = 1119 is 0x45f.
TEST_F(LightningBolt, BetweenGunpointsSendsTheObjectsPositionAndRoomWithGunpointsAsFloats) {
    aLightningCreateGunpoints(1, 2, 10, 1.0f, 2.0f, 3, 4, 0.5f, 4, 8, 16, 248, false);
    EXPECT_EQ(trace(), lines({"MSafe_GetValue(MSAFE_OBJECT_POS {objhandle=10}) -> {pos=(1, 2, 3)}",
                              "MSafe_GetValue(MSAFE_OBJECT_ROOMNUM {objhandle=10}) -> {roomnum=5}",
                              "MSafe_CallFunction(MSAFE_WEATHER_LIGHTNING_BOLT {flags=1, objhandle=10, g1=1, g2=2, "
                              "roomnum=5, pos=(1, 2, 3), lifetime=1, size=2, interval=0.5, count=4, index=3, texnum=4, "
                              "color=0x45f, state=0})"}));
}

// Position and room are both read before the decision, so these two reads remain in the log
// although nothing is sent.
TEST_F(LightningBolt, BetweenGunpointsOfAnObjectWithoutRoomSendsNoBolt) {
    // Room -1 is the value that holds back the bolt.
    object(12, 2, {1, 1, 1}, -1);
    aLightningCreateGunpoints(1, 2, 12, 1.0f, 2.0f, 3, 4, 0.5f, 4, 8, 16, 248, true);
    EXPECT_EQ(trace(), lines({"MSafe_GetValue(MSAFE_OBJECT_POS {objhandle=12}) -> {pos=(1, 1, 1)}",
                              "MSafe_GetValue(MSAFE_OBJECT_ROOMNUM {objhandle=12}) -> {roomnum=-1}"}));
    // a terrain cell is a room all the same
    object(13, 2, {1, 1, 1}, -7);
    // A room of -7 is sent on, so the check must be for -1 exactly; a test for any negative room
    // would lose bolts from objects outside.
    aLightningCreateGunpoints(1, 2, 13, 1.0f, 2.0f, 3, 4, 0.5f, 4, 8, 16, 248, true);
    // A search is enough here: the point is that a bolt was sent for object 13, and its fields are
    // compared in full above.
    EXPECT_NE(trace().find("MSAFE_WEATHER_LIGHTNING_BOLT {flags=1, objhandle=13"), std::string::npos);
}

// Argument order differs between these actions: the door lock and the matcen switches take the
// state first, while aDoorSetPos and aMatcenSetValues start with the handle or id. Matcen state
// sets bit 0x2 when on, but enabling works the other way round: it clears bit 0x1, and disabling
// sets it. Id 0 is a valid matcen; only negative ids are dropped. The trigger call keeps the low 8
// bits of both arguments: 257 becomes 1 and 300 becomes 44.
INSTANTIATE_TEST_SUITE_P(
    DoorsMatcensTriggersMusic, CallTable,
    ::testing::Values(
        CallCase{"Lock", [] { aDoorLockUnlock(1, 10); },
                 lines({"MSafe_CallFunction(MSAFE_DOOR_LOCK_STATE {objhandle=10, state=1})"})},
        CallCase{"Unlock", [] { aDoorLockUnlock(0, 10); },
                 lines({"MSafe_CallFunction(MSAFE_DOOR_LOCK_STATE {objhandle=10, state=0})"})},
        CallCase{"Activate", [] { aDoorActivate(10); },
                 lines({"MSafe_CallFunction(MSAFE_DOOR_ACTIVATE {objhandle=10})"})},
        CallCase{"SetPos", [] { aDoorSetPos(10, 0.75f); },
                 lines({"MSafe_CallFunction(MSAFE_DOOR_POSITION {objhandle=10, scalar=0.75})"})},
        CallCase{"Stop", [] { aDoorStop(10); }, lines({"MSafe_CallFunction(MSAFE_DOOR_STOP {objhandle=10})"})},
        CallCase{"MatcenOn", [] { aMatcenSetState(1, 2); },
                 lines({"Matcen_Value(2, VF_SET_FLAGS, MTNV_CONTROL_FLAGS, 0x2, 0)"})},
        CallCase{"MatcenOffByZeroOnly", [] { aMatcenSetState(0, 0); },
                 lines({"Matcen_Value(0, VF_CLEAR_FLAGS, MTNV_CONTROL_FLAGS, 0x2, 0)"})},
        CallCase{"MatcenEnableClearsDisabled", [] { aMatcenSetEnableState(1, 2); },
                 lines({"Matcen_Value(2, VF_CLEAR_FLAGS, MTNV_CONTROL_FLAGS, 0x1, 0)"})},
        CallCase{"MatcenDisableSetsDisabled", [] { aMatcenSetEnableState(0, 2); },
                 lines({"Matcen_Value(2, VF_SET_FLAGS, MTNV_CONTROL_FLAGS, 0x1, 0)"})},
        CallCase{"MatcenValuesInOrder", [] { aMatcenSetValues(2, 5, 1.5f, 3); },
                 lines({"Matcen_Value(2, VF_SET, MTNV_MAX_PRODUCED, 5, 0)",
                        "Matcen_Value(2, VF_SET, MTNV_MULTIPLIER, 1.5, 0)",
                        "Matcen_Value(2, VF_SET, MTNV_MAX_ALIVE, 3, 0)"})},
        CallCase{"NegativeMatcenIdsDoNothing",
                 [] {
                     // Each of the three matcen actions has to reject the id by itself, so all are
                     // called in one row, and a single host call from any of them breaks the empty
                     // expectation.
                     aMatcenSetState(1, -1);
                     aMatcenSetEnableState(1, -1);
                     aMatcenSetValues(-1, 5, 1.5f, 3);
                     // A second negative value shows that the test is for ids below zero and not
                     // just for -1.
                     aMatcenSetValues(-7, 5, 1.5f, 3);
                 },
                 ""},
        CallCase{"TriggerBothLow8Bits", [] { aTriggerSetState(257, 300); },
                 lines({"MSafe_CallFunction(MSAFE_TRIGGER_SET {trigger_num=44, state=1})"})}),
    wtest::case_name);

// Both send state 0; only the one-player form names the player (the other leaves
// the cleared handle).
TEST_F(WorldTest, MusicRegionSendsState0AndOnlyTheOnePlayerFormFillsTheHandle) {
    // The region is the first argument and becomes index; the second is the player's object
    // handle.
    aMusicSetRegion(2, 10);
    aMusicSetRegionAll(3);
    // The form for all players makes one host call and not one per player. Its objhandle=0 is a
    // field left at zero, so it must not be read as a player's handle.
    EXPECT_EQ(trace(), lines({"MSafe_CallFunction(MSAFE_MISC_MUSIC_REGION {index=2, state=0, objhandle=10})",
                              "MSafe_CallFunction(MSAFE_MISC_MUSIC_REGION {index=3, state=0, objhandle=0})"}));
}

// Winning and failing use the same host call and differ only in the state, 1 against 0. The secret
// flag is mission flag 32, set through the same Msn_FlagSet as the numbered ones.
// aMissionSetLevelFlag expects an empty log, so a row that starts to show a call there means a
// change in behaviour. Ship names reach the host as given, with 1 to enable and 0 to disable.
INSTANTIATE_TEST_SUITE_P(
    LevelFlow, CallTable,
    ::testing::Values(
        CallCase{"EndLevelWon", [] { aEndLevel(); }, lines({"MSafe_CallFunction(MSAFE_MISC_END_LEVEL {state=1})"})},
        CallCase{"FailLevel", [] { aFailLevel(); }, lines({"MSafe_CallFunction(MSAFE_MISC_END_LEVEL {state=0})"})},
        CallCase{"Waypoint", [] { aSetWaypoint(3); }, lines({"MSafe_CallFunction(MSAFE_MISC_WAYPOINT {index=3})"})},
        CallCase{"MissionFlag", [] { aMissionSetFlag(3, true); }, lines({"Msn_FlagSet(3, 1)"})},
        CallCase{"SecretFlagIs32", [] { aMissionSetSecretFlag(false); }, lines({"Msn_FlagSet(32, 0)"})},
        CallCase{"LevelFlagCallsNothing", [] { aMissionSetLevelFlag(3, true); }, ""},
        CallCase{"EnableShip", [] { aEnableShip("Black Pyro"); }, lines({"Game_EnableShip(\"Black Pyro\", 1)"})},
        CallCase{"DisableShip", [] { aDisableShip("Phoenix"); }, lines({"Game_EnableShip(\"Phoenix\", 0)"})},
        CallCase{"ViewerShake", [] { aMiscViewerShake(40.0f); },
                 lines({"MSafe_CallFunction(MSAFE_OBJECT_VIEWER_SHAKE {amount=40})"})},
        CallCase{"ShakeArea", [] { aMiscShakeArea(10, 30.0f, 100.0f); },
                 lines({"MSafe_CallFunction(MSAFE_OBJECT_SHAKE_AREA {objhandle=10, amount=30, scalar=100})"})}),
    wtest::case_name);

// Any non-zero state counts as on: completing with 5 sets the flag, and an item state of 7 is sent
// as 1. Knowledge is stored inverted, so turning it on clears bit 0x20. Item numbers start at 1
// for the caller and at 0 for the host: item 1 goes out as 0 and item 3 as 2. The last argument is
// -1 where the call concerns the goal as a whole. aGoalEnableDisable and aGoalSetGBKnowledge take
// the state first, the others the goal first.
INSTANTIATE_TEST_SUITE_P(
    Goals, CallTable,
    ::testing::Values(
        CallCase{"Completed", [] { aGoalCompleted(2, 5); }, lines({"LGoal_Value(VF_SET_FLAGS, LGV_FLAGS, 0x8, 2, -1)"})},
        CallCase{"NotCompleted", [] { aGoalCompleted(2, 0); },
                 lines({"LGoal_Value(VF_CLEAR_FLAGS, LGV_FLAGS, 0x8, 2, -1)"})},
        CallCase{"Failed", [] { aGoalFailed(1, 1); }, lines({"LGoal_Value(VF_SET_FLAGS, LGV_FLAGS, 0x80, 1, -1)"})},
        CallCase{"NotFailed", [] { aGoalFailed(1, 0); },
                 lines({"LGoal_Value(VF_CLEAR_FLAGS, LGV_FLAGS, 0x80, 1, -1)"})},
        CallCase{"EnableGoalFirstArgIsState", [] { aGoalEnableDisable(1, 4); },
                 lines({"LGoal_Value(VF_SET_FLAGS, LGV_FLAGS, 0x4, 4, -1)"})},
        CallCase{"DisableGoal", [] { aGoalEnableDisable(0, 4); },
                 lines({"LGoal_Value(VF_CLEAR_FLAGS, LGV_FLAGS, 0x4, 4, -1)"})},
        CallCase{"KnowledgeOnClearsTheNoKnowledgeBit", [] { aGoalSetGBKnowledge(1, 2); },
                 lines({"LGoal_Value(VF_CLEAR_FLAGS, LGV_FLAGS, 0x20, 2, -1)"})},
        CallCase{"KnowledgeOffSetsIt", [] { aGoalSetGBKnowledge(0, 2); },
                 lines({"LGoal_Value(VF_SET_FLAGS, LGV_FLAGS, 0x20, 2, -1)"})},
        CallCase{"ItemOneIsHostItemZero", [] { aGoalItemCompleted(2, 1, 7); },
                 lines({"LGoal_Value(VF_SET, LGV_ITEM_COMPLETE, 1, 2, 0)"})},
        CallCase{"ItemNotCompleted", [] { aGoalItemCompleted(2, 3, 0); },
                 lines({"LGoal_Value(VF_SET, LGV_ITEM_COMPLETE, 0, 2, 2)"})},
        CallCase{"Priority", [] { aGoalSetPriority(2, 3); }, lines({"LGoal_Value(VF_SET, LGV_PRIORITY, 3, 2, -1)"})},
        CallCase{"CompletionMessageIsTheText", [] { aGoalSetCompletionMessage(2, "Fertig!"); },
                 lines({"LGoal_Value(VF_SET, LGV_COMPLETION_MESSAGE, \"Fertig!\", 2, -1)"})}),
    wtest::case_name);

}  // namespace
