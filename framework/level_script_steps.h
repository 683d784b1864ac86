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
// rules for the event follow it. Inlined into each level script, so that an event
// it does not take costs a few compares in one switch rather than a call.
[[gnu::always_inline]] inline void LevelScriptSteps(int event, tKAVRINEventInfo* data) {
    switch (event) {
    case EVT_LEVELSTART: LevelStartSteps(); break;
    case EVT_SAVESTATE: SaveStateSteps(data->evt_savestate.fileptr); break;
    case EVT_RESTORESTATE: RestoreStateSteps(data->evt_restorestate.fileptr); break;
    }
}
