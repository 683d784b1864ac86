#include "KarvelSetup.h"
#include "level_script_steps.h"

// The framework steps open the level-start, save and restore blocks; the level's
// own rules follow them.
short LevelScript_0000::CallEvent(int event, tKAVRINEventInfo* data) {
    switch (event) {
    case EVT_LEVELSTART:
        LevelStartSteps();
        break;
    case EVT_SAVESTATE:
        SaveStateSteps(data->evt_savestate.fileptr);
        break;
    case EVT_RESTORESTATE:
        RestoreStateSteps(data->evt_restorestate.fileptr);
        break;
    }
    return EVT_RESULT_CONTINUE;
}
