// The two force fields: a player's ship or shot switches a field off, and the
// second touch in total, whichever fields were touched, wakes "Guardian4".
#pragma once

#include "obrenna.h"

// The user variable that counts force-field touches, whichever field, and the touch
// that wakes "Guardian4"; no rule reads the count otherwise.
inline constexpr int kForceFieldTouches = 2;
inline constexpr int kGuardianWakingTouch = 2;

struct ForceField {
    int portal;  // its portal in "Forcefields"
    int* counter;
};

struct ForceFieldRow {
    ScriptEntry script;  // the field's script: id, class, the field object
    ForceField rule;
};

inline constexpr ForceFieldRow kForceFieldRows[] = {
    //  id class                      field                portal  counter
    {{1, "CustomObjectScript_0886", "Forcefield_Rojo"},  {0,      &ScriptActionCtr_016}},
    {{2, "CustomObjectScript_0887", "Forcefield_Verde"}, {1,      &ScriptActionCtr_017}},
};
inline constexpr auto kForceFields = rule_fields<kForceFieldRows, &ForceFieldRow::rule>();

void ForceFieldRule(int row, int event, tKAVRINEventInfo* data);
