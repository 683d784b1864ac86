// quellar1's level names, counters and script table.
#include "module_descriptor.h"
#include "quellar1.h"

static const char* const Object_names[4] = {"steam2", "steam", "water2", "water"};
int Object_handles[4];

int ScriptActionCtr_000;
static int* const action_counters[] = {&ScriptActionCtr_000};

static const ScriptClass scripts[] = {script_class<LevelScript_0000>()};

const ModuleDescriptor kavrin_module = {
    .scripts = scripts,
    .script_count = 1,
    .object_script_count = 0,
    .custom_object_owners = nullptr,
    .cust_handle_list = nullptr,
    .cust_id_list = nullptr,
    .reports_illegal_ids = true,
    .message_file = {.builtin_name = "quellar1.msg", .last_suffix_language = LANGUAGE_FRENCH, .english_fallback = false},
    .level_data = {.objects = KAVRIN_NAME_TABLE(Object_names, Object_handles)},
    .action_counters = action_counters,
    .action_counter_count = 1,
};
