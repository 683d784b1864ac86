// Gravity, movement type, velocity, and the virus and negative-light switches:
// each one property of the object through Obj_Value.
#include "object_actions.h"

#include "kavrin_common.h"
#include "kavrin_import.h"

void aObjGravityEnable(int enable, int objhandle) {
    int mask = PF_GRAVITY;
    Obj_Value(objhandle, enable ? VF_SET_FLAGS : VF_CLEAR_FLAGS, OBJV_PHYSICS_FLAGS, &mask, 0);
}

void aObjSetMovementType(int objhandle, int mtype) {
    Obj_Value(objhandle, VF_SET, OBJV_MOVEMENT_TYPE, &mtype, 0);
}

void aObjSetVelocity(int objhandle, float x, float y, float z, float speed) {
    vector velocity = {x * speed, y * speed, z * speed};
    Obj_Value(objhandle, VF_SET, OBJV_VELOCITY, &velocity, 0);
}

// The host reads these two properties as a one-byte bool.
static void set_bool_property(int objhandle, int property, int enable) {
    bool value = enable != 0;
    Obj_Value(objhandle, VF_SET, property, &value, 0);
}

void aEnableVirusInfection(int enable, int handle) { set_bool_property(handle, OBJV_VIRUS_INFECTED, enable); }
void aEnableNegativeLighting(int enable, int handle) { set_bool_property(handle, OBJV_NEGATIVE_LIGHT, enable); }
