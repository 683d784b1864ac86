// The fixed steps that open the level script's blocks, before any rule:
// counters first, then the library state.
#pragma once

#include "kavrin_common.h"

// EVT_LEVELSTART: clear the counters, reset the library state.
void LevelStartSteps();
// EVT_SAVESTATE / EVT_RESTORESTATE: the counters, then the library block.
void SaveStateSteps(void* file_ptr);
void RestoreStateSteps(void* file_ptr);
