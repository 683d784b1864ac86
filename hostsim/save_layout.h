// The names of a module's saved-game values, so that a tape reads as the module's
// own state: its action counters in save order (from the module's one counter list),
// then the library block in the sizes of the module's settings variant.
#pragma once

#include <string>
#include <vector>

#include "tape.h"

namespace hostsim {

struct SavedField {
    std::string name;   // "ScriptActionCtr_006", "Spew_handles[3]", "Clipboard[0].pos.x"
    std::string group;  // what equal neighbours share to be shown as one run: "Spew_handles"; "" for none
    int index = -1;     // the element of the group, -1 for a field that is not an array element
    TapeWidth width = TapeWidth::Int;
};

struct SaveLayout {
    bool known = false;                 // false: a module hostsim has no sizes for
    bool counters_known = false;        // false: the counter count is taken from the tape's length
    std::vector<std::string> counters;  // names, in save order
    std::vector<SavedField> library;    // the library block, in save order
};

// The layout of the module of that name (the scenario's `module NAME`).
SaveLayout save_layout(const std::string& module);

// Every value of a tape of `total` values by name: the counters, then the library
// block. With an unknown counter list the counters are what comes before the library
// block ("counter 1", ...). A value past the layout is "value N".
std::vector<SavedField> saved_fields(const SaveLayout& layout, size_t total);

// The modules hostsim knows, in the order of the tree.
std::vector<std::string> known_modules();

}  // namespace hostsim
