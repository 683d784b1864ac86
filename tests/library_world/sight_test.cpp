// Visibility and the closest player: the cone test and its strict edge, the distance
// limit, the rays and what stops them, the 32-player loops with the reads each makes,
// and what the two storing queries leave behind.
#include <cfloat>
#include <cstring>

#include "world_fixture.h"

namespace {

using wtest::WorldTest;

// An ordinary object type, printed as type=2 in the trace. It differs from OBJ_PLAYER (type=4
// there), so an object made with it blocks a ray to a player.
const int ROBOT = 2;
// Handle of the looking object. The expected texts below spell it out as objhandle=10 and as the
// first argument of FVI_RayCast, so a new value here must be carried into those strings too.
const int SRC = 10;

// The third row is the forward axis that the cone is measured from. FACING_X turns forward to (1,
// 0, 0) and puts (0, 0, -1) in the first row, which lets the cone cases tell the two axes apart.
const matrix FACING_Z = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
const matrix FACING_X = {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}};

// Builds the trace line for one player slot, without a line end; a handle of -1 stands for an
// empty slot.
std::string handle_read(int slot, int handle) {
    return "MSafe_GetValue(MSAFE_OBJECT_PLAYER_HANDLE {slot=" + std::to_string(slot) + "}) -> {objhandle=" +
           std::to_string(handle) + "}";
}
// The position is passed as ready text and must match the trace's own number format, for example
// "(0, 0, 10)" with no decimals.
std::string pos_read(int handle, const char* pos) {
    return "MSafe_GetValue(MSAFE_OBJECT_POS {objhandle=" + std::to_string(handle) + "}) -> {pos=" + pos + "}";
}
// Fixed text for handle 10 with FACING_Z. A test that turns the source cannot compare against it.
const std::string SRC_ORIENT_READ =
    "MSafe_GetValue(MSAFE_OBJECT_ORIENT {objhandle=10}) -> {orient=((1, 0, 0), (0, 1, 0), (0, 0, 1))}";
const std::string SRC_ROOM_READ = "MSafe_GetValue(MSAFE_OBJECT_ROOMNUM {objhandle=10}) -> {roomnum=5}";

// The empty player numbers from..31 as the loops read them.
std::string empty_slots(int from) {
    // Every line ends in a newline, so the result can be appended straight to lines(...) or to
    // another read. From 32 upwards the text is empty.
    std::string text;
    for (int p = from; p < 32; ++p) text += handle_read(p, -1) + "\n";
    return text;
}

// Gives each test a source at the origin looking along +z in room 5; the tests then add only the
// targets, players and ray answers they need.
class Sight : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        source({0, 0, 0}, FACING_Z);
    }
    // Placing SRC a second time replaces what SetUp put there, which ConeTest uses to move and
    // turn the source. Room 5 is the start room expected in each FVI_RayCast text.
    static void source(vector pos, const matrix& orient) { object(SRC, ROBOT, pos, 5).orient = orient; }
};

// One source, one target and the expected answer. The cone is the full angle in degrees, and the
// test compares against the cosine of half of it: 90 gives cos 45 = 0.707.
struct ConeCase {
    const char* name;
    vector src;
    matrix orient;
    vector target;
    int cone;
    bool seen;
};

// Found by GoogleTest through argument lookup, so a failure shows the case name instead of raw
// bytes.
void PrintTo(const ConeCase& c, std::ostream* os) { *os << c.name; }

class ConeTest : public Sight, public ::testing::WithParamInterface<ConeCase> {};

