// Karvel: an arena level of twelve switchable battery banks in the room "MainDome".
#pragma once

#include "action_counters.h"
#include "base_script.h"

// Level data, resolved once at InitializeDLL; the scripts use it by position.
extern int Object_handles[49];
extern int Room_indexes[1];
extern int Texture_indexes[6];
extern const char* Message_strings[18];

// Action counters, one per rule, in save order: ScriptActionCtr_001 to _041 are save
// positions 1 to 41.
#define KARVEL_ACTION_COUNTERS(C) C(001) C(002) C(003) C(004) C(005) C(006) C(007) C(008) C(009) C(010) C(011) \
    C(012) C(013) C(014) C(015) C(016) C(017) C(018) C(019) C(020) C(021) C(022) C(023) C(024) C(025) C(026) \
    C(027) C(028) C(029) C(030) C(031) C(032) C(033) C(034) C(035) C(036) C(037) C(038) C(039) C(040) C(041)
KAVRIN_DECLARE_ACTION_COUNTERS(KARVEL_ACTION_COUNTERS)
static_assert(KAVRIN_ACTION_COUNTER_COUNT(KARVEL_ACTION_COUNTERS) == 41);

KAVRIN_SCRIPT_CLASS(LevelScript_0000);  // id 0

// Object scripts, ids 1 to 32; the comment names the object each one serves.
KAVRIN_SCRIPT_CLASS(CustomObjectScript_0001);  // 1 "HallBattery1"
KAVRIN_SCRIPT_CLASS(CustomObjectScript_0002);  // 2 "HallSwitch1"
KAVRIN_SCRIPT_CLASS(CustomObjectScript_0003);  // 3 "HallSwitch2"
KAVRIN_SCRIPT_CLASS(CustomObjectScript_0004);  // 4 "Battery1"
KAVRIN_SCRIPT_CLASS(CustomObjectScript_0005);  // 5 "Switch1"
KAVRIN_SCRIPT_CLASS(CustomObjectScript_0006);  // 6 "Battery2-A"
KAVRIN_SCRIPT_CLASS(CustomObjectScript_0007);  // 7 "Switch2"
KAVRIN_SCRIPT_CLASS(CustomObjectScript_0008);  // 8 "Battery3-A"
KAVRIN_SCRIPT_CLASS(CustomObjectScript_0009);  // 9 "Switch3"
KAVRIN_SCRIPT_CLASS(CustomObjectScript_000A);  // 10 "Battery4-A"
KAVRIN_SCRIPT_CLASS(CustomObjectScript_000B);  // 11 "Switch4"
KAVRIN_SCRIPT_CLASS(CustomObjectScript_000C);  // 12 "Battery5"
KAVRIN_SCRIPT_CLASS(CustomObjectScript_000D);  // 13 "Switch5"
KAVRIN_SCRIPT_CLASS(CustomObjectScript_000E);  // 14 "Battery6"
KAVRIN_SCRIPT_CLASS(CustomObjectScript_000F);  // 15 "Switch6"
KAVRIN_SCRIPT_CLASS(CustomObjectScript_0010);  // 16 "RandSeqSwitch"
KAVRIN_SCRIPT_CLASS(CustomObjectScript_0011);  // 17 "SmartBattery1"
KAVRIN_SCRIPT_CLASS(CustomObjectScript_0012);  // 18 "SmartSwitch1"
KAVRIN_SCRIPT_CLASS(CustomObjectScript_0013);  // 19 "CycBattery2"
KAVRIN_SCRIPT_CLASS(CustomObjectScript_0014);  // 20 "CycSwitch2"
KAVRIN_SCRIPT_CLASS(CustomObjectScript_0015);  // 21 "CycBattery3-A"
KAVRIN_SCRIPT_CLASS(CustomObjectScript_0016);  // 22 "CycSwitch3"
KAVRIN_SCRIPT_CLASS(CustomObjectScript_0017);  // 23 "SmartBattery2"
KAVRIN_SCRIPT_CLASS(CustomObjectScript_0018);  // 24 "SmartSwitch2"
KAVRIN_SCRIPT_CLASS(CustomObjectScript_0019);  // 25 "MegaBattery2"
KAVRIN_SCRIPT_CLASS(CustomObjectScript_001A);  // 26 "MegaSwitch2"
KAVRIN_SCRIPT_CLASS(CustomObjectScript_001B);  // 27 "MegaBattery3-A"
KAVRIN_SCRIPT_CLASS(CustomObjectScript_001C);  // 28 "MegaSwitch3"
KAVRIN_SCRIPT_CLASS(CustomObjectScript_001D);  // 29 "MasterKillSwitch"
KAVRIN_SCRIPT_CLASS(CustomObjectScript_001E);  // 30 "MasterStartSwitch"
KAVRIN_SCRIPT_CLASS(CustomObjectScript_001F);  // 31 "BurnerOFFSwitch"
KAVRIN_SCRIPT_CLASS(CustomObjectScript_0020);  // 32 "BurnerONSwitch"
