#include "level_script_steps.h"
#include "zandoric2.h"

// Only the framework steps so far: the level's rules come with its behaviour.
short Zandoric2LevelScript::CallEvent(int event, tKAVRINEventInfo* data) {
    LevelScriptSteps(event, data);
    return EVT_RESULT_CONTINUE;
}