// The strict comparison decides both extremes. Cone 0 has edge cos 0 = 1, and a target dead ahead
// gives 1 > 1, false; cone 360 has edge -1, and one straight behind gives -1 > -1, false. The
// estimates quoted in this file, 5.125 for (3, 0, 4) and 15.625 for (10, 10, 10), fit largest +
// 3/8 middle + 3/16 smallest component. By that, (6, 0, 8) has length 10.25 and a dot of 0.78,
// inside 0.707, while (8, 0, 6) gives 0.59, outside.
TEST_P(ConeTest, TargetInsideTheConeOnlyWhenTheDotProductIsStrictlyAbove) {
    const ConeCase& c = GetParam();
    source(c.src, c.orient);
    object(20, ROBOT, c.target);
    EXPECT_EQ(qObjCanSeeObj(20, c.cone, SRC), c.seen);
    // the advanced form takes the same cone decision before any ray (HIT_NONE here)
    EXPECT_EQ(qObjCanSeeObjAdvanced(20, c.cone, SRC, 0), c.seen);
}

// A 90-degree cone has the cosine of 45 degrees as its edge; the fast normaliser
// underestimates the length of oblique directions, so the cases keep clear of it.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConeTest,
    ::testing::Values(ConeCase{"Cone0SeesNotEvenStraightAhead", {0, 0, 0}, FACING_Z, {0, 0, 10}, 0, false},
                      ConeCase{"Cone360SeesAside", {0, 0, 0}, FACING_Z, {10, 0, 0}, 360, true},
                      ConeCase{"Cone360SeesNearlyBehind", {0, 0, 0}, FACING_Z, {1, 0, -10}, 360, true},
                      ConeCase{"Cone360StraightBehindIsOnTheEdge", {0, 0, 0}, FACING_Z, {0, 0, -10}, 360, false},
                      // the half angle of an odd cone keeps its half degree (1 is not 0)
                      ConeCase{"Cone1SeesStraightAhead", {0, 0, 0}, FACING_Z, {0, 0, 10}, 1, true},
                      // the fast estimate of |(10, 10, 10)| is 15.625: a dot of 0.64 against
                      // cos 54 degrees = 0.588 (the exact length would give 0.577, outside)
                      ConeCase{"TheFastNormaliserDecides", {0, 0, 0}, FACING_Z, {10, 10, 10}, 108, true},
                      ConeCase{"Cone90Inside", {0, 0, 0}, FACING_Z, {6, 0, 8}, 90, true},
                      ConeCase{"Cone90Outside", {0, 0, 0}, FACING_Z, {8, 0, 6}, 90, false},
                      ConeCase{"UsesTheForwardAxis", {0, 0, 0}, FACING_X, {10, 0, 0}, 90, true},
                      ConeCase{"NotTheRightAxis", {0, 0, 0}, FACING_X, {0, 0, -10}, 90, false},
                      ConeCase{"DirectionFromSourceToTarget", {100, 5, 0}, FACING_X, {110, 5, 0}, 30, true},
                      ConeCase{"TargetBehindTheSource", {100, 5, 0}, FACING_X, {90, 5, 0}, 30, false}),
    [](const ::testing::TestParamInfo<ConeCase>& info) { return std::string(info.param.name); });

TEST_F(Sight, ObjectSightReadsTargetThenSourceAndCastsNoRay) {
    object(20, ROBOT, {0, 0, 10});
    EXPECT_TRUE(qObjCanSeeObj(20, 90, SRC));
    // The full trace is compared, so a room read or an FVI_RayCast in the plain form would fail
    // here.
    EXPECT_EQ(trace(), lines({pos_read(20, "(0, 0, 10)"), pos_read(SRC, "(0, 0, 0)"), SRC_ORIENT_READ}));
}

// What the ray reports and whether the target then counts as seen. hit_object is -1 when the fate
// is not an object hit.
struct RayCase {
    const char* name;
    int fate, hit_object;
    bool seen;
};

void PrintTo(const RayCase& c, std::ostream* os) { *os << c.name; }

class ObjectRay : public Sight, public ::testing::WithParamInterface<RayCase> {};

