// veskar: smoke and steam spews started at level start, and a fire hazard for the
// last respawned player while outside a range of rooms.
#pragma once

#include "action_counters.h"
#include "base_script.h"
#include "script_table.h"

// Level data, resolved once at InitializeDLL; the scripts use it by position.
extern int Object_handles[24];
extern int Room_indexes[2];

// Action counters, one per rule, in save order.
#include "veskar_counters.h"
KAVRIN_DECLARE_ACTION_COUNTERS(VESKAR_ACTION_COUNTERS)
static_assert(KAVRIN_ACTION_COUNTER_COUNT(VESKAR_ACTION_COUNTERS) == 4);

KAVRIN_SCRIPT_CLASS(VeskarLevelScript);
KAVRIN_SCRIPT_CLASS(VeskarSpewScript);

// The level's object names; the spew script's owner is one of them.
inline constexpr const char* Object_names[] = {
    /*  0 */ "rauch1", "fiire1", "brokenmoni", "brokenbot", "brqualm1", "brqualm2", "brqualm3", "brqualm4",
    /*  8 */ "dampfrohr1", "dampfrohr2", "brocketqualm8", "brqualm5", "bRqualm6", "brqualm7", "robotqualm3",
    /* 15 */ "qualm20", "qualm21", "qualm23", "qualmendstueck1", "qualmendstueck2", "qualmendstueck3", "compi",
    /* 22 */ "compi2", "RoboRak",
};

inline constexpr auto kScripts = script_list(
    KAVRIN_LEVEL_SCRIPT(VeskarLevelScript, "LEVELSTART,TIMER,PLAYER_RESPAWN,SAVESTATE,RESTORESTATE"),
    KAVRIN_OBJECT_SCRIPT(VeskarSpewScript, Object_names, 1, "rauch1", "LEVELSTART"));
