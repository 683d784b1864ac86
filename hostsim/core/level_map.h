// What hostsim knows of a module: the level map the build writes beside each DLL
// (docs/level-map.md). hostsim never compiles a module's sources; every level name it
// prints and every saved-block layout it decodes comes from here, and a module
// without a map is shown with numbers.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tape.h"

namespace hostsim {

struct MapScript {
    int id = -1;
    std::string class_name;
    std::string kind;        // "level", "object", "trigger"
    int owner_index = -1;    // position in the object or trigger table; -1 for the level script
    std::string owner;       // the owner's level name; "" for the level script
    std::string family;      // "-" for a script of its own
    int row = -1;
    std::vector<std::string> events;  // "COLLIDE", "LEVELSTART", ...
};

struct MapCounter {
    int position = 0;     // save position, from 1
    std::string suffix;   // "006"
    std::string family;
    std::string owner;    // "" for the level
    std::string what;     // the rule in a few words
    std::string name() const { return "ScriptActionCtr_" + suffix; }
};

struct MapSavedValue {
    int position = 0;     // from 1
    TapeWidth width = TapeWidth::Int;
    std::string name;     // "ScriptActionCtr_006", "Spew_handles[3]", "PositionClipboard[0].pos.x"
    std::string group;    // the array's name for an element, "" otherwise
    int index = -1;
};

struct LevelMap {
    bool present = false;  // false: no map was found or read; everything below is empty
    std::string path;
    std::string module, variant;
    std::map<std::string, std::vector<std::string>> names;  // "object" -> names in table order
    std::vector<MapScript> scripts;      // in id order
    std::vector<MapCounter> counters;    // in save order
    std::vector<MapSavedValue> saved;    // in save order

    const MapScript* script(int id) const;
    const std::vector<std::string>& names_of(const std::string& kind) const;  // empty for an unknown kind
    const MapCounter* counter(const std::string& name) const;                  // by "ScriptActionCtr_006"
};

// Reads a map; false with "PATH:LINE: what was expected" in `error` for a malformed one.
bool parse_level_map(const std::string& text, const std::string& path, LevelMap& out, std::string& error);
bool read_level_map(const std::string& path, LevelMap& out, std::string& error);

// Where a module's map lies: beside the module file, with the extension .levelmap
// ("build/native/modules/obrenna.so" -> "build/native/modules/obrenna.levelmap").
std::string level_map_path(const std::string& module_path);

}  // namespace hostsim
