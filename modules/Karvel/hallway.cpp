/*
 * Runs the two hallway pairs, each set to either its homer or its mega batteries. Level start puts
 * both pairs in the homer state and opens the lock they share. A collision then brings the pair's
 * row to HallwaySwitch, where the pair's flag decides which set goes off and which comes on. The
 * level script opens the lock again when the hallway timer runs out.
 */
#include "hallway.h"

#include "trellanfuncs.h"

// Written as the level lists it: the owner is "HallBattery1", the homer of pair 1.
static void SetUpHallway(int me_handle) {
    aObjSetShields(me_handle, 500000.0f);
    aObjSetShields(Object_handles[1], 500000.0f);
    aObjSetShields(Object_handles[2], 500000.0f);
    // The megas, positions 1, 2 and 5, must be off to agree with the false flags: the first hit on
    // a pair reads false and turns its megas on.
    DisableObject(1);
    DisableObject(2);
    aUserFlagSet(FLAG_HALLWAY1_MEGA, false);
    aObjSetShields(Object_handles[3], 500000.0f);
    aObjSetShields(Object_handles[4], 500000.0f);
    aObjSetShields(Object_handles[5], 500000.0f);
    DisableObject(5);
    aUserFlagSet(FLAG_HALLWAY2_MEGA, false);
    aUserFlagSet(FLAG_HALLWAY_SWITCHES_LOCKED, false);
    StepActionCounter(ScriptActionCtr_001);
}

short HallwaySetup::CallEvent(int event, tKAVRINEventInfo* data) {
    if (event == EVT_LEVELSTART) SetUpHallway(data->me_handle);
    return EVT_RESULT_CONTINUE;
}

// Both switches: the mega set changes first, then the homer set.
void HallwaySwitch(const HallwayPair& pair, int me_handle, int it_handle) {
    if (!ShotWhileUnlocked(it_handle, FLAG_HALLWAY_SWITCHES_LOCKED)) return;
    aUserFlagSet(FLAG_HALLWAY_SWITCHES_LOCKED, true);
    StartLevelTimer(HALLWAY_LOCK_TIMER);
    // First hit on pair 1: the flag is false, so 1 and 2 come on, 0 goes off and the flag turns
    // true. The next accepted hit reverses this.
    if (qUserFlag(pair.mega_flag) == true) {
        aObjPlayAnim(me_handle, 1, 2, 2.0f, false);
        for (int b : pair.megas) DisableObject(b);
        for (int b : pair.homers) EnableObject(b);
        aUserFlagSet(pair.mega_flag, false);
        aShowHUDMessage(Message_strings[0]);  // "HallwayBatteryHomers"
    } else {
        aObjPlayAnim(me_handle, 0, 1, 2.0f, false);
        for (int b : pair.megas) EnableObject(b);
        for (int b : pair.homers) DisableObject(b);
        aUserFlagSet(pair.mega_flag, true);
        aShowHUDMessage(Message_strings[1]);  // "HallwayBatteryMegas"
    }
    StepActionCounter(*pair.switch_counter);
}

void HallwaySwitchRule(int pair, int event, tKAVRINEventInfo* data) {
    if (event == EVT_COLLIDE) HallwaySwitch(kHallways[pair], data->me_handle, data->evt_collide.it_handle);
}
