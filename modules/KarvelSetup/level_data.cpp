// KarvelSetup's level names, action counters and script table.
#include <iterator>

#include "KarvelSetup.h"
#include "module_descriptor.h"

static const char* const Message_names[] = {"Welcome"};
const char* Message_strings[1];
static_assert(std::size(Message_names) == std::size(Message_strings));

// Declared, cleared, saved and restored in this order.
int ScriptActionCtr_000, ScriptActionCtr_001;
static int* const action_counters[] = {&ScriptActionCtr_000, &ScriptActionCtr_001};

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
    .message_file = {.builtin_name = "KarvelSetup.msg", .last_suffix_language = LANGUAGE_FRENCH, .english_fallback = false},
    .level_data =
        {
            .message_names = Message_names,
            .message_count = int(std::size(Message_names)),
            .message_strings = Message_strings,
        },
    .action_counters = action_counters,
    .action_counter_count = int(std::size(action_counters)),
};
