// A small level made the way a new level is: two switches in one rule family that
// each open a door, and a level script that completes the goal when both are open.
#pragma once

#include "action_counters.h"
#include "base_script.h"
#include "script_table.h"

inline constexpr const char* Object_names[] = {"Switch A", "Switch B", "Door A", "Door B"};
inline constexpr const char* Goal_names[] = {"Open both doors"};

extern int Object_handles[4];
extern int Goal_indexes[1];

#define SAMPLE_LEVEL_ACTION_COUNTERS(C) C(001) C(000) C(002)
KAVRIN_DECLARE_ACTION_COUNTERS(SAMPLE_LEVEL_ACTION_COUNTERS)

struct Switch {
    int door;  // Object_handles position
    int* counter;
};

struct SwitchRow {
    ScriptEntry script;  // the switch's script: id, class, the switch object
    Switch rule;
};

inline constexpr SwitchRow kSwitchRows[] = {
    {{1, "SwitchScript_A", "Switch A"}, {2, &ScriptActionCtr_000}},
    {{2, "SwitchScript_B", "Switch B"}, {3, &ScriptActionCtr_001}},
};
inline constexpr auto kSwitches = rule_fields<kSwitchRows, &SwitchRow::rule>();

KAVRIN_SCRIPT_CLASS(SampleLevelScript);
void SwitchRule(int row, int event, tKAVRINEventInfo* data);

inline constexpr auto kScripts = script_list(
    KAVRIN_LEVEL_SCRIPT(SampleLevelScript, "LEVELSTART,SAVESTATE,RESTORESTATE"),
    object_family<SwitchRule, kSwitchRows, &SwitchRow::script, Object_names>("switches", "COLLIDE"));
