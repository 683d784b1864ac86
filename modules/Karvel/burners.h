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

struct BurnerRow {
    ScriptEntry toggle;  // the switch's script: id, class, the switch
    BurnerSwitch rule;
};

inline constexpr BurnerRow kBurnerRows[] = {
    {.toggle = {31, "BurnerSwitch_OFF", "BurnerOFFSwitch"},
     .rule = {.enable = 0, .player_message = 15 /* "ABDeactivatedMsg" */, .counter = &ScriptActionCtr_040}},
    {.toggle = {32, "BurnerSwitch_ON", "BurnerONSwitch"},
     .rule = {.enable = 1, .player_message = 17 /* "ABActivatedMsg" */, .counter = &ScriptActionCtr_041}},
};
inline constexpr auto kBurners = rule_fields<kBurnerRows, &BurnerRow::rule>();

// A player ship's touch locks both burner switches for 2 seconds.
inline constexpr LevelTimer BURNER_LOCK_TIMER{8, 2.0f};

void BurnerSwitchTouched(const BurnerSwitch& burner, int me_handle, int it_handle);
void BurnerSwitchRule(int burner, int event, tKAVRINEventInfo* data);
