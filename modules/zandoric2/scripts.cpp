// The power-up "Vohrhead" and the two stargates.
#include "level_terms.h"

namespace zandoric2 {

// A player touching the power-up takes the powers for 60 seconds; anything else
// (a robot, a shot) changes nothing.
static void power_up_picked_up(int p) {
    aObjSaveHandle(p, HOLDER);
    aObjGhostSet(1, Object_handles[VOHRHEAD]);
    aUserFlagSet(POWERS_HELD, true);
    aShowColoredHUDMessageObj(255, 200, 0, "Vohranek powers!", p);
    aSoundPlayObject(Sound_indexes[POWERUP_PICKUP], Object_handles[VOHRHEAD], 1.0f);
    aSoundPlay2DObj(Sound_indexes[VOHRPOWER], p, 1.0f);
    aObjSetScalars(p, SCALAR_ALL, 1.75f, -0.3f, 0.5f, 1.5f, 1.5f);
    aTogglePlayerObjControl(0, CONTROL_BIT, p);
    aAttachObject("Zand2Flag", 0, p, FLAG_POINT);
    aObjDeform(qGetAtachedChild(p, FLAG_POINT), 0.1f, 0.5f);
    arm_timer(FADE_TIMER, 60.0f);
    StepActionCounter(ScriptActionCtr_001);
}

// Whatever passes through a stargate, player or not, comes out at the other one.
static void stargate_jump(int p, int destination, int& counter) {
    aStoreObjectInPositionClipboard(destination, JUMP_TARGET);
    aMoveObjectToPositionClipboard(p, JUMP_TARGET);
    aObjDeform(p, 0.25f, 0.5f);
    aObjSpark(p, 100.0f, 0.5f);
    StepActionCounter(counter);
}

}  // namespace zandoric2

short VohrheadScript::CallEvent(int event, tKAVRINEventInfo* data) {
    using namespace zandoric2;
    if (event == EVT_COLLIDE && qObjIsPlayer(data->evt_collide.it_handle)) power_up_picked_up(data->evt_collide.it_handle);
    return EVT_RESULT_CONTINUE;
}

short Stargate1TriggerScript::CallEvent(int event, tKAVRINEventInfo* data) {
    using namespace zandoric2;
    if (event == EVT_COLLIDE) stargate_jump(data->evt_collide.it_handle, Object_handles[STARGATE_2], ScriptActionCtr_006);
    return EVT_RESULT_CONTINUE;
}

short Stargate2TriggerScript::CallEvent(int event, tKAVRINEventInfo* data) {
    using namespace zandoric2;
    if (event == EVT_COLLIDE) stargate_jump(data->evt_collide.it_handle, Object_handles[STARGATE_1], ScriptActionCtr_007);
    return EVT_RESULT_CONTINUE;
}
