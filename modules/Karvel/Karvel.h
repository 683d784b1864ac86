// Karvel: an arena level of twelve switchable battery banks in the room "MainDome".
#pragma once

#include "action_counters.h"
#include "base_script.h"
#include "family_script.h"
#include "script_table.h"
#include "trellanfuncs.h"

// Level data, resolved once at InitializeDLL; the scripts use it by position.
extern int Object_handles[49];
extern int Room_indexes[1];
extern int Texture_indexes[6];
extern const char* Message_strings[18];

// Action counters, one per rule, in save order: ScriptActionCtr_001 to _041 are save
// positions 1 to 41.
#include "Karvel_counters.h"
KAVRIN_DECLARE_ACTION_COUNTERS(KARVEL_ACTION_COUNTERS)
static_assert(KAVRIN_ACTION_COUNTER_COUNT(KARVEL_ACTION_COUNTERS) == 41);

// Texture_indexes positions.
enum KarvelTexture { T0, T1, T2, T3, T4, T5 };

// The user flags the level keeps besides the banks' own state flags.
enum KarvelFlag {
    FLAG_BANK_SWITCHES_LOCKED = 1,  // bank and master switches
    FLAG_RANDSEQ_SWITCH_LOCKED = 5,
    FLAG_RANDSEQ_RUNNING = 8,
    FLAG_HALLWAY1_MEGA = 15,        // hallway pair 1 shows its mega set
    FLAG_HALLWAY2_MEGA = 16,
    FLAG_HALLWAY_SWITCHES_LOCKED = 17,
    FLAG_BURNER_SWITCHES_LOCKED = 18,
};

// User variables: 0 to 3 the random sequence's picks, 4 the display cycle position.
enum KarvelVariable { VAR_PICK_B = 0, VAR_PICK_C = 1, VAR_PICK_M = 2, VAR_PICK_S = 3, VAR_DISPLAY = 4 };

// A battery is switched off by setting this AI flag and on by clearing it.
const int BATTERY_OFF_AI_FLAG = 16384;
// Object_handles[position] off or on.
void DisableObject(int position);
void EnableObject(int position);
// The condition of every switch rule: a player's shot while the switch's lock flag is false.
bool ShotWhileUnlocked(int it_handle, int lock_flag);

KAVRIN_SCRIPT_CLASS(LevelScript_0000);  // id 0

// Every timer of the level is a level timer, handled by the level script; each rule
// family's header holds the timers its rules set.
struct LevelTimer {
    int id;
    float seconds;
};
inline void StartLevelTimer(const LevelTimer& timer) { aSetLevelTimer(timer.seconds, timer.id); }
