// explore_moves: a small level built only for the explorer's tests of which moves it
// offers. Each rule marked "never" can run only on a move the game never makes, so a
// search that offers such a move runs it; each other rule runs on a move the game makes.
//   - "Exit": a player's touch completes "Get out" and ends the level;
//   - "Bin": a player's touch deletes it; touched once the level has ended (never),
//     touched by a handle that names no object (never);
//   - "Crate": destroyed dying or not dying (the game delivers both, and the crate is
//     gone after either); touched after it was destroyed (never);
//   - the level start: run with the bin gone, that is a second level start on a world
//     that kept its changes (never);
//   - "Lamp": each player's touch reads its energy and sets it one higher, up to 2: its
//     third touch runs only if the states after one touch and after two are told apart
//     by the value, not only by its having been set;
//   - "Reach the roof": a goal no rule completes.
#pragma once

#include "action_counters.h"
#include "base_script.h"
#include "script_table.h"

extern int Object_handles[4];
extern int Goal_indexes[2];

#include "explore_moves_counters.h"
KAVRIN_DECLARE_ACTION_COUNTERS(EXPLORE_MOVES_ACTION_COUNTERS)

KAVRIN_SCRIPT_CLASS(LevelScript_0000);
KAVRIN_SCRIPT_CLASS(ExitScript);
KAVRIN_SCRIPT_CLASS(BinScript);
KAVRIN_SCRIPT_CLASS(CrateScript);
KAVRIN_SCRIPT_CLASS(LampScript);

inline constexpr const char* Object_names[] = {"Exit", "Bin", "Crate", "Lamp"};

inline constexpr auto kScripts = script_list(
    KAVRIN_LEVEL_SCRIPT(LevelScript_0000, "LEVELSTART,SAVESTATE,RESTORESTATE"),
    KAVRIN_OBJECT_SCRIPT(ExitScript, Object_names, 1, "Exit", "COLLIDE"),
    KAVRIN_OBJECT_SCRIPT(BinScript, Object_names, 2, "Bin", "COLLIDE"),
    KAVRIN_OBJECT_SCRIPT(CrateScript, Object_names, 3, "Crate", "COLLIDE,DESTROY"),
    KAVRIN_OBJECT_SCRIPT(LampScript, Object_names, 4, "Lamp", "COLLIDE"));
