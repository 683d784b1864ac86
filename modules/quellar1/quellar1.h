// quellar1: four endless particle jets, started at level start.
#pragma once

#include "action_counters.h"
#include "base_script.h"
#include "script_table.h"

extern int Object_handles[4];

// Action counters, one per rule, in save order.
#include "quellar1_counters.h"
KAVRIN_DECLARE_ACTION_COUNTERS(QUELLAR1_ACTION_COUNTERS)
static_assert(KAVRIN_ACTION_COUNTER_COUNT(QUELLAR1_ACTION_COUNTERS) == 1);

KAVRIN_SCRIPT_CLASS(LevelScript_0000);

// The one script, id 0.
inline constexpr auto kScripts = script_list(KAVRIN_LEVEL_SCRIPT(LevelScript_0000, "LEVELSTART,SAVESTATE,RESTORESTATE"));
