// veskar: smoke and steam spews started at level start, and a fire hazard for the
// last respawned player while outside a range of rooms.
#pragma once

#include "base_script.h"

// Level data, resolved once at InitializeDLL; the scripts use it by position.
extern int Object_handles[24];
extern int Room_indexes[2];

// Action counters, one per rule, in save order.
extern int ScriptActionCtr_000, ScriptActionCtr_001, ScriptActionCtr_002, ScriptActionCtr_003;

// id 0: the level
KAVRIN_SCRIPT_CLASS(VeskarLevelScript);

// id 1: the spew script, on "rauch1"
KAVRIN_SCRIPT_CLASS(VeskarSpewScript);
