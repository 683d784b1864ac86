// The object actions that keep library state: spews, saved handles, the position
// clipboard and the robots to spare.
#include "library_fixture.h"

#include <cstddef>
#include <cstdio>
#include <new>

namespace {

// While set, array allocations of the nothrow form fail, as on a host out of memory.
bool fail_nothrow_array_allocations = false;

}  // namespace

// Replaces the standard nothrow array form for the whole test program, so a `new (std::nothrow)
// T[n]` in the library code linked here comes through it too. With the flag clear it behaves like
// the normal one.
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    if (fail_nothrow_array_allocations) return nullptr;
    try {
        // Forwards to the ordinary throwing form, so the block can be released with the ordinary
        // delete[]. The exception must be caught here: leaving a noexcept function with one ends
        // the program.
        return ::operator new[](size);
    } catch (...) {
        return nullptr;
    }
}

namespace {

// The id is the one open place. The other values are fixed text and must change together with the
// arguments in start_spew.
const char* const start_spew_line =
    "MSafe_CallFunction(MSAFE_OBJECT_START_SPEW {objhandle=7, gunpoint=-2, effect_type=7, mass=0, drag=0.05, "
    "phys_info=0, is_real=0, lifetime=1, interval=0.15, longevity=-1, size=10, speed=40, random=22}) -> {id=%d}";

// Ends with a newline as each traced call does, so the texts of several calls can be joined with +
// and compared with one trace().
std::string start_spew_call(int id) {
    char line[512];
    snprintf(line, sizeof line, start_spew_line, id);
    return std::string(line) + "\n";
}

// 65536 is 0x10000, whose low 16 bits are zero, and it arrives as phys_info=0. The nonzero random
// argument arrives as random=22.
void start_spew(int slot) { aTurnOnSpew(7, -2, 7, 0.0f, 0.05f, 65536, 0, 1.0f, 0.15f, -1.0f, 10.0f, 40.0f, 1, slot); }

using SpewTest = LibraryTest;

// trace() hands over the calls made since it was last read, so the second comparison sees the stop
// call alone. The last valid slot is used to test the upper edge of the table.
TEST_F(SpewTest, SlotRemembersTheSpewUntilItIsTurnedOff) {
    hostsim::world().next_spew_handle = 31;
    start_spew(MAX_SPEW_HANDLES - 1);
    EXPECT_EQ(trace(), start_spew_call(31));
    aTurnOffSpew(MAX_SPEW_HANDLES - 1);
    EXPECT_EQ(trace(), lines({"MSafe_CallFunction(MSAFE_OBJECT_STOP_SPEW {id=31})"}));
    aTurnOffSpew(MAX_SPEW_HANDLES - 1);  // already off
    EXPECT_EQ(trace(), "");
}

TEST_F(SpewTest, EveryArgumentReachesItsField) {
    hostsim::world().next_spew_handle = 9;
    // Nearly all values differ, so two swapped fields would show in the trace. Effect type 260
    // does not fit a byte and arrives as 260 - 256 = 4; a zero random argument stays 0.
    aTurnOnSpew(8, 3, 260, 2.5f, 0.25f, 2, 1, 0.5f, 0.75f, 4.0f, 1.5f, 12.0f, 0, -1);
    EXPECT_EQ(trace(), lines({"MSafe_CallFunction(MSAFE_OBJECT_START_SPEW {objhandle=8, gunpoint=3, effect_type=4, "
                              "mass=2.5, drag=0.25, phys_info=2, is_real=1, lifetime=0.5, interval=0.75, "
                              "longevity=4, size=1.5, speed=12, random=0}) -> {id=9}"}));
}

// The host hands out 1 and then 2. The slot keeps only the later handle, so turning it off stops
// spew 2 and no stop is sent for spew 1.
TEST_F(SpewTest, ASlotTakesANewSpewWithoutStoppingTheOldOne) {
    hostsim::world().next_spew_handle = 1;
    start_spew(3);
    start_spew(3);
    EXPECT_EQ(trace(), start_spew_call(1) + start_spew_call(2));
    aTurnOffSpew(3);
    EXPECT_EQ(trace(), lines({"MSafe_CallFunction(MSAFE_OBJECT_STOP_SPEW {id=2})"}));
}

TEST_F(SpewTest, SlotOutsideTheTableStartsTheSpewAndRemembersNothing) {
    hostsim::world().next_spew_handle = 5;
    start_spew(MAX_SPEW_HANDLES);
    start_spew(-1);
    EXPECT_EQ(trace(), start_spew_call(5) + start_spew_call(6));
    // -1 marks a slot without a spew. Scanning the whole table shows that neither bad index was
    // bent into a valid slot.
    for (int i = 0; i < MAX_SPEW_HANDLES; ++i) EXPECT_EQ(Spew_handles[i], -1) << i;
    aTurnOffSpew(MAX_SPEW_HANDLES);
    aTurnOffSpew(-1);
    aTurnOffSpew(0);  // never used
    EXPECT_EQ(trace(), "");
}

using SavedHandleTest = LibraryTest;

TEST_F(SavedHandleTest, StoresOnlyInsideTheTable) {
    aObjSaveHandle(70, 0);
    aObjSaveHandle(71, MAX_SAVED_OBJECT_HANDLES - 1);
    aObjSaveHandle(72, MAX_SAVED_OBJECT_HANDLES);
    aObjSaveHandle(73, -1);
    EXPECT_EQ(Saved_object_handles[0], 70);
    EXPECT_EQ(Saved_object_handles[MAX_SAVED_OBJECT_HANDLES - 1], 71);
    // Skips the first and last slots, which were filled above; the two rejected stores must have
    // left the rest at -1.
    for (int i = 1; i < MAX_SAVED_OBJECT_HANDLES - 1; ++i) EXPECT_EQ(Saved_object_handles[i], -1) << i;
    EXPECT_EQ(trace(), "");
}

using PositionClipboardTest = LibraryTest;

TEST_F(PositionClipboardTest, MoveBeforeAnyStoreDoesNothing) {
    aMoveObjectToPositionClipboard(8);
    EXPECT_EQ(trace(), "");
}

TEST_F(PositionClipboardTest, MovesTheObjectToWhereTheStoredOneWas) {
    hostsim::WorldObject& from = add_object(7, 2);
    from.pos = {10.0f, -20.0f, 30.5f};
    from.room = 12;
    // The rows differ from each other and from the identity matrix, so a lost or reordered
    // orientation would show.
    from.orient = {{0, 0, 1}, {0, 1, 0}, {-1, 0, 0}};
    add_object(8, OBJ_PLAYER);
    aStoreObjectInPositionClipboard(7);
    from.pos = {0.0f, 0.0f, 0.0f};  // the clipboard holds a copy, not the object
    aMoveObjectToPositionClipboard(8);
    EXPECT_EQ(trace(),
              lines({"MSafe_GetValue(MSAFE_OBJECT_WORLD_POSITION {objhandle=7}) -> {pos=(10, -20, 30.5), "
                     "orient=((0, 0, 1), (0, 1, 0), (-1, 0, 0)), roomnum=12}",
                     "MSafe_CallFunction(MSAFE_OBJECT_WORLD_POSITION {objhandle=8, pos=(10, -20, 30.5), "
                     "orient=((0, 0, 1), (0, 1, 0), (-1, 0, 0)), roomnum=12})"}));
    // Moving does not use up the stored position: the flag stays set afterwards.
    EXPECT_TRUE(PositionClipboard[0].has_pos);
}

using DestroyAllRobotsTest = LibraryTest;

// Names are looked up when they are spared, not when the request goes out, so both Obj_FindID
// lines come first. Of the five spare calls, two add nothing, which leaves count=3 in the order of
// the calls.
TEST_F(DestroyAllRobotsTest, SendsTheExceptionsInOrderOnceAndEmptiesTheList) {
    hostsim::world().set_name(hostsim::NameKind::ObjectId, "Guard", 17);
    aDestroyAllRobotsInit();
    aDestroyAllRobotsSpareHandle(42);
    aDestroyAllRobotsSpareType("Guard");
    aDestroyAllRobotsSpareType("Nobody");  // unknown: adds nothing
    aDestroyAllRobotsSpareHandle(-1);      // adds nothing
    aDestroyAllRobotsSpareHandle(43);
    aDestroyAllRobotsEnd();
    EXPECT_EQ(trace(), lines({"Obj_FindID(\"Guard\") -> 17", "Obj_FindID(\"Nobody\") -> -1",
                              "MSafe_CallFunction(MSAFE_OBJECT_DESTROY_ROBOTS_EXCEPT {count=3, "
                              "list=[handle 42, id 17, handle 43]})"}));
    EXPECT_EQ(KillRobotList.list, nullptr);
    aDestroyAllRobotsEnd();  // the list went with the request
    EXPECT_EQ(trace(), "");
}

// The handle -1 is dropped, so the list is still empty at the end and no destroy request goes to
// the host.
TEST_F(DestroyAllRobotsTest, WithoutExceptionsNothingIsSent) {
    aDestroyAllRobotsInit();
    aDestroyAllRobotsSpareHandle(-1);
    aDestroyAllRobotsEnd();
    EXPECT_EQ(trace(), "");
}

// Handle 42 was added before the init call and must be gone: the request counts 1 and holds only
// 43.
TEST_F(DestroyAllRobotsTest, InitForgetsEarlierExceptions) {
    aDestroyAllRobotsSpareHandle(42);
    aDestroyAllRobotsInit();
    aDestroyAllRobotsSpareHandle(43);
    aDestroyAllRobotsEnd();
    EXPECT_EQ(trace(), lines({"MSafe_CallFunction(MSAFE_OBJECT_DESTROY_ROBOTS_EXCEPT {count=1, list=[handle 43]})"}));
}

TEST_F(DestroyAllRobotsTest, NoMemoryForTheRequestSendsNothingAndKeepsTheList) {
    aDestroyAllRobotsSpareHandle(42);
    aDestroyAllRobotsSpareHandle(43);
    // Set only around the end call, so that building the list above is not affected. It is cleared
    // before the checks so that later allocations work again.
    fail_nothrow_array_allocations = true;
    aDestroyAllRobotsEnd();
    fail_nothrow_array_allocations = false;
    EXPECT_EQ(trace(), "");
    aDestroyAllRobotsEnd();  // the kept list goes out on the next try
    EXPECT_EQ(trace(),
              lines({"MSafe_CallFunction(MSAFE_OBJECT_DESTROY_ROBOTS_EXCEPT {count=2, list=[handle 42, handle 43]})"}));
}

}  // namespace
