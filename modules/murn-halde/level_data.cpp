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

KAVRIN_DEFINE_ACTION_COUNTERS(MURN_HALDE_ACTION_COUNTERS);

// Row r is script id r, from the one script list.
static constexpr auto scripts = script_rows<kScripts>();

const ModuleDescriptor kavrin_module = {
    .scripts = script_table<scripts>(),
    .reports_illegal_ids = true,
    .message_file = {.builtin_name = "murn-halde.msg", .last_suffix_language = LANGUAGE_FRENCH, .english_fallback = false},
    .level_data =
        {
            .rooms = KAVRIN_NAME_TABLE(Room_names, Room_indexes),
        },
    KAVRIN_ACTION_COUNTER_ORDER,
};
