// obrenna: a key-and-door level with goals, force fields, destruction chains and a
// fade-out ending.
#pragma once

#include "action_counters.h"
#include "base_script.h"

// Level data, resolved once at InitializeDLL; the scripts use it by position.
extern int Door_handles[14];
extern int Object_handles[104];
extern int Room_indexes[21];
extern int Trigger_indexes[3];
extern int Trigger_faces[3];
extern int Trigger_rooms[3];
extern int Sound_indexes[6];
extern int Texture_indexes[2];
extern int Matcen_indexes[1];
extern int Goal_indexes[3];
extern const char* Message_strings[38];

// Action counters, one per rule, in save order.
#define OBRENNA_ACTION_COUNTERS(C) C(006) C(015) C(003) C(016) C(017) C(002) C(000) C(018) C(001) C(043) \
    C(045) C(004) C(008) C(046) C(005) C(009) C(010) C(011) C(019) C(020) C(021) C(022) C(023) C(024) C(025) \
    C(026) C(027) C(028) C(007) C(029) C(030) C(031) C(032) C(033) C(034) C(035) C(036) C(037) C(038) C(039) \
    C(042) C(013) C(014) C(040) C(041) C(012) C(044)
KAVRIN_DECLARE_ACTION_COUNTERS(OBRENNA_ACTION_COUNTERS)
static_assert(KAVRIN_ACTION_COUNTER_COUNT(OBRENNA_ACTION_COUNTERS) == 47);

KAVRIN_SCRIPT_CLASS(LevelScript_0000);  // id 0

// Object scripts, ids 1 to 40; the comment names the object each one serves.
KAVRIN_SCRIPT_CLASS(CustomObjectScript_0886);  // 1 "Forcefield_Rojo"
KAVRIN_SCRIPT_CLASS(CustomObjectScript_0887);  // 2 "Forcefield_Verde"
KAVRIN_SCRIPT_CLASS(CustomObjectScript_08C7);  // 3 "Inocente_01"
KAVRIN_SCRIPT_CLASS(CustomObjectScript_09D3);  // 4 "Inocente2"
KAVRIN_SCRIPT_CLASS(CustomObjectScript_11AC);  // 5 "Propiciatoria"
KAVRIN_SCRIPT_CLASS(CustomObjectScript_09C6);  // 6 "Guardian2"
KAVRIN_SCRIPT_CLASS(CustomObjectScript_19C8);  // 7 "Tubbs03"
KAVRIN_SCRIPT_CLASS(CustomObjectScript_08E4);  // 8 "Fuego1"
KAVRIN_SCRIPT_CLASS(CustomObjectScript_080D);  // 9 "D_01"
KAVRIN_SCRIPT_CLASS(CustomObjectScript_080F);  // 10 "D_02"
KAVRIN_SCRIPT_CLASS(CustomObjectScript_0825);  // 11 "D_03"
KAVRIN_SCRIPT_CLASS(CustomObjectScript_082A);  // 12 "D_04-a"
KAVRIN_SCRIPT_CLASS(CustomObjectScript_082D);  // 13 "D_04-b"
KAVRIN_SCRIPT_CLASS(CustomObjectScript_0827);  // 14 "D_05"
KAVRIN_SCRIPT_CLASS(CustomObjectScript_0820);  // 15 "D_06"
KAVRIN_SCRIPT_CLASS(CustomObjectScript_101D);  // 16 "D_07-a"
KAVRIN_SCRIPT_CLASS(CustomObjectScript_0824);  // 17 "D_07-b"
KAVRIN_SCRIPT_CLASS(CustomObjectScript_0835);  // 18 "D_08"
KAVRIN_SCRIPT_CLASS(CustomObjectScript_0839);  // 19 "D_09"
KAVRIN_SCRIPT_CLASS(CustomObjectScript_0844);  // 20 "D_10"
KAVRIN_SCRIPT_CLASS(CustomObjectScript_083A);  // 21 "D_11"
KAVRIN_SCRIPT_CLASS(CustomObjectScript_0855);  // 22 "D_12"
KAVRIN_SCRIPT_CLASS(CustomObjectScript_185E);  // 23 "PK_01"
KAVRIN_SCRIPT_CLASS(CustomObjectScript_105F);  // 24 "PK_02"
KAVRIN_SCRIPT_CLASS(CustomObjectScript_0860);  // 25 "PK_03"
KAVRIN_SCRIPT_CLASS(CustomObjectScript_0861);  // 26 "PK_04"
KAVRIN_SCRIPT_CLASS(CustomObjectScript_086B);  // 27 "PK_05"
KAVRIN_SCRIPT_CLASS(CustomObjectScript_0863);  // 28 "PK_06"
KAVRIN_SCRIPT_CLASS(CustomObjectScript_105A);  // 29 "PK_07"
KAVRIN_SCRIPT_CLASS(CustomObjectScript_0864);  // 30 "PK_08"
KAVRIN_SCRIPT_CLASS(CustomObjectScript_1062);  // 31 "PK_09"
KAVRIN_SCRIPT_CLASS(CustomObjectScript_0868);  // 32 "PK_10"
KAVRIN_SCRIPT_CLASS(CustomObjectScript_0869);  // 33 "PK_11"
KAVRIN_SCRIPT_CLASS(CustomObjectScript_086A);  // 34 "PK_12"
KAVRIN_SCRIPT_CLASS(CustomObjectScript_0854);  // 35 "ReactorFinal"
KAVRIN_SCRIPT_CLASS(CustomObjectScript_0892);  // 36 "Fantasma_01"
KAVRIN_SCRIPT_CLASS(CustomObjectScript_1091);  // 37 "Fantasma_02"
KAVRIN_SCRIPT_CLASS(CustomObjectScript_0897);  // 38 "Fantasma_03"
KAVRIN_SCRIPT_CLASS(CustomObjectScript_1090);  // 39 "Fantasma_04"
KAVRIN_SCRIPT_CLASS(CustomObjectScript_3096);  // 40 "Finalizator"

// Trigger scripts, ids 41 to 43, in trigger-table order.
KAVRIN_SCRIPT_CLASS(TriggerScript_0000);  // 41 trigger "P-Energia-Abajo"
KAVRIN_SCRIPT_CLASS(TriggerScript_0001);  // 42 trigger "P-Energia-Arriba"
KAVRIN_SCRIPT_CLASS(TriggerScript_0002);  // 43 trigger "Cristal_Llave06"
