// The three glass trigger faces: a player's shot that is not an energy weapon
// breaks the glass of its portal; ships and energy shots break nothing.
#pragma once

#include "obrenna.h"

struct Glass {
    int portal;
    int room;  // Room_indexes position
    int* counter;
};

struct GlassRow {
    ScriptEntry script;  // the trigger's script: id, class, the trigger
    Glass rule;
};

inline constexpr GlassRow kGlassRows[] = {
    //  id  class                 trigger              portal  room                counter
    {{41, "TriggerScript_0000", "P-Energia-Abajo"},  {1,      1 /* "R-Energia1" */, &ScriptActionCtr_002}},
    {{42, "TriggerScript_0001", "P-Energia-Arriba"}, {0,      1 /* "R-Energia1" */, &ScriptActionCtr_000}},
    {{43, "TriggerScript_0002", "Cristal_Llave06"},  {1,      2 /* "R-Llave06" */,  &ScriptActionCtr_018}},
};
inline constexpr auto kGlass = rule_fields<kGlassRows, &GlassRow::rule>();

void GlassRule(int row, int event, tKAVRINEventInfo* data);
