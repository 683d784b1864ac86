// Queries: the conditions and values of generated rules. Each reads the host (or the
// library state) and answers; none fails. What cannot be found has a fixed answer:
// -1 for handles, 0 or 0.0 for values, false. Where the host may leave a variable
// unanswered, it is pre-set to that answer.
//
// Only qObjCanSeePlayerAdvancedWithStore (into Saved_object_handles) and
// qPlayerClosest (into User_vars) leave anything behind.
#pragma once

// ---- objects ----

// False for a handle of a destroyed object or one that never existed.
bool qObjExists(int objref);
// The host's object type; -1 for no live object.
int qObjType(int objref);
bool qObjIsType(int objhandle, int type);
// Only OBJ_PLAYER counts: the alternative player types do not.
bool qObjIsPlayer(int objref);
// A weapon whose parent is an OBJ_PLAYER.
bool qObjIsPlayerWeapon(int handle);
bool qObjIsPlayerOrPlayerWeapon(int handle);
bool qObjIsEnergyWeapon(int handle);
// For a weapon, the object that fired it.
int qObjParent(int objhandle);
// attachpoint travels as a signed byte.
int qGetAtachedChild(int objhandle, int attachpoint);
// Negative rooms are terrain cells; -1 is no room.
int qObjRoom(int objref);
// True for any negative room, so also for an object without a room.
bool qObjOnTerrain(int objhandle);
float qObjShields(int objref);
float qObjShieldsOriginal(int objref);
float qObjEnergy(int objref);
// The damage the object (a weapon) deals.
float qObjDamage(int handle);
float qObjGetLightingDist(int objhandle);
float qObjAnimFrame(int objref);
// axis 0, 1, 2 for x, y, z; 0.0 for any other axis and for a handle that names no object.
float qObjectPosition(int handle, int axis);
// Seconds of cloak left; 0.0 when not cloaked.
float qObjectCloakTime(int Object);
// Exact distance between the two objects' positions.
float qObjGetDistance(int objhandle0, int objhandle1);
// Live objects of the type whose id has that name; 0 for an id name the level lacks.
int qObjCountTypeID(int type, const char* idname);
// -1 for a slot outside the saved-handle table.
int qObjSavedHandle(int slot);
bool qHasObjectInInventory(int PlayerObject, int Object);
bool qVirusInfected(int handle);
bool qNegativeLight(int handle);

// Visibility. cone is the full view angle in whole degrees; a direction is inside
// when its dot product with the viewer's forward axis is strictly above the cosine
// of half the cone, so 0 sees nothing and 360 everything but straight behind.
// Directions and distances use the fast approximate vector functions.

// Cone only: no line of sight, no distance limit.
bool qObjCanSeeObj(int handletarget, int cone, int handlesrc);
// Cone, then a ray that must reach the target or hit nothing else (RCF_BASE is added
// to fvi_flags).
bool qObjCanSeeObjAdvanced(int handletarget, int cone, int handlesrc, int fvi_flags);
// Any of the 32 players inside the cone and strictly nearer than max_distance.
bool qObjCanSeePlayer(int cone, int handlesrc, float max_distance);
// As qObjCanSeePlayer, with a ray to each candidate (RCF_BASE and RCF_PLAYER_TEST are
// added to fvi_flags). A ray that meets any object other than a player counts as
// blocked, and the search goes on with the next player.
bool qObjCanSeePlayerAdvanced(int cone, int handlesrc, float max_distance, int fvi_flags);
// As qObjCanSeePlayerAdvanced; a slot inside the saved-handle table receives the
// player seen, or -1 when none is. Other slots store nothing.
bool qObjCanSeePlayerAdvancedWithStore(int slot, int cone, int handlesrc, float max_distance, int fvi_flags);
// The nearest player (ties: the lower player number), -1 when there is none; a varnum
// inside the user variables receives its approximate distance, or the largest finite
// float when there is no player.
int qPlayerClosest(int objhandle, int varnum);

// ---- AI ----
// The AI queries answer only for AI-controlled objects; others get -1, false or 0.0.

int qAIGetTarget(int me);
// Aware means an awareness of at least 15.
bool qAIIsObjectAware(int me);
// Needs a target and awareness; then the host's close-to-target status bit.
bool qAICloseToTarget(int me);
float qAIQueryMaxSpeed(int objhandle);

// ---- rooms, portals, doors, triggers ----

bool qRoomHasPlayer(int roomnum);
bool qRoomFogOn(int roomnum);
float qRoomGetDamage(int roomnum);
bool qPortalIsOn(int portalnum, int roomnum);
bool qDoorLocked(int objref);
bool qDoorOpenable(int door_handle, int opener_handle);
// 0.0 closed to 1.0 open.
float qDoorGetPos(int objhandle);
// trigger_num travels as its low 8 bits.
bool qTriggerGetState(int trigger_num);

// ---- level, game, mission ----

// The host's difficulty, a signed byte.
int qGetDifficulty();
bool qIsShipEnabled(const char* Ship);
// Seconds the current frame takes.
float qFrametime();
bool aMissionGetFlag(int flagnum);
// Level flags have no host counterpart: always false, calls nothing.
bool aMissionGetLevelFlag(int flagnum);
bool qGoalPrimariesComplete();
bool qGoalEnabled(int goal_index);
bool qGoalCompleted(int goal_index);
bool qGoalFailed(int goal_index);

// ---- script variables and flags ----

// 0.0 outside the user variables.
float qUserVarValue(int varnum);
// Rounded half up by adding 0.5 and truncating toward zero (2.5 gives 3, -2.5 gives
// -2); 0 outside the user variables.
int qUserVarValueInt(int varnum);
// Flags 0..31; false for any other number.
bool qUserFlag(int flagnum);

// ---- arithmetic and random ----
// Random numbers are the runtime's rand() (0..32767), never seeded by the library.

float qMathAddFloat(float f0, float f1);
float qMathSubFloat(float f0, float f1);
float qMathMulFloat(float f0, float f1);
float qMathIntToFloat(int i);
int qMathAddInt(int f0, int f1);
int qMathSubInt(int f0, int f1);
float qMathPercentage(float f0, float f1);
// The sum, capped at 1.0 (no lower bound).
float qMathAddPercent(float f0, float f1);
// The difference, floored at 0.0 (no upper bound).
float qMathSubPercent(float f0, float f1);
// A probability of exactly 0.0 is false without drawing; otherwise one draw.
bool qRandomChance(float prob);
// One draw spread over low..high.
float qRandomValue(float low, float high);
