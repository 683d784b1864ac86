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

// A value that only counts, cut off for the explorer: above `at` it is taken as `at`.
// `kind` "saved": the saved value `what` (its position from 1 in `saved`); "timer": the
// like pending timers of id `timer_id`, of which `at` are kept; "created": the like
// objects of type `object_type` the module created, of which `at` are kept; "value":
// an object value (`what`: scalar_e, energy, shields) that no rule compares, taken as
// it was in the level's first world (`at` 0), or (`what` place) where every object but
// the players' ships is, which no rule reads: its room, position and orientation taken
// as in the first world, and those of an object the module created as one place for all.
struct MapCut {
    std::string kind;
    std::string what;
    int position = 0;
    int timer_id = -1;
    int object_type = -1;
    int at = 1;
    std::string why;
};

struct LevelMap {
    bool present = false;  // false: no map was found or read; everything below is empty
    std::string path;
    std::string module, variant;
    std::map<std::string, std::vector<std::string>> names;  // "object" -> names in table order
    std::vector<MapScript> scripts;      // in id order
    std::vector<MapCounter> counters;    // in save order
    std::vector<MapSavedValue> saved;    // in save order
    std::vector<MapCut> cuts;            // after the saved values

    const MapScript* script(int id) const;
    const std::vector<std::string>& names_of(const std::string& kind) const;  // empty for an unknown kind
    const MapCounter* counter(const std::string& name) const;                  // by "ScriptActionCtr_006"
};

// Reads a map; false with "PATH:LINE: what was expected" in `error` for a malformed one.
bool parse_level_map(const std::string& text, const std::string& path, LevelMap& out, std::string& error);
// The same from a file; "PATH: cannot read the level map: WHY" for one that cannot be read.
bool read_level_map(const std::string& path, LevelMap& out, std::string& error);

// A module's map, which may be absent: with `required` false a missing file is no map
// (true, out.present false, `missing` true); a file that is there must be read and
// sound, or false with the error.
bool read_module_map(const std::string& path, bool required, LevelMap& out, bool& missing, std::string& error);

// Whether `map` is the map of `module` (the loaded module's name, compared without
// regard to case as file names are on Windows), whose save writes `saved_values`
// values (-1 when no save has been seen): "" when it is, else why not, naming both.
// A map of another module would name another level's scripts, rules and saved values.
std::string map_mismatch(const LevelMap& map, const std::string& module, long saved_values);

// A map held against its module by every reader of maps: "" when it is the module's
// (or there is none); else the mismatch, printed on stderr after `who` as a warning
// when `warn` (the map is then used), or returned as the error when not.
std::string hold_map_to_module(const LevelMap& map, const std::string& module, long saved_values, bool warn,
                               const std::string& who);

// The warning for a module without a map, said once per run by each reader.
std::string missing_map_warning(const std::string& module, const std::string& path);

// Where a module's map lies: beside the module file, with the extension .levelmap
// ("build/native/modules/obrenna.so" -> "build/native/modules/obrenna.levelmap").
std::string level_map_path(const std::string& module_path);

}  // namespace hostsim
