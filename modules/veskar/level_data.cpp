// veskar's level names, action counters and script table.
#include <iterator>

#include "module_descriptor.h"
#include "veskar.h"

static constexpr const char* Object_names[] = {
    /*  0 */ "rauch1", "fiire1", "brokenmoni", "brokenbot", "brqualm1", "brqualm2", "brqualm3", "brqualm4",
    /*  8 */ "dampfrohr1", "dampfrohr2", "brocketqualm8", "brqualm5", "bRqualm6", "brqualm7", "robotqualm3",
    /* 15 */ "qualm20", "qualm21", "qualm23", "qualmendstueck1", "qualmendstueck2", "qualmendstueck3", "compi",
    /* 22 */ "compi2", "RoboRak",
};
int Object_handles[24];
static_assert(std::size(Object_names) == std::size(Object_handles));

static const char* const Room_names[] = {"0", "54"};
int Room_indexes[2];
static_assert(std::size(Room_names) == std::size(Room_indexes));

KAVRIN_DEFINE_ACTION_COUNTERS(VESKAR_ACTION_COUNTERS);

// Row r is script id r: the level, the object scripts with the Object_handles entry
// each serves, the trigger scripts in trigger order.
static constexpr ScriptRow scripts[] = {
    level_script<VeskarLevelScript>(),
    object_script<VeskarSpewScript>(Object_names, 0, "rauch1"),  // 1
};
static_assert(std::size(scripts) == 1 + 1 + 0);  // the level, 1 object scripts and 0 trigger scripts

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
