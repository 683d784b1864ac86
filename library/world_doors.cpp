/*
 * Sends door commands to the host, each as one MSafe_CallFunction on a zeroed record that names
 * the door in objhandle.
 */
#include "kavrin_common.h"
#include "kavrin_import.h"
#include "world_actions.h"

void aDoorLockUnlock(int state, int objref) {
    msafe_struct mstruct = {};
    mstruct.objhandle = objref;
    mstruct.state = ubyte(state);
    MSafe_CallFunction(MSAFE_DOOR_LOCK_STATE, &mstruct);
}

void aDoorActivate(int objref) {
    msafe_struct mstruct = {};
    mstruct.objhandle = objref;
    MSafe_CallFunction(MSAFE_DOOR_ACTIVATE, &mstruct);
}

void aDoorSetPos(int objhandle, float pos) {
    msafe_struct mstruct = {};
    mstruct.objhandle = objhandle;
    // The position travels in scalar, the same field qDoorGetPos reads back under the same code.
    mstruct.scalar = pos;
    MSafe_CallFunction(MSAFE_DOOR_POSITION, &mstruct);
}

void aDoorStop(int objhandle) {
    msafe_struct mstruct = {};
    mstruct.objhandle = objhandle;
    MSafe_CallFunction(MSAFE_DOOR_STOP, &mstruct);
}
