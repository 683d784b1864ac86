// veskar: smoke and steam spews started at level start, and a fire hazard for the
// last respawned player while outside a range of rooms.
#pragma once

#include "action_counters.h"
#include "base_script.h"

// Level data, resolved once at InitializeDLL; the scripts use it by position.
extern int Object_handles[24];
extern int Room_indexes[2];

// Action counters, one per rule, in save order.
#include "veskar_counters.h"
KAVRIN_DECLARE_ACTION_COUNTERS(VESKAR_ACTION_COUNTERS)
static_assert(KAVRIN_ACTION_COUNTER_COUNT(VESKAR_ACTION_COUNTERS) == 4);

// id 0: the level
KAVRIN_SCRIPT_CLASS(VeskarLevelScript);

// id 1: the spew script, on "rauch1"
KAVRIN_SCRIPT_CLASS(VeskarSpewScript);
