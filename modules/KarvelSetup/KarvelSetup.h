// KarvelSetup: greets the player, offers three ships and ends the level.
#pragma once

#include "action_counters.h"
#include "base_script.h"
#include "script_table.h"

// Level data, resolved once at InitializeDLL; the scripts use it by position.
extern const char* Message_strings[1];

// Action counters, one per rule, in save order.
#include "KarvelSetup_counters.h"
KAVRIN_DECLARE_ACTION_COUNTERS(KARVELSETUP_ACTION_COUNTERS)
static_assert(KAVRIN_ACTION_COUNTER_COUNT(KARVELSETUP_ACTION_COUNTERS) == 2);

// id 0: the level
KAVRIN_SCRIPT_CLASS(LevelScript_0000);

inline constexpr auto kScripts =
    script_list(KAVRIN_LEVEL_SCRIPT(LevelScript_0000, "LEVELSTART,TIMER,SAVESTATE,RESTORESTATE"));
