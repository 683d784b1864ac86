#include "explore_faults.h"
#include "level_script_steps.h"
#include "trellanfuncs.h"

short LevelScript_0000::CallEvent(int event, tKAVRINEventInfo* data) {
    LevelScriptSteps(event, data);
    switch (event) {
    case EVT_LEVELSTART:
        aDoorLockUnlock(1, Door_handles[0]);
        StepActionCounter(ScriptActionCtr_000);
        break;
    case EVT_RESTORESTATE:
        // planted: a restore that changes the world, locking the door again, and one
        // that loses the alarm's timer
        aDoorLockUnlock(1, Door_handles[0]);
        aCancelTimer(9);
        break;
    case EVT_TIMER:
        // planted: nothing ever sets timer 7
        if (data->evt_timer.id == 7) {
            aShowHUDMessage("the vault hums");
            StepActionCounter(ScriptActionCtr_001);
        }
        if (data->evt_timer.id == 9) {
            // the ring, recorded; planted: the goal waits for one ring more than is recorded
            aUserFlagSet(1, false);
            aUserVarSet(3, 1.0f);
            if (qUserVarValue(3) == 2.0f) aGoalCompleted(Goal_indexes[1], 1);
            StepActionCounter(ScriptActionCtr_010);
        }
        break;
    }
    return EVT_RESULT_CONTINUE;
}

short KeyScript::CallEvent(int event, tKAVRINEventInfo* data) {
    if (event == EVT_COLLIDE && qObjIsPlayer(data->evt_collide.it_handle)) {
        aDoorLockUnlock(0, Door_handles[0]);
        // The door's script tests this flag, not the lock, so the unlocking and the flag must stay
        // together.
        aUserFlagSet(0, true);
        aObjDelete(data->me_handle);
        StepActionCounter(ScriptActionCtr_002);
    }
    return EVT_RESULT_CONTINUE;
}

short DoorScript::CallEvent(int event, tKAVRINEventInfo* data) {
    if (event == EVT_COLLIDE && qObjIsPlayer(data->evt_collide.it_handle) && qUserFlag(0)) {
        aGoalCompleted(Goal_indexes[0], 1);
        StepActionCounter(ScriptActionCtr_003);
    }
    return EVT_RESULT_CONTINUE;
}

short LeverScript::CallEvent(int event, tKAVRINEventInfo* data) {
    // planted: the lever deletes the key before the door can be reached
    if (event == EVT_COLLIDE && qObjIsPlayer(data->evt_collide.it_handle)) {
        aObjDelete(Object_handles[0]);
        StepActionCounter(ScriptActionCtr_004);
    }
    return EVT_RESULT_CONTINUE;
}

short BeaconScript::CallEvent(int event, tKAVRINEventInfo* data) {
    // planted: a tally the saved block does not hold
    static int touches = 0;
    if (event == EVT_COLLIDE && qObjIsPlayer(data->evt_collide.it_handle)) {
        ++touches;
        if (touches == 1)
            aShowHUDMessage("the beacon lights");
        else
            aShowHUDMessage("the beacon flares");
        StepActionCounter(ScriptActionCtr_005);
    }
    return EVT_RESULT_CONTINUE;
}

short TallyScript::CallEvent(int event, tKAVRINEventInfo* data) {
    // planted: a tally the saved block does not hold, seen only in user variable 0 (it
    // stops at 2, so that the level's states stay few)
    static int touches = 0;
    if (event == EVT_COLLIDE && qObjIsPlayer(data->evt_collide.it_handle)) {
        if (touches < 2) ++touches;
        aUserVarSet(0, float(touches));
        StepActionCounter(ScriptActionCtr_006);
    }
    return EVT_RESULT_CONTINUE;
}

short CrankScript::CallEvent(int event, tKAVRINEventInfo* data) {
    // planted: a counter set rather than stepped, to its stop or past it
    if (event == EVT_COLLIDE && qObjIsPlayer(data->evt_collide.it_handle)) ScriptActionCtr_007 = 100000;
    if (event == EVT_COLLIDE && qObjIsPlayerWeapon(data->evt_collide.it_handle)) ScriptActionCtr_007 = 100001;
    return EVT_RESULT_CONTINUE;
}

short BellScript::CallEvent(int event, tKAVRINEventInfo* data) {
    if (event == EVT_COLLIDE && qObjIsPlayer(data->evt_collide.it_handle)) {
        aUserVarInc(1);
        if (qUserVarValue(1) == float(kBellTurns)) aUserVarSet(2, 1.0f - qUserVarValue(2));
        StepActionCounter(ScriptActionCtr_008);
    }
    return EVT_RESULT_CONTINUE;
}

short AlarmScript::CallEvent(int event, tKAVRINEventInfo* data) {
    if (event == EVT_COLLIDE && qObjIsPlayer(data->evt_collide.it_handle) && !qUserFlag(1)) {
        aUserFlagSet(1, true);
        aSetLevelTimer(20.0f, 9);
        StepActionCounter(ScriptActionCtr_009);
    }
    return EVT_RESULT_CONTINUE;
}
