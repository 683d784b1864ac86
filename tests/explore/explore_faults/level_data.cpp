// explore_faults' level names, action counters and script table.
#include <iterator>

#include "explore_faults.h"
#include "module_descriptor.h"

// Pairs each list of level names with an int array of the same length and hands both over in
// kavrin_module. Scripts then index by a name's position: Goal_indexes[1] belongs to "Sound the
// alarm".
static const char* const Door_names[] = {"Door"};
int Door_handles[1];

int Object_handles[8];
// A name added to Object_names without widening the array of 8 stops the build here.
static_assert(std::size(Object_names) == std::size(Object_handles));

static const char* const Goal_names[] = {"Leave the vault", "Sound the alarm"};
int Goal_indexes[2];

KAVRIN_DEFINE_ACTION_COUNTERS(EXPLORE_FAULTS_ACTION_COUNTERS);

static constexpr auto scripts = script_rows<kScripts>();

const ModuleDescriptor kavrin_module = {
    .scripts = script_table<scripts>(),
    .reports_illegal_ids = true,
    .message_file = {.builtin_name = nullptr, .last_suffix_language = 0, .english_fallback = false},
    .level_data =
        {
            .doors = KAVRIN_NAME_TABLE(Door_names, Door_handles),
            .objects = KAVRIN_NAME_TABLE(Object_names, Object_handles),
            .goals = KAVRIN_NAME_TABLE(Goal_names, Goal_indexes),
        },
    KAVRIN_ACTION_COUNTER_ORDER,
};
