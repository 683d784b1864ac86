/*
 * The key and the door share only user variable 0: a player's touch of the key writes KEY_COUNT
 * there and deletes the key, and the door compares the variable with the same constant when a
 * player touches it.
 */
#include "compat_level.h"
#include "level_script_steps.h"
#include "trellanfuncs.h"

// What the key counts in User_vars[0], and what the door asks for.
#if defined(COMPAT_LEVEL_MEANING)
static const float KEY_COUNT = 2.0f;
#else
static const float KEY_COUNT = 1.0f;
#endif

short LevelScript_0000::CallEvent(int event, tKAVRINEventInfo* data) {
    LevelScriptSteps(event, data);
    if (event == EVT_LEVELSTART) {
        aDoorLockUnlock(1, Door_handles[0]);
        StepActionCounter(ScriptActionCtr_000);
    }
    return EVT_RESULT_CONTINUE;
}

short KeyScript::CallEvent(int event, tKAVRINEventInfo* data) {
    if (event == EVT_COLLIDE && qObjIsPlayer(data->evt_collide.it_handle)) {
#if defined(COMPAT_LEVEL_MESSAGE)
        aShowHUDMessage("the key is yours");
#else
        aShowHUDMessage("the key is taken");
#endif
        aUserVarSet(0, KEY_COUNT);
#if defined(COMPAT_LEVEL_EFFECT)
        aDoorLockUnlock(0, Door_handles[0]);
#endif
        aObjDelete(data->me_handle);
        StepActionCounter(ScriptActionCtr_001);
    }
    return EVT_RESULT_CONTINUE;
}

short DoorScript::CallEvent(int event, tKAVRINEventInfo* data) {
    // The count is not used up, so each later touch by a player passes the test again and repeats
    // all three steps.
    if (event == EVT_COLLIDE && qObjIsPlayer(data->evt_collide.it_handle) && qUserVarValue(0) >= KEY_COUNT) {
        aDoorLockUnlock(0, Door_handles[0]);
        aGoalCompleted(Goal_indexes[0], 1);
        StepActionCounter(ScriptActionCtr_002);
    }
    return EVT_RESULT_CONTINUE;
}
