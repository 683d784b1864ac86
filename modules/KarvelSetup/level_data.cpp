// KarvelSetup's level names, action counters and script table.
#include <iterator>

#include "KarvelSetup.h"
#include "module_descriptor.h"

static const char* const Message_names[] = {"Welcome"};
const char* Message_strings[1];
static_assert(std::size(Message_names) == std::size(Message_strings));

KAVRIN_DEFINE_ACTION_COUNTERS(KARVELSETUP_ACTION_COUNTERS);

// Row r is script id r, from the one script list.
static constexpr auto scripts = script_rows<kScripts>();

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
