// The level script: level start, the two power-up timers, respawn and death.
#include <type_traits>

#include "level_script_steps.h"
#include "level_terms.h"

namespace zandoric2 {

// The rules below must reach this module's float-second and numbered-clipboard
// actions, not the shared ones of the same name.
static_assert(std::is_same_v<decltype(&aObjMakeInvuln), void (*)(int, float)>);
static_assert(std::is_same_v<decltype(&aStoreObjectInPositionClipboard), void (*)(int, int)>);

// The power-up starts hidden; player 0 gets the spawn protection.
static void level_start() {
    aObjGhostSet(1, Object_handles[VOHRHEAD]);
    aUserFlagSet(POWERS_HELD, false);
    aObjMakeInvuln(P0(), 5.0f);
    aStoreObjectTypeID("MassDriverAmmo", AMMO);
    arm_timer(RETURN_TIMER, qRandomValue(120.0f, 150.0f));
    aSoundPlaySteamingObj("respawn.osf", P0(), 0.1f);
    StepActionCounter(ScriptActionCtr_000);
}

// Timer 0: the holder's powers fade and the power-up will come back.
static void powers_fade() {
    aUserFlagSet(POWERS_HELD, false);
    aSoundPlay2DObj(Sound_indexes[VOHRFADE], S0(), 1.0f);
    aShowColoredHUDMessageObj(255, 31, 31, "Vohranek powers fade away...", S0());
    aObjSetScalars(S0(), SCALAR_ALL, 1.0f, 0.3f, 1.0f, 1.0f, 1.0f);
    aTogglePlayerObjControl(1, CONTROL_BIT, S0());
    aObjDestroy(qGetAtachedChild(S0(), FLAG_POINT));
    arm_timer(RETURN_TIMER, qRandomValue(120.0f, 150.0f));
    StepActionCounter(ScriptActionCtr_002);
}

// Timer 1: the power-up shows itself again.
static void power_up_returns() {
    const int vohrhead = Object_handles[VOHRHEAD];
    aObjGhostSet(0, vohrhead);
    aSoundPlayObject(Sound_indexes[EXTRA_LIFE], vohrhead, 1.0f);
    aObjDeform(vohrhead, 1.0f, 1.0f);
    aObjSpark(vohrhead, 500.0f, 1.0f);
    StepActionCounter(ScriptActionCtr_003);
}

static void player_respawns(int p) {
    aObjMakeInvuln(p, 5.0f);
    aSoundPlaySteamingObj("respawn.osf", p, 0.05f);
    StepActionCounter(ScriptActionCtr_005);
}

// The holder died: no fade for a dead ship (its timer is cancelled first), and the
// power-up comes back later than after a fade. The scalars stay as they are.
static void holder_dies(int p) {
    aCancelTimer(FADE_TIMER);
    aUserFlagSet(POWERS_HELD, false);
    aObjDestroy(qGetAtachedChild(p, FLAG_POINT));
    aTogglePlayerObjControl(1, CONTROL_BIT, p);
    arm_timer(RETURN_TIMER, qRandomValue(150.0f, 300.0f));
}

// Every death drops a "MassDriverAmmo" where the ship was, thrown up to 10 per axis.
static void player_dies(int p) {
    if (p == S0() && qUserFlag(POWERS_HELD)) holder_dies(p);
    aStoreObjectInPositionClipboard(p, DEATH_PLACE);
    aCreateStoredObjectAtClipboard(AMMO, DEATH_PLACE, 10.0f);
    StepActionCounter(ScriptActionCtr_004);
}

}  // namespace zandoric2

short Zandoric2LevelScript::CallEvent(int event, tKAVRINEventInfo* data) {
    using namespace zandoric2;
    LevelScriptSteps(event, data);  // counters and library state first
    switch (event) {
    case EVT_LEVELSTART: level_start(); break;
    case EVT_TIMER:
        if (data->evt_timer.id == FADE_TIMER) powers_fade();
        else if (data->evt_timer.id == RETURN_TIMER) power_up_returns();
        break;
    case EVT_PLAYER_RESPAWN: player_respawns(data->evt_player_respawn.it_handle); break;
    case EVT_PLAYER_DIES: player_dies(data->evt_player_dies.it_handle); break;
    }
    return EVT_RESULT_CONTINUE;
}
