// The fixed steps that open the level script's blocks, before any rule:
// counters first, then the library state.
#pragma once

#include "kavrin_common.h"

// EVT_LEVELSTART: clear the counters, reset the library state.
void LevelStartSteps();
// EVT_SAVESTATE / EVT_RESTORESTATE: the counters, then the library block.
void SaveStateSteps(void* file_ptr);
void RestoreStateSteps(void* file_ptr);

// The level script's CallEvent starts with this: the level-start prologue, or the
// whole of a save or restore; any other event passes untouched. The level's own
// rules for the event follow it.
void LevelScriptSteps(int event, tKAVRINEventInfo* data);
