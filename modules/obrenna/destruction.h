// The destruction rules: an object that dies wakes or reveals others. The chain
// "ReactorFinal" -> "Fantasma_01" .. "Fantasma_04" -> "Finalizator" reveals one ghost
// per death and ends the level with a fade to white. A destroy event whose object
// is not dying does nothing.
#pragma once

#include "obrenna.h"
#include "trellanfuncs.h"

struct Destruction {
    void (*actions)(int me);
    int* counter;
};

struct DestructionRow {
    ScriptEntry script;  // the dying object's script: id, class, the object
    const char* what;    // the actions in words, for the level map
    Destruction rule;
};

// The table's recurring actions, by level-data position.
inline void CloakSound(int objref) { aSoundPlayObject(Sound_indexes[1], objref, 1.0f); }  // "Cloak off"
inline void Wake(int object) { aAISetState(1, Object_handles[object]); }

inline constexpr Jet kReactorSmoke = {7, 0.45f, 0.1f, 1.35f, 20.0f};

// clang-format off
inline constexpr DestructionRow kDestructionRows[] = {
    {{3, "CustomObjectScript_08C7", "Inocente_01"}, "wakes Lance-dormido",
     {[](int) { Wake(0); /* "Lance-dormido" */ }, &ScriptActionCtr_001}},
    {{4, "CustomObjectScript_09D3", "Inocente2"}, "cloak sound, SP-torso shown",
     {[](int) { CloakSound(Object_handles[25]); RevealObjects(25, 25); /* "SP-torso" */ }, &ScriptActionCtr_043}},
    {{5, "CustomObjectScript_11AC", "Propiciatoria"}, "cloak sound, OU1 to OU7 shown",
     {[](int me) { CloakSound(me); RevealObjects(59, 65); /* "OU1" .. "OU7" */ }, &ScriptActionCtr_045}},
    {{6, "CustomObjectScript_09C6", "Guardian2"}, "cloak sound, wakes Tubbs03",
     {[](int me) { CloakSound(me); Wake(7); /* "Tubbs03" */ }, &ScriptActionCtr_004}},
    {{7, "CustomObjectScript_19C8", "Tubbs03"}, "cloak sound, wakes Tubbs01 and Tubbs02",
     {[](int me) { CloakSound(me); Wake(5); Wake(6); /* "Tubbs01", "Tubbs02" */ }, &ScriptActionCtr_008}},
    {{8, "CustomObjectScript_08E4", "Fuego1"}, "cloak sound, wakes defuego1-a and defuego1-b",
     {[](int me) { CloakSound(me); Wake(2); Wake(3); /* "defuego1-a", "defuego1-b" */ }, &ScriptActionCtr_046}},
    {{35, "CustomObjectScript_0854", "ReactorFinal"}, "smoke from Humillo, Fantasma_01 shown",
     {[](int) {
          StartJet(Object_handles[103], kReactorSmoke);  // "Humillo"
          RevealObjects(26, 26);                         // "Fantasma_01"
          CloakSound(Object_handles[26]);
      },
      &ScriptActionCtr_042}},
    {{36, "CustomObjectScript_0892", "Fantasma_01"}, "Fantasma_02 shown",
     {[](int) { RevealObjects(27, 27); CloakSound(Object_handles[27]); /* "Fantasma_02" */ }, &ScriptActionCtr_013}},
    {{37, "CustomObjectScript_1091", "Fantasma_02"}, "Fantasma_03 shown",
     {[](int) { RevealObjects(28, 28); CloakSound(Object_handles[28]); /* "Fantasma_03" */ }, &ScriptActionCtr_014}},
    {{38, "CustomObjectScript_0897", "Fantasma_03"}, "Fantasma_04 shown",
     {[](int) { RevealObjects(29, 29); CloakSound(Object_handles[29]); /* "Fantasma_04" */ }, &ScriptActionCtr_040}},
    {{39, "CustomObjectScript_1090", "Fantasma_04"}, "Finalizator shown, DprLvl6BossC",
     {[](int) {
          RevealObjects(30, 30);                                         // "Finalizator"
          aSoundPlayObject(Sound_indexes[3], Object_handles[30], 1.0f);  // "DprLvl6BossC"
      },
      &ScriptActionCtr_041}},
    {{40, "CustomObjectScript_3096", "Finalizator"},
     "goal \"Destroy the core element of the AntiAI-C.E.D.\" completed, fade to white and end of level",
     {[](int) {
          aGoalCompleted(Goal_indexes[2], 1);
          aMiscViewerShake(55.0f);
          aSoundPlay2D(Sound_indexes[4], 1.0f);               // "Lev5Goal"
          aFadeWhiteAndEndlevel(18.0f, Message_strings[37]);  // "MessageFinal"
      },
      &ScriptActionCtr_012}},
};
// clang-format on
inline constexpr auto kDestructions = rule_fields<kDestructionRows, &DestructionRow::rule>();

void DestructionRule(int row, int event, tKAVRINEventInfo* data);
