// zandoric2's level names, action counters and script table.
#include <iterator>

#include "module_descriptor.h"
#include "zandoric2.h"

int Object_handles[3];
// The names and handles are paired by position, so a name added without room for its handle stops
// the build.
static_assert(std::size(Object_names) == std::size(Object_handles));

// These three arrays run in parallel: one position gives a trigger's index, its face and its room,
// so they must grow together.
int Trigger_indexes[2];
int Trigger_faces[2];
int Trigger_rooms[2];
static_assert(std::size(Trigger_names) == std::size(Trigger_indexes));

static constexpr const char* Sound_names[] = {"Powerup pickup", "Vohrpower", "Vohrfade", "Extra life"};
int Sound_indexes[4];
static_assert(std::size(Sound_names) == std::size(Sound_indexes));

using script_table_detail::same_text;
// The rules use enum positions, so a reordered name table would still compile and act on the wrong
// object; these checks stop that. Among the objects "Stargate 2" comes before "Stargate 1".
static_assert(same_text(Object_names[VOHRHEAD], "Vohrhead") && same_text(Object_names[STARGATE_2], "Stargate 2") &&
              same_text(Object_names[STARGATE_1], "Stargate 1"));
// The triggers run the other way round, with "Stargate 1" at 0, so an object position cannot stand
// in for a trigger position.
static_assert(same_text(Trigger_names[TRIGGER_STARGATE_1], "Stargate 1") &&
              same_text(Trigger_names[TRIGGER_STARGATE_2], "Stargate 2"));
static_assert(same_text(Sound_names[POWERUP_PICKUP], "Powerup pickup") && same_text(Sound_names[VOHRPOWER], "Vohrpower") &&
              same_text(Sound_names[VOHRFADE], "Vohrfade") && same_text(Sound_names[EXTRA_LIFE], "Extra life"));

KAVRIN_DEFINE_ACTION_COUNTERS(ZANDORIC2_ACTION_COUNTERS);

// Row r is script id r, from the one script list.
static constexpr auto scripts = script_rows<kScripts>();
// A trigger name added without a script, or a script without a name, changes one count only and
// fails here.
static_assert(trigger_script_count<kScripts> == std::size(Trigger_names));

// The null builtin_name goes with a module that has no message table; its HUD texts are written in
// the scripts themselves.
const ModuleDescriptor kavrin_module = {
    .scripts = script_table<scripts>(),
    .reports_illegal_ids = false,
    .message_file = {.builtin_name = nullptr, .last_suffix_language = 0, .english_fallback = false},
    .level_data =
        {
            .objects = KAVRIN_NAME_TABLE(Object_names, Object_handles),
            .triggers = KAVRIN_NAME_TABLE(Trigger_names, Trigger_indexes),
            .trigger_faces = Trigger_faces,
            .trigger_rooms = Trigger_rooms,
            .sounds = KAVRIN_NAME_TABLE(Sound_names, Sound_indexes),
        },
    KAVRIN_ACTION_COUNTER_ORDER,
};
