/*
 * Answers each event with at most a few host calls and steps the counter of the rule that ran.
 * State passes between events through the host: the exit raises user flag 3, which the bin reads,
 * the crate raises flag 2 for its own later collisions, and the lamp keeps its progress in its
 * energy.
 */
#include "explore_moves.h"
#include "level_script_steps.h"
#include "trellanfuncs.h"

short LevelScript_0000::CallEvent(int event, tKAVRINEventInfo* data) {
    LevelScriptSteps(event, data);
    if (event == EVT_LEVELSTART) {
        StepActionCounter(ScriptActionCtr_000);
        if (!qObjExists(Object_handles[1])) StepActionCounter(ScriptActionCtr_001);
    }
    return EVT_RESULT_CONTINUE;
}

short ExitScript::CallEvent(int event, tKAVRINEventInfo* data) {
    if (event == EVT_COLLIDE && qObjIsPlayer(data->evt_collide.it_handle)) {
        aGoalCompleted(Goal_indexes[0], 1);
        aUserFlagSet(3, true);
        aEndLevel();
        StepActionCounter(ScriptActionCtr_002);
    }
    return EVT_RESULT_CONTINUE;
}

short BinScript::CallEvent(int event, tKAVRINEventInfo* data) {
    if (event != EVT_COLLIDE) return EVT_RESULT_CONTINUE;
    // The flag is tested first, so a touch after the end counts as 004 even when its handle names
    // no object. An existing object that is not a player matches no branch and steps nothing.
    if (qUserFlag(3)) {
        StepActionCounter(ScriptActionCtr_004);
    } else if (!qObjExists(data->evt_collide.it_handle)) {
        StepActionCounter(ScriptActionCtr_005);
    } else if (qObjIsPlayer(data->evt_collide.it_handle)) {
        aObjDelete(data->me_handle);
        StepActionCounter(ScriptActionCtr_003);
    }
    return EVT_RESULT_CONTINUE;
}

short CrateScript::CallEvent(int event, tKAVRINEventInfo* data) {
    if (event == EVT_DESTROY) {
        aUserFlagSet(2, true);
        StepActionCounter(data->evt_destroy.is_dying ? ScriptActionCtr_006 : ScriptActionCtr_007);
    } else if (event == EVT_COLLIDE && qUserFlag(2)) {
        StepActionCounter(ScriptActionCtr_008);
    }
    return EVT_RESULT_CONTINUE;
}

short LampScript::CallEvent(int event, tKAVRINEventInfo* data) {
    if (event != EVT_COLLIDE || !qObjIsPlayer(data->evt_collide.it_handle)) return EVT_RESULT_CONTINUE;
    const float energy = qObjEnergy(data->me_handle);
    // Exact comparison holds because 1 and 2 are the very values written below; an energy of, say,
    // 0.5 would go straight to 011.
    if (energy == 0.0f) {
        aObjSetEnergy(data->me_handle, 1.0f);
        StepActionCounter(ScriptActionCtr_009);
    } else if (energy == 1.0f) {
        aObjSetEnergy(data->me_handle, 2.0f);
        StepActionCounter(ScriptActionCtr_010);
    } else {
        StepActionCounter(ScriptActionCtr_011);
    }
    return EVT_RESULT_CONTINUE;
}
