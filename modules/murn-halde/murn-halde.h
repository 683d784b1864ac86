// murn-halde: eight wind-tunnel rooms whose winds are set at level start.
#pragma once

#include "action_counters.h"
#include "base_script.h"
#include "script_table.h"

// Level data, resolved once at InitializeDLL; the scripts use it by position.
extern int Room_indexes[8];

// Action counters, one per rule, in save order.
#include "murn-halde_counters.h"
KAVRIN_DECLARE_ACTION_COUNTERS(MURN_HALDE_ACTION_COUNTERS)
static_assert(KAVRIN_ACTION_COUNTER_COUNT(MURN_HALDE_ACTION_COUNTERS) == 1);

// id 0: the level
KAVRIN_SCRIPT_CLASS(LevelScript_0000);

inline constexpr auto kScripts = script_list(KAVRIN_LEVEL_SCRIPT(LevelScript_0000, "LEVELSTART,SAVESTATE,RESTORESTATE"));
