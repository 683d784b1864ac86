// A small module for unit tests of the shared code: one level script, two object
// scripts, one trigger script, a few names of each kind and three counters.
#include "test_module.h"

#include "level_script_steps.h"
#include "module_descriptor.h"

// Pairs each list of names with an equally long array for the handle or index found under each
// name, and gathers them all in kavrin_module with the script table and the action counters.
// Position links the arrays: entry i of a name list belongs to entry i of its result array. Events
// for the level script go on to LevelScriptSteps, while object and trigger scripts share one class
// that does nothing with them.
const char* const Door_names[1] = {"Door A"};
int Door_handles[1];
// This list and Trigger_names are constexpr because script_list_ is built from them at compile
// time.
constexpr const char* Object_names[3] = {"Alpha", "Beta", "Gamma"};
int Object_handles[3];
const char* const Room_names[2] = {"Hall", "Vault"};
int Room_indexes[2];
constexpr const char* Trigger_names[2] = {"Gate 1", "Gate 2"};
int Trigger_indexes[2];
int Trigger_faces[2];
int Trigger_rooms[2];
const char* const Sound_names[1] = {"Bang"};
int Sound_indexes[1];
const char* const Texture_names[1] = {"Brick"};
int Texture_indexes[1];
const char* const Path_names[1] = {"Route"};
int Path_indexes[1];
const char* const Matcen_names[1] = {"Maker"};
int Matcen_indexes[1];
const char* const Goal_names[1] = {"Escape"};
int Goal_indexes[1];
const char* const Message_names[2] = {"Hello", "Missing"};
const char* Message_strings[2];

KAVRIN_DEFINE_ACTION_COUNTERS(TEST_MODULE_ACTION_COUNTERS);

short TestLevelScript::CallEvent(int event, tKAVRINEventInfo* data) {
    LevelScriptSteps(event, data);
    // The event continues whatever the steps did, since nothing they do reaches this return value.
    return EVT_RESULT_CONTINUE;
}

short TestObjectScript::CallEvent(int, tKAVRINEventInfo*) { return EVT_RESULT_CONTINUE; }

// id 1 serves "Gamma", id 2 "Alpha", id 3 trigger "Gate 1"
static constexpr auto script_list_ = script_list(
    KAVRIN_LEVEL_SCRIPT(TestLevelScript, "LEVELSTART,SAVESTATE,RESTORESTATE"),
    KAVRIN_OBJECT_SCRIPT(TestObjectScript, Object_names, 1, "Gamma", "COLLIDE"),
    KAVRIN_OBJECT_SCRIPT(TestObjectScript, Object_names, 2, "Alpha", "COLLIDE"),
    KAVRIN_TRIGGER_SCRIPT(TestObjectScript, Trigger_names, 3, "Gate 1", "COLLIDE"));
// script_list_ is a template argument here, so it has to stay a constant expression with static
// storage.
static constexpr auto scripts = script_rows<script_list_>();

// message_count is written by hand, so it must change together with the sizes of Message_names and
// Message_strings. Trigger_faces and Trigger_rooms run parallel to Trigger_names.
const ModuleDescriptor kavrin_module = {
    .scripts = script_table<scripts>(),
    .reports_illegal_ids = true,
    .message_file = {.builtin_name = "testmod.msg", .last_suffix_language = LANGUAGE_POLISH, .english_fallback = true},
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
            .paths = KAVRIN_NAME_TABLE(Path_names, Path_indexes),
            .matcens = KAVRIN_NAME_TABLE(Matcen_names, Matcen_indexes),
            .goals = KAVRIN_NAME_TABLE(Goal_names, Goal_indexes),
            .message_names = Message_names,
            .message_count = 2,
            .message_strings = Message_strings,
        },
    KAVRIN_ACTION_COUNTER_ORDER,
};
