// The twelve keys: a player's ship that touches a key picks it up, and the key
// unlocks its doors. The first four keys count towards "Gain access to Level 2",
// the next four towards "Gain access to Level 3"; PK_09 to PK_12 count nothing.
#pragma once

#include "obrenna.h"
#include "row_list.h"
#include "trellanfuncs.h"

// A wall face that takes a new texture: Room_indexes and Texture_indexes positions
// (room 4 is "R-Inicio"; texture 0 "Goal Blue Bulzeye", 1 "CED Platform Glass").
struct Face {
    int room, face, texture;
};

struct Key {
    int wakes_first;  // Object_handles position woken before anything else, or NONE
    int message;      // Message_strings position of the game message; the HUD message follows it
    RowList<int, 2> doors;
    RowList<Face, 5> faces;
    float view_time;   // seconds of the pop-up view from "Camara"
    void (*extra)();   // the key's own further actions, or null
    int goal_var;      // user variable counting this key's group, or NONE
    int* counter;
};

struct KeyRow {
    ScriptEntry script;  // the key's script: id, class, the key object
    const char* extra;   // the extra actions in words, for the level map
    Key rule;
};

inline constexpr Jet kKeyFlame = {8, 0.75f, 0.01f, 1.25f, 36.0f};

// clang-format off
inline constexpr KeyRow kKeyRows[] = {
    // script: id, class, key;  extra actions in words
    //   wakes first, game message, doors, faces room:face:texture, view seconds, extra actions, goal variable, counter
    {{23, "CustomObjectScript_185E", "PK_01"}, "",
     {NONE, 13, {0}, {{4, 96, 0}, {5, 8, 0}}, 7.0f, nullptr, 0, &ScriptActionCtr_007}},
    {{24, "CustomObjectScript_105F", "PK_02"}, "R-fluorescente and R-fluorescente-P flicker",
     {NONE, 15, {1}, {{4, 87, 0}, {6, 8, 0}}, 7.0f,
      [] {
          aRoomSetLightingFlicker(1, Room_indexes[7]);  // "R-fluorescente"
          aRoomSetLightingFlicker(1, Room_indexes[8]);  // "R-fluorescente-P"
      },
      0, &ScriptActionCtr_029}},
    {{25, "CustomObjectScript_0860", "PK_03"}, "",
     {NONE, 17, {2}, {{4, 78, 0}, {9, 8, 0}}, 7.0f, nullptr, 0, &ScriptActionCtr_030}},
    {{26, "CustomObjectScript_0861", "PK_04"}, "",
     {NONE, 19, {3, 4}, {{4, 69, 0}, {10, 8, 0}, {11, 8, 0}, {12, 498, 1}, {12, 514, 1}}, 7.0f, nullptr, 0,
      &ScriptActionCtr_031}},
    {{27, "CustomObjectScript_086B", "PK_05"}, "",
     {NONE, 21, {5}, {{4, 173, 0}, {13, 8, 0}, {14, 8, 0}, {14, 17, 0}}, 7.0f, nullptr, 1, &ScriptActionCtr_032}},
    {{28, "CustomObjectScript_0863", "PK_06"}, "",
     {93 /* "Guardian5" */, 23, {6}, {{4, 164, 0}, {15, 8, 0}}, 7.0f, nullptr, 1, &ScriptActionCtr_033}},
    {{29, "CustomObjectScript_105A", "PK_07"}, "ZZZ01 to ZZZ09 shown, flames of M-Llama01 and M-Llama02",
     {NONE, 25, {7, 8}, {{4, 155, 0}, {16, 13, 0}, {16, 22, 0}}, 7.0f,
      [] {
          RevealObjects(48, 56);                    // "ZZZ01" .. "ZZZ09"
          StartJet(Object_handles[95], kKeyFlame);  // "M-Llama01"
          StartJet(Object_handles[96], kKeyFlame);  // "M-Llama02"
      },
      1, &ScriptActionCtr_034}},
    {{30, "CustomObjectScript_0864", "PK_08"}, "Dormilon1 to Dormilon6 shown",
     {NONE, 27, {9}, {{4, 146, 0}, {17, 8, 0}}, 7.0f, [] { RevealObjects(42, 47); /* "Dormilon1" .. "Dormilon6" */ },
      1, &ScriptActionCtr_035}},
    {{31, "CustomObjectScript_1062", "PK_09"}, "PH-1 to PH-6 shown",
     {NONE, 29, {10}, {{4, 134, 0}, {18, 17, 0}}, 7.0f, [] { RevealObjects(31, 36); /* "PH-1" .. "PH-6" */ },
      NONE, &ScriptActionCtr_036}},
    {{32, "CustomObjectScript_0868", "PK_10"}, "SG-01 and SG-02 shown",
     {NONE, 31, {11}, {{4, 125, 0}, {19, 8, 0}}, 7.0f, [] { RevealObjects(37, 38); /* "SG-01", "SG-02" */ },
      NONE, &ScriptActionCtr_037}},
    {{33, "CustomObjectScript_0869", "PK_11"}, "SG-03 to SG-05, Black1 and Black2 shown",
     {NONE, 33, {12}, {{4, 116, 0}, {18, 8, 0}}, 7.0f,
      [] {
          RevealObjects(39, 41);  // "SG-03" .. "SG-05"
          RevealObjects(57, 58);  // "Black1", "Black2"
      },
      NONE, &ScriptActionCtr_038}},
    {{34, "CustomObjectScript_086A", "PK_12"}, "",
     {NONE, 35, {13}, {{4, 107, 0}, {20, 8, 0}}, 10.0f, nullptr, NONE, &ScriptActionCtr_039}},
};
// clang-format on
inline constexpr auto kKeys = rule_fields<kKeyRows, &KeyRow::rule>();

void KeyRule(int row, int event, tKAVRINEventInfo* data);
