// zandoric2's own library pieces against the recording host, where the level's rules
// cannot reach: clipboard and slot numbers out of range, an empty clipboard, the
// scalar mask bit by bit, the timer's own flags and repeat count, fractional seconds.
#include "recording_host_test.h"
#include "zandoric2_library.h"

namespace {

class Zandoric2LibraryTest : public RecordingHostTest {
protected:
    // The base SetUp has to run first: it resets the simulated world, which would wipe out objects
    // added before it.
    void SetUp() override {
        RecordingHostTest::SetUp();
        tfInit();
        // PositionClipboard is global and outlives a test, so positions stored by an earlier one
        // are cleared here.
        for (cPositionClipboard& clip : PositionClipboard) clip = cPositionClipboard();
        hostsim::WorldObject& ship = hostsim::world().add_object(100);
        ship.type = OBJ_PLAYER;
        ship.room = 5;
        ship.pos = {10.0f, 20.0f, 30.0f};
        hostsim::world().add_object(200).room = 8;
    }
};

TEST_F(Zandoric2LibraryTest, ClipboardNumbersOtherThanZeroOrOneAreRefused) {
    // The last value is the lowest int, written as a subtraction because 2147483648 does not fit
    // an int and would give the list mixed types.
    for (int clip : {-1, 2, 1000000, -2147483647 - 1}) {
        zandoric2::aStoreObjectInPositionClipboard(100, clip);
        zandoric2::aMoveObjectToPositionClipboard(100, clip);
        zandoric2::aCreateStoredObjectAtClipboard(0, clip, 10.0f);
        EXPECT_EQ(trace(), "") << "clip " << clip;
    }
    // A refused store must not have landed in one of the two valid clipboards either.
    EXPECT_FALSE(PositionClipboard[0].has_pos);
    EXPECT_FALSE(PositionClipboard[1].has_pos);
}

TEST_F(Zandoric2LibraryTest, TheTwoClipboardsAreSeparate) {
    zandoric2::aStoreObjectInPositionClipboard(100, 1);
    trace();
    EXPECT_FALSE(PositionClipboard[0].has_pos);
    zandoric2::aMoveObjectToPositionClipboard(200, 0);  // clipboard 0 is still empty
    EXPECT_EQ(trace(), "");
    // Object 200 starts in room 8, so room 5 and the position in the expected call can only come
    // from what object 100 stored.
    zandoric2::aMoveObjectToPositionClipboard(200, 1);
    EXPECT_EQ(trace(), lines({"MSafe_CallFunction(MSAFE_OBJECT_WORLD_POSITION {objhandle=200, pos=(10, 20, 30), "
                              "orient=((1, 0, 0), (0, 1, 0), (0, 0, 1)), roomnum=5})"}));
}

TEST_F(Zandoric2LibraryTest, CreatingAtAnEmptyClipboardCreatesNothing) {
    zandoric2::aStoreObjectTypeID("MassDriverAmmo", 0);
    trace();
    zandoric2::aCreateStoredObjectAtClipboard(0, 0, 10.0f);
    zandoric2::aCreateStoredObjectAtClipboard(0, 1, 10.0f);
    EXPECT_EQ(trace(), "");
    // An unchanged handle counter shows that the world gained no object, besides no call being
    // recorded.
    EXPECT_EQ(hostsim::world().next_object_handle, 5000);
}

TEST_F(Zandoric2LibraryTest, StoredSlotsOutsideZeroToEightAreRefused) {
    // Clipboard 0 is filled first, so an empty clipboard cannot be what stops the creation below.
    zandoric2::aStoreObjectInPositionClipboard(100, 0);
    trace();
    for (int slot : {-1, MAX_STORED_OBJECTS, 1 << 20}) {
        zandoric2::aStoreObjectTypeID("MassDriverAmmo", slot);
        zandoric2::aCreateStoredObjectAtClipboard(slot, 0, 10.0f);
        EXPECT_EQ(trace(), "") << "slot " << slot;
    }
    // The highest valid slot, 8, still gets through to both lookups, which pins the upper bound
    // from the inside. The ID lookup is made even though the type lookup gave -1.
    zandoric2::aStoreObjectTypeID("MassDriverAmmo", MAX_STORED_OBJECTS - 1);
    EXPECT_EQ(trace(), lines({"Obj_FindType(\"MassDriverAmmo\") -> -1", "Obj_FindID(\"MassDriverAmmo\") -> -1"}));
}

TEST_F(Zandoric2LibraryTest, EachScalarMaskBitMakesItsOwnStepInBitOrder) {
    hostsim::world().add_object(300).scalar_e = 2.0f;
    // The values within a case differ, so the expected scalar tells which argument was used. Mask
    // 0x14 is 0x04 plus 0x10: B takes c, 3, and then D takes e, 5. Bit 0x02 reads E before writing
    // it, so the starting 2 less b, 0.5, gives 1.5.
    const HostCallCase cases[] = {
        {"none", [] { zandoric2::aObjSetScalars(300, 0, 1, 2, 3, 4, 5); }, ""},
        {"A", [] { zandoric2::aObjSetScalars(300, 0x01, 1, 2, 3, 4, 5); },
         lines({"MSafe_CallFunction(MSAFE_OBJECT_SCALAR_A {objhandle=300, scalar=1})"})},
        {"E lowered by b", [] { zandoric2::aObjSetScalars(300, 0x02, 1, 0.5f, 3, 4, 5); },
         lines({"MSafe_GetValue(MSAFE_OBJECT_SCALAR_E {objhandle=300}) -> {scalar=2}",
                "MSafe_CallFunction(MSAFE_OBJECT_SCALAR_E {objhandle=300, scalar=1.5})"})},
        {"B from c, D from e", [] { zandoric2::aObjSetScalars(300, 0x14, 1, 2, 3, 4, 5); },
         lines({"MSafe_CallFunction(MSAFE_OBJECT_SCALAR_B {objhandle=300, scalar=3})",
                "MSafe_CallFunction(MSAFE_OBJECT_SCALAR_D {objhandle=300, scalar=5})"})},
        {"C from d, bits above 0x1F ignored", [] { zandoric2::aObjSetScalars(300, 0x08 | 0x20, 1, 2, 3, 4, 5); },
         lines({"MSafe_CallFunction(MSAFE_OBJECT_SCALAR_C {objhandle=300, scalar=4})"})},
    };
    for (const HostCallCase& c : cases) {
        c.run();
        EXPECT_EQ(trace(), c.expected) << c.name;
    }
}

TEST_F(Zandoric2LibraryTest, TimerInvulnerabilityAndPlayerSlotPassTheirArgumentsAsTheHostTakesThem) {
    // Flags 0x10 come out as 0x14 because 0x04 is added to what the caller passes. Slot 256 keeps
    // only its low 8 bits, which are 0, so the host is asked about slot 0.
    const HostCallCase cases[] = {
        {"timer flags on top of the level flag, own repeat count",
         [] { zandoric2::aSetLevelTimerEx(2.5f, 7, 0x10, 3); },
         lines({"Scrpt_CreateTimer({flags=0x14, id=7, repeat_count=3, detonator=-1, interval=2.5}) -> 1"})},
        {"invulnerability keeps the fraction", [] { zandoric2::aObjMakeInvuln(100, 2.75f); },
         lines({"MSafe_CallFunction(MSAFE_OBJECT_INVULNERABLE {objhandle=100, state=1, lifetime=2.75})"})},
        {"player slot narrowed to 8 bits", [] { EXPECT_EQ(zandoric2::qPlayerObject(256), -1); },
         lines({"MSafe_GetValue(MSAFE_OBJECT_PLAYER_HANDLE {slot=0}) -> {objhandle=-1}"})},
    };
    for (const HostCallCase& c : cases) {
        // Taking the trace empties it, so each case is compared with its own calls alone. The
        // player slot case also checks its return value inside run.
        c.run();
        EXPECT_EQ(trace(), c.expected) << c.name;
    }
}

}  // namespace
