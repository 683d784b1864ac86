/*
 * Switches many banks with one shot. Both switches test the same lock flag as the bank switches,
 * then take the lock, walk the banks in their own order and step their counter. The bank steps
 * skip a bank already in the wanted state, so its message appears only when it changes.
 */
#include "master_switches.h"

#include "banks.h"
#include "trellanfuncs.h"

static void LockBankSwitches(int me_handle) {
    aObjPlayAnim(me_handle, 0, 2, 2.0f, false);
    aUserFlagSet(FLAG_BANK_SWITCHES_LOCKED, true);
    StartLevelTimer(BANK_LOCK_TIMER);
}

static void MasterKill(int me_handle) {
    LockBankSwitches(me_handle);
    // BankOffStep does not test the lock, so the lock just taken does not stop this walk.
    for (BankId b : kOffStepOrder) BankOffStep(kBanks[b]);
    aShowColoredHUDMessage(255, 0, 0, Message_strings[12]);  // "MasterKill"
}

static void MasterStart(int me_handle) {
    LockBankSwitches(me_handle);
    for (BankId b : kOnStepOrder) BankOnStep(kBanks[b]);
    aShowColoredHUDMessage(255, 0, 0, Message_strings[13]);  // "MasterStart"
    aShowColoredHUDMessage(255, 0, 0, Message_strings[14]);  // "MasterStart2"
}

short MasterKillSwitch::CallEvent(int event, tKAVRINEventInfo* data) {
    if (event == EVT_COLLIDE && ShotWhileUnlocked(data->evt_collide.it_handle, FLAG_BANK_SWITCHES_LOCKED)) {
        MasterKill(data->me_handle);
        StepActionCounter(ScriptActionCtr_034);
    }
    return EVT_RESULT_CONTINUE;
}

short MasterStartSwitch::CallEvent(int event, tKAVRINEventInfo* data) {
    if (event == EVT_COLLIDE && ShotWhileUnlocked(data->evt_collide.it_handle, FLAG_BANK_SWITCHES_LOCKED)) {
        MasterStart(data->me_handle);
        StepActionCounter(ScriptActionCtr_035);
    }
    return EVT_RESULT_CONTINUE;
}
