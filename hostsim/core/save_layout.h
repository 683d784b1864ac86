// The names of a module's saved-game values, so that a tape reads as the module's
// own state: its action counters in save order, then the library block, as the
// module's level map gives them.
#pragma once

#include <string>
#include <vector>

#include "level_map.h"
#include "tape.h"

namespace hostsim {

struct SavedField {
    std::string name;   // "ScriptActionCtr_006", "Spew_handles[3]", "Clipboard[0].pos.x"
    std::string group;  // what equal neighbours share to be shown as one run: "Spew_handles"; "" for none
    int index = -1;     // the element of the group, -1 for a field that is not an array element
    TapeWidth width = TapeWidth::Int;
};

struct SaveLayout {
    bool known = false;                 // false: no level map, so no names
    std::vector<std::string> counters;  // names, in save order
    std::vector<SavedField> library;    // the library block, in save order
};

// The layout of a module by its level map (unknown without one).
SaveLayout save_layout(const LevelMap& map);

// Every value of a tape of `total` values by name: the counters, then the library
// block. A value past the layout is "value N".
std::vector<SavedField> saved_fields(const SaveLayout& layout, size_t total);

}  // namespace hostsim
