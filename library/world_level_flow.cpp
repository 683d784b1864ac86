/*
 * Passes level endings, waypoints, mission flags, ship availability and view shakes on to the
 * host. Endings, waypoints and shakes travel in a zeroed msafe_struct, while mission flags and
 * ships have direct host calls that take 1 or 0.
 */
#include "kavrin_common.h"
#include "kavrin_import.h"
#include "world_actions.h"

static const int SECRET_MISSION_FLAG = 32;

static void end_level(bool won) {
    msafe_struct mstruct = {};
    // Winning and failing share one function code, so this field alone tells them apart.
    mstruct.state = won ? 1 : 0;
    MSafe_CallFunction(MSAFE_MISC_END_LEVEL, &mstruct);
}

void aEndLevel() { end_level(true); }
void aFailLevel() { end_level(false); }

void aSetWaypoint(int number) {
    msafe_struct mstruct = {};
    mstruct.index = number;
    MSafe_CallFunction(MSAFE_MISC_WAYPOINT, &mstruct);
}

void aMissionSetFlag(int flagnum, bool state) { Msn_FlagSet(flagnum, state ? 1 : 0); }

// Writes the same host flags as aMissionSetFlag, so setting flag 32 there has the same effect.
void aMissionSetSecretFlag(bool state) { Msn_FlagSet(SECRET_MISSION_FLAG, state ? 1 : 0); }

void aMissionSetLevelFlag(int, bool) {}

void aEnableShip(const char* Ship) { Game_EnableShip(Ship, 1); }

void aDisableShip(const char* Ship) { Game_EnableShip(Ship, 0); }

void aMiscViewerShake(float amount) {
    msafe_struct mstruct = {};
    mstruct.amount = amount;
    MSafe_CallFunction(MSAFE_OBJECT_VIEWER_SHAKE, &mstruct);
}

void aMiscShakeArea(int objhandle, float amount, float dist) {
    msafe_struct mstruct = {};
    mstruct.objhandle = objhandle;
    mstruct.amount = amount;
    // The reach goes in scalar because amount already holds the strength.
    mstruct.scalar = dist;
    MSafe_CallFunction(MSAFE_OBJECT_SHAKE_AREA, &mstruct);
}
