// veskar's level names, action counters and script table.
#include <iterator>

#include "module_descriptor.h"
#include "veskar.h"

int Object_handles[24];
static_assert(std::size(Object_names) == std::size(Object_handles));

static const char* const Room_names[] = {"0", "54"};
int Room_indexes[2];
static_assert(std::size(Room_names) == std::size(Room_indexes));

KAVRIN_DEFINE_ACTION_COUNTERS(VESKAR_ACTION_COUNTERS);

// Row r is script id r, from the one script list.
static constexpr auto scripts = script_rows<kScripts>();

const ModuleDescriptor kavrin_module = {
    .scripts = script_table<scripts>(),
    .reports_illegal_ids = true,
    .message_file = {.builtin_name = "veskar.msg", .last_suffix_language = LANGUAGE_POLISH, .english_fallback = true},
    .level_data =
        {
            .objects = KAVRIN_NAME_TABLE(Object_names, Object_handles),
            .rooms = KAVRIN_NAME_TABLE(Room_names, Room_indexes),
        },
    KAVRIN_ACTION_COUNTER_ORDER,
};
