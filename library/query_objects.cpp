/*
 * Answers questions about single objects, plus a count by type and a saved-handle lookup. Most
 * queries fill a zeroed record with a handle, let the host write its answer into that record and
 * return one field; a few read a property through Obj_Value into a pre-set variable instead. The
 * type lookup underlies the existence, player and weapon tests.
 */
#include "kavrin_common.h"
#include "kavrin_import.h"
#include "kavrin_vector.h"
#include "library_state.h"
#include "queries.h"

static int object_type(int handle) {
    msafe_struct mstruct = {};
    mstruct.objhandle = handle;
    MSafe_GetValue(MSAFE_OBJECT_TYPE, &mstruct);
    return mstruct.type;
}

// A weapon fired by a player: the weapon's parent, read through the same record.
static bool fired_by_player(int handle) {
    msafe_struct mstruct = {};
    mstruct.objhandle = handle;
    // The parent's handle replaces the weapon's in objhandle, so the next read returns the
    // parent's type. Swapping the two reads would test the weapon itself.
    MSafe_GetValue(MSAFE_OBJECT_PARENT, &mstruct);
    MSafe_GetValue(MSAFE_OBJECT_TYPE, &mstruct);
    return mstruct.type == OBJ_PLAYER;
}

bool qObjExists(int objref) { return object_type(objref) != -1; }

int qObjType(int objref) { return object_type(objref); }

bool qObjIsType(int objhandle, int type) { return object_type(objhandle) == type; }

bool qObjIsPlayer(int objref) { return object_type(objref) == OBJ_PLAYER; }

// The parent is looked up only once the object is known to be a weapon.
bool qObjIsPlayerWeapon(int handle) { return object_type(handle) == OBJ_WEAPON && fired_by_player(handle); }

bool qObjIsPlayerOrPlayerWeapon(int handle) {
    // Read once and used for both tests, which saves a host call over combining qObjIsPlayer with
    // qObjIsPlayerWeapon.
    const int type = object_type(handle);
    if (type == OBJ_PLAYER) return true;
    return type == OBJ_WEAPON && fired_by_player(handle);
}

// One get keyed by the object handle; the caller picks the answer field.
static msafe_struct object_get(int code, int handle) {
    msafe_struct mstruct = {};
    mstruct.objhandle = handle;
    MSafe_GetValue(code, &mstruct);
    return mstruct;
}

bool qObjIsEnergyWeapon(int handle) { return object_get(MSAFE_OBJECT_ENERGY_WEAPON, handle).state != 0; }

// objhandle carries the question in and the answer out: the object goes in, its parent comes back.
int qObjParent(int objhandle) { return int(object_get(MSAFE_OBJECT_PARENT, objhandle).objhandle); }

// The narrowing keeps the low 8 bits as a signed value, so 255 is passed as -1.
int qGetAtachedChild(int objhandle, int attachpoint) {
    return Obj_GetAttachChildHandle(objhandle, char(sbyte(attachpoint)));
}

int qObjRoom(int objref) { return object_get(MSAFE_OBJECT_ROOMNUM, objref).roomnum; }

bool qObjOnTerrain(int objhandle) { return object_get(MSAFE_OBJECT_ROOMNUM, objhandle).roomnum < 0; }

float qObjShields(int objref) { return object_get(MSAFE_OBJECT_SHIELDS, objref).shields; }

float qObjShieldsOriginal(int objref) { return object_get(MSAFE_OBJECT_SHIELDS_ORIGINAL, objref).shields; }

float qObjEnergy(int objref) { return object_get(MSAFE_OBJECT_ENERGY, objref).energy; }

float qObjDamage(int handle) { return object_get(MSAFE_OBJECT_DAMAGE_AMOUNT, handle).amount; }

float qObjGetLightingDist(int objhandle) { return object_get(MSAFE_OBJECT_LIGHT_DIST, objhandle).light_distance; }

float qObjAnimFrame(int objref) {
    float frame = 0.0f;
    Obj_Value(objref, VF_GET, OBJV_ANIM_FRAME, &frame, 0);
    return frame;
}

float qObjectPosition(int handle, int axis) {
    // Pre-set so that a handle the host does not answer for still reads as OBJ_NONE and gives 0.0
    // below.
    int type = OBJ_NONE;
    Obj_Value(handle, VF_GET, OBJV_TYPE, &type, 0);
    if (type == OBJ_NONE) return 0.0f;
    vector pos = {0.0f, 0.0f, 0.0f};
    Obj_Value(handle, VF_GET, OBJV_POS, &pos, 0);
    switch (axis) {
    case 0: return pos.x;
    case 1: return pos.y;
    case 2: return pos.z;
    default: return 0.0f;
    }
}

float qObjectCloakTime(int Object) {
    msafe_struct mstruct = {};
    mstruct.objhandle = Object;
    mstruct.state = 0;
    mstruct.lifetime = 0.0f;
    MSafe_GetValue(MSAFE_OBJECT_CLOAK, &mstruct);
    // The lifetime is trusted only while state says the object is cloaked; otherwise the answer is
    // 0.0 whatever the field holds.
    return mstruct.state != 0 ? mstruct.lifetime : 0.0f;
}

float qObjGetDistance(int objhandle0, int objhandle1) {
    // Each position comes from its own record, so the second read cannot overwrite the first.
    const vector p0 = object_get(MSAFE_OBJECT_POS, objhandle0).pos;
    const vector p1 = object_get(MSAFE_OBJECT_POS, objhandle1).pos;
    return vm_VectorDistance(&p0, &p1);
}

int qObjCountTypeID(int type, const char* idname) {
    const int id = Obj_FindID(idname);
    // An unknown name ends here, so the host is never asked to count objects with id -1.
    if (id == -1) return 0;
    msafe_struct mstruct = {};
    mstruct.type = type;
    mstruct.id = id;
    MSafe_GetValue(MSAFE_OBJECT_COUNT_TYPE, &mstruct);
    return mstruct.count;
}

int qObjSavedHandle(int slot) {
    return valid_index(slot, MAX_SAVED_OBJECT_HANDLES) ? Saved_object_handles[slot] : -1;
}

// Two handles travel together: objhandle is the player whose inventory is searched, ithandle the
// item looked for. Exchanging them would reverse the question.
bool qHasObjectInInventory(int PlayerObject, int Object) {
    msafe_struct mstruct = {};
    mstruct.objhandle = PlayerObject;
    mstruct.ithandle = Object;
    MSafe_GetValue(MSAFE_INVEN_CHECK_OBJECT, &mstruct);
    return mstruct.state != 0;
}

// The two byte-sized object properties.
static bool object_bool(int handle, int property) {
    // One byte wide to match the property, and pre-set to 0 so that an unanswered read means
    // false.
    ubyte value = 0;
    Obj_Value(handle, VF_GET, property, &value, 0);
    return value != 0;
}

bool qVirusInfected(int handle) { return object_bool(handle, OBJV_VIRUS_INFECTED); }

bool qNegativeLight(int handle) { return object_bool(handle, OBJV_NEGATIVE_LIGHT); }
