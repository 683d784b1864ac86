/*
 * Host-facing actions and queries of this level. Several fill a zeroed host record, set the fields
 * the request needs and pass it to one host call; the others work on two sets of shared slots, the
 * position clipboards and the stored object kinds. Creating a stored object needs both sets, so
 * its kind and its clipboard must have been stored beforehand. Indexes into either set are checked
 * before use, and a bad one makes the action return without effect.
 */
#include "zandoric2_library.h"

#include "kavrin_import.h"
#include "random_draw.h"

namespace zandoric2 {

void aObjMakeInvuln(int objhandle, float seconds) {
    msafe_struct mstruct = {};
    mstruct.objhandle = objhandle;
    mstruct.state = 1;
    mstruct.lifetime = seconds;
    MSafe_CallFunction(MSAFE_OBJECT_INVULNERABLE, &mstruct);
}

void aStoreObjectInPositionClipboard(int objhandle, int clip) {
    if (valid_index(clip, MAX_POSITION_CLIPBOARDS)) StoreObjectPosition(PositionClipboard[clip], objhandle);
}

void aMoveObjectToPositionClipboard(int objhandle, int clip) {
    if (valid_index(clip, MAX_POSITION_CLIPBOARDS)) MoveObjectToPosition(PositionClipboard[clip], objhandle);
}

void aSetLevelTimerEx(float time, int id, int extra_flags, int repeat_count) {
    tKAVRINTIMER timer = {};  // object_handle stays 0: a level timer has no owner
    // The flags are added, not or-ed, so extra_flags must not repeat a bit of TF_LEVEL: the sum
    // would carry into another flag. The cast then keeps the low 16 bits.
    timer.flags = ushort(TF_LEVEL + extra_flags);
    timer.id = id;
    timer.repeat_count = repeat_count;
    timer.object_handle_detonator = -1;
    timer.timer_interval = time;
    Scrpt_CreateTimer(&timer);
}

void aStoreObjectTypeID(const char* name, int slot) {
    if (!valid_index(slot, MAX_STORED_OBJECTS)) return;
    // Type and id sit at the same index of two arrays and are read back as a pair when an object
    // is created, so both must be written together.
    Stored_object_types[slot] = Obj_FindType(name);
    Stored_object_ids[slot] = Obj_FindID(name);
}

// One velocity component: r / 32767 of speed, negative for an odd r, r one draw.
static float random_component(float speed) {
    // One draw supplies both size and sign. With a speed of 10, a draw of 16384 is even and gives
    // about 5, while 32767 is odd and gives exactly -10.
    const int r = RandomDraw();
    const float v = float(r) / 32767.0f * speed;
    return (r & 1) != 0 ? -v : v;
}

void aCreateStoredObjectAtClipboard(int slot, int clip, float speed) {
    if (!valid_index(slot, MAX_STORED_OBJECTS) || !valid_index(clip, MAX_POSITION_CLIPBOARDS)) return;
    cPositionClipboard& at = PositionClipboard[clip];
    if (!at.has_pos) return;
    // Separate statements fix which axis gets which draw; as arguments of one call their order
    // would not be guaranteed.
    vector velocity;
    // the draws go to x, then z, then y
    velocity.x = random_component(speed);
    velocity.z = random_component(speed);
    velocity.y = random_component(speed);
    // the host keeps the type in a byte and the id in 16 bits
    Obj_Create(ubyte(Stored_object_types[slot]), ushort(Stored_object_ids[slot]), at.room, &at.pos, nullptr, -1,
               &velocity);
}

void aObjSetScalars(int objhandle, int mask, float a, float b, float c, float d, float e) {
    msafe_struct mstruct = {};
    mstruct.objhandle = objhandle;
    if (mask & SCALAR_SET_A) {
        mstruct.scalar = a;
        MSafe_CallFunction(MSAFE_OBJECT_SCALAR_A, &mstruct);
    }
    if (mask & SCALAR_LOWER_E) {
        // The read puts the present E into mstruct.scalar, replacing what the A step left there.
        // With E at 100 and b at 30, 70 is sent back; nothing stops the result from going below
        // zero.
        MSafe_GetValue(MSAFE_OBJECT_SCALAR_E, &mstruct);
        mstruct.scalar = mstruct.scalar - b;
        MSafe_CallFunction(MSAFE_OBJECT_SCALAR_E, &mstruct);
    }
    if (mask & SCALAR_SET_B) {
        mstruct.scalar = c;
        MSafe_CallFunction(MSAFE_OBJECT_SCALAR_B, &mstruct);
    }
    if (mask & SCALAR_SET_C) {
        mstruct.scalar = d;
        MSafe_CallFunction(MSAFE_OBJECT_SCALAR_C, &mstruct);
    }
    if (mask & SCALAR_SET_D) {
        mstruct.scalar = e;
        MSafe_CallFunction(MSAFE_OBJECT_SCALAR_D, &mstruct);
    }
}

int qPlayerObject(int slot) {
    msafe_struct mstruct = {};
    mstruct.slot = sbyte(slot);
    MSafe_GetValue(MSAFE_OBJECT_PLAYER_HANDLE, &mstruct);
    return mstruct.objhandle;
}

}  // namespace zandoric2
