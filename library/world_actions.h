// World actions: rooms and portals, weather, doors, matcens, triggers, music, the
// end of the level, mission flags, ships, shakes and level goals. Each fills the host
// records (or an accessor's variable) and calls the host; none keeps state.
//
// Room, portal, face, trigger, goal and texture numbers come from level names resolved
// at start and may be -1: they are passed on unchecked, the host ignores what names
// nothing. A `state` or `enable` int reaches msafe_struct.state as its low 8 bits, so
// 256 arrives as 0.
#pragma once

// ---- rooms and portals ----
// Most setters take the room first; the strobe, flicker, refuel, fog-state and portal
// setters take the state first. The argument orders are the scripts' and stay so.

// facenum travels as 16 bits.
void aRoomSetFaceTexture(int roomnum, int facenum, int texturenum);
// Colour components 0..1; depth in world units.
void aRoomSetFog(int roomnum, float r, float g, float b, float depth);
// As aRoomSetFog, reached over `time` seconds.
void aRoomChangeFog(int roomnum, float r, float g, float b, float depth, float time);
void aRoomFogSetState(int state, int roomnum);
// Two host calls: asks whether the fog is on, then sends the opposite.
void aRoomToggleFog(int roomnum);
// The wind is the direction scaled by speed; the direction is not normalised.
void aRoomSetWind(int roomnum, float x, float y, float z, float speed);
// As aRoomSetWind, reached over `time` seconds.
void aRoomChangeWind(int roomnum, float x, float y, float z, float speed, float time);
// soundtype is the host's damage sound number.
void aRoomSetDamage(int roomnum, float damage, int soundtype);
void aRoomSetLightingStrobe(int state, int roomnum);
void aRoomSetLightingFlicker(int state, int roomnum);
// state 1 makes the room a refuelling centre.
void aRoomSetFuelcen(int state, int roomnum);
// Seconds become hundredths truncated toward zero and keep only their low 8 bits,
// without clamping: 2.56 s arrives as 0.
void aRoomSetLightingPulse(int roomnum, float time, float offset);
// portalnum travels as 16 bits; doublesided renders both faces.
void aPortalRenderSet(int state, int portalnum, int roomnum, bool doublesided);
// Portal first, unlike the setter. Asks whether the portal is shown, sends the opposite.
void aPortalRenderToggle(int portalnum, int roomnum, bool doublesided);
void aPortalBlockageSet(int state, int portalnum, int roomnum);
void aPortalBreakGlass(int portalnum, int roomnum);
void aRemovePowerupsInRoom(int Room);

// ---- weather ----

// density 0..1
void aRainTurnOn(float density);
void aRainTurnOff();
void aSnowTurnOn(float density);
void aSnowTurnOff();
// prob 0..1 is sent scaled to 0..32767, truncated (0.5 gives 16383).
void aLightningTurnOn(float check_delay, float prob);
void aLightningTurnOff();
// A bolt between two objects; does nothing when either handle names no object.
// red, green and blue are 0..255 and packed 5-5-5; texture_id travels as 16 bits.
void aLightningCreate(int objhandle1, int objhandle2, float lifetime, float thickness, int numtiles, int texture_id,
                      float slidetime, int timesdrawn, int red, int green, int blue, bool autotile);
// A bolt between two gun points of one object; does nothing when the object has no room.
void aLightningCreateGunpoints(int gunpoint1, int gunpoint2, int objhandle, float lifetime, float thickness,
                               int numtiles, int texture_id, float slidetime, int timesdrawn, int red, int green,
                               int blue, bool autotile);

// ---- doors, matcens, triggers, music ----

// state 1 locks, 0 unlocks.
void aDoorLockUnlock(int state, int objref);
void aDoorActivate(int objref);
// pos 0.0 closed to 1.0 open.
void aDoorSetPos(int objhandle, float pos);
void aDoorStop(int objhandle);
// A negative matcen id (an unresolved name) makes the three matcen actions do nothing.
// Nonzero state switches production on.
void aMatcenSetState(int state, int matcen_id);
// Nonzero state enables the matcen (clears its disabled bit).
void aMatcenSetEnableState(int state, int matcen_id);
// Three writes: the production limit, the multiplier, the limit of live robots.
void aMatcenSetValues(int matcen_id, int max_produced, float multiplier, int max_alive);
// trigger_num and state travel as their low 8 bits.
void aTriggerSetState(int state, int trigger_num);
// The region for the player objhandle.
void aMusicSetRegion(int region_num, int objhandle);
// The region for every player: no player handle is sent.
void aMusicSetRegionAll(int region_num);

// ---- level flow, mission flags, ships, shakes ----

void aEndLevel();   // the level is won
void aFailLevel();  // the level is failed
void aSetWaypoint(int number);
void aMissionSetFlag(int flagnum, bool state);
// Mission flag 32 is the secret-level flag.
void aMissionSetSecretFlag(bool state);
// Level flags have no host counterpart: does nothing, calls nothing.
void aMissionSetLevelFlag(int flagnum, bool state);
// Ship is the host's ship name, passed as written.
void aEnableShip(const char* Ship);
void aDisableShip(const char* Ship);
void aMiscViewerShake(float amount);
// Shakes everything within dist of the object.
void aMiscShakeArea(int objhandle, float amount, float dist);

// ---- level goals ----
// Flag words are changed one bit at a time: nonzero sets, zero clears (the
// knowledge switch the other way round, its bit means "no knowledge").

void aGoalCompleted(int goal_index, int completed);
void aGoalFailed(int goal_index, int failed);
void aGoalEnableDisable(int enabled, int goal_index);
void aGoalSetGBKnowledge(int enabled, int goal_index);
// Scripts count items from 1, the host from 0: item 1 is sent as 0.
void aGoalItemCompleted(int goal_index, int item_index, int completed);
void aGoalSetPriority(int goal_index, int priority);
// The text itself goes as the accessor's value pointer, not the address of a variable.
void aGoalSetCompletionMessage(int goal_index, const char* message);
