// veskar's level names, action counters and script table.
#include <iterator>

#include "module_descriptor.h"
#include "veskar.h"

static const char* const Object_names[] = {
    /*  0 */ "rauch1", "fiire1", "brokenmoni", "brokenbot", "brqualm1", "brqualm2", "brqualm3", "brqualm4",
    /*  8 */ "dampfrohr1", "dampfrohr2", "brocketqualm8", "brqualm5", "bRqualm6", "brqualm7", "robotqualm3",
    /* 15 */ "qualm20", "qualm21", "qualm23", "qualmendstueck1", "qualmendstueck2", "qualmendstueck3", "compi",
    /* 22 */ "compi2", "RoboRak",
};
int Object_handles[24];
static_assert(std::size(Object_names) == std::size(Object_handles));

static const char* const Room_names[] = {"0", "54"};
int Room_indexes[2];
static_assert(std::size(Room_names) == std::size(Room_indexes));

// Declared, cleared, saved and restored in this order.
int ScriptActionCtr_000, ScriptActionCtr_001, ScriptActionCtr_002, ScriptActionCtr_003;
static int* const action_counters[] = {&ScriptActionCtr_000, &ScriptActionCtr_001, &ScriptActionCtr_002,
    &ScriptActionCtr_003};

static const ScriptClass scripts[] = {
    script_class<VeskarLevelScript>(),  // 0
    script_class<VeskarSpewScript>(),   // 1
};
static_assert(std::size(scripts) == 1 + 1);  // the level and 1 object script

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
    .reports_illegal_ids = true,
    .message_file = {.builtin_name = "veskar.msg", .last_suffix_language = LANGUAGE_POLISH, .english_fallback = true},
    .level_data =
        {
            .objects = KAVRIN_NAME_TABLE(Object_names, Object_handles),
            .rooms = KAVRIN_NAME_TABLE(Room_names, Room_indexes),
        },
    .action_counters = action_counters,
    .action_counter_count = int(std::size(action_counters)),
};
