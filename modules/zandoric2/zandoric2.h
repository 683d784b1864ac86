// zandoric2: a timed power-up, two stargates and respawn rules; no message table.
#pragma once

#include "action_counters.h"
#include "base_script.h"
#include "script_table.h"

// Level data, resolved once at InitializeDLL; the scripts use it by position.
extern int Object_handles[3];
extern int Trigger_indexes[2];
extern int Trigger_faces[2];
extern int Trigger_rooms[2];
extern int Sound_indexes[4];

// Positions in those tables (level_data.cpp checks each against its name).
enum ObjectIndex { VOHRHEAD = 0, STARGATE_2 = 1, STARGATE_1 = 2 };
enum TriggerIndex { TRIGGER_STARGATE_1 = 0, TRIGGER_STARGATE_2 = 1 };
enum SoundIndex { POWERUP_PICKUP = 0, VOHRPOWER = 1, VOHRFADE = 2, EXTRA_LIFE = 3 };

// Action counters, one per rule, in save order.
#include "zandoric2_counters.h"
KAVRIN_DECLARE_ACTION_COUNTERS(ZANDORIC2_ACTION_COUNTERS)
static_assert(KAVRIN_ACTION_COUNTER_COUNT(ZANDORIC2_ACTION_COUNTERS) == 8);

KAVRIN_SCRIPT_CLASS(Zandoric2LevelScript);
KAVRIN_SCRIPT_CLASS(VohrheadScript);
KAVRIN_SCRIPT_CLASS(Stargate1TriggerScript);
KAVRIN_SCRIPT_CLASS(Stargate2TriggerScript);

// The names the scripts' owners are among.
inline constexpr const char* Object_names[] = {"Vohrhead", "Stargate 2", "Stargate 1"};
inline constexpr const char* Trigger_names[] = {"Stargate 1", "Stargate 2"};

inline constexpr auto kScripts = script_list(
    KAVRIN_LEVEL_SCRIPT(Zandoric2LevelScript, "LEVELSTART,TIMER,PLAYER_RESPAWN,PLAYER_DIES,SAVESTATE,RESTORESTATE"),
    KAVRIN_OBJECT_SCRIPT(VohrheadScript, Object_names, 1, "Vohrhead", "COLLIDE"),
    KAVRIN_TRIGGER_SCRIPT(Stargate1TriggerScript, Trigger_names, 2, "Stargate 1", "COLLIDE"),
    KAVRIN_TRIGGER_SCRIPT(Stargate2TriggerScript, Trigger_names, 3, "Stargate 2", "COLLIDE"));
