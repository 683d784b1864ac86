// The library's saved block as one ordered list of fields: tfSave and tfRestore walk
// it for the values, the level map's writer for the names. Save and restore ignore
// the names, which the compiler then leaves out of a module.
#pragma once

#include "library_state.h"

enum class SavedWidth { Int32, Float32, Bool8 };
// How a saved field is named: an array saved whole (element ARRAY: "Spew_handles[i]"),
// one value (SCALAR: "User_flags"), or one element of an interleaved array
// ("Stored_object_types[i]"), with the member of a record after it
// ("PositionClipboard[0].pos", whose count of 3 is .x .y .z).
struct SavedName {
    static constexpr int ARRAY = -1, SCALAR = -2;
    const char* name;
    int element = ARRAY;
    const char* member = nullptr;
};

// Calls visit(name, width, address, count) for each field in save order.
template <class Visit>
inline void walk_saved_block(Visit visit) {
    visit(SavedName{"Spew_handles"}, SavedWidth::Int32, Spew_handles, MAX_SPEW_HANDLES);
    visit(SavedName{"Sound_handles"}, SavedWidth::Int32, Sound_handles, MAX_SOUND_HANDLES);
    visit(SavedName{"User_vars"}, SavedWidth::Float32, User_vars, MAX_USER_VARS);
    visit(SavedName{"Saved_object_handles"}, SavedWidth::Int32, Saved_object_handles, MAX_SAVED_OBJECT_HANDLES);
    visit(SavedName{"User_flags", SavedName::SCALAR}, SavedWidth::Int32, &User_flags, 1);
    for (int i = 0; i < MAX_STORED_OBJECTS; ++i) {
        visit(SavedName{"Stored_object_types", i}, SavedWidth::Int32, &Stored_object_types[i], 1);
        visit(SavedName{"Stored_object_ids", i}, SavedWidth::Int32, &Stored_object_ids[i], 1);
    }
    for (int c = 0; c < MAX_POSITION_CLIPBOARDS; ++c) {
        cPositionClipboard& clip = PositionClipboard[c];
        visit(SavedName{"PositionClipboard", c, ".has_pos"}, SavedWidth::Bool8, &clip.has_pos, 1);
        visit(SavedName{"PositionClipboard", c, ".room"}, SavedWidth::Int32, &clip.room, 1);
        visit(SavedName{"PositionClipboard", c, ".pos"}, SavedWidth::Float32, &clip.pos, 3);
        // the orientation goes out forward, up, right: the reverse of the matrix rows
        visit(SavedName{"PositionClipboard", c, ".orient.fvec"}, SavedWidth::Float32, &clip.orient.fvec, 3);
        visit(SavedName{"PositionClipboard", c, ".orient.uvec"}, SavedWidth::Float32, &clip.orient.uvec, 3);
        visit(SavedName{"PositionClipboard", c, ".orient.rvec"}, SavedWidth::Float32, &clip.orient.rvec, 3);
    }
}

