// zandoric2: a timed power-up, two stargates and respawn rules; no message table.
#pragma once

#include "base_script.h"

// Level data, resolved once at InitializeDLL; the scripts use it by position.
extern int Object_handles[3];
extern int Trigger_indexes[2];
extern int Trigger_faces[2];
extern int Trigger_rooms[2];
extern int Sound_indexes[4];

// Action counters, one per rule, in save order.
extern int ScriptActionCtr_000, ScriptActionCtr_001, ScriptActionCtr_002, ScriptActionCtr_003,
    ScriptActionCtr_004, ScriptActionCtr_005, ScriptActionCtr_006, ScriptActionCtr_007;

// id 0: the level
KAVRIN_SCRIPT_CLASS(Zandoric2LevelScript);

// id 1: the power-up "Vohrhead"
KAVRIN_SCRIPT_CLASS(VohrheadScript);

// id 2: trigger "Stargate 1"
KAVRIN_SCRIPT_CLASS(Stargate1TriggerScript);

// id 3: trigger "Stargate 2"
KAVRIN_SCRIPT_CLASS(Stargate2TriggerScript);
