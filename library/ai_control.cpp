#include <cmath>

#include "ai_actions.h"
#include "kavrin_common.h"
#include "kavrin_import.h"

void aAISetState(int state, int objhandle) { AI_PowerSwitch(objhandle, state != 0 ? 1 : 0); }

void aAISetMode(int objhandle, int modetype) { AI_SetType(objhandle, modetype); }

void aAISetFOV(int objhandle, float fov) {
    // half the angle, in radians, in double precision; the host keeps a float
    float value = float(std::cos(fov * 3.141592654 / 360.0));
    AI_Value(objhandle, VF_SET, AIV_FOV, &value);
}

void aAISetTarget(int objhandle, int targethandle) { AI_Value(objhandle, VF_SET, AIV_TARGET_HANDLE, &targethandle); }

void aAISetMaxSpeed(int objhandle, float max_speed) { AI_Value(objhandle, VF_SET, AIV_MAX_SPEED, &max_speed); }

static void clear_team_bits(int handle) {
    int mask = AIF_TEAM_MASK;
    AI_Value(handle, VF_CLEAR_FLAGS, AIV_FLAGS, &mask);
}

void aAISetTeam(int team, int objhandle) {
    clear_team_bits(objhandle);
    AI_Value(objhandle, VF_SET_FLAGS, AIV_FLAGS, &team);
    int no_target = -1;
    AI_Value(objhandle, VF_SET, AIV_TARGET_HANDLE, &no_target);
}

void aAIFlags(int set, int flags, int handle) {
    bool replaces_team = false;
    if (set == 0)
        flags &= ~AIF_TEAM_MASK;  // a robot is never left without its team by a clear
    else
        replaces_team = (flags & (AIF_TEAM_MASK | AIF_TEAM_CLEAR)) != 0;
    flags &= ~AIF_TEAM_CLEAR;  // a request to the library, meaningless to the host
    if (replaces_team) clear_team_bits(handle);
    AI_Value(handle, set != 0 ? VF_SET_FLAGS : VF_CLEAR_FLAGS, AIV_FLAGS, &flags);
}

void aPhysFlags(int set, int flags, int handle) {
    Obj_Value(handle, set != 0 ? VF_SET_FLAGS : VF_CLEAR_FLAGS, OBJV_PHYSICS_FLAGS, &flags, 0);
}
