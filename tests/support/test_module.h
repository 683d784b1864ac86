/*
 * Gives tests access to the module's result arrays, counters and script classes; the array sizes
 * must match those in the definitions.
 */
#pragma once

#include "action_counters.h"
#include "base_script.h"

extern int Object_handles[3];
extern int Room_indexes[2];
extern int Trigger_faces[2];
extern int Trigger_rooms[2];
extern const char* Message_strings[2];
// save order, deliberately not numeric
#define TEST_MODULE_ACTION_COUNTERS(C) C(002) C(000) C(001)
KAVRIN_DECLARE_ACTION_COUNTERS(TEST_MODULE_ACTION_COUNTERS)

KAVRIN_SCRIPT_CLASS(TestLevelScript);

KAVRIN_SCRIPT_CLASS(TestObjectScript);