// The target is straight ahead and well inside the cone, so the ray's fate alone decides the
// answer.
TEST_P(ObjectRay, TheTargetOrNothingMayStopTheRay) {
    const RayCase& c = GetParam();
    object(20, ROBOT, {0, 0, 10});
    object(30, ROBOT, {0, 0, 5});
    // Prepares the answer for the next FVI_RayCast; the query itself takes no part in choosing it.
    ray(c.fate, c.hit_object);
    // The caller's flags reach the host with 0x1 added: 0x10 goes in and 0x11 appears in the
    // trace.
    EXPECT_EQ(qObjCanSeeObjAdvanced(20, 90, SRC, 0x10), c.seen);
    // The trace names the hit object only for an object hit, so the expected text must leave it
    // out for the other fates.
    std::string hit = c.fate == HIT_OBJECT ? ", hit_object " + std::to_string(c.hit_object) : "";
    EXPECT_EQ(trace(), lines({pos_read(20, "(0, 0, 10)"), pos_read(SRC, "(0, 0, 0)"), SRC_ORIENT_READ, SRC_ROOM_READ,
                              "FVI_RayCast(10, (0, 0, 0), (0, 0, 10), 5, 0, 0x11) -> fate " +
                                  std::to_string(c.fate) + hit}));
}

INSTANTIATE_TEST_SUITE_P(Fates, ObjectRay,
                         ::testing::Values(RayCase{"NothingHit", HIT_NONE, -1, true},
                                           RayCase{"TheTargetHit", HIT_OBJECT, 20, true},
                                           RayCase{"AThirdObjectHit", HIT_OBJECT, 30, false},
                                           RayCase{"AWallHit", 1, -1, false}, RayCase{"OtherFate", 3, -1, false}),
                         [](const ::testing::TestParamInfo<RayCase>& info) { return std::string(info.param.name); });

// The room is read together with the source's position and orientation, before the cone is judged.
// A target behind the source therefore costs the room read but no ray.
TEST_F(Sight, ObjectOutsideTheConeCastsNoRayButTheRoomIsStillRead) {
    object(20, ROBOT, {0, 0, -10});
    EXPECT_FALSE(qObjCanSeeObjAdvanced(20, 90, SRC, 0));
    EXPECT_EQ(trace(), lines({pos_read(20, "(0, 0, -10)"), pos_read(SRC, "(0, 0, 0)"), SRC_ORIENT_READ, SRC_ROOM_READ}));
}

struct DistanceCase {
    const char* name;
    vector player;
    float max_distance;
    bool seen;
};

void PrintTo(const DistanceCase& c, std::ostream* os) { *os << c.name; }

class PlayerDistance : public Sight, public ::testing::WithParamInterface<DistanceCase> {};

// All three player queries must agree on one player in slot 0. At a limit of 10, a player 10 away
// fails since 10 < 10 is false; (3, 0, 4) fails at 5.1 and passes at 5.2 because its estimate is
// 5.125.
TEST_P(PlayerDistance, PlayerMustBeStrictlyNearerThanTheLimitByTheFastEstimate) {
    const DistanceCase& c = GetParam();
    player(0, 20, c.player);
    EXPECT_EQ(qObjCanSeePlayer(90, SRC, c.max_distance), c.seen);
    trace();
    EXPECT_EQ(qObjCanSeePlayerAdvanced(90, SRC, c.max_distance, 0), c.seen);
    EXPECT_EQ(qObjCanSeePlayerAdvancedWithStore(3, 90, SRC, c.max_distance, 0), c.seen);
    // The slot takes the handle of the player seen, or -1 when none is, so it is written on both
    // outcomes.
    EXPECT_EQ(Saved_object_handles[3], c.seen ? 20 : -1);
}

// (3, 0, 4) is 5 away but the fast estimate says 5.125.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerDistance,
    ::testing::Values(DistanceCase{"ExactlyAtTheLimitIsNotSeen", {0, 0, 10}, 10.0f, false},
                      DistanceCase{"JustInsideTheLimit", {0, 0, 10}, 10.001f, true},
                      DistanceCase{"FastEstimateBeyondTheLimit", {3, 0, 4}, 5.1f, false},
                      DistanceCase{"FastEstimateWithinTheLimit", {3, 0, 4}, 5.2f, true},
                      DistanceCase{"NearButOutsideTheCone", {0, 0, -1}, 100.0f, false}),
    [](const ::testing::TestParamInfo<DistanceCase>& info) { return std::string(info.param.name); });

