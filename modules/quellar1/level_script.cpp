/*
 * Starts four particle jets when the level starts and does nothing of its own on other events,
 * which still pass through the shared level steps first.
 */
#include "action_counters.h"
#include "level_script_steps.h"
#include "quellar1.h"
#include "trellanfuncs.h"

short LevelScript_0000::CallEvent(int event, tKAVRINEventInfo* data) {
    LevelScriptSteps(event, data);  // counters and library state first
    switch (event) {
    case EVT_LEVELSTART:
        // four endless jets; slot -1: their handles are not kept
        aTurnOnSpew(Object_handles[0], -2, 7, 0.0f, 0.05f, 65536, 0, 1.0f, 0.15f, -1.0f, 10.0f, 40.0f, 1, -1);
        aTurnOnSpew(Object_handles[1], -2, 7, 0.0f, 0.05f, 65536, 0, 1.25f, 0.15f, -1.0f, 10.0f, 40.0f, 1, -1);
        // The two water jets are smaller and slower than the steam jets: size 4 and speed 25
        // against 10 and 40.
        aTurnOnSpew(Object_handles[2], -2, 7, 0.0f, 0.05f, 65536, 0, 1.25f, 0.15f, -1.0f, 4.0f, 25.0f, 1, -1);
        aTurnOnSpew(Object_handles[3], -2, 7, 0.0f, 0.05f, 65536, 0, 1.25f, 0.15f, -1.0f, 4.0f, 25.0f, 1, -1);
        // One step covers all four jets, since together they form one rule.
        StepActionCounter(ScriptActionCtr_000);
        break;
    }
    return EVT_RESULT_CONTINUE;
}
