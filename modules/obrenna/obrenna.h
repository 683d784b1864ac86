// obrenna: a key-and-door level with goals, force fields, destruction chains and a
// fade-out ending.
#pragma once

#include "action_counters.h"
#include "base_script.h"
#include "family_script.h"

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
#include "obrenna_counters.h"
KAVRIN_DECLARE_ACTION_COUNTERS(OBRENNA_ACTION_COUNTERS)
static_assert(KAVRIN_ACTION_COUNTER_COUNT(OBRENNA_ACTION_COUNTERS) == 47);

KAVRIN_SCRIPT_CLASS(LevelScript_0000);  // id 0

// The object and trigger scripts come in families that share one rule: the class of
// row Row of a family's table runs the family's rule with that row.
// Each family's rule and the size of its table (checked against the table where it
// is written).
void ForceFieldRule(int row, int event, tKAVRINEventInfo* data);  // force_fields.cpp
void DestructionRule(int row, int event, tKAVRINEventInfo* data);  // destruction.cpp
void DoorRule(int row, int event, tKAVRINEventInfo* data);  // doors.cpp
void KeyRule(int row, int event, tKAVRINEventInfo* data);  // keys.cpp
void GlassRule(int row, int event, tKAVRINEventInfo* data);  // glass_triggers.cpp
inline constexpr int FORCE_FIELD_ROWS = 2, DESTRUCTION_ROWS = 12, DOOR_ROWS = 14, KEY_ROWS = 12, GLASS_ROWS = 3;

template <int Row> using ForceFieldScript = FamilyScript<ForceFieldRule, FORCE_FIELD_ROWS, Row>;
template <int Row> using DestructionScript = FamilyScript<DestructionRule, DESTRUCTION_ROWS, Row>;
template <int Row> using DoorScript = FamilyScript<DoorRule, DOOR_ROWS, Row>;
template <int Row> using KeyScript = FamilyScript<KeyRule, KEY_ROWS, Row>;
template <int Row> using GlassScript = FamilyScript<GlassRule, GLASS_ROWS, Row>;

// Object scripts, ids 1 to 40; the comment names the object each one serves.
using CustomObjectScript_0886 = ForceFieldScript<0>;   // 1 "Forcefield_Rojo"
using CustomObjectScript_0887 = ForceFieldScript<1>;   // 2 "Forcefield_Verde"
using CustomObjectScript_08C7 = DestructionScript<0>;  // 3 "Inocente_01"
using CustomObjectScript_09D3 = DestructionScript<1>;  // 4 "Inocente2"
using CustomObjectScript_11AC = DestructionScript<2>;  // 5 "Propiciatoria"
using CustomObjectScript_09C6 = DestructionScript<3>;  // 6 "Guardian2"
using CustomObjectScript_19C8 = DestructionScript<4>;  // 7 "Tubbs03"
using CustomObjectScript_08E4 = DestructionScript<5>;  // 8 "Fuego1"
using CustomObjectScript_080D = DoorScript<0>;         // 9 "D_01"
using CustomObjectScript_080F = DoorScript<1>;         // 10 "D_02"
using CustomObjectScript_0825 = DoorScript<2>;         // 11 "D_03"
using CustomObjectScript_082A = DoorScript<3>;         // 12 "D_04-a"
using CustomObjectScript_082D = DoorScript<4>;         // 13 "D_04-b"
using CustomObjectScript_0827 = DoorScript<5>;         // 14 "D_05"
using CustomObjectScript_0820 = DoorScript<6>;         // 15 "D_06"
using CustomObjectScript_101D = DoorScript<7>;         // 16 "D_07-a"
using CustomObjectScript_0824 = DoorScript<8>;         // 17 "D_07-b"
using CustomObjectScript_0835 = DoorScript<9>;         // 18 "D_08"
using CustomObjectScript_0839 = DoorScript<10>;        // 19 "D_09"
using CustomObjectScript_0844 = DoorScript<11>;        // 20 "D_10"
using CustomObjectScript_083A = DoorScript<12>;        // 21 "D_11"
using CustomObjectScript_0855 = DoorScript<13>;        // 22 "D_12"
using CustomObjectScript_185E = KeyScript<0>;          // 23 "PK_01"
using CustomObjectScript_105F = KeyScript<1>;          // 24 "PK_02"
using CustomObjectScript_0860 = KeyScript<2>;          // 25 "PK_03"
using CustomObjectScript_0861 = KeyScript<3>;          // 26 "PK_04"
using CustomObjectScript_086B = KeyScript<4>;          // 27 "PK_05"
using CustomObjectScript_0863 = KeyScript<5>;          // 28 "PK_06"
using CustomObjectScript_105A = KeyScript<6>;          // 29 "PK_07"
using CustomObjectScript_0864 = KeyScript<7>;          // 30 "PK_08"
using CustomObjectScript_1062 = KeyScript<8>;          // 31 "PK_09"
using CustomObjectScript_0868 = KeyScript<9>;          // 32 "PK_10"
using CustomObjectScript_0869 = KeyScript<10>;         // 33 "PK_11"
using CustomObjectScript_086A = KeyScript<11>;         // 34 "PK_12"
using CustomObjectScript_0854 = DestructionScript<6>;  // 35 "ReactorFinal"
using CustomObjectScript_0892 = DestructionScript<7>;  // 36 "Fantasma_01"
using CustomObjectScript_1091 = DestructionScript<8>;  // 37 "Fantasma_02"
using CustomObjectScript_0897 = DestructionScript<9>;  // 38 "Fantasma_03"
using CustomObjectScript_1090 = DestructionScript<10>; // 39 "Fantasma_04"
using CustomObjectScript_3096 = DestructionScript<11>; // 40 "Finalizator"

// Trigger scripts, ids 41 to 43, in trigger-table order.
using TriggerScript_0000 = GlassScript<0>;  // 41 trigger "P-Energia-Abajo"
using TriggerScript_0001 = GlassScript<1>;  // 42 trigger "P-Energia-Arriba"
using TriggerScript_0002 = GlassScript<2>;  // 43 trigger "Cristal_Llave06"

// A particle jet: the settings that differ between the level's jets. Every jet runs
// from gun point 0 for ever (longevity -1), weightless, with random variation and
// no remembered handle.
struct Jet {
    int effect_type;  // the host's spew effect number
    float lifetime, interval, size, speed;
};
void StartJet(int objref, const Jet& jet);  // jets.cpp
