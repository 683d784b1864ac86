// obrenna: a key-and-door level with goals, force fields, destruction chains and a
// fade-out ending.
#pragma once

#include "action_counters.h"
#include "base_script.h"
#include "family_script.h"
#include "script_table.h"
#include "trellanfuncs.h"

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

// No object: a row field that names none.
const int NONE = -1;

// Object_handles[first] .. [last] no longer ghosted.
inline void RevealObjects(int first, int last) {
    for (int i = first; i <= last; ++i) aObjGhostSet(0, Object_handles[i]);
}

// A particle jet: the settings that differ between the level's jets. Every jet runs
// from gun point 0 for ever (longevity -1), weightless, with random variation and
// no remembered handle.
struct Jet {
    int effect_type;  // the host's spew effect number
    float lifetime, interval, size, speed;
};
void StartJet(int objref, const Jet& jet);  // jets.cpp
