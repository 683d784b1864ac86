// obrenna's scripts: the level script and the rows of its five rule families, each
// row its script's id, class and owner (the families' own files). The script table
// and the level map come from this list.
#pragma once

#include "destruction.h"
#include "doors.h"
#include "force_fields.h"
#include "glass_triggers.h"
#include "keys.h"
#include "level_names.h"

inline constexpr auto kScripts = script_list(
    KAVRIN_LEVEL_SCRIPT(LevelScript_0000, "LEVELSTART,TIMER,SAVESTATE,RESTORESTATE"),
    object_family<ForceFieldRule, kForceFieldRows, &ForceFieldRow::script, Object_names>("force_fields", "COLLIDE"),
    object_family<DestructionRule, kDestructionRows, &DestructionRow::script, Object_names>("destruction", "DESTROY"),
    object_family<DoorRule, kDoorRows, &DoorRow::script, Object_names>("doors", "COLLIDE"),
    object_family<KeyRule, kKeyRows, &KeyRow::script, Object_names>("keys", "COLLIDE"),
    trigger_family<GlassRule, kGlassRows, &GlassRow::script, Trigger_names>("glass", "COLLIDE"));
static_assert(kScripts.size() == 1 + 40 + 3);  // the level, 40 object scripts and 3 trigger scripts
