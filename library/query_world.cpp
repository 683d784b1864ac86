/*
 * Answers questions about rooms, portals, doors, triggers, goals and the running game by asking
 * the host and reducing its reply to a bool or a number. The record queries zero an msafe_struct,
 * write the number or handle of the subject, pass it to MSafe_GetValue with a code and read one
 * field of the same record back. Goal queries use LGoal_Value, which answers into a local
 * variable. No state is held here between calls.
 */
#include "kavrin_common.h"
#include "kavrin_import.h"
#include "queries.h"

// Returns the whole record by value because the answer's field depends on the code: the player and
// fog queries read state, the damage query reads amount.
static msafe_struct room_get(int code, int roomnum) {
    msafe_struct mstruct = {};
    mstruct.roomnum = roomnum;
    MSafe_GetValue(code, &mstruct);
    return mstruct;
}

bool qRoomHasPlayer(int roomnum) { return room_get(MSAFE_ROOM_HAS_PLAYER, roomnum).state != 0; }

bool qRoomFogOn(int roomnum) { return room_get(MSAFE_ROOM_FOG_STATE, roomnum).state != 0; }

float qRoomGetDamage(int roomnum) { return room_get(MSAFE_ROOM_DAMAGE, roomnum).amount; }

bool qPortalIsOn(int portalnum, int roomnum) {
    msafe_struct mstruct = {};
    mstruct.roomnum = roomnum;
    mstruct.portalnum = short(portalnum);
    MSafe_GetValue(MSAFE_ROOM_PORTAL_RENDER, &mstruct);
    return mstruct.state != 0;
}

static msafe_struct door_get(int code, int door) {
    msafe_struct mstruct = {};
    mstruct.objhandle = door;
    MSafe_GetValue(code, &mstruct);
    return mstruct;
}

bool qDoorLocked(int objref) { return door_get(MSAFE_DOOR_LOCK_STATE, objref).state != 0; }

// Builds its own record because door_get has room for one handle only: the door goes in objhandle,
// the opener in ithandle.
bool qDoorOpenable(int door_handle, int opener_handle) {
    msafe_struct mstruct = {};
    mstruct.objhandle = door_handle;
    mstruct.ithandle = opener_handle;
    MSafe_GetValue(MSAFE_DOOR_OPENABLE, &mstruct);
    return mstruct.state != 0;
}

float qDoorGetPos(int objhandle) { return door_get(MSAFE_DOOR_POSITION, objhandle).scalar; }

bool qTriggerGetState(int trigger_num) {
    msafe_struct mstruct = {};
    // Only the low 8 bits travel, so 257 asks about trigger 1.
    mstruct.trigger_num = ubyte(trigger_num);
    MSafe_GetValue(MSAFE_TRIGGER_SET, &mstruct);
    return mstruct.state != 0;
}

// The level passes through a signed byte, so a host value of 255 would come back as -1.
int qGetDifficulty() { return sbyte(Game_GetDiffLevel()); }

bool qIsShipEnabled(const char* Ship) { return Game_IsShipEnabled(Ship); }

float qFrametime() { return Game_GetFrameTime(); }

bool aMissionGetFlag(int flagnum) { return Msn_FlagGet(flagnum) != 0; }

// The flag number is ignored and the answer is constant, in step with aMissionSetLevelFlag, which
// stores nothing.
bool aMissionGetLevelFlag(int) { return false; }

bool qGoalPrimariesComplete() {
    // in: the condition asked about; out: nonzero when it holds
    int status = LGS_PRIMARIES_COMPLETE;
    // The two -1 arguments stand where goal_flag passes a goal index and an item: the question
    // concerns the level as a whole.
    LGoal_Value(VF_GET, LGV_LEVEL_STATUS, &status, -1, -1);
    return status != 0;
}

// Fetches the goal's whole flag word and tests one bit of it. The word starts at 0, so the answer
// is false if the host writes nothing.
static bool goal_flag(int goal_index, int bit) {
    int flags = 0;
    LGoal_Value(VF_GET, LGV_FLAGS, &flags, goal_index, -1);
    return (flags & bit) != 0;
}

bool qGoalEnabled(int goal_index) { return goal_flag(goal_index, LGF_ENABLED); }

bool qGoalCompleted(int goal_index) { return goal_flag(goal_index, LGF_COMPLETED); }

bool qGoalFailed(int goal_index) { return goal_flag(goal_index, LGF_FAILED); }
