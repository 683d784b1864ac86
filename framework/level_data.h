// The level names a module's scripts use, resolved once at InitializeDLL into the
// host's handles and indexes. Scripts then use the resolved tables by position.
#pragma once

// One kind of name: n names and their n resolved values (n may be 0: both null).
struct NameTable {
    const char* const* names = nullptr;
    int count = 0;
    int* resolved = nullptr;
};

struct LevelData {
    NameTable doors = {};
    NameTable objects = {};
    NameTable rooms = {};
    NameTable triggers = {};   // resolved: Trigger_indexes
    int* trigger_faces = nullptr;
    int* trigger_rooms = nullptr;
    NameTable sounds = {};
    NameTable textures = {};
    NameTable paths = {};
    NameTable matcens = {};
    NameTable goals = {};
    const char* const* message_names = nullptr;
    int message_count = 0;
    const char** message_strings = nullptr;
};

// A NameTable over the arrays Kind_names / resolved of a module.
#define KAVRIN_NAME_TABLE(names, resolved) NameTable{names, int(sizeof(names) / sizeof(names[0])), resolved}
#define KAVRIN_NO_NAMES NameTable{nullptr, 0, nullptr}

// Resolves every kind in the fixed order: doors, objects, rooms, triggers (index,
// then face, then room), sounds, textures, paths, matcens, goals, messages.
// Results are stored as the host returns them; nothing is checked or printed.
void BindLevelData(const LevelData& data);
