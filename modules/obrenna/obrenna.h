// obrenna: a key-and-door level with goals, force fields, destruction chains and a
// fade-out ending.
#pragma once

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
extern int ScriptActionCtr_006, ScriptActionCtr_015, ScriptActionCtr_003, ScriptActionCtr_016,
    ScriptActionCtr_017, ScriptActionCtr_002, ScriptActionCtr_000, ScriptActionCtr_018, ScriptActionCtr_001,
    ScriptActionCtr_043, ScriptActionCtr_045, ScriptActionCtr_004, ScriptActionCtr_008, ScriptActionCtr_046,
    ScriptActionCtr_005, ScriptActionCtr_009, ScriptActionCtr_010, ScriptActionCtr_011, ScriptActionCtr_019,
    ScriptActionCtr_020, ScriptActionCtr_021, ScriptActionCtr_022, ScriptActionCtr_023, ScriptActionCtr_024,
    ScriptActionCtr_025, ScriptActionCtr_026, ScriptActionCtr_027, ScriptActionCtr_028, ScriptActionCtr_007,
    ScriptActionCtr_029, ScriptActionCtr_030, ScriptActionCtr_031, ScriptActionCtr_032, ScriptActionCtr_033,
    ScriptActionCtr_034, ScriptActionCtr_035, ScriptActionCtr_036, ScriptActionCtr_037, ScriptActionCtr_038,
    ScriptActionCtr_039, ScriptActionCtr_042, ScriptActionCtr_013, ScriptActionCtr_014, ScriptActionCtr_040,
    ScriptActionCtr_041, ScriptActionCtr_012, ScriptActionCtr_044;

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
