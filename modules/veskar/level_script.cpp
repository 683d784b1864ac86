#include "action_counters.h"
#include "level_script_steps.h"
#include "trellanfuncs.h"
#include "veskar.h"

// Every id-0 level timer re-arms itself and sets the last respawned player on fire
// while it is outside the rooms numbered from "0" to "54".
static void fire_check() {
    aSetLevelTimer(60.0f, 0);
    int player = qObjSavedHandle(0);
    if (qObjExists(player)) {
        int room = qObjRoom(player);
        if (room < Room_indexes[0] || room > Room_indexes[1]) aSetObjectOnFire(player, 8.0f, 25.0f);
    }
    StepActionCounter(ScriptActionCtr_001);
}

short VeskarLevelScript::CallEvent(int event, tKAVRINEventInfo* data) {
    LevelScriptSteps(event, data);  // counters and library state first
    switch (event) {
    case EVT_TIMER:
        if (data->evt_timer.id == 0) fire_check();
        break;
    case EVT_PLAYER_RESPAWN: {
        // remember the player; each respawn also arms one more self-renewing check
        int player = data->evt_player_respawn.it_handle;
        aObjSaveHandle(player, 0);
        StepActionCounter(ScriptActionCtr_002);
        aObjSaveHandle(player, 0);
        aSetLevelTimer(60.0f, 0);
        StepActionCounter(ScriptActionCtr_003);
        break;
    }
    }
    return EVT_RESULT_CONTINUE;
}
