/*
 * Answers questions about a robot's target, awareness, status and speed from host properties. The
 * target and awareness queries first check that AI controls the object, and the close-to-target
 * query builds on both before it reads the status bits.
 */
#include "kavrin_common.h"
#include "kavrin_import.h"
#include "queries.h"

// The awareness at and above which a robot counts as aware of its surroundings.
static const float AWARE = 15.0f;

static bool ai_controlled(int handle) {
    char control_type = 0;
    Obj_Value(handle, VF_GET, OBJV_CONTROL_TYPE, &control_type, 0);
    return control_type == CT_AI;
}

// -1 when the host leaves it unanswered.
static int ai_target(int handle) {
    int target = -1;
    AI_Value(handle, VF_GET, AIV_TARGET_HANDLE, &target);
    return target;
}

// An unanswered read leaves 0.0, which is unaware. The limit is inclusive: 15.0 is aware, 14.9 is
// not.
static bool ai_aware(int handle) {
    float awareness = 0.0f;
    AI_Value(handle, VF_GET, AIV_AWARENESS, &awareness);
    return awareness >= AWARE;
}

int qAIGetTarget(int me) { return ai_controlled(me) ? ai_target(me) : -1; }

bool qAIIsObjectAware(int me) { return ai_controlled(me) && ai_aware(me); }

// Each test returns before the next host read, so the status bit counts only for an aware robot
// with a target.
bool qAICloseToTarget(int me) {
    if (!ai_controlled(me)) return false;
    if (ai_target(me) == -1) return false;
    if (!ai_aware(me)) return false;
    int status = 0;
    AI_Value(me, VF_GET, AIV_STATUS, &status);
    return (status & AIS_CLOSE_TO_TARGET) != 0;
}

float qAIQueryMaxSpeed(int objhandle) {
    float max_speed = 0.0f;
    AI_Value(objhandle, VF_GET, AIV_MAX_SPEED, &max_speed);
    return max_speed;
}
