#include "KarvelSetup.h"
#include "action_counters.h"
#include "level_script_steps.h"
#include "trellanfuncs.h"

short LevelScript_0000::CallEvent(int event, tKAVRINEventInfo* data) {
    switch (event) {
    case EVT_LEVELSTART:
        LevelStartSteps();
        // greet in red, offer three ships, end the level after five seconds
        aShowColoredHUDMessage(255, 0, 0, Message_strings[0]);  // "Welcome"
        aEnableShip("Phoenix");
        aEnableShip("Magnum-AHT");
        aEnableShip("Black Pyro");
        aSetLevelTimer(5.0f, -1);
        StepActionCounter(ScriptActionCtr_000);
        break;
    case EVT_TIMER:
        // any level timer ends the level, whatever its id
        aEndLevel();
        StepActionCounter(ScriptActionCtr_001);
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
