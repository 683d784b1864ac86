// compat: two level maps of one level compared, for the question a keeper asks before
// shipping a new build: does a game saved with the old build still load into the new
// one value for value? A saved block is read in order with no tags, so a value
// removed, inserted, moved or resized throws every later value off its place; each
// difference is named by its rule and says from which value on an old save is read
// off its places.
//
// What is compared: the saved records (counters first, then the library block), the
// counter order, the script table by id (the host keeps a saved object's script by
// its id), and the message names the old level looks up against those the new one
// looks up (the map's `name message` records: a name the new build no longer looks up
// shows "*Message Not Found*" where an old game showed its text).
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "level_map.h"

namespace hostsim {

struct CompatFinding {
    std::string rule;     // SAVED_VALUE_REMOVED, ..., MESSAGE_NAME_MISSING
    bool breaks = true;   // false: told, but an old save still loads and plays on
    std::string text;     // one line for people
};

struct CompatResult {
    std::vector<CompatFinding> findings;
    size_t old_values = 0, new_values = 0, old_scripts = 0, new_scripts = 0;
    bool breaks() const;
};

// Every difference of `now` from `before`, in the order: saved block, scripts, messages.
CompatResult compare_level_maps(const LevelMap& before, const LevelMap& now);

// The findings one a line ("RULE: text"), and as JSON.
std::string compat_lines(const CompatResult& r);
std::string compat_json(const LevelMap& before, const LevelMap& now, const CompatResult& r);

// `hostsim compat OLD.levelmap NEW.levelmap [--json FILE|-]`: 0 when an old save loads
// value for value, 1 when a rule breaks it, 2 for bad usage or a map that cannot be read.
int compat_command(const std::vector<std::string>& args, FILE* out, FILE* log);

}  // namespace hostsim
