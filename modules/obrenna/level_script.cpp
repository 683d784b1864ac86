#include "level_script_steps.h"
#include "obrenna.h"

// Only the framework steps so far: the level's rules come with its behaviour.
short LevelScript_0000::CallEvent(int event, tKAVRINEventInfo* data) {
    LevelScriptSteps(event, data);
    return EVT_RESULT_CONTINUE;
}
