// The hallway batteries: two pairs, each swapped by its switch between a homer set
// and a mega set.
#pragma once

#include "Karvel.h"
#include "row_list.h"

struct HallwayPair {
    int mega_flag;                  // true while the pair shows its mega set
    RowList<int, 2> homers;    // Object_handles positions
    RowList<int, 2> megas;
    int* switch_counter;
};

enum HallwayId { HALLWAY1, HALLWAY2 };

inline constexpr HallwayPair kHallways[] = {
    /* switch 1 "HallSwitch1", id 2 */ {FLAG_HALLWAY1_MEGA, {0}, {1, 2}, &ScriptActionCtr_002},
    /* switch 2 "HallSwitch2", id 3 */ {FLAG_HALLWAY2_MEGA, {3, 4}, {5}, &ScriptActionCtr_003},
};

// Level start of "HallBattery1": both pairs made hard to kill and set to homers.
void HallwaySetup(int me_handle);
void HallwaySwitch(const HallwayPair& pair, int me_handle, int it_handle);

KAVRIN_SCRIPT_CLASS(CustomObjectScript_0001);  // 1 "HallBattery1"

void HallwaySwitchRule(int pair, int event, tKAVRINEventInfo* data);
template <HallwayId H> using HallwaySwitchScript = FamilyScript<HallwaySwitchRule, int(std::size(kHallways)), H>;

using CustomObjectScript_0002 = HallwaySwitchScript<HALLWAY1>;  // "HallSwitch1"
using CustomObjectScript_0003 = HallwaySwitchScript<HALLWAY2>;  // "HallSwitch2"
