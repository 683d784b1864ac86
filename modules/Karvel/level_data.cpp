// Karvel's level names, action counters and script table.
#include <iterator>

#include "Karvel.h"
#include "module_descriptor.h"

static const char* const Object_names[] = {
    /*  0 */ "HallBattery1", "HallBattery1-MegaA", "HallBattery1-MegaB", "HallBattery2-A", "HallBattery2-B",
    /*  5 */ "HallBattery2-Mega", "HallSwitch1", "HallSwitch2", "Battery1", "Switch1", "Battery2-A",
    /* 11 */ "Battery2-B", "Switch2", "Battery3-A", "Battery3-B", "Battery3-C", "Switch3", "Battery4-A",
    /* 18 */ "Battery4-B", "Battery4-C", "Battery4-D", "Switch4", "Battery5", "Switch5", "Battery6", "Switch6",
    /* 26 */ "RandSeqSwitch", "SmartBattery1", "SmartSwitch1", "CycBattery2", "CycSwitch2", "CycBattery3-A",
    /* 32 */ "CycBattery3-B", "CycSwitch3", "SmartBattery2", "SmartSwitch2", "MegaBattery2", "MegaSwitch2",
    /* 38 */ "MegaBattery3-A", "MegaBattery3-B", "MegaSwitch3", "MasterKillSwitch", "MasterStartSwitch",
    /* 43 */ "RandCyclone", "RandMega", "RandSmart", "RandHomer", "BurnerOFFSwitch", "BurnerONSwitch",
};
int Object_handles[49];
static_assert(std::size(Object_names) == std::size(Object_handles));

static const char* const Room_names[] = {"MainDome"};
int Room_indexes[1];
static_assert(std::size(Room_names) == std::size(Room_indexes));

static const char* const Texture_names[] = {
    /* 0 */ "P-NovPlainDark1", "PStore-GridLight04", "RuffBumShin", "PURPLE Grid", "PStore-GridLight02",
    /* 5 */ "PStore-GridLight03",
};
int Texture_indexes[6];
static_assert(std::size(Texture_names) == std::size(Texture_indexes));

static const char* const Message_names[] = {
    /*  0 */ "HallwayBatteryHomers", "HallwayBatteryMegas", "BatteryDeactivatedMsg", "BatteryActivatedMsg",
    /*  4 */ "RandSeqDeactivateMsg", "SmartBatteryDeactivatedMsg", "CycBatteryDeactivatedMsg",
    /*  7 */ "MegaBatteryDeactivatedMsg", "RandSeqActivatedMsg", "SmartBatteryActivatedMsg",
    /* 10 */ "CycBatteryActivatedMsg", "MegaBatteryActivatedMsg", "MasterKill", "MasterStart", "MasterStart2",
    /* 15 */ "ABDeactivatedMsg", "BurnerSwitchWepHitMsg", "ABActivatedMsg",
};
const char* Message_strings[18];
static_assert(std::size(Message_names) == std::size(Message_strings));

// Declared, cleared, saved and restored in this order.
int ScriptActionCtr_000, ScriptActionCtr_001, ScriptActionCtr_002, ScriptActionCtr_003, ScriptActionCtr_004,
    ScriptActionCtr_005, ScriptActionCtr_006, ScriptActionCtr_007, ScriptActionCtr_008, ScriptActionCtr_009,
    ScriptActionCtr_010, ScriptActionCtr_011, ScriptActionCtr_012, ScriptActionCtr_013, ScriptActionCtr_014,
    ScriptActionCtr_015, ScriptActionCtr_016, ScriptActionCtr_017, ScriptActionCtr_018, ScriptActionCtr_019,
    ScriptActionCtr_020, ScriptActionCtr_021, ScriptActionCtr_022, ScriptActionCtr_023, ScriptActionCtr_024,
    ScriptActionCtr_025, ScriptActionCtr_026, ScriptActionCtr_027, ScriptActionCtr_028, ScriptActionCtr_029,
    ScriptActionCtr_030, ScriptActionCtr_031, ScriptActionCtr_032, ScriptActionCtr_033, ScriptActionCtr_034,
    ScriptActionCtr_035, ScriptActionCtr_036, ScriptActionCtr_037, ScriptActionCtr_038, ScriptActionCtr_039,
    ScriptActionCtr_040;
