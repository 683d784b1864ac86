// The bank operations. Each walks its bank's row: batteries and face pairs in
// table order, the row's exceptions where the level has them.
#include "banks.h"

#include "trellanfuncs.h"

// The AI flag marks a battery as off, so disabling sets it (1) and enabling clears it (0). Both
// functions take a position in Object_handles, not a handle.
void DisableObject(int position) { aAIFlags(1, BATTERY_OFF_AI_FLAG, Object_handles[position]); }
void EnableObject(int position) { aAIFlags(0, BATTERY_OFF_AI_FLAG, Object_handles[position]); }

// The bank, master, hallway and random-sequence switches pass this gate, each with its group's
// lock flag. It only reads the flag: the caller must set the lock and start the timer that ends
// it.
bool ShotWhileUnlocked(int it_handle, int lock_flag) {
    return qObjIsPlayerWeapon(it_handle) == true && qUserFlag(lock_flag) == false;
}

static void DisableBatteries(const Bank& bank) {
    for (int b : bank.batteries) DisableObject(b);
}

static void EnableBatteries(const Bank& bank) {
    for (int b : bank.batteries) EnableObject(b);
}

static void SetFace(int face, int texture) { aRoomSetFaceTexture(Room_indexes[0], face, Texture_indexes[texture]); }

static void FacesToInactive(const Bank& bank) {
    for (const FacePair& pair : bank.faces) {
        SetFace(pair.first, T0);
        SetFace(pair.second, T0);
    }
}

static void FacesToActive(const Bank& bank) {
    for (const FacePair& pair : bank.faces) {
        SetFace(pair.first, bank.active_texture);
        SetFace(pair.second, T2);
    }
}

// The setup script belongs to the first battery, so the owner stands for it.
void BankSetup(const Bank& bank, int me_handle) {
    // For B2, battery(0) is me_handle and battery(1) is Object_handles[11]; the row's first
    // position is not looked up here.
    auto battery = [&](int i) { return i == 0 ? me_handle : Object_handles[bank.batteries[i]]; };
    const int n = bank.batteries.count;
    for (int i = 0; i < n; ++i) aObjSetShields(battery(i), 5000000.0f);
    for (int i = 0; i < n; ++i) aAISetTeam(0, battery(i));
    for (int i = 0; i < n; ++i) aAIFlags(1, BATTERY_OFF_AI_FLAG, battery(i));
    aUserFlagSet(bank.state_flag, false);
    if (!(bank.quirks & SETUP_KEEPS_LOCK)) aUserFlagSet(FLAG_BANK_SWITCHES_LOCKED, false);
    // M3 resets faces 900, 901, 921 and 922 alike. B2, without the bit, resets 560 and 581 and
    // leaves 561 and 582 with the texture they have.
    if (bank.quirks & SETUP_SETS_ALL_FACES)
        FacesToInactive(bank);
    else
        for (const FacePair& pair : bank.faces) SetFace(pair.first, T0);
    aObjPlayAnim(Object_handles[bank.switch_object], 0, 1, 1.0f, false);
    StepActionCounter(*bank.setup_counter);
}

void BankSwitch(const Bank& bank, int me_handle, int it_handle) {
    if (!ShotWhileUnlocked(it_handle, FLAG_BANK_SWITCHES_LOCKED)) return;
    // One flag serves all twelve banks, so a hit on one switch also blocks the others and both
    // master switches until it is cleared, as timer 0 does after 3 seconds.
    aUserFlagSet(FLAG_BANK_SWITCHES_LOCKED, true);
    StartLevelTimer(BANK_LOCK_TIMER);
    // The state flag picks the branch and each branch flips it, so the next accepted hit does the
    // opposite.
    if (qUserFlag(bank.state_flag) == true) {
        aObjPlayAnim(me_handle, 0, 1, 2.0f, false);
        DisableBatteries(bank);
        aUserFlagSet(bank.state_flag, false);
        FacesToInactive(bank);
        aShowHUDMessage(Message_strings[bank.off_message]);
    } else {
        aObjPlayAnim(me_handle, 1, 2, 2.0f, false);
        EnableBatteries(bank);
        aUserFlagSet(bank.state_flag, true);
        FacesToActive(bank);
        aShowHUDMessage(Message_strings[bank.on_message]);
    }
    StepActionCounter(*bank.switch_counter);
}

void BankOffStep(const Bank& bank) {
    // A bank that is already inactive is skipped whole: no message and no replayed animation. The
    // master kill and the random-sequence start rely on this when they walk all the banks, and
    // they handle the lock themselves.
    if (qUserFlag(bank.state_flag) != true) return;
    aShowHUDMessage(Message_strings[bank.off_message]);
    DisableBatteries(bank);
    aUserFlagSet(bank.state_flag, false);
    FacesToInactive(bank);
    aObjPlayAnim(Object_handles[bank.switch_object], 0, 1, 2.0f, false);
}

void BankOnStep(const Bank& bank) {
    if (qUserFlag(bank.state_flag) == true) return;
    aObjPlayAnim(Object_handles[bank.switch_object], 1, 2, 2.0f, false);
    EnableBatteries(bank);
    aUserFlagSet(bank.state_flag, true);
    FacesToActive(bank);
    aShowHUDMessage(Message_strings[bank.on_message]);
}

void LightOff(const Bank& bank) {
    if (bank.quirks & LIGHT_OFF_FACES_FIRST) {
        FacesToInactive(bank);
        DisableBatteries(bank);
    } else {
        DisableBatteries(bank);
        FacesToInactive(bank);
    }
}

void LightOn(const Bank& bank) {
    // The state flag is not set, so BankOffStep would skip a bank lit only this way; LightOff has
    // to put it out.
    EnableBatteries(bank);
    FacesToActive(bank);
}

void BankSetupRule(int bank, int event, tKAVRINEventInfo* data) {
    if (event == EVT_LEVELSTART) BankSetup(kBanks[bank], data->me_handle);
}

void BankSwitchRule(int bank, int event, tKAVRINEventInfo* data) {
    if (event == EVT_COLLIDE) BankSwitch(kBanks[bank], data->me_handle, data->evt_collide.it_handle);
}
