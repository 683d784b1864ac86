// The hallway batteries: two pairs, each swapped by its switch between a homer set
// and a mega set.
#pragma once

#include "Karvel.h"
#include "row_list.h"

struct HallwayPair {
    int mega_flag;             // true while the pair shows its mega set
    RowList<int, 2> homers;    // Object_handles positions
    RowList<int, 2> megas;
    int* switch_counter;
};

struct HallwayRow {
    ScriptEntry toggle;  // the pair's switch script: id, class, the switch
    HallwayPair rule;
};

inline constexpr HallwayRow kHallwayRows[] = {
    {.toggle = {2, "HallwaySwitch_1", "HallSwitch1"},
     .rule = {.mega_flag = FLAG_HALLWAY1_MEGA, .homers = {0}, .megas = {1, 2}, .switch_counter = &ScriptActionCtr_002}},
    {.toggle = {3, "HallwaySwitch_2", "HallSwitch2"},
     .rule = {.mega_flag = FLAG_HALLWAY2_MEGA, .homers = {3, 4}, .megas = {5}, .switch_counter = &ScriptActionCtr_003}},
};
inline constexpr auto kHallways = rule_fields<kHallwayRows, &HallwayRow::rule>();

// Hallway switch hits lock both hallway switches for 3 seconds.
inline constexpr LevelTimer HALLWAY_LOCK_TIMER{3, 3.0f};

// Level start of "HallBattery1" (script id 1): both pairs made hard to kill and set
// to homers.
KAVRIN_SCRIPT_CLASS(HallwaySetup);
void HallwaySwitch(const HallwayPair& pair, int me_handle, int it_handle);
void HallwaySwitchRule(int pair, int event, tKAVRINEventInfo* data);