TEST_F(Sight, PlainPlayerSightReadsTheSourceAgainForEveryPlayer) {
    player(0, 20, {0, 0, -10});  // behind
    // The estimate for (10, 0, 10) is 13.75, so the dot is 0.727, below cos 30 = 0.866.
    player(2, 22, {10, 0, 10});  // outside a 60-degree cone
    EXPECT_FALSE(qObjCanSeePlayer(60, SRC, 100.0f));
    // These two reads follow each occupied slot's position read. The empty slot 1 is passed over
    // after its handle read alone.
    const std::string src_reads = pos_read(SRC, "(0, 0, 0)") + "\n" + SRC_ORIENT_READ + "\n";
    EXPECT_EQ(trace(), handle_read(0, 20) + "\n" + pos_read(20, "(0, 0, -10)") + "\n" + src_reads +
                           handle_read(1, -1) + "\n" + handle_read(2, 22) + "\n" + pos_read(22, "(10, 0, 10)") + "\n" +
                           src_reads + empty_slots(3));
}

// Player 5 would pass the cone and the distance as well, so the missing read of slot 5 shows that
// the loop ended at player 4 and did not merely prefer it.
TEST_F(Sight, PlainPlayerSightStopsAtTheFirstPlayerSeen) {
    player(1, 21, {0, 0, -10});
    player(4, 24, {0, 0, 10});
    player(5, 25, {0, 0, 20});
    EXPECT_TRUE(qObjCanSeePlayer(60, SRC, 100.0f));
    // Kept in a variable because trace() hands over the log and empties it; a second call would
    // find nothing.
    const std::string t = trace();
    EXPECT_NE(t.find(handle_read(4, 24)), std::string::npos);
    EXPECT_EQ(t.find(handle_read(5, 25)), std::string::npos);
}

TEST_F(Sight, AdvancedPlayerSightReadsTheSourceOnceAndRaysOnlyCandidates) {
    player(0, 20, {0, 0, -10});  // behind: no ray
    player(3, 23, {0, 0, 10});
    // Only one answer is prepared. Player 0 fails the cone and uses none, so the wall goes to
    // player 3.
    ray(1);  // a wall: go on
    // The player form adds 0x401 to the caller's flags, against 0x1 in the object form: 0x20
    // becomes 0x421.
    EXPECT_FALSE(qObjCanSeePlayerAdvanced(60, SRC, 100.0f, 0x20));
    EXPECT_EQ(trace(), lines({pos_read(SRC, "(0, 0, 0)"), SRC_ORIENT_READ, SRC_ROOM_READ, handle_read(0, 20),
                              pos_read(20, "(0, 0, -10)"), handle_read(1, -1), handle_read(2, -1), handle_read(3, 23),
                              pos_read(23, "(0, 0, 10)"), "FVI_RayCast(10, (0, 0, 0), (0, 0, 10), 5, 0, 0x421) -> fate 1"}) +
                           empty_slots(4));
}

