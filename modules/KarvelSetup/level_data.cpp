// KarvelSetup's level names, action counters and script table.
#include <iterator>

#include "KarvelSetup.h"
#include "module_descriptor.h"

static const char* const Message_names[] = {"Welcome"};
const char* Message_strings[1];
static_assert(std::size(Message_names) == std::size(Message_strings));

KAVRIN_DEFINE_ACTION_COUNTERS(KARVELSETUP_ACTION_COUNTERS);

// Row r is script id r: the level, the object scripts with the Object_handles entry
// each serves, the trigger scripts in trigger order.
static constexpr ScriptRow scripts[] = {
    level_script<LevelScript_0000>(),
};
static_assert(std::size(scripts) == 1 + 0 + 0);  // the level, 0 object scripts and 0 trigger scripts

const ModuleDescriptor kavrin_module = {
    .scripts = script_table<scripts>(),
    .reports_illegal_ids = true,
    .message_file = {.builtin_name = "KarvelSetup.msg", .last_suffix_language = LANGUAGE_FRENCH, .english_fallback = false},
    .level_data =
        {
            .message_names = Message_names,
            .message_count = int(std::size(Message_names)),
            .message_strings = Message_strings,
        },
    KAVRIN_ACTION_COUNTER_ORDER,
};
