// The fourteen door notices: a player's ship or shot touching a door shows its
// notice, locked or not. "D_01" also starts the level timer 0 (15 seconds) and
// switches "Matcen 3" on; the level script switches it off when the timer fires.
#pragma once

#include "obrenna.h"

struct Door {
    int notice;  // Message_strings position
    bool opens_matcen;
    int* counter;
};

struct DoorRow {
    ScriptEntry script;  // the door's script: id, class, the door object
    Door rule;
};

// clang-format off
inline constexpr DoorRow kDoorRows[] = {
    //  id  class                      door       notice  timer and matcen  counter
    {{ 9, "CustomObjectScript_080D", "D_01"},   {1,      true,             &ScriptActionCtr_005}},
    {{10, "CustomObjectScript_080F", "D_02"},   {2,      false,            &ScriptActionCtr_009}},
    {{11, "CustomObjectScript_0825", "D_03"},   {3,      false,            &ScriptActionCtr_010}},
    {{12, "CustomObjectScript_082A", "D_04-a"}, {4,      false,            &ScriptActionCtr_011}},
    {{13, "CustomObjectScript_082D", "D_04-b"}, {4,      false,            &ScriptActionCtr_019}},
    {{14, "CustomObjectScript_0827", "D_05"},   {5,      false,            &ScriptActionCtr_020}},
    {{15, "CustomObjectScript_0820", "D_06"},   {6,      false,            &ScriptActionCtr_021}},
    {{16, "CustomObjectScript_101D", "D_07-a"}, {7,      false,            &ScriptActionCtr_022}},
    {{17, "CustomObjectScript_0824", "D_07-b"}, {7,      false,            &ScriptActionCtr_023}},
    {{18, "CustomObjectScript_0835", "D_08"},   {8,      false,            &ScriptActionCtr_024}},
    {{19, "CustomObjectScript_0839", "D_09"},   {9,      false,            &ScriptActionCtr_025}},
    {{20, "CustomObjectScript_0844", "D_10"},   {10,     false,            &ScriptActionCtr_026}},
    {{21, "CustomObjectScript_083A", "D_11"},   {11,     false,            &ScriptActionCtr_027}},
    {{22, "CustomObjectScript_0855", "D_12"},   {12,     false,            &ScriptActionCtr_028}},
};
// clang-format on
inline constexpr auto kDoors = rule_fields<kDoorRows, &DoorRow::rule>();

void DoorRule(int row, int event, tKAVRINEventInfo* data);
