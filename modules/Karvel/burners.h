// The burner switches: a player ship that flies into one loses or regains its
// afterburner control.
#pragma once

#include "Karvel.h"

// The afterburner in the host's player-control set.
const int AFTERBURNER_CONTROL = 16384;

struct BurnerSwitch {
    int enable;          // 0 takes the afterburner away, 1 gives it back
    int player_message;  // Message_strings position, shown to the player in red
    int* counter;
};

enum BurnerId { BURNER_OFF, BURNER_ON };

inline constexpr BurnerSwitch kBurners[] = {
    /* id 31 "BurnerOFFSwitch" */ {0, 15, &ScriptActionCtr_040},  // "ABDeactivatedMsg"
    /* id 32 "BurnerONSwitch"  */ {1, 17, &ScriptActionCtr_041},  // "ABActivatedMsg"
};

void BurnerSwitchTouched(const BurnerSwitch& burner, int me_handle, int it_handle);

void BurnerSwitchRule(int burner, int event, tKAVRINEventInfo* data);
template <BurnerId S> using BurnerSwitchScript = FamilyScript<BurnerSwitchRule, int(std::size(kBurners)), S>;

using CustomObjectScript_001F = BurnerSwitchScript<BURNER_OFF>;  // "BurnerOFFSwitch"
using CustomObjectScript_0020 = BurnerSwitchScript<BURNER_ON>;   // "BurnerONSwitch"
