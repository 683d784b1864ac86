/*
 * Starts particle spews through the host and stops them again by slot number. The host's id for a
 * new spew comes back in the request record and is kept in Spew_handles, where -1 marks a slot
 * with nothing to stop.
 */
#include "object_actions.h"

#include "kavrin_import.h"
#include "library_state.h"

void aTurnOnSpew(int objref, int gunpoint, int effect_type, float mass, float drag, int gravity_type,
                 unsigned char isreal, float lifetime, float interval, float longevity, float size, float speed,
                 unsigned char random, int handle_slot) {
    msafe_struct mstruct = {};
    mstruct.objhandle = objref;
    // single-byte fields: gravity type 65536 arrives as 0, gun point -2 as 254
    mstruct.gunpoint = sbyte(gunpoint);
    mstruct.effect_type = ubyte(effect_type);
    mstruct.phys_info = ubyte(gravity_type);
    mstruct.mass = mass;
    mstruct.drag = drag;
    mstruct.is_real = isreal;
    mstruct.lifetime = lifetime;
    mstruct.interval = interval;
    mstruct.longevity = longevity;
    mstruct.size = size;
    mstruct.speed = speed;
    // Only zero or nonzero matters: 1 and 200 both send 22.
    mstruct.random = random ? 22 : 0;
    MSafe_CallFunction(MSAFE_OBJECT_START_SPEW, &mstruct);
    // the spew runs whatever the slot; only a valid slot remembers it
    if (valid_index(handle_slot, MAX_SPEW_HANDLES)) Spew_handles[handle_slot] = mstruct.id;
}

void aTurnOffSpew(int handle_slot) {
    // The range test must come first, since it guards the array read after it.
    if (!valid_index(handle_slot, MAX_SPEW_HANDLES) || Spew_handles[handle_slot] == -1) return;
    msafe_struct mstruct = {};
    mstruct.id = Spew_handles[handle_slot];
    MSafe_CallFunction(MSAFE_OBJECT_STOP_SPEW, &mstruct);
    // Clearing the slot makes a second call for it return early instead of stopping the same id
    // twice.
    Spew_handles[handle_slot] = -1;
}
