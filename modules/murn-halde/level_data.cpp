// murn-halde's level names, action counters and script table.
#include <iterator>

#include "module_descriptor.h"
#include "murn-halde.h"

static const char* const Room_names[] = {
    /* 0 */ "Blue Wind Tunnel 1", "Blue Wind Tunnel 2", "Blue Wind Tunnel 3", "Blue Wind Tunnel 4",
    /* 4 */ "Red Wind Tunnel 1", "Red Wind Tunnel 2", "Red Wind Tunnel 3", "Red Wind Tunnel 4",
};
int Room_indexes[8];
static_assert(std::size(Room_names) == std::size(Room_indexes));

// Declared, cleared, saved and restored in this order.
int ScriptActionCtr_000;
static int* const action_counters[] = {&ScriptActionCtr_000};

static const ScriptClass scripts[] = {
    script_class<LevelScript_0000>(),  // 0
};
static_assert(std::size(scripts) == 1);  // the level script only

const ModuleDescriptor kavrin_module = {
    .scripts = scripts,
    .script_count = int(std::size(scripts)),
    .object_script_count = 0,
    .custom_object_owners = nullptr,
    .cust_handle_list = nullptr,
    .cust_id_list = nullptr,
    .reports_illegal_ids = true,
    .message_file = {.builtin_name = "murn-halde.msg", .last_suffix_language = LANGUAGE_FRENCH, .english_fallback = false},
    .level_data =
        {
            .rooms = KAVRIN_NAME_TABLE(Room_names, Room_indexes),
        },
    .action_counters = action_counters,
    .action_counter_count = int(std::size(action_counters)),
};