static int* const action_counters[] = {&ScriptActionCtr_000, &ScriptActionCtr_001, &ScriptActionCtr_002,
    &ScriptActionCtr_003, &ScriptActionCtr_004, &ScriptActionCtr_005, &ScriptActionCtr_006,
    &ScriptActionCtr_007, &ScriptActionCtr_008, &ScriptActionCtr_009, &ScriptActionCtr_010,
    &ScriptActionCtr_011, &ScriptActionCtr_012, &ScriptActionCtr_013, &ScriptActionCtr_014,
    &ScriptActionCtr_015, &ScriptActionCtr_016, &ScriptActionCtr_017, &ScriptActionCtr_018,
    &ScriptActionCtr_019, &ScriptActionCtr_020, &ScriptActionCtr_021, &ScriptActionCtr_022,
    &ScriptActionCtr_023, &ScriptActionCtr_024, &ScriptActionCtr_025, &ScriptActionCtr_026,
    &ScriptActionCtr_027, &ScriptActionCtr_028, &ScriptActionCtr_029, &ScriptActionCtr_030,
    &ScriptActionCtr_031, &ScriptActionCtr_032, &ScriptActionCtr_033, &ScriptActionCtr_034,
    &ScriptActionCtr_035, &ScriptActionCtr_036, &ScriptActionCtr_037, &ScriptActionCtr_038,
    &ScriptActionCtr_039, &ScriptActionCtr_040};

static const ScriptClass scripts[] = {
    script_class<LevelScript_0000>(),         // 0
    script_class<CustomObjectScript_0001>(),  // 1
    script_class<CustomObjectScript_0002>(),  // 2
    script_class<CustomObjectScript_0003>(),  // 3
    script_class<CustomObjectScript_0004>(),  // 4
    script_class<CustomObjectScript_0005>(),  // 5
    script_class<CustomObjectScript_0006>(),  // 6
    script_class<CustomObjectScript_0007>(),  // 7
    script_class<CustomObjectScript_0008>(),  // 8
    script_class<CustomObjectScript_0009>(),  // 9
    script_class<CustomObjectScript_000A>(),  // 10
    script_class<CustomObjectScript_000B>(),  // 11
    script_class<CustomObjectScript_000C>(),  // 12
    script_class<CustomObjectScript_000D>(),  // 13
    script_class<CustomObjectScript_000E>(),  // 14
    script_class<CustomObjectScript_000F>(),  // 15
    script_class<CustomObjectScript_0010>(),  // 16
    script_class<CustomObjectScript_0011>(),  // 17
    script_class<CustomObjectScript_0012>(),  // 18
    script_class<CustomObjectScript_0013>(),  // 19
    script_class<CustomObjectScript_0014>(),  // 20
    script_class<CustomObjectScript_0015>(),  // 21
    script_class<CustomObjectScript_0016>(),  // 22
    script_class<CustomObjectScript_0017>(),  // 23
    script_class<CustomObjectScript_0018>(),  // 24
    script_class<CustomObjectScript_0019>(),  // 25
    script_class<CustomObjectScript_001A>(),  // 26
    script_class<CustomObjectScript_001B>(),  // 27
    script_class<CustomObjectScript_001C>(),  // 28
    script_class<CustomObjectScript_001D>(),  // 29
    script_class<CustomObjectScript_001E>(),  // 30
    script_class<CustomObjectScript_001F>(),  // 31
    script_class<CustomObjectScript_0020>(),  // 32
};
static_assert(std::size(scripts) == 1 + 32);  // the level and 32 object scripts

// Object script id i + 1 serves Object_handles[custom_object_owners[i]].
static const int custom_object_owners[] = {0, 6, 7, 8, 9, 10, 12, 13, 16, 17, 21, 22, 23, 24, 25, 26, 27, 28,
    29, 30, 31, 33, 34, 35, 36, 37, 38, 40, 41, 42, 47, 48};
static int cust_handle_list[32];
static const int cust_id_list[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
    22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32};
static_assert(std::size(custom_object_owners) == 32 && std::size(cust_id_list) == 32);

const ModuleDescriptor kavrin_module = {
    .scripts = scripts,
    .script_count = int(std::size(scripts)),
    .object_script_count = int(std::size(custom_object_owners)),
    .custom_object_owners = custom_object_owners,
    .cust_handle_list = cust_handle_list,
    .cust_id_list = cust_id_list,
    .reports_illegal_ids = true,
    .message_file = {.builtin_name = "Karvel.msg", .last_suffix_language = LANGUAGE_FRENCH, .english_fallback = false},
    .level_data =
        {
            .objects = KAVRIN_NAME_TABLE(Object_names, Object_handles),
            .rooms = KAVRIN_NAME_TABLE(Room_names, Room_indexes),
            .textures = KAVRIN_NAME_TABLE(Texture_names, Texture_indexes),
            .message_names = Message_names,
            .message_count = int(std::size(Message_names)),
            .message_strings = Message_strings,
        },
    .action_counters = action_counters,
    .action_counter_count = int(std::size(action_counters)),
};
