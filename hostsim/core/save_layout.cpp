/*
 * Turns a level map into the names of a module's saved values, then lays those names out for a
 * tape of a given length.
 */
#include "save_layout.h"

#include "number_format.h"

namespace hostsim {

namespace {

void add_one(std::vector<SavedField>& out, const std::string& name, TapeWidth width) {
    out.push_back(SavedField{name, "", -1, width});
}

}  // namespace

SaveLayout save_layout(const LevelMap& map) {
    SaveLayout layout;
    if (!map.present) return layout;
    layout.known = true;
    for (const MapCounter& c : map.counters) layout.counters.push_back(c.name());
    // The loop above has already named the leading saved values, one per counter, so the library
    // block starts after them.
    for (size_t i = map.counters.size(); i < map.saved.size(); ++i) {
        const MapSavedValue& v = map.saved[i];
        layout.library.push_back(SavedField{v.name, v.group, v.index, v.width});
    }
    return layout;
}

// A layout longer than `total` is returned whole; with one counter, no library and a total of 3,
// the result is the counter, "value 2", "value 3".
std::vector<SavedField> saved_fields(const SaveLayout& layout, size_t total) {
    std::vector<SavedField> out;
    if (layout.known) {
        for (const std::string& counter : layout.counters) add_one(out, counter, TapeWidth::Int);
        out.insert(out.end(), layout.library.begin(), layout.library.end());
    }
    while (out.size() < total) add_one(out, "value " + format_int((long long)out.size() + 1), TapeWidth::Int);
    return out;
}

}  // namespace hostsim
