/*
 * Runs the action counters' step before the library's; restore has to read the two blocks in the
 * order save wrote them.
 */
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
