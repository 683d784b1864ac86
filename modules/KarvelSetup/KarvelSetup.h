// KarvelSetup: greets the player, offers three ships and ends the level.
#pragma once

#include "base_script.h"

// Level data, resolved once at InitializeDLL; the scripts use it by position.
extern const char* Message_strings[1];

// Action counters, one per rule, in save order.
extern int ScriptActionCtr_000, ScriptActionCtr_001;

// id 0: the level
KAVRIN_SCRIPT_CLASS(LevelScript_0000);
