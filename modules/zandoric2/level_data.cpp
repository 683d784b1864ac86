// zandoric2's level names, action counters and script table.
#include <iterator>

#include "module_descriptor.h"
#include "zandoric2.h"

static const char* const Object_names[] = {"Vohrhead", "Stargate 2", "Stargate 1"};
int Object_handles[3];
static_assert(std::size(Object_names) == std::size(Object_handles));

static const char* const Trigger_names[] = {"Stargate 1", "Stargate 2"};
int Trigger_indexes[2];
int Trigger_faces[2];
int Trigger_rooms[2];
static_assert(std::size(Trigger_names) == std::size(Trigger_indexes));

static const char* const Sound_names[] = {"Powerup pickup", "Vohrpower", "Vohrfade", "Extra life"};
int Sound_indexes[4];
static_assert(std::size(Sound_names) == std::size(Sound_indexes));

// Declared, cleared, saved and restored in this order.
int ScriptActionCtr_000, ScriptActionCtr_001, ScriptActionCtr_002, ScriptActionCtr_003, ScriptActionCtr_004,
    ScriptActionCtr_005, ScriptActionCtr_006, ScriptActionCtr_007;
static int* const action_counters[] = {&ScriptActionCtr_000, &ScriptActionCtr_001, &ScriptActionCtr_002,
    &ScriptActionCtr_003, &ScriptActionCtr_004, &ScriptActionCtr_005, &ScriptActionCtr_006,
    &ScriptActionCtr_007};

static const ScriptClass scripts[] = {
    script_class<Zandoric2LevelScript>(),    // 0
    script_class<VohrheadScript>(),          // 1
    script_class<Stargate1TriggerScript>(),  // 2
    script_class<Stargate2TriggerScript>(),  // 3
};
static_assert(std::size(scripts) == 1 + 1 + 2);  // the level, 1 object script and 2 trigger scripts

// Object script id i + 1 serves Object_handles[custom_object_owners[i]].
static const int custom_object_owners[] = {0};
static int cust_handle_list[1];
static const int cust_id_list[] = {1};
static_assert(std::size(custom_object_owners) == 1 && std::size(cust_id_list) == 1);

const ModuleDescriptor kavrin_module = {
    .scripts = scripts,
    .script_count = int(std::size(scripts)),
    .object_script_count = int(std::size(custom_object_owners)),
    .custom_object_owners = custom_object_owners,
    .cust_handle_list = cust_handle_list,
    .cust_id_list = cust_id_list,
    .reports_illegal_ids = false,
    .message_file = {.builtin_name = nullptr, .last_suffix_language = 0, .english_fallback = false},
    .level_data =
        {
            .objects = KAVRIN_NAME_TABLE(Object_names, Object_handles),
            .triggers = KAVRIN_NAME_TABLE(Trigger_names, Trigger_indexes),
            .trigger_faces = Trigger_faces,
            .trigger_rooms = Trigger_rooms,
            .sounds = KAVRIN_NAME_TABLE(Sound_names, Sound_indexes),
        },
    .action_counters = action_counters,
    .action_counter_count = int(std::size(action_counters)),
};
