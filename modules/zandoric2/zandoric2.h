// zandoric2: a timed power-up, two stargates and respawn rules; no message table.
#pragma once

#include "action_counters.h"
#include "base_script.h"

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

// id 0: the level
KAVRIN_SCRIPT_CLASS(Zandoric2LevelScript);

// id 1: the power-up "Vohrhead"
KAVRIN_SCRIPT_CLASS(VohrheadScript);

// id 2: trigger "Stargate 1"
KAVRIN_SCRIPT_CLASS(Stargate1TriggerScript);

// id 3: trigger "Stargate 2"
KAVRIN_SCRIPT_CLASS(Stargate2TriggerScript);
