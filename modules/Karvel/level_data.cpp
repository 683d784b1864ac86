// Karvel's level names, action counters and script table.
#include <iterator>

#include "Karvel.h"
#include "banks.h"
#include "burners.h"
#include "hallway.h"
#include "master_switches.h"
#include "module_descriptor.h"
#include "random_sequence.h"

static constexpr const char* Object_names[] = {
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

KAVRIN_DEFINE_ACTION_COUNTERS(KARVEL_ACTION_COUNTERS);

// Row r is script id r: the level, the object scripts with the Object_handles entry
// each serves, the trigger scripts in trigger order.
static constexpr ScriptRow scripts[] = {
    level_script<LevelScript_0000>(),
    object_script<CustomObjectScript_0001>(Object_names, 0, "HallBattery1"),  // 1
    object_script<CustomObjectScript_0002>(Object_names, 6, "HallSwitch1"),  // 2
    object_script<CustomObjectScript_0003>(Object_names, 7, "HallSwitch2"),  // 3
    object_script<CustomObjectScript_0004>(Object_names, 8, "Battery1"),  // 4
    object_script<CustomObjectScript_0005>(Object_names, 9, "Switch1"),  // 5
    object_script<CustomObjectScript_0006>(Object_names, 10, "Battery2-A"),  // 6
    object_script<CustomObjectScript_0007>(Object_names, 12, "Switch2"),  // 7
    object_script<CustomObjectScript_0008>(Object_names, 13, "Battery3-A"),  // 8
    object_script<CustomObjectScript_0009>(Object_names, 16, "Switch3"),  // 9
    object_script<CustomObjectScript_000A>(Object_names, 17, "Battery4-A"),  // 10
    object_script<CustomObjectScript_000B>(Object_names, 21, "Switch4"),  // 11
    object_script<CustomObjectScript_000C>(Object_names, 22, "Battery5"),  // 12
    object_script<CustomObjectScript_000D>(Object_names, 23, "Switch5"),  // 13
    object_script<CustomObjectScript_000E>(Object_names, 24, "Battery6"),  // 14
    object_script<CustomObjectScript_000F>(Object_names, 25, "Switch6"),  // 15
    object_script<CustomObjectScript_0010>(Object_names, 26, "RandSeqSwitch"),  // 16
    object_script<CustomObjectScript_0011>(Object_names, 27, "SmartBattery1"),  // 17
    object_script<CustomObjectScript_0012>(Object_names, 28, "SmartSwitch1"),  // 18
    object_script<CustomObjectScript_0013>(Object_names, 29, "CycBattery2"),  // 19
    object_script<CustomObjectScript_0014>(Object_names, 30, "CycSwitch2"),  // 20
    object_script<CustomObjectScript_0015>(Object_names, 31, "CycBattery3-A"),  // 21
    object_script<CustomObjectScript_0016>(Object_names, 33, "CycSwitch3"),  // 22
    object_script<CustomObjectScript_0017>(Object_names, 34, "SmartBattery2"),  // 23
    object_script<CustomObjectScript_0018>(Object_names, 35, "SmartSwitch2"),  // 24
    object_script<CustomObjectScript_0019>(Object_names, 36, "MegaBattery2"),  // 25
    object_script<CustomObjectScript_001A>(Object_names, 37, "MegaSwitch2"),  // 26
    object_script<CustomObjectScript_001B>(Object_names, 38, "MegaBattery3-A"),  // 27
    object_script<CustomObjectScript_001C>(Object_names, 40, "MegaSwitch3"),  // 28
    object_script<CustomObjectScript_001D>(Object_names, 41, "MasterKillSwitch"),  // 29
    object_script<CustomObjectScript_001E>(Object_names, 42, "MasterStartSwitch"),  // 30
    object_script<CustomObjectScript_001F>(Object_names, 47, "BurnerOFFSwitch"),  // 31
    object_script<CustomObjectScript_0020>(Object_names, 48, "BurnerONSwitch"),  // 32
};
static_assert(std::size(scripts) == 1 + 32 + 0);  // the level, 32 object scripts and 0 trigger scripts

// Every bank row names the scripts that serve it: the setup script on its first
// battery, the switch script on its switch.
static constexpr bool banks_agree_with_scripts() {
    for (const Bank& bank : kBanks) {
        if (scripts[bank.setup_script].owner != bank.batteries[0]) return false;
        if (scripts[bank.switch_script].owner != bank.switch_object) return false;
    }
    return true;
}
static_assert(banks_agree_with_scripts(), "a bank row's script ids do not serve its battery and switch");

const ModuleDescriptor kavrin_module = {
    .scripts = script_table<scripts>(),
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
    KAVRIN_ACTION_COUNTER_ORDER,
};
