// explore_faults: a small key-and-door level built only for the explorer's tests, with
// faults planted on purpose. A player picks up "Key", which unlocks "Door";
// touching the unlocked door completes the goal "Leave the vault". The faults:
//   - "Lever" deletes the key, so a player who touches it first can never finish;
//   - the level script's rule for timer 7 runs on no event, since no rule sets that timer;
//   - "Beacon" counts its touches in a static that the saved block does not hold, so
//     after a reload its second touch plays out as a first;
//   - "Tally" counts its touches (up to 2) the same way into user variable 0: after a
//     reload its second touch makes the same host calls as without one, and only the
//     saved block tells them apart;
//   - a restore locks the door again, so that after a reload the world is not what it
//     was (the door's key picked up, the door locked);
//   - "Crank" sets its own counter: to 100000, where a counter stops (no fault), when
//     the player's ship touches it, and past it, to 100001, when the player's shot does;
//   - "Bell" counts the player's touches in user variable 1 and at the third turns user
//     variable 2 over; the level map cuts the count at 2, below the 3 the rule compares
//     it with, so the state at the cut does not play as the states above it;
//   - "Alarm": a player's touch arms it (user flag 1) and starts level timer 9, whose
//     ring records itself in user variable 3; a restore cancels timer 9, so after a
//     reload an armed alarm never rings (a timer the restore loses);
//   - the goal "Sound the alarm" waits for the ring to be recorded as 2, one more than
//     the ring ever records: it can never be completed (a goal off by one).
#pragma once

#include "action_counters.h"
#include "base_script.h"
#include "script_table.h"

extern int Door_handles[1];
extern int Object_handles[8];
extern int Goal_indexes[2];

#include "explore_faults_counters.h"
KAVRIN_DECLARE_ACTION_COUNTERS(EXPLORE_FAULTS_ACTION_COUNTERS)

KAVRIN_SCRIPT_CLASS(LevelScript_0000);
KAVRIN_SCRIPT_CLASS(KeyScript);
KAVRIN_SCRIPT_CLASS(DoorScript);
KAVRIN_SCRIPT_CLASS(LeverScript);
KAVRIN_SCRIPT_CLASS(BeaconScript);
KAVRIN_SCRIPT_CLASS(TallyScript);
KAVRIN_SCRIPT_CLASS(CrankScript);
KAVRIN_SCRIPT_CLASS(BellScript);
KAVRIN_SCRIPT_CLASS(AlarmScript);

inline constexpr const char* Object_names[] = {"Key", "Door", "Lever", "Beacon", "Tally", "Crank", "Bell", "Alarm"};

inline constexpr auto kScripts = script_list(
    KAVRIN_LEVEL_SCRIPT(LevelScript_0000, "LEVELSTART,TIMER,SAVESTATE,RESTORESTATE"),
    KAVRIN_OBJECT_SCRIPT(KeyScript, Object_names, 1, "Key", "COLLIDE"),
    KAVRIN_OBJECT_SCRIPT(DoorScript, Object_names, 2, "Door", "COLLIDE"),
    KAVRIN_OBJECT_SCRIPT(LeverScript, Object_names, 3, "Lever", "COLLIDE"),
    KAVRIN_OBJECT_SCRIPT(BeaconScript, Object_names, 4, "Beacon", "COLLIDE"),
    KAVRIN_OBJECT_SCRIPT(TallyScript, Object_names, 5, "Tally", "COLLIDE"),
    KAVRIN_OBJECT_SCRIPT(CrankScript, Object_names, 6, "Crank", "COLLIDE"),
    KAVRIN_OBJECT_SCRIPT(BellScript, Object_names, 7, "Bell", "COLLIDE"),
    KAVRIN_OBJECT_SCRIPT(AlarmScript, Object_names, 8, "Alarm", "COLLIDE"));

// The touch of "Bell" that turns user variable 2 over, and the cut its map declares.
inline constexpr int kBellTurns = 3;
inline constexpr int kBellCut = 2;  // planted: below kBellTurns
