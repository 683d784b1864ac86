// quellar1's level names, counters and script table.
#include "module_descriptor.h"
#include "quellar1.h"

// The order fixes the handles: "steam2" is Object_handles[0], ahead of "steam", and the level
// script picks each jet's settings by these positions.
static const char* const Object_names[4] = {"steam2", "steam", "water2", "water"};
int Object_handles[4];

KAVRIN_DEFINE_ACTION_COUNTERS(QUELLAR1_ACTION_COUNTERS);

static constexpr auto scripts = script_rows<kScripts>();

// Only objects are listed under level_data, because the script refers to no rooms, triggers or
// sounds.
const ModuleDescriptor kavrin_module = {
    .scripts = script_table<scripts>(),
    .reports_illegal_ids = true,
    .message_file = {.builtin_name = "quellar1.msg", .last_suffix_language = LANGUAGE_FRENCH, .english_fallback = false},
    .level_data = {.objects = KAVRIN_NAME_TABLE(Object_names, Object_handles)},
    KAVRIN_ACTION_COUNTER_ORDER,
};
