// compat_level: a small level built in five versions, to prove `hostsim compat` and
// `hostsim diff` on changes a keeper makes. A player picks up "Key" and may then open
// "Door", which completes the goal "Open the door". The versions (one define each):
//   (none)                 the old build;
//   COMPAT_LEVEL_MESSAGE   the key's message is reworded: a meant change, declared;
//   COMPAT_LEVEL_MOVED     the key's and the level start's counters swap places in the
//                          saved block: every old save is read with the two crossed;
//   COMPAT_LEVEL_EFFECT    picking up the key also unlocks the door: a change of a
//                          rule's effect nobody declared;
//   COMPAT_LEVEL_MEANING   the key now counts 2 in User_vars[0] and the door asks for 2:
//                          the layout is the same and new games play as before, but an
//                          old save holding 1 never opens the door.
#pragma once

#include "action_counters.h"
#include "base_script.h"
#include "script_table.h"

extern int Door_handles[1];
extern int Object_handles[2];
extern int Goal_indexes[1];

#include "compat_level_counters.h"
KAVRIN_DECLARE_ACTION_COUNTERS(COMPAT_LEVEL_ACTION_COUNTERS)

KAVRIN_SCRIPT_CLASS(LevelScript_0000);
KAVRIN_SCRIPT_CLASS(KeyScript);
KAVRIN_SCRIPT_CLASS(DoorScript);

inline constexpr const char* Object_names[] = {"Key", "Door"};

inline constexpr auto kScripts = script_list(
    KAVRIN_LEVEL_SCRIPT(LevelScript_0000, "LEVELSTART,SAVESTATE,RESTORESTATE"),
    KAVRIN_OBJECT_SCRIPT(KeyScript, Object_names, 1, "Key", "COLLIDE"),
    KAVRIN_OBJECT_SCRIPT(DoorScript, Object_names, 2, "Door", "COLLIDE"));