// A ray to a player stopped by an object that is not a player: blocked, and the search
// goes on with the next player (the hit object's type is still read).
TEST_F(Sight, AdvancedPlayerSightTreatsAnotherObjectOnTheRayAsBlocked) {
    player(0, 20, {0, 0, 10});
    // Set off the axis but still a candidate: the estimate is 21.875, the dot 0.914, above 0.866.
    player(1, 21, {0, 5, 20});
    object(30, ROBOT, {0, 0, 5});
    // Answers are used in the order they are given: the first for the ray to player 0, the second
    // for the ray to player 1.
    ray(HIT_OBJECT, 30);
    ray(HIT_NONE);
    // A leftover value that must be replaced, so that the check below cannot pass on an old entry.
    Saved_object_handles[4] = 99;
    EXPECT_TRUE(qObjCanSeePlayerAdvancedWithStore(4, 60, SRC, 100.0f, 0));
    EXPECT_EQ(Saved_object_handles[4], 21);
    EXPECT_EQ(trace(), lines({pos_read(SRC, "(0, 0, 0)"), SRC_ORIENT_READ, SRC_ROOM_READ, handle_read(0, 20),
                              pos_read(20, "(0, 0, 10)"),
                              "FVI_RayCast(10, (0, 0, 0), (0, 0, 10), 5, 0, 0x401) -> fate 2, hit_object 30",
                              "MSafe_GetValue(MSAFE_OBJECT_TYPE {objhandle=30}) -> {type=2}", handle_read(1, 21),
                              pos_read(21, "(0, 5, 20)"), "FVI_RayCast(10, (0, 0, 0), (0, 5, 20), 5, 0, 0x401) -> fate 0"}));

    // blocked for the only player: not seen, and the slot says so
    ray(HIT_OBJECT, 30);
    // Empties slot 1, leaving the blocked player 0 as the only candidate.
    world().players[1] = -1;
    EXPECT_FALSE(qObjCanSeePlayerAdvanced(60, SRC, 100.0f, 0));
    ray(HIT_OBJECT, 30);
    EXPECT_FALSE(qObjCanSeePlayerAdvancedWithStore(4, 60, SRC, 100.0f, 0));
    // The 21 stored by the earlier query has to go: a failed search writes -1 over it.
    EXPECT_EQ(Saved_object_handles[4], -1);
}

// Only a ship of type OBJ_PLAYER on the ray is a player seen; the other player types
// block it like any object.
TEST_F(Sight, OnlyAnObjPlayerHitIsSeen) {
    player(0, 20, {0, 0, 10});
    for (int type : {OBJ_PLAYER_ALT1, OBJ_PLAYER_ALT2, OBJ_WEAPON}) {
        // Adds the object type to any failure message from this round of the loop.
        SCOPED_TRACE(type);
        // Places handle 30 anew with the next type; the position on the ray stays the same, so
        // only the type varies.
        object(30, type, {0, 0, 5});
        ray(HIT_OBJECT, 30);
        EXPECT_FALSE(qObjCanSeePlayerAdvanced(60, SRC, 100.0f, 0));
        trace();
    }
    // Handle 30 sits in none of the 32 player slots, yet it counts as a player seen. The type of
    // the hit object decides, not the slot table.
    object(30, OBJ_PLAYER, {0, 0, 5});
    ray(HIT_OBJECT, 30);
    EXPECT_TRUE(qObjCanSeePlayerAdvanced(60, SRC, 100.0f, 0));
}

TEST_F(Sight, APlayerStoppingTheRayIsTheOneSeenAndStored) {
    player(0, 20, {0, 0, 20});
    player(1, 21, {0, 0, 10});  // between the source and player 0
    ray(HIT_OBJECT, 21);
    EXPECT_TRUE(qObjCanSeePlayerAdvancedWithStore(2, 60, SRC, 100.0f, 0));
    // The stored handle is the one the ray hit, 21, and not 20, the player the ray was aimed at.
    EXPECT_EQ(Saved_object_handles[2], 21);
    const std::string t = trace();
    EXPECT_NE(t.find("hit_object 21\nMSafe_GetValue(MSAFE_OBJECT_TYPE {objhandle=21}) -> {type=4}\n"),
              std::string::npos);
    EXPECT_EQ(t.find(handle_read(1, 21)), std::string::npos);  // answered at player 0
}

