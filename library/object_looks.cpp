// Animation, ghosting, hiding, invulnerability, cloaking, deformation, sparks,
// light and fire.
#include "object_actions.h"

#include "kavrin_common.h"
#include "kavrin_import.h"

// Frame numbers arrive as ints and are widened to the floats Obj_SetCustomAnim takes. Without
// looping the flags argument is 0.
void aObjPlayAnim(int objref, int startframe, int endframe, float cycletime, bool looping) {
    // the last two arguments (no sound, no follow-up animation) are the same in every call
    Obj_SetCustomAnim(objref, float(startframe), float(endframe), cycletime, looping ? AIAF_LOOPING : 0, -1, -1);
}

// Sends a request whose only input is the handle. All other fields stay zero, so use it only for
// codes that need nothing more.
static void call_on_object(int code, int objhandle) {
    msafe_struct mstruct = {};
    mstruct.objhandle = objhandle;
    MSafe_CallFunction(code, &mstruct);
}

// The direction lies in the request code, not in the record's state field: any nonzero state
// ghosts, 0 unghosts.
void aObjGhostSet(int state, int objref) {
    call_on_object(state ? MSAFE_OBJECT_GHOST : MSAFE_OBJECT_UNGHOST, objref);
}

void aObjHide(int objref) { call_on_object(MSAFE_OBJECT_NO_RENDER, objref); }

// state 1 with a lifetime switches an effect on for that long; state 0 switches it off
// and the host reads no lifetime.
static void timed_effect(int code, int objhandle, bool on, float lifetime) {
    msafe_struct mstruct = {};
    mstruct.objhandle = objhandle;
    mstruct.state = on ? 1 : 0;
    if (on) mstruct.lifetime = lifetime;
    MSafe_CallFunction(code, &mstruct);
}

// The int is widened, so 5 travels as lifetime 5.0. aCloakObject takes a float and can pass
// fractions.
void aObjMakeInvuln(int objref, int time) { timed_effect(MSAFE_OBJECT_INVULNERABLE, objref, true, float(time)); }
void aObjMakeVulnerable(int objref) { timed_effect(MSAFE_OBJECT_INVULNERABLE, objref, false, 0.0f); }
void aCloakObject(int Object, float Seconds) { timed_effect(MSAFE_OBJECT_CLOAK, Object, true, Seconds); }
void aUnCloakObject(int Object) { timed_effect(MSAFE_OBJECT_CLOAK, Object, false, 0.0f); }

// Bypasses timed_effect because that fills in one object's handle. Here the request code itself
// stands for all players and objhandle is left at zero.
void aCloakAllPlayers(float Seconds) {
    msafe_struct mstruct = {};
    mstruct.state = 1;
    mstruct.lifetime = Seconds;
    MSafe_CallFunction(MSAFE_OBJECT_CLOAK_ALL_PLAYERS, &mstruct);
}

void aUnCloakAllPlayers() {
    msafe_struct mstruct = {};
    mstruct.state = 0;
    MSafe_CallFunction(MSAFE_OBJECT_CLOAK_ALL_PLAYERS, &mstruct);
}

void aObjDeform(int objhandle, float amount, float time) {
    msafe_struct mstruct = {};
    mstruct.objhandle = objhandle;
    mstruct.amount = amount;
    mstruct.lifetime = time;
    MSafe_CallFunction(MSAFE_OBJECT_DEFORM, &mstruct);
}

// The rate travels in amount, the same field aObjDeform uses for its strength; the request code
// tells the two apart.
void aObjSpark(int objhandle, float rate, float time) {
    msafe_struct mstruct = {};
    mstruct.objhandle = objhandle;
    mstruct.amount = rate;
    mstruct.lifetime = time;
    MSafe_CallFunction(MSAFE_OBJECT_SPARKS, &mstruct);
}

void aObjSetLightingDist(int objhandle, float dist) {
    msafe_struct mstruct = {};
    mstruct.objhandle = objhandle;
    mstruct.light_distance = dist;
    MSafe_CallFunction(MSAFE_OBJECT_LIGHT_DIST, &mstruct);
}

// The components go out as given, with no clamping here, so the caller is responsible for their
// range.
void aObjSetLightingColor(int objhandle, float r, float g, float b) {
    msafe_struct mstruct = {};
    mstruct.objhandle = objhandle;
    mstruct.r1 = r;
    mstruct.g1 = g;
    mstruct.b1 = b;
    MSafe_CallFunction(MSAFE_OBJECT_LIGHT_COLOR, &mstruct);
}

// The duration goes into longevity, not into lifetime as in the timed effects above, and dps
// travels in interval. Mind this mapping when editing.
void aSetObjectOnFire(int obj, float seconds, float dps) {
    msafe_struct mstruct = {};
    mstruct.objhandle = obj;
    mstruct.longevity = seconds;
    mstruct.interval = dps;
    // Needs setting explicitly: the zeroed record would otherwise send handle 0 instead of -1.
    mstruct.ithandle = uint(-1);  // no object is credited with the burning
    MSafe_CallFunction(MSAFE_OBJECT_SETONFIRE, &mstruct);
}
