// Karvel's level names, action counters and script table.
#include <iterator>

#include "Karvel.h"
#include "level_names.h"
#include "module_descriptor.h"
#include "scripts.h"

int Object_handles[49];
// Handle i belongs to name i. The check compares only the counts: a name added without a larger
// array stops the build, but two swapped names pass here.
static_assert(std::size(Object_names) == std::size(Object_handles));

int Room_indexes[1];
static_assert(std::size(Room_names) == std::size(Room_indexes));

int Texture_indexes[6];
static_assert(std::size(Texture_names) == std::size(Texture_indexes));

const char* Message_strings[18];
static_assert(std::size(Message_names) == std::size(Message_strings));

// Defines the counters from the same list that declares them, so a counter added to the list needs
// no line here.
KAVRIN_DEFINE_ACTION_COUNTERS(KARVEL_ACTION_COUNTERS);

// Row r is script id r, from the one script list.
static constexpr auto scripts = script_rows<kScripts>();

// Pairs each name list with the array that the rules index by the same position.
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
