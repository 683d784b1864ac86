// Karvel's level names, as the level writes them: resolved once at InitializeDLL
// (level_data.cpp), and the owners every script row is checked against.
#pragma once

// The position is the key: B2's row, for one, gives 10 and 11 for its batteries and 12 for its
// switch, so a name put in the middle shifts all later ones. The build-time bank check covers a
// bank's first battery and its switch, not its other batteries.
inline constexpr const char* Object_names[] = {
    /*  0 */ "HallBattery1", "HallBattery1-MegaA", "HallBattery1-MegaB", "HallBattery2-A", "HallBattery2-B",
    /*  5 */ "HallBattery2-Mega", "HallSwitch1", "HallSwitch2", "Battery1", "Switch1", "Battery2-A",
    /* 11 */ "Battery2-B", "Switch2", "Battery3-A", "Battery3-B", "Battery3-C", "Switch3", "Battery4-A",
    /* 18 */ "Battery4-B", "Battery4-C", "Battery4-D", "Switch4", "Battery5", "Switch5", "Battery6", "Switch6",
    /* 26 */ "RandSeqSwitch", "SmartBattery1", "SmartSwitch1", "CycBattery2", "CycSwitch2", "CycBattery3-A",
    /* 32 */ "CycBattery3-B", "CycSwitch3", "SmartBattery2", "SmartSwitch2", "MegaBattery2", "MegaSwitch2",
    /* 38 */ "MegaBattery3-A", "MegaBattery3-B", "MegaSwitch3", "MasterKillSwitch", "MasterStartSwitch",
    /* 43 */ "RandCyclone", "RandMega", "RandSmart", "RandHomer", "BurnerOFFSwitch", "BurnerONSwitch",
};

// Position 0 is the room in which SetFace changes the banks' faces.
inline constexpr const char* Room_names[] = {"MainDome"};

inline constexpr const char* Texture_names[] = {
    /* 0 */ "P-NovPlainDark1", "PStore-GridLight04", "RuffBumShin", "PURPLE Grid", "PStore-GridLight02",
    /* 5 */ "PStore-GridLight03",
};

// Bank rows pick their off and on messages by number: B1 to B6 use 2 and 3, S1 and S2 use 5 and 9,
// C2 and C3 use 6 and 10, M2 and M3 use 7 and 11.
inline constexpr const char* Message_names[] = {
    /*  0 */ "HallwayBatteryHomers", "HallwayBatteryMegas", "BatteryDeactivatedMsg", "BatteryActivatedMsg",
    /*  4 */ "RandSeqDeactivateMsg", "SmartBatteryDeactivatedMsg", "CycBatteryDeactivatedMsg",
    /*  7 */ "MegaBatteryDeactivatedMsg", "RandSeqActivatedMsg", "SmartBatteryActivatedMsg",
    /* 10 */ "CycBatteryActivatedMsg", "MegaBatteryActivatedMsg", "MasterKill", "MasterStart", "MasterStart2",
    /* 15 */ "ABDeactivatedMsg", "BurnerSwitchWepHitMsg", "ABActivatedMsg",
};
