// Shields, energy, damage, death and removal.
#include "object_actions.h"

#include "kavrin_common.h"
#include "kavrin_import.h"

void aObjSetShields(int objref, float shields) {
    msafe_struct mstruct = {};
    mstruct.objhandle = objref;
    mstruct.shields = shields;
    MSafe_CallFunction(MSAFE_OBJECT_SHIELDS, &mstruct);
}

void aObjSetEnergy(int objref, float energy) {
    msafe_struct mstruct = {};
    mstruct.objhandle = objref;
    mstruct.energy = energy;
    MSafe_CallFunction(MSAFE_OBJECT_ENERGY, &mstruct);
}

void aObjApplyDamage(int objref, float damage) {
    msafe_struct mstruct = {};
    mstruct.objhandle = objref;
    mstruct.killer_handle = objref;  // scripted damage has no other source to credit
    mstruct.damage_type = 0;
    mstruct.amount = damage;
    MSafe_CallFunction(MSAFE_OBJECT_DAMAGE_OBJECT, &mstruct);
}

// Obj_Kill's killer and damage arguments are the same in every call the library
// makes: no killer (-1) and an amount large enough to kill anything.
static const int KILL_NO_KILLER = -1;
static const float KILL_DAMAGE = 1000.0f;

void aObjKill(int objhandle, int delay_type, int expl_size, int death_flags, float min_delay, float max_delay) {
    death_flags |= expl_size << DEATH_EXPL_SIZE_SHIFT;
    if (delay_type == 2) death_flags |= DEATH_DELAY_MODE_2;
    if (delay_type == 0) min_delay = max_delay = 0.0f;
    Obj_Kill(objhandle, KILL_NO_KILLER, KILL_DAMAGE, death_flags, min_delay, max_delay);
}

void aObjDestroy(int objhandle) {
    Obj_Kill(objhandle, KILL_NO_KILLER, KILL_DAMAGE, -1, 0.0f, 0.0f);
}

void aObjDelete(int objhandle) {
    msafe_struct mstruct = {};
    mstruct.objhandle = objhandle;
    mstruct.playsound = 0;
    MSafe_CallFunction(MSAFE_OBJECT_REMOVE, &mstruct);
}

void aSetScriptedDeath(int objhandle, int state) {
    int mask = OF_SCRIPTED_DEATH;
    Obj_Value(objhandle, state ? VF_SET_FLAGS : VF_CLEAR_FLAGS, OBJV_FLAGS, &mask, 0);
}
