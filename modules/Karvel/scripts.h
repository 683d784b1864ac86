// Karvel's 33 scripts in one list: the level script, the hallway setup, the rows of
// the bank, hallway and burner families (each row its script's id, class and owner,
// in the family's own header) and the three switches of their own.
#pragma once

#include "banks.h"
#include "burners.h"
#include "hallway.h"
#include "level_names.h"
#include "master_switches.h"
#include "random_sequence.h"

inline constexpr auto kScripts = script_list(
    KAVRIN_LEVEL_SCRIPT(LevelScript_0000, "LEVELSTART,TIMER,SAVESTATE,RESTORESTATE"),
    KAVRIN_OBJECT_SCRIPT(HallwaySetup, Object_names, 1, "HallBattery1", "LEVELSTART"),
    object_family<HallwaySwitchRule, kHallwayRows, &HallwayRow::toggle, Object_names>("hallway", "COLLIDE"),
    object_family<BankSetupRule, kBankRows, &BankRow::setup, Object_names>("bank_setup", "LEVELSTART"),
    object_family<BankSwitchRule, kBankRows, &BankRow::toggle, Object_names>("bank_switches", "COLLIDE"),
    KAVRIN_OBJECT_SCRIPT(RandSeqSwitch, Object_names, 16, "RandSeqSwitch", "LEVELSTART,COLLIDE"),
    KAVRIN_OBJECT_SCRIPT(MasterKillSwitch, Object_names, 29, "MasterKillSwitch", "COLLIDE"),
    KAVRIN_OBJECT_SCRIPT(MasterStartSwitch, Object_names, 30, "MasterStartSwitch", "COLLIDE"),
    object_family<BurnerSwitchRule, kBurnerRows, &BurnerRow::toggle, Object_names>("burners", "COLLIDE"));
static_assert(kScripts.size() == 1 + 32 + 0);  // the level and 32 object scripts
