// obrenna's level names, action counters and script table.
#include <iterator>

#include "module_descriptor.h"
#include "level_names.h"
#include "obrenna.h"
#include "scripts.h"

int Door_handles[14];
static_assert(std::size(Door_names) == std::size(Door_handles));

// The rules use bare positions up to 103, the last of these 104. A name inserted in the middle
// would shift the later ones, and the assert below compares only the lengths.
int Object_handles[104];
static_assert(std::size(Object_names) == std::size(Object_handles));

int Room_indexes[21];
static_assert(std::size(Room_names) == std::size(Room_indexes));

// These three arrays run in parallel, one element per trigger. The assert checks only the first,
// so the other two must be resized with it by hand.
int Trigger_indexes[3];
int Trigger_faces[3];
int Trigger_rooms[3];
static_assert(std::size(Trigger_names) == std::size(Trigger_indexes));

int Sound_indexes[6];
static_assert(std::size(Sound_names) == std::size(Sound_indexes));

int Texture_indexes[2];
static_assert(std::size(Texture_names) == std::size(Texture_indexes));

int Matcen_indexes[1];
static_assert(std::size(Matcen_names) == std::size(Matcen_indexes));

// Positions 0 and 1 double as the user variables that count the keys.
int Goal_indexes[3];
static_assert(std::size(Goal_names) == std::size(Goal_indexes));

const char* Message_strings[38];
static_assert(std::size(Message_names) == std::size(Message_strings));

KAVRIN_DEFINE_ACTION_COUNTERS(OBRENNA_ACTION_COUNTERS);

// Row r is script id r, from the one script list.
static constexpr auto scripts = script_rows<kScripts>();
// A trigger script added to the list without its trigger name, or the reverse, stops the build
// here.
static_assert(trigger_script_count<kScripts> == std::size(Trigger_names));

// The message count comes from the names while the strings are passed as a bare pointer, so the
// length assert above is what ties the count to the array. Designated initializers must keep the
// order in which the struct declares its members.
const ModuleDescriptor kavrin_module = {
    .scripts = script_table<scripts>(),
    .reports_illegal_ids = true,
    .message_file = {.builtin_name = "obrenna.msg", .last_suffix_language = LANGUAGE_POLISH, .english_fallback = true},
    .level_data =
        {
            .doors = KAVRIN_NAME_TABLE(Door_names, Door_handles),
            .objects = KAVRIN_NAME_TABLE(Object_names, Object_handles),
            .rooms = KAVRIN_NAME_TABLE(Room_names, Room_indexes),
            .triggers = KAVRIN_NAME_TABLE(Trigger_names, Trigger_indexes),
            .trigger_faces = Trigger_faces,
            .trigger_rooms = Trigger_rooms,
            .sounds = KAVRIN_NAME_TABLE(Sound_names, Sound_indexes),
            .textures = KAVRIN_NAME_TABLE(Texture_names, Texture_indexes),
            .matcens = KAVRIN_NAME_TABLE(Matcen_names, Matcen_indexes),
            .goals = KAVRIN_NAME_TABLE(Goal_names, Goal_indexes),
            .message_names = Message_names,
            .message_count = int(std::size(Message_names)),
            .message_strings = Message_strings,
        },
    KAVRIN_ACTION_COUNTER_ORDER,
};
