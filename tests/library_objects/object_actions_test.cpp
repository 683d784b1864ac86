// Object actions: for each, the host call, its operation or property code and every
// field it fills, with the narrowings and argument orders that are easy to get wrong.
#include "library_fixture.h"

#include <string>

namespace {

// Checks the object actions by the exact host calls they make. An action that needs no prepared
// world is a row of one table: the parameterised test runs the row's call and compares the
// recorded trace with the row's text. Firing a known weapon and attaching a newly created object
// need names or a parent known to the simulated host, so they have tests of their own that fill
// hostsim::world() first. In those, a failed lookup or creation must end the sequence, and the
// trace shows where it stopped.
class ObjectActionTable : public ActionTable {};

// No object is added to the world for these rows, so the handles in the expected text come
// straight from the arguments. An action that began to look up the object's type or parent would
// add a line and fail here.
TEST_P(ObjectActionTable, MakesExactlyTheseHostCalls) {
    GetParam().run();
    // The comparison covers the whole trace, so for an action that makes two calls, such as giving
    // a key with a heads-up message, their order is fixed too.
    EXPECT_EQ(trace(), GetParam().expected);
}

// A key name of 300 characters.
const std::string long_name = std::string(300, 'k');
// The expected form of long_name: its first 254 characters, with the quotation marks the trace
// prints around a text. The key row uses it twice, since both the key record and the heads-up
// message are cut.
const std::string long_name_cut = std::string(1, '"').append(254, 'k').append(1, '"');

// Kill flags combine three arguments: 2 << 10 is 0x800, and with flag 0x1 and the 0x2 of delay
// type 2 it makes 0x803; 3 << 10 with 0x10 makes 0xc10. Attach point 200 becomes the signed byte
// 200 - 256 = -56. The value 256 tells two kinds of switch apart: most actions test for nonzero
// and turn on, while aTogglePlayerObjControl keeps the low byte, 0, and turns off. Velocity is (1,
// -0.5, 0) times 20, or (20, -10, 0). Spewable items send flags 0, others 1.
INSTANTIATE_TEST_SUITE_P(
    Objects, ObjectActionTable,
    ::testing::Values(
        // shields, energy, damage, death, removal
        ActionCase{"SetShields", [] { aObjSetShields(7, 50.5f); },
                   lines({"MSafe_CallFunction(MSAFE_OBJECT_SHIELDS {objhandle=7, shields=50.5})"})},
        ActionCase{"SetEnergy", [] { aObjSetEnergy(7, 12.25f); },
                   lines({"MSafe_CallFunction(MSAFE_OBJECT_ENERGY {objhandle=7, energy=12.25})"})},
        ActionCase{"ApplyDamageCreditsTheObjectItself", [] { aObjApplyDamage(7, 30.0f); },
                   lines({"MSafe_CallFunction(MSAFE_OBJECT_DAMAGE_OBJECT {objhandle=7, killer_handle=7, "
                          "damage_type=0, amount=30})"})},
        ActionCase{"KillDelayType0DropsDelays", [] { aObjKill(7, 0, 2, 0, 1.5f, 3.0f); },
                   lines({"Obj_Kill(7, -1, 1000, 0x800, 0, 0)"})},
        ActionCase{"KillDelayType2AddsDelayModeBit", [] { aObjKill(7, 2, 2, 0x1, 1.5f, 3.0f); },
                   lines({"Obj_Kill(7, -1, 1000, 0x803, 1.5, 3)"})},
        ActionCase{"KillDelayType1KeepsDelaysAndFlags", [] { aObjKill(7, 1, 3, 0x10, 1.5f, 3.0f); },
                   lines({"Obj_Kill(7, -1, 1000, 0xc10, 1.5, 3)"})},
        ActionCase{"DestroySetsEveryDeathFlag", [] { aObjDestroy(7); },
                   lines({"Obj_Kill(7, -1, 1000, 0xffffffff, 0, 0)"})},
        ActionCase{"DeleteIsSilent", [] { aObjDelete(7); },
                   lines({"MSafe_CallFunction(MSAFE_OBJECT_REMOVE {objhandle=7, playsound=0})"})},
        ActionCase{"ScriptedDeathOnForAnyNonzeroState", [] { aSetScriptedDeath(7, 256); },
                   lines({"Obj_Value(7, VF_SET_FLAGS, OBJV_FLAGS, 0x800000, 0)"})},
        ActionCase{"ScriptedDeathOff", [] { aSetScriptedDeath(7, 0); },
                   lines({"Obj_Value(7, VF_CLEAR_FLAGS, OBJV_FLAGS, 0x800000, 0)"})},
        // animation, ghosting, invulnerability, cloaking
        ActionCase{"PlayAnimOnce", [] { aObjPlayAnim(7, 0, 2, 2.5f, false); },
                   lines({"Obj_SetCustomAnim(7, 0, 2, 2.5, 0x0, -1, -1)"})},
        ActionCase{"PlayAnimLooping", [] { aObjPlayAnim(7, 3, 9, 1.0f, true); },
                   lines({"Obj_SetCustomAnim(7, 3, 9, 1, 0x1, -1, -1)"})},
        ActionCase{"GhostOnAnyNonzeroState", [] { aObjGhostSet(256, 7); },
                   lines({"MSafe_CallFunction(MSAFE_OBJECT_GHOST {objhandle=7})"})},
        ActionCase{"Unghost", [] { aObjGhostSet(0, 7); },
                   lines({"MSafe_CallFunction(MSAFE_OBJECT_UNGHOST {objhandle=7})"})},
        ActionCase{"Hide", [] { aObjHide(7); }, lines({"MSafe_CallFunction(MSAFE_OBJECT_NO_RENDER {objhandle=7})"})},
        ActionCase{"InvulnerableForWholeSeconds", [] { aObjMakeInvuln(7, 15); },
                   lines({"MSafe_CallFunction(MSAFE_OBJECT_INVULNERABLE {objhandle=7, state=1, lifetime=15})"})},
        ActionCase{"Vulnerable", [] { aObjMakeVulnerable(7); },
                   lines({"MSafe_CallFunction(MSAFE_OBJECT_INVULNERABLE {objhandle=7, state=0})"})},
        ActionCase{"Cloak", [] { aCloakObject(7, 4.5f); },
                   lines({"MSafe_CallFunction(MSAFE_OBJECT_CLOAK {objhandle=7, state=1, lifetime=4.5})"})},
        ActionCase{"UnCloak", [] { aUnCloakObject(7); },
                   lines({"MSafe_CallFunction(MSAFE_OBJECT_CLOAK {objhandle=7, state=0})"})},
        ActionCase{"CloakAllPlayers", [] { aCloakAllPlayers(9.0f); },
                   lines({"MSafe_CallFunction(MSAFE_OBJECT_CLOAK_ALL_PLAYERS {state=1, lifetime=9})"})},
        ActionCase{"UnCloakAllPlayers", [] { aUnCloakAllPlayers(); },
                   lines({"MSafe_CallFunction(MSAFE_OBJECT_CLOAK_ALL_PLAYERS {state=0})"})},
        // looks
        ActionCase{"Deform", [] { aObjDeform(7, 0.1f, 0.5f); },
                   lines({"MSafe_CallFunction(MSAFE_OBJECT_DEFORM {objhandle=7, amount=0.1, lifetime=0.5})"})},
        ActionCase{"SparkRateIsTheAmount", [] { aObjSpark(7, 40.0f, 2.0f); },
                   lines({"MSafe_CallFunction(MSAFE_OBJECT_SPARKS {objhandle=7, amount=40, lifetime=2})"})},
        ActionCase{"LightingDist", [] { aObjSetLightingDist(7, 80.0f); },
                   lines({"MSafe_CallFunction(MSAFE_OBJECT_LIGHT_DIST {objhandle=7, light_distance=80})"})},
        ActionCase{"LightingColor", [] { aObjSetLightingColor(7, 0.25f, 0.5f, 0.75f); },
                   lines({"MSafe_CallFunction(MSAFE_OBJECT_LIGHT_COLOR {objhandle=7, r1=0.25, g1=0.5, b1=0.75})"})},
        ActionCase{"OnFireCreditsNoOne", [] { aSetObjectOnFire(7, 10.0f, 2.5f); },
                   lines({"MSafe_CallFunction(MSAFE_OBJECT_SETONFIRE {objhandle=7, longevity=10, interval=2.5, "
                          "ithandle=-1})"})},
        // physics
        ActionCase{"GravityOnForAnyNonzeroEnable", [] { aObjGravityEnable(256, 7); },
                   lines({"Obj_Value(7, VF_SET_FLAGS, OBJV_PHYSICS_FLAGS, 0x80, 0)"})},
        ActionCase{"GravityOff", [] { aObjGravityEnable(0, 7); },
                   lines({"Obj_Value(7, VF_CLEAR_FLAGS, OBJV_PHYSICS_FLAGS, 0x80, 0)"})},
        ActionCase{"MovementType", [] { aObjSetMovementType(7, 3); },
                   lines({"Obj_Value(7, VF_SET, OBJV_MOVEMENT_TYPE, 3, 0)"})},
        ActionCase{"VelocityIsDirectionTimesSpeed", [] { aObjSetVelocity(7, 1.0f, -0.5f, 0.0f, 20.0f); },
                   lines({"Obj_Value(7, VF_SET, OBJV_VELOCITY, (20, -10, 0), 0)"})},
        ActionCase{"VirusOnIsByte1", [] { aEnableVirusInfection(256, 7); },
                   lines({"Obj_Value(7, VF_SET, OBJV_VIRUS_INFECTED, 1, 0)"})},
        ActionCase{"VirusOff", [] { aEnableVirusInfection(0, 7); },
                   lines({"Obj_Value(7, VF_SET, OBJV_VIRUS_INFECTED, 0, 0)"})},
        ActionCase{"NegativeLightOn", [] { aEnableNegativeLighting(5, 7); },
                   lines({"Obj_Value(7, VF_SET, OBJV_NEGATIVE_LIGHT, 1, 0)"})},
        // attachment of existing objects: parent first, points as signed bytes
        ActionCase{"AttachExistingParentFirst", [] { aAttachExistingObject(8, 200, 7, 1); },
                   lines({"Obj_AttachObjectAP(7, 1, 8, -56, 1) -> 1"})},
        ActionCase{"UnAttach", [] { aUnAttachObject(8); }, lines({"Obj_UnattachFromParent(8)"})},
        ActionCase{"DropObjects", [] { aDropObjects(7); }, lines({"Obj_UnattachChildren(7)"})},
        // inventory, keys, controls
        ActionCase{"InventorySpewableIsFlags0", [] { aAddObjectToInventory(30, 7, true); },
                   lines({"MSafe_CallFunction(MSAFE_INVEN_ADD_OBJECT {objhandle=7, ithandle=30, message=\"\", "
                          "flags=0})"})},
        ActionCase{"InventoryNotSpewableIsFlags1", [] { aAddObjectToInventory(30, 7, false); },
                   lines({"MSafe_CallFunction(MSAFE_INVEN_ADD_OBJECT {objhandle=7, ithandle=30, message=\"\", "
                          "flags=1})"})},
        ActionCase{"InventoryNamed", [] { aAddObjectToInventoryNamed(30, 7, "Red key", true); },
                   lines({"MSafe_CallFunction(MSAFE_INVEN_ADD_OBJECT {objhandle=7, ithandle=30, "
                          "message=\"Red key\", flags=0})"})},
        ActionCase{"InventoryNamedCutAt254", [] { aAddObjectToInventoryNamed(30, 7, long_name.c_str(), false); },
                   "MSafe_CallFunction(MSAFE_INVEN_ADD_OBJECT {objhandle=7, ithandle=30, message=" + long_name_cut +
                       ", flags=1})\n"},
        ActionCase{"InventoryRemove", [] { aRemoveObjectFromInventory(30, 7); },
                   lines({"MSafe_CallFunction(MSAFE_INVEN_REMOVE_OBJECT {objhandle=7, ithandle=30})"})},
        ActionCase{"KeyWithoutHud", [] { aObjectPlayerGiveKey(7, 31, 2, "Blue key", 0); },
                   lines({"MSafe_CallFunction(MSAFE_OBJECT_PLAYER_KEY {objhandle=31, ithandle=7, index=2, "
                          "message=\"Blue key\"})"})},
        ActionCase{"KeyOnHudShowsPercentAsText", [] { aObjectPlayerGiveKey(7, 31, 3, "100% %s %n key", 256); },
                   lines({"MSafe_CallFunction(MSAFE_OBJECT_PLAYER_KEY {objhandle=31, ithandle=7, index=3, "
                          "message=\"100% %s %n key\"})",
                          "MSafe_CallFunction(MSAFE_MISC_HUD_MESSAGE {message=\"100% %s %n key\", color=0xff00, "
                          "state=0})"})},
        ActionCase{"KeyNameCutAt254OnBothCalls", [] { aObjectPlayerGiveKey(7, 31, 1, long_name.c_str(), 1); },
                   "MSafe_CallFunction(MSAFE_OBJECT_PLAYER_KEY {objhandle=31, ithandle=7, index=1, message=" +
                       long_name_cut + "})\nMSafe_CallFunction(MSAFE_MISC_HUD_MESSAGE {message=" + long_name_cut +
                       ", color=0xff00, state=0})\n"},
        ActionCase{"InvisibleKey", [] { aObjectPlayerGiveInvisibleKey(7, 4); },
                   lines({"MSafe_CallFunction(MSAFE_OBJECT_PLAYER_KEY {objhandle=-1, ithandle=7, index=4, "
                          "message=\"\"})"})},
        ActionCase{"ControlEnable256IsLowByte0", [] { aTogglePlayerObjControl(256, 16384, 7); },
                   lines({"MSafe_CallFunction(MSAFE_OBJECT_PLAYER_CONTROLS {objhandle=7, control_mask=0x4000, "
                          "control_val=0})"})},
        ActionCase{"ControlEnable", [] { aTogglePlayerObjControl(1, 16384, 7); },
                   lines({"MSafe_CallFunction(MSAFE_OBJECT_PLAYER_CONTROLS {objhandle=7, control_mask=0x4000, "
                          "control_val=1})"})},
        ActionCase{"AllControlsEnable256IsNonzero", [] { aTogglePlayerObjAllControls(256, 7); },
                   lines({"MSafe_CallFunction(MSAFE_OBJECT_PLAYER_CONTROLS {objhandle=7, control_mask=0xffffffff, "
                          "control_val=1})"})},
        ActionCase{"AllControlsDisable", [] { aTogglePlayerObjAllControls(0, 7); },
                   lines({"MSafe_CallFunction(MSAFE_OBJECT_PLAYER_CONTROLS {objhandle=7, control_mask=0xffffffff, "
                          "control_val=0})"})},
        ActionCase{"StripOnePlayer", [] { aStripWeaponsEnergy(7); },
                   lines({"Player_Value(7, VF_SET, PLYV_STRIP_WEAPONS_ENERGY, 0, 0)"})},
        ActionCase{"StripEveryPlayer", [] { aStripWeaponsEnergyFromAll(); },
                   lines({"Player_Value(-1, VF_SET, PLYV_STRIP_WEAPONS_ENERGY, -1, 0)"})},
        // weapons: the gun number goes as its low 8 bits, signed
        ActionCase{"FireUnknownWeaponFiresNothing", [] { aObjFireWeapon("Nothing", 1, 7); },
                   lines({"Wpn_FindID(\"Nothing\") -> -1"})}),
    case_name);

// The counterpart of the table row for an unknown weapon: once the name has an id, the lookup is
// followed by the fire call that carries that id.
TEST_F(LibraryTest, FireWeaponSendsTheFoundIdAndNarrowedGunPoint) {
    // Registers the name with the simulated host. Without this the lookup would return -1 and the
    // action would end there, with no fire record.
    hostsim::world().set_name(hostsim::NameKind::Weapon, "Laser", 12);
    // The weapon name, gun number and object are given in that order. Gun 257 is 0x101, and its
    // low 8 bits make gunpoint 1.
    aObjFireWeapon("Laser", 257, 7);
    EXPECT_EQ(trace(), lines({"Wpn_FindID(\"Laser\") -> 12",
                              "MSafe_CallFunction(MSAFE_OBJECT_FIRE_WEAPON {objhandle=7, index=12, gunpoint=1})"}));
    // 255 is 0xff, which reads as -1 when taken as a signed byte, so the top half of the byte
    // range turns negative. The name is looked up again for this shot, since the id is not kept
    // between calls.
    aObjFireWeapon("Laser", 255, 7);
    EXPECT_EQ(trace(), lines({"Wpn_FindID(\"Laser\") -> 12",
                              "MSafe_CallFunction(MSAFE_OBJECT_FIRE_WEAPON {objhandle=7, index=12, gunpoint=-1})"}));
}

// aAttachObject creates the child where the parent is and attaches it there.
class AttachObject : public LibraryTest {
protected:
    // Prepares the parent only; each test registers the names it needs, because which lookups
    // succeed is what sets the tests apart.
    void SetUp() override {
        LibraryTest::SetUp();
        hostsim::WorldObject& parent = add_object(7, 2);
        // The position has three different components and the room is neither 0 nor the object's
        // handle, so the values passed to Obj_Create can be traced back to the parent's fields.
        parent.pos = {1.0f, 2.0f, 3.0f};
        parent.room = 4;
        // Fixes the handle that the next creation returns. The test can then name the child in the
        // attach call, and 900 cannot be mistaken for the parent's 7.
        hostsim::world().next_object_handle = 900;
    }
};

// Covers the full sequence: two name lookups, two reads from the parent, the creation and the
// attachment. The reads must come before the creation, which needs their results, and the
// attachment must come last, because the child's handle does not exist until then.
TEST_F(AttachObject, CreatesTheChildAtTheParentAndAttachesIt) {
    hostsim::world().set_name(hostsim::NameKind::ObjectType, "Flag", 9);
    // The same name is registered twice because type and id are looked up separately. The id, 300,
    // does not fit in a byte, so narrowing it would show as 44 in the Obj_Create line.
    hostsim::world().set_name(hostsim::NameKind::ObjectId, "Flag", 300);
    // The arguments give the child's point and then the parent with its point, but the host call
    // puts the parent first: 7 with point 1, then the new object 900 with point 200, which arrives
    // as the signed byte -56.
    aAttachObject("Flag", 200, 7, 1);
    EXPECT_EQ(trace(), lines({"Obj_FindType(\"Flag\") -> 9", "Obj_FindID(\"Flag\") -> 300",
                              "MSafe_GetValue(MSAFE_OBJECT_POS {objhandle=7}) -> {pos=(1, 2, 3)}",
                              "MSafe_GetValue(MSAFE_OBJECT_ROOMNUM {objhandle=7}) -> {roomnum=4}",
                              "Obj_Create(9, 300, 4, (1, 2, 3), null, -1, null) -> 900",
                              "Obj_AttachObjectAP(7, 1, 900, -56, 1) -> 1"}));
}

// Only the type is registered, so the first lookup succeeds and the second returns -1. One missing
// half is enough to stop the action.
TEST_F(AttachObject, UnknownNameStopsAfterTheLookups) {
    hostsim::world().set_name(hostsim::NameKind::ObjectType, "Ghost", 9);
    aAttachObject("Ghost", 0, 7, 0);
    // Both lookups are made before either result is acted on. The parent's position and room must
    // not be read, so no MSAFE_GetValue line may follow.
    EXPECT_EQ(trace(), lines({"Obj_FindType(\"Ghost\") -> 9", "Obj_FindID(\"Ghost\") -> -1"}));
}

// Both names are known here, so the action gets as far as Obj_Create, and the failure comes from
// the host and not from the lookups.
TEST_F(AttachObject, FailedCreationAttachesNothing) {
    hostsim::world().set_name(hostsim::NameKind::ObjectType, "Flag", 9);
    hostsim::world().set_name(hostsim::NameKind::ObjectId, "Flag", 300);
    // Makes the simulated Obj_Create return -1 in place of a handle.
    hostsim::world().object_creation_fails = true;
    aAttachObject("Flag", 0, 7, 0);
    // The trace must end with the failed creation. An Obj_AttachObjectAP line after it would mean
    // that -1 had been passed on as the child's handle.
    EXPECT_EQ(trace(), lines({"Obj_FindType(\"Flag\") -> 9", "Obj_FindID(\"Flag\") -> 300",
                              "MSafe_GetValue(MSAFE_OBJECT_POS {objhandle=7}) -> {pos=(1, 2, 3)}",
                              "MSafe_GetValue(MSAFE_OBJECT_ROOMNUM {objhandle=7}) -> {roomnum=4}",
                              "Obj_Create(9, 300, 4, (1, 2, 3), null, -1, null) -> -1"}));
}

}  // namespace
