#include "KarvelSetup.h"
#include "action_counters.h"
#include "level_script_steps.h"
#include "trellanfuncs.h"

short LevelScript_0000::CallEvent(int event, tKAVRINEventInfo* data) {
    LevelScriptSteps(event, data);  // counters and library state first
    switch (event) {
    case EVT_LEVELSTART:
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
    }
    return EVT_RESULT_CONTINUE;
}
