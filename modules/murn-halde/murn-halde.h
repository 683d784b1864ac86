// murn-halde: eight wind-tunnel rooms whose winds are set at level start.
#pragma once

#include "base_script.h"

// Level data, resolved once at InitializeDLL; the scripts use it by position.
extern int Room_indexes[8];

// Action counters, one per rule, in save order.
extern int ScriptActionCtr_000;

// id 0: the level
KAVRIN_SCRIPT_CLASS(LevelScript_0000);