TEST_F(Sight, StoreSlotsOutsideTheTableStoreNothing) {
    // A different value per slot, so a stray write shows up and the failure names the slot.
    for (int i = 0; i < MAX_SAVED_OBJECT_HANDLES; ++i) Saved_object_handles[i] = 100 + i;
    player(0, 20, {0, 0, 10});
    EXPECT_TRUE(qObjCanSeePlayerAdvancedWithStore(MAX_SAVED_OBJECT_HANDLES, 60, SRC, 100.0f, 0));
    // A cone of 0 sees nobody, so this covers the -1 written on failure, while the call above
    // covers the handle written on success. The return value does not depend on the slot being
    // valid.
    EXPECT_FALSE(qObjCanSeePlayerAdvancedWithStore(-1, 0, SRC, 100.0f, 0));
    for (int i = 0; i < MAX_SAVED_OBJECT_HANDLES; ++i) EXPECT_EQ(Saved_object_handles[i], 100 + i) << i;
    // the last slot of the table is a slot all the same
    EXPECT_TRUE(qObjCanSeePlayerAdvancedWithStore(MAX_SAVED_OBJECT_HANDLES - 1, 60, SRC, 100.0f, 0));
    EXPECT_EQ(Saved_object_handles[MAX_SAVED_OBJECT_HANDLES - 1], 20);
}

TEST_F(Sight, NoPlayerSeenLeavesMinusOneInTheSlot) {
    Saved_object_handles[3] = 55;
    // A cone of 360 and a wide limit rule nobody out; the answer is false only because all slots
    // are empty.
    EXPECT_FALSE(qObjCanSeePlayerAdvancedWithStore(3, 360, SRC, 100.0f, 0));
    EXPECT_EQ(Saved_object_handles[3], -1);
}

// Gives the exact bit pattern, so floats are compared without any tolerance. Copying with memcpy
// avoids reading a float through a pointer of another type.
uint32_t bits(float f) {
    uint32_t b;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

// With nobody to measure, the search's starting distance is what ends up in the variable. A caller
// must check for the -1 handle before using the distance.
TEST_F(Sight, ClosestPlayerWithNoPlayersStoresTheLargestFloat) {
    User_vars[2] = 1.0f;
    EXPECT_EQ(qPlayerClosest(SRC, 2), -1);
    EXPECT_EQ(bits(User_vars[2]), bits(3.4028235e38f));
    EXPECT_EQ(bits(User_vars[2]), bits(FLT_MAX));
    EXPECT_EQ(trace(), lines({pos_read(SRC, "(0, 0, 0)")}) + empty_slots(0));
}

TEST_F(Sight, ClosestPlayerByTheFastEstimateTiesToTheLowerNumber) {
    player(1, 21, {0, 0, 9});
    player(4, 24, {3, 0, 4});   // 5.125 by the estimate
    player(6, 26, {0, -4, 3});  // the same estimate, a higher number
    player(9, 29, {0, 0, 6});
    // 9, 5.125, 5.125 and 6 are compared in slot order, and an equal distance does not replace the
    // one already held, so player 4 stays ahead of player 6. The index is the last valid variable.
    EXPECT_EQ(qPlayerClosest(SRC, MAX_USER_VARS - 1), 24);
    EXPECT_EQ(User_vars[MAX_USER_VARS - 1], 5.125f);
}

TEST_F(Sight, ClosestPlayerCountsTheObjectItselfAndChecksTheVariable) {
    player(7, 27, {50, 0, 0});
    // The source's own handle in a slot gives distance 0, which beats the player 50 away: the loop
    // does not skip the source.
    player(8, SRC, {0, 0, 0});  // the source is itself a player
    for (int i = 0; i < MAX_USER_VARS; ++i) User_vars[i] = 1.5f;
    // One past the end and -1 both skip the write but still return the closest handle.
    EXPECT_EQ(qPlayerClosest(SRC, MAX_USER_VARS), SRC);
    EXPECT_EQ(qPlayerClosest(SRC, -1), SRC);
    for (int i = 0; i < MAX_USER_VARS; ++i) EXPECT_EQ(User_vars[i], 1.5f) << i;
    EXPECT_EQ(qPlayerClosest(SRC, 0), SRC);
    EXPECT_EQ(User_vars[0], 0.0f);
}

}  // namespace
