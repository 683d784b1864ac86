#include "burners.h"

#include "trellanfuncs.h"

// Only a player ship locks the switches; a player's weapon gets a hint; the counter
// steps for whatever touched an unlocked switch.
void BurnerSwitchTouched(const BurnerSwitch& burner, int me_handle, int it_handle) {
    if (qUserFlag(FLAG_BURNER_SWITCHES_LOCKED) != false) return;
    if (qObjIsPlayer(it_handle) == true) {
        aObjPlayAnim(me_handle, 0, 2, 2.0f, false);
        aUserFlagSet(FLAG_BURNER_SWITCHES_LOCKED, true);
        StartLevelTimer(BURNER_LOCK_TIMER);
        aTogglePlayerObjControl(burner.enable, AFTERBURNER_CONTROL, it_handle);
        aShowColoredHUDMessageObj(255, 0, 0, Message_strings[burner.player_message], it_handle);
    } else if (qObjIsPlayerWeapon(it_handle) == true) {
        aShowHUDMessageObj(Message_strings[16], it_handle);  // "BurnerSwitchWepHitMsg"
    }
    StepActionCounter(*burner.counter);
}

void BurnerSwitchRule(int burner, int event, tKAVRINEventInfo* data) {
    if (event == EVT_COLLIDE) BurnerSwitchTouched(kBurners[burner], data->me_handle, data->evt_collide.it_handle);
}
