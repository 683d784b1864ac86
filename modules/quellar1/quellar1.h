// quellar1: four endless particle jets, started at level start.
#pragma once

#include "base_script.h"

extern int Object_handles[4];
extern int ScriptActionCtr_000;

KAVRIN_SCRIPT_CLASS(LevelScript_0000);
