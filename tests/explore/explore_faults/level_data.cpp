// explore_faults' level names, action counters and script table.
#include <iterator>

#include "explore_faults.h"
#include "module_descriptor.h"

static const char* const Door_names[] = {"Door"};
int Door_handles[1];

static constexpr const char* Object_names[] = {"Key", "Door", "Lever", "Beacon"};
int Object_handles[4];
static_assert(std::size(Object_names) == std::size(Object_handles));

static const char* const Goal_names[] = {"Leave the vault"};
int Goal_indexes[1];

KAVRIN_DEFINE_ACTION_COUNTERS(EXPLORE_FAULTS_ACTION_COUNTERS);

static constexpr ScriptRow scripts[] = {
    level_script<LevelScript_0000>(),
    object_script<KeyScript>(Object_names, 0, "Key"),        // 1
    object_script<DoorScript>(Object_names, 1, "Door"),      // 2
    object_script<LeverScript>(Object_names, 2, "Lever"),    // 3
    object_script<BeaconScript>(Object_names, 3, "Beacon"),  // 4
};
static_assert(std::size(scripts) == 1 + 4 + 0);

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
