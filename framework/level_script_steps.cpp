#include "level_script_steps.h"

#include "action_counters.h"
#include "trellanfuncs.h"

void LevelStartSteps() {
    ClearGlobalActionCtrs();
    tfInit();
}

void SaveStateSteps(void* file_ptr) {
    SaveGlobalActionCtrs(file_ptr);
    tfSave(file_ptr);
}

void RestoreStateSteps(void* file_ptr) {
    RestoreGlobalActionCtrs(file_ptr);
    tfRestore(file_ptr);
}

void LevelScriptSteps(int event, tKAVRINEventInfo* data) {
    switch (event) {
    case EVT_LEVELSTART: LevelStartSteps(); break;
    case EVT_SAVESTATE: SaveStateSteps(data->evt_savestate.fileptr); break;
    case EVT_RESTORESTATE: RestoreStateSteps(data->evt_restorestate.fileptr); break;
    }
}
